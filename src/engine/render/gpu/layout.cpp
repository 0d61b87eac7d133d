/*
 * Turns mesh data and model matrices into the structs the GPU reads, and describes those structs
 * to GL. The two setters and the structs must change together, since strides and offsets follow
 * the struct layout.
 */
#include "engine/render/gpu/layout.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine::gpu {

namespace {
// Clamps first, so out-of-range colours do not wrap: 0.5 gives 128 and 1.2 gives 255.
std::uint8_t Byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
const void* At(std::size_t offset) { return reinterpret_cast<const void*>(offset); }
}  // namespace

Instance ToInstance(const Mat4& m) {
    Instance out{};
    // glm stores columns, so this transposes; the translation in m[3] lands in the last entry of
    // each row.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) out.rows[row][col] = m[col][row];
    return out;
}

// The mesh must have a normal, uv and colour at index i as well as a position.
Vertex Pack(const MeshData& data, std::size_t i) {
    const Vec3 p = data.positions[i], n = data.normals[i];
    const Vec2 uv = data.uvs[i];
    const Color c = data.colors[i];
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
}

void SetVertexLayout() {
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, At(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, At(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, At(offsetof(Vertex, color)));
}

void SetInstanceLayout(std::size_t offset) {
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(4 + row);
        // A row is 16 bytes: with offset 48, row 2 is read at 80.
        glVertexAttribPointer(4 + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), At(offset + std::size_t(row) * 16));
        // Steps once per instance; otherwise each vertex would take another matrix's row.
        glVertexAttribDivisor(4 + row, 1);
    }
}

}  // namespace engine::gpu
