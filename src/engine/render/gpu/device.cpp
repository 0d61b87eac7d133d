/*
 * Owns the renderer's long-lived GL objects and hands out shader programs, which Get compiles on
 * first request and keeps under an integer key. The constructor makes the shared vertex arrays and
 * a white texture, and ties the unlit vertex array to `unlitVertices` once. That tie survives
 * later frames because StreamBuffer::Upload replaces a buffer's storage but keeps its name.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "engine/render/gpu/shaders.h"
#include "engine/render/lighting.h"

namespace engine::gpu {

StreamBuffer::~StreamBuffer() {
    if (_id) glDeleteBuffers(1, &_id);
}

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
    if (!_id) glGenBuffers(1, &_id);
    glBindBuffer(GL_ARRAY_BUFFER, _id);
    // Capacity never shrinks and at least doubles when it grows: with 4096 held, 5000 bytes give
    // 8192 and 10000 give 10000.
    if (bytes > _capacity) _capacity = std::max(bytes, _capacity * 2);
    // Orphaning keeps the driver from waiting on draws that still read the old content.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

Device::Device() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    _software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                name.find("SwiftShader") != std::string::npos;
    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_unlitVao);
    // The upload makes the buffer's name, which the attribute pointers below record; before it
    // Id() is 0.
    unlitVertices.Upload(nullptr, 4096);
    glBindVertexArray(_unlitVao);
    glBindBuffer(GL_ARRAY_BUFFER, unlitVertices.Id());
    constexpr GLsizei stride = sizeof(UnlitVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, color)));
    glBindVertexArray(0);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The texture has one level and GL's default minifying filter wants mipmaps, so without this
    // it would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The buffers and programs are members destroyed after this body, so the context must stay current
// until then.
Device::~Device() {
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteVertexArrays(1, &_unlitVao);
    glDeleteTextures(1, &_white);
}

// The key alone picks the program: sources and defines count only the first time, so variants that
// differ in them need different keys. The reference stays good as the map grows, since the slot
// holds its Program by pointer.
Program& Device::Get(int key, const char* vs, const char* fs, const std::string& defines) {
    auto& slot = _programs[key];
    if (!slot) slot = std::make_unique<Program>(vs, fs, defines);
    return *slot;
}

// Doubles from 1 until the clamped count fits: 3 lamps go 1, 2, 4 and give 4 slots; zero or fewer
// give 0.
int LampSlots(int lamps) {
    int slots = 0;
    while (slots < std::min(lamps, kMaxLamps)) slots = slots ? slots * 2 : 1;
    return slots;
}

Program& Device::Lit(int taps, int lampSlots, bool vertexLamps, bool spots) {
    std::string defines = "#define LAMPS " + std::to_string(lampSlots) + "\n#define SHADOW_TAPS " +
                          std::to_string(taps) + "\n#define VERTEX_LAMPS " + (vertexLamps ? "1" : "0") +
                          "\n#define SPOTS " + (spots ? "1" : "0") + "\n";
    // Each choice has its own decimal place: 4 taps, 8 slots, vertex lamps and spots give 1000 + 4
    // + 80 + 100 + 200 = 1384. A new option must keep these sums distinct.
    return Get(1000 + taps + lampSlots * 10 + (vertexLamps ? 100 : 0) + (spots ? 200 : 0), shaders::kLitVertex,
               shaders::kLitFragment, defines);
}
Program& Device::Depth() { return Get(1, shaders::kDepthVertex, shaders::kDepthFragment, ""); }
Program& Device::Sky() { return Get(2, shaders::kSkyVertex, shaders::kSkyFragment, ""); }
Program& Device::Blob() { return Get(3, shaders::kBlobVertex, shaders::kBlobFragment, ""); }
Program& Device::Occlusion(int samples) {
    return Get(200 + samples, shaders::kScreenVertex, shaders::kOcclusionFragment,
               "#define SAMPLES " + std::to_string(samples) + "\n");
}
Program& Device::OcclusionApply() { return Get(4, shaders::kScreenVertex, shaders::kOcclusionApplyFragment, ""); }
Program& Device::Smooth() { return Get(8, shaders::kScreenVertex, shaders::kSmoothFragment, ""); }
Program& Device::Outline() { return Get(5, shaders::kRectsVertex, shaders::kOutlineFragment, ""); }
Program& Device::Flat() { return Get(6, shaders::kFlatVertex, shaders::kFlatFragment, ""); }
Program& Device::Unlit() { return Get(7, shaders::kUnlitVertex, shaders::kUnlitFragment, ""); }

void Device::DrawFullScreen() const {
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gpu
