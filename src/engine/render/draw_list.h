// Engine-private: what one camera draws this frame, worked out on the CPU. Renderers outside the view or the
// camera's culling mask are dropped; the rest are grouped by mesh and material into instanced batches, or
// (with MergedBatches) merged with their neighbours of the same material.
// Opaque batches are also split by distance band and come nearest first, so the depth test skips most
// hidden pixels before they are shaded; transparent renderers come farthest first, neighbours with the same
// mesh and material merged.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu/layout.h"

namespace engine {

class Material;
class MergedBatches;
class Mesh;
class MeshRenderer;

struct ViewSetup {
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 eye{0};
    unsigned cullingMask = ~0u;
    float lodScale = 1;
    float contactShadow = 0;    // 0..1; 0: no contact shadows
    float contactDistance = 0;  // metres from the eye within which renderers get one
    float vertexLampEdge = 0;   // metres; see QualitySettings (merged meshes keep the choice of their members)
    std::int64_t frame = 0;     // the engine's frame count, to tell standing things from moving ones
};

struct Batch {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    bool receiveShadows = true;
    std::size_t first = 0;  // index into DrawList::instances
    std::size_t count = 0;
    float distance = 0;  // nearest (opaque) or farthest (transparent) member, metres
    float edge = 0;      // metres: the mesh's longest edge as the largest member is scaled in the world
};

struct DrawList {
    std::vector<Batch> opaque;
    std::vector<Batch> transparent;
    std::vector<gpu::Instance> instances;
    std::vector<gpu::Instance> contactShadows;  // one quad each, in the blob shader's packing
    int visible = 0;
    int culled = 0;
    std::size_t triangles = 0;
    void Clear();
};

// True when the camera's mask holds the layer (0..31).
inline bool InMask(unsigned mask, int layer) { return layer >= 0 && layer < 32 && (mask >> unsigned(layer)) & 1u; }

// Builds `out` from enabled, active renderers (the world's registry). With `merged`, small opaque renderers
// are drawn through its merged meshes instead of one instance each (see merged_batches.h).
void BuildDrawList(const std::vector<MeshRenderer*>& renderers, const ViewSetup& view, DrawList& out,
                   MergedBatches* merged = nullptr);

// The casters (opaque, shadow-casting renderers) inside a shadow map of the given light view-projection, as
// batches of their simplest meshes. With `merged`, small casters are drawn through its merged meshes: kept
// while they stand (`still`), made anew each time otherwise.
void BuildShadowList(const std::vector<const MeshRenderer*>& casters, const Mat4& lightViewProjection, DrawList& out,
                     MergedBatches* merged = nullptr, bool still = true);

}  // namespace engine
