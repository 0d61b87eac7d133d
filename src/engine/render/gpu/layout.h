// Engine-private: the vertex and per-instance layouts that every mesh shader reads.
// Locations: 0 position, 1 normal, 2 uv, 3 colour, 4..6 the rows of the instance's affine matrix.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/mesh.h"

namespace engine::gpu {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};
static_assert(sizeof(Vertex) == 36);

// The first three rows of a model matrix; the fourth is always (0, 0, 0, 1).
struct Instance {
    float rows[3][4];
};
Instance ToInstance(const Mat4& model);

Vertex Pack(const MeshData& data, std::size_t index);
// For the bound vertex array and GL_ARRAY_BUFFER.
void SetVertexLayout();
void SetInstanceLayout(std::size_t offset);

}  // namespace engine::gpu
