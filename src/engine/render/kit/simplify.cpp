/*
 * Reduces a mesh by snapping its vertices to a grid and rebuilding the triangles between the
 * occupied cells. Simplify fills in missing attributes, then calls Cluster with coarser and
 * coarser grids and takes the first result that fits. If none does, it builds a box with
 * RoundedBox, moved to the mesh's place and given its mean colour.
 */
#include "engine/render/kit/simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/render/kit/shapes.h"

namespace engine::kit {

namespace {

// Needs at least one position, and normals, colours and uvs for every vertex; Simplify sees to
// both beforehand.
MeshData Cluster(const MeshData& mesh, int cells) {
    Vec3 lo = mesh.positions[0], hi = lo;
    for (Vec3 p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    Vec3 size = glm::max(hi - lo, Vec3(1e-6f));
    // Sets the cell size for all axes: at 12 cells, a mesh of 2 x 1 x 0.1 gets a grid of 12 x 6 x
    // 1.
    float longest = std::max({size.x, size.y, size.z});
    // Square-ish cells: a flat or thin mesh gets fewer cells across its short sides.
    glm::ivec3 count = glm::max(glm::ivec3(glm::ceil(size / longest * float(cells))), glm::ivec3(1));
    struct Sum {
        Vec3 position{0}, normal{0};
        Vec4 color{0};
        Vec2 uv{0};
        int n = 0;
        std::uint32_t index = 0;
    };
    std::map<std::tuple<int, int, int>, Sum> clusters;
    std::vector<std::tuple<int, int, int>> keyOf(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 t = (mesh.positions[i] - lo) / size * Vec3(count);
        // A vertex on the upper bound lands on count itself, 12 of 12, and is pulled back into the
        // last cell, 11.
        glm::ivec3 c = glm::clamp(glm::ivec3(glm::floor(t)), glm::ivec3(0), count - 1);
        keyOf[i] = {c.x, c.y, c.z};
        Sum& s = clusters[keyOf[i]];
        s.position += mesh.positions[i];
        s.normal += mesh.normals[i];
        s.color += mesh.colors[i].ToVec4();
        // The first vertex's uv is kept, not a mean: averaging 0 and 1 across a texture seam would
        // give 0.5, a spot belonging to neither.
        if (s.n == 0) s.uv = mesh.uvs[i];
        ++s.n;
    }
    MeshData out;
    for (auto& [key, s] : clusters) {
        // The triangle pass below looks this number up, so all clusters must be written out first.
        s.index = std::uint32_t(out.positions.size());
        out.positions.push_back(s.position / float(s.n));
        float length = glm::length(s.normal);
        // Opposite normals, as on the two sides of a thin sheet, can cancel out and leave no
        // direction.
        out.normals.push_back(length > 1e-6f ? s.normal / length : kUp);
        Vec4 c = s.color / float(s.n);
        out.colors.push_back(Color(c.x, c.y, c.z, c.w));
        out.uvs.push_back(s.uv);
    }
    std::set<std::array<std::uint32_t, 3>> seen;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::uint32_t a = clusters[keyOf[mesh.indices[t]]].index;
        std::uint32_t b = clusters[keyOf[mesh.indices[t + 1]]].index;
        std::uint32_t c = clusters[keyOf[mesh.indices[t + 2]]].index;
        if (a == b || b == c || a == c) continue;
        // The same face twice (same turn) is kept once.
        std::array<std::uint32_t, 3> k{a, b, c};
        // Puts the smallest index first without changing the turn: (5, 2, 7) becomes (2, 7, 5),
        // while its reverse becomes (2, 5, 7) and survives as the back face.
        std::rotate(k.begin(), std::min_element(k.begin(), k.end()), k.end());
        if (!seen.insert(k).second) continue;
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    return out;
}

}  // namespace

MeshData Simplify(const MeshData& source, std::size_t maxTriangles) {
    if (source.positions.empty() || source.TriangleCount() <= maxTriangles) return source;
    MeshData mesh = source;
    if (mesh.normals.size() != mesh.positions.size()) mesh.RecalculateNormals();
    if (mesh.colors.size() != mesh.positions.size()) mesh.colors.assign(mesh.positions.size(), Color());
    if (mesh.uvs.size() != mesh.positions.size()) mesh.uvs.assign(mesh.positions.size(), Vec2(0));
    for (int cells = 12; cells >= 2; --cells) {
        MeshData out = Cluster(mesh, cells);
        // Fewer than 4 triangles cannot enclose a volume, so such a result is passed over; a limit
        // below 4 therefore always ends in the box.
        if (out.TriangleCount() <= maxTriangles && out.TriangleCount() >= 4) return out;
    }
    Vec3 lo = mesh.positions[0], hi = lo;
    Vec4 color(0);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        lo = glm::min(lo, mesh.positions[i]), hi = glm::max(hi, mesh.positions[i]);
        color += mesh.colors[i].ToVec4();
    }
    // A mean over vertices, not area, so finely divided parts weigh more.
    color /= float(mesh.positions.size());
    MeshData box = RoundedBox(hi - lo, 0);
    // RoundedBox is centred on the origin, so it is shifted to the middle of the bounds.
    for (Vec3& p : box.positions) p += (lo + hi) * 0.5f;
    box.colors.assign(box.positions.size(), Color(color.x, color.y, color.z, color.w));
    return box;
}

}  // namespace engine::kit
