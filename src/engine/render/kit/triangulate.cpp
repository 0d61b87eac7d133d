/*
 * Cuts a polygon into triangles by clipping ears: convex corners whose triangle holds no other
 * remaining vertex. The signed area first settles the walking order, so that a positive Cross
 * means a convex corner from then on. Each round removes one vertex from `left`, until three
 * remain and form the last triangle.
 */
#include "engine/render/kit/triangulate.h"

namespace engine::kit {

namespace {
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> out;
    const std::size_t n = polygon.size();
    if (n < 3) return out;
    float area = 0;
    // Twice the signed area: the unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and keeps its
    // order; its reverse sums to -2 and is walked backwards.
    for (std::size_t i = 0; i < n; ++i) area += Cross(Vec2(0), polygon[i], polygon[(i + 1) % n]);
    std::vector<std::uint32_t> left(n);
    for (std::size_t i = 0; i < n; ++i) left[i] = std::uint32_t(area >= 0 ? i : n - 1 - i);
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            // Reflex, straight and doubled corners are no ears.
            if (Cross(polygon[a], polygon[b], polygon[c]) <= 1e-12f) continue;
            bool ear = true;
            for (std::uint32_t k : left)
                if (k != a && k != b && k != c && Inside(polygon[k], polygon[a], polygon[b], polygon[c])) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // only collinear points remain
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace engine::kit
