// Building meshes from parts: vertices and faces one by one, or whole shapes moved, tinted and mapped into
// a rectangle of an atlas, then merged into one mesh (one draw for a whole product or piece of furniture).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/mesh.h"

namespace engine::kit {

// Position, rotation (Euler degrees, as FromEuler) and scale as one matrix.
Mat4 Place(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));

class MeshBuilder {
public:
    std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0), Color color = Color());
    // Faces are turned so that their front agrees with their vertices' normals; degenerate ones are dropped.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Adds a whole mesh moved by `transform`; `tint` multiplies its colours; its 0..1 uvs are mapped into
    // `uvRect` (u0, v0, u1, v1).
    void Add(const MeshData& part, const Mat4& transform = Mat4(1), Color tint = Color(),
             Vec4 uvRect = Vec4(0, 0, 1, 1));

    const MeshData& Data() const { return _data; }
    MeshData Take() { return std::move(_data); }
    std::size_t TriangleCount() const { return _data.TriangleCount(); }

private:
    MeshData _data;
};

struct Part {
    MeshData mesh;
    Mat4 transform{1};
    Color tint{};
    Vec4 uvRect{0, 0, 1, 1};
};

// The parts as one mesh.
MeshData Merge(std::span<const Part> parts);
// Every vertex colour multiplied by `tint`; every uv mapped into `uvRect`.
MeshData Painted(const MeshData& mesh, Color tint, Vec4 uvRect = Vec4(0, 0, 1, 1));

}  // namespace engine::kit
