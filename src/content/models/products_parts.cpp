/*
 * Recolours, bends, scales and places meshes, and writes labels vertex by vertex into the builder
 * that Parts holds. Shade(), Apply() and Bend() work on a single mesh before it is added, so their
 * order matters: Shade() sees the positions as they stand at that moment. Solid() and Skin() add a
 * mesh with an atlas cell, while Label(), Band() and Disc() spread a cell over their own vertices
 * through Map(). FitTo() belongs at the end, over what Take() returns.
 */
#include "content/models/products_parts.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cmath>

namespace content::models::detail {

using engine::Color;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kLift = 0.0012f;  // labels stand this far off their face, clear of depth fighting

Vec2 Map(Vec4 cell, float u, float v) { return {cell.x + (cell.z - cell.x) * u, cell.y + (cell.w - cell.y) * v}; }
}  // namespace

MeshData Shade(MeshData mesh, const std::function<Color(Vec3)>& colour) {
    mesh.colors.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) mesh.colors[i] = colour(mesh.positions[i]);
    return mesh;
}

void Apply(MeshData& mesh, const engine::Mat4& transform) {
    // The inverse transpose keeps normals square to their faces under uneven scaling, and the 3x3
    // cut drops the translation. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
    for (Vec3& p : mesh.positions) p = Vec3(transform * Vec4(p, 1));
    for (Vec3& n : mesh.normals) n = glm::normalize(normalMatrix * n);
}

void Bend(MeshData& mesh, float radius) {
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3& p = mesh.positions[i];
        // Distance along x becomes arc length: x = 0.53 with radius 0.75 gives 0.707 radians and
        // lands at about (0.487, 0.180). Positive y points at the arc's centre, so it has to stay
        // below the radius.
        const float phi = p.x / radius, c = std::cos(phi), s = std::sin(phi);
        const Vec2 along(c, s), up(-s, c);
        const Vec2 axis(radius * s, radius * (1 - c));
        const Vec2 xy = axis + up * p.y;
        p = Vec3(xy.x, xy.y, p.z);
        if (i < mesh.normals.size()) {
            Vec3& n = mesh.normals[i];
            const Vec2 turned = along * n.x + up * n.y;
            n = glm::normalize(Vec3(turned.x, turned.y, n.z));
        }
    }
}

MeshData FitTo(MeshData mesh, Vec3 size) {
    if (mesh.positions.empty()) return mesh;
    Vec3 lo = mesh.positions[0], hi = lo;
    for (Vec3 p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The floor of 1e-6 avoids dividing by zero on a flat axis. Normals are divided by this scale,
    // so every component of `size` must be above zero.
    const Vec3 scale = size / glm::max(hi - lo, Vec3(1e-6f));
    const Vec3 base((lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f);
    for (Vec3& p : mesh.positions) p = (p - base) * scale;
    for (Vec3& n : mesh.normals) n = glm::normalize(n / scale);
    return mesh;
}

std::vector<Vec2> Profile(std::initializer_list<Vec2> unit, float radius, float height) {
    std::vector<Vec2> out;
    // Unit x is a share of the full width, so 0.5 lands exactly on `radius`.
    for (Vec2 p : unit) out.emplace_back(p.x * radius * 2, p.y * height);
    return out;
}

void Block(Parts& p, Vec3 size, Vec3 at, Color c, float radius) {
    p.Solid(engine::kit::RoundedBox(size, radius), Move(at + Vec3(0, size.y * 0.5f, 0)), c);
}

void Parts::Solid(const MeshData& mesh, const engine::Mat4& at, Color tint) { _b.Add(mesh, at, tint, _cells.white); }

void Parts::Skin(const MeshData& mesh, const engine::Mat4& at, Color tint, Vec4 cell) { _b.Add(mesh, at, tint, cell); }

void Parts::Label(Vec3 centre, Vec3 right, Vec3 up) { Label(centre, right, up, _cells.art); }

void Parts::Label(Vec3 centre, Vec3 right, Vec3 up, Vec4 cell) {
    const Vec3 normal = -glm::normalize(glm::cross(right, up));
    centre += normal * kLift;
    const auto a = _b.Vertex(centre - right - up, normal, Map(cell, 0, 0));
    const auto b = _b.Vertex(centre + right - up, normal, Map(cell, 1, 0));
    const auto c = _b.Vertex(centre + right + up, normal, Map(cell, 1, 1));
    const auto d = _b.Vertex(centre - right + up, normal, Map(cell, 0, 1));
    _b.Quad(a, b, c, d);
}

void Parts::Band(float radiusLow, float radiusHigh, float y0, float y1, int segments) {
    for (int half = 0; half < 2; ++half) {
        std::uint32_t first = 0;
        for (int i = 0; i <= segments; ++i) {
            const float t = float(i) / float(segments);
            const float angle = -kPi / 2 + kPi * t + kPi * float(half);  // 0 faces the front (-Z)
            const Vec3 out(std::sin(angle), 0, -std::cos(angle));
            // A taper tilts the normal: radii 0.04 and 0.05 over a height of 0.1 add -0.1,
            // slightly downward. y0 and y1 must differ.
            const Vec3 normal = glm::normalize(out + Vec3(0, (radiusLow - radiusHigh) / (y1 - y0), 0));
            const auto lo = _b.Vertex(out * (radiusLow + kLift) + Vec3(0, y0, 0), normal, Map(_cells.art, t, 0));
            const auto hi = _b.Vertex(out * (radiusHigh + kLift) + Vec3(0, y1, 0), normal, Map(_cells.art, t, 1));
            // Vertices go in as lo, hi pairs, so first + 1 is the previous step's hi; nothing may
            // be added between the two.
            if (i > 0) _b.Quad(first, lo, hi, first + 1);
            first = lo;
        }
    }
}

void Parts::Disc(float radius, float y, int segments, Vec4 cell) {
    const Vec3 up(0, 1, 0);
    const auto centre = _b.Vertex(Vec3(0, y, 0), up, Map(cell, 0.5f, 0.5f));
    std::uint32_t previous = 0;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * kPi * float(i) / float(segments);
        const float x = std::cos(angle), z = std::sin(angle);
        const auto v = _b.Vertex(Vec3(x * radius, y, z * radius), up, Map(cell, 0.5f + x * 0.5f, 0.5f - z * 0.5f));
        if (i > 0) _b.Triangle(centre, previous, v);
        previous = v;
    }
}

}  // namespace content::models::detail
