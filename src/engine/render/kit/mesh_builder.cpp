/*
 * Gathers vertices and triangles into one mesh, either one at a time or as whole parts that are
 * moved, tinted and fitted to a uv rectangle. Triangle turns each face to agree with its vertex
 * normals, while Add trusts the part's own winding. Merge and Painted run Add on a temporary
 * builder and take the result.
 */
#include "engine/render/kit/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::kit {

// Applied right to left: scale, then rotate, then move.
Mat4 Place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(eulerDegrees)) * glm::scale(Mat4(1), scale);
}

std::uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    _data.positions.push_back(position);
    _data.normals.push_back(normal);
    _data.uvs.push_back(uv);
    _data.colors.push_back(color);
    return std::uint32_t(_data.positions.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = _data.positions;
    const auto& n = _data.normals;
    Vec3 face = glm::cross(p[c] - p[a], p[b] - p[a]);  // outward for counter-clockwise, left-handed
    // Drops triangles with no area, so a quad with two neighbouring corners at the same point
    // yields just one triangle.
    if (glm::dot(face, face) < 1e-16f) return;
    // The summed normals decide which side is out, so callers may pass the corners in either
    // direction.
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    _data.indices.insert(_data.indices.end(), {a, b, c});
}

// Corners must go round the edge in order, since the split runs from a to c.
void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Add(const MeshData& part, const Mat4& transform, Color tint, Vec4 uvRect) {
    const std::uint32_t base = std::uint32_t(_data.positions.size());
    // Keeps normals perpendicular under uneven scale: doubling x turns (1, 1, 0) into (0.5, 1, 0)
    // before normalising. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        Vec3 n = i < part.normals.size() ? normalMatrix * part.normals[i] : kUp;
        float length = glm::length(n);
        Vec2 uv = i < part.uvs.size() ? part.uvs[i] : Vec2(0);
        Color c = i < part.colors.size() ? part.colors[i] : Color();
        _data.positions.push_back(Vec3(transform * Vec4(part.positions[i], 1)));
        _data.normals.push_back(length > 1e-12f ? n / length : kUp);
        // Maps 0..1 into the rectangle: u 0.5 in 0.25..0.5 becomes 0.375.
        _data.uvs.push_back(Vec2(uvRect.x + uv.x * (uvRect.z - uvRect.x), uvRect.y + uv.y * (uvRect.w - uvRect.y)));
        _data.colors.push_back(Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a));
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        std::uint32_t a = base + part.indices[i], b = base + part.indices[i + 1], c = base + part.indices[i + 2];
        if (mirrored) std::swap(b, c);  // a mirror turns faces inside out
        _data.indices.insert(_data.indices.end(), {a, b, c});
    }
}

MeshData Merge(std::span<const Part> parts) {
    MeshBuilder b;
    for (const Part& p : parts) b.Add(p.mesh, p.transform, p.tint, p.uvRect);
    return b.Take();
}

MeshData Painted(const MeshData& mesh, Color tint, Vec4 uvRect) {
    MeshBuilder b;
    b.Add(mesh, Mat4(1), tint, uvRect);
    return b.Take();
}

}  // namespace engine::kit
