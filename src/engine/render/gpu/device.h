// Engine-private: the renderer's GL objects. Made on first draw (a GL context must be current), released
// with the renderer. Programs are compiled when first asked for.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/gpu/layout.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/target.h"

namespace engine::gpu {

// A growing GL buffer refilled every frame.
class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    // Binds it to GL_ARRAY_BUFFER and replaces its content.
    void Upload(const void* data, std::size_t bytes);
    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
    std::size_t _capacity = 0;
};

class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // `shadowTaps` 0 (no sun shadow map), 1 or 4; `lampSlots` 0, 1, 2, 4 or 8 (see LampSlots); lamps per
    // vertex or per pixel; with or without spot cones.
    Program& Lit(int shadowTaps, int lampSlots, bool vertexLamps, bool spots);
    Program& Depth();
    Program& Sky();
    Program& Blob();
    Program& Occlusion(int samples);
    Program& OcclusionApply();
    Program& Smooth();
    Program& Outline();
    Program& Flat();
    Program& Unlit();

    // A vertex array with no buffers, for passes that make their corners from gl_VertexID.
    unsigned EmptyVertexArray() const { return _emptyVao; }
    // Vertex array over `unlitVertices` for sprites and trails.
    unsigned UnlitVertexArray() const { return _unlitVao; }
    unsigned WhiteTexture() const { return _white; }
    void DrawFullScreen() const;
    // A rasteriser on the CPU (as on machines without a graphics driver). It bins all a frame's triangles before
    // its threads shade any: handing it the frame in slices lets them shade one while the next is prepared.
    bool SoftwareRasterizer() const { return _software; }

    StreamBuffer mainInstances, shadowInstances, extraInstances, unlitVertices;
    Target scene;                                // the 3D picture as drawn, when offscreen
    std::vector<std::unique_ptr<Target>> masks;  // outline silhouettes, one per line colour and width
    // Each mask's renderers merged into one world-space mesh, and what it was made from.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Mesh>>> maskMeshes;
    Target occlusion;  // ambient occlusion at half size

private:
    Program& Get(int key, const char* vs, const char* fs, const std::string& defines);
    std::map<int, std::unique_ptr<Program>> _programs;
    unsigned _emptyVao = 0, _unlitVao = 0, _white = 0;
    bool _software = false;
};

// The lit program's lamp slots for `lamps` lamps: rounded up to a power of two, so that a changing count
// needs few programs.
int LampSlots(int lamps);

struct UnlitVertex {
    float position[3];
    float uv[2];
    std::uint8_t color[4];
};

}  // namespace engine::gpu
