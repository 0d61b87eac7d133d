/*
 * Generates each shape as rows of vertices with outward normals, joined into faces by a
 * MeshBuilder whose mesh is moved out at the end. The builder turns faces to match their normals,
 * so a wrong normal here also flips a face. Vertices are repeated wherever normals or texture
 * coordinates must differ at one position, as at box edges, creases and the seam of a turned
 * shape. The functions share no state; Extrude also relies on Inset for its bevel rings and on
 * Triangulate for its caps.
 */
#include "engine/render/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/triangulate.h"

namespace engine::kit {

namespace {
constexpr float kPi = 3.14159265358979f;

// Grid coordinates along one axis: evenly spaced angles over each rounded end, a straight run between.
std::vector<float> EdgeCoordinates(float half, float r, int segments) {
    // Two coordinates give each face a single quad, hence 12 triangles for a plain box. RoundedBox
    // tests the same threshold and the two must agree.
    if (r <= 1e-5f) return {-half, half};
    std::vector<float> c;
    const float inner = half - r;
    // The tangent makes the steps even in angle once projected onto the round. Each face covers 45
    // degrees and its neighbour the rest. With half 1, r 0.2 and 2 segments the list is -1,
    // -0.883, -0.8, 0.8, 0.883, 1.
    for (int i = 0; i <= segments; ++i)
        c.push_back(-inner - r * std::tan(kPi / 4 * float(segments - i) / float(segments)));
    for (int i = 0; i <= segments; ++i) c.push_back(inner + r * std::tan(kPi / 4 * float(i) / float(segments)));
    return c;
}
}  // namespace

MeshData RoundedBox(Vec3 size, float radius, int segments, BoxUv uv) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // Kept just under the smallest half size, so the inner box that the rounding grows from does
    // not collapse.
    const float r = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}) * 0.999f);
    segments = std::max(segments, 1);
    std::vector<float> coords[3];
    for (int a = 0; a < 3; ++a) coords[a] = EdgeCoordinates(half[a], r, segments);
    const Vec3 inner = half - Vec3(r);
    MeshBuilder b;
    // Each face: its outward normal, and the right and up directions seen from outside.
    struct Face {
        Vec3 normal, right, up;
    };
    const Face faces[6] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                           {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    auto axisOf = [](Vec3 v) { return std::abs(v.x) > 0.5f ? 0 : std::abs(v.y) > 0.5f ? 1 : 2; };
    for (const Face& f : faces) {
        // The sign of a direction can be ignored when choosing its coordinates, since each list is
        // symmetrical about 0.
        int ra = axisOf(f.right), ua = axisOf(f.up);
        const auto& cu = coords[ra];
        const auto& cv = coords[ua];
        std::uint32_t first = std::uint32_t(b.Data().positions.size());
        for (std::size_t j = 0; j < cv.size(); ++j)
            for (std::size_t i = 0; i < cu.size(); ++i) {
                Vec3 p = f.normal * half + f.right * cu[i] + f.up * cv[j];
                // The nearest point of the inner box; the surface lies r away from it. With half 1
                // and r 0.2, the front face's edge point (1, 0, -1) gives (0.8, 0, -0.8) and ends
                // at about (0.941, 0, -0.941). On the flat part p stays where it was.
                Vec3 inside = glm::clamp(p, -inner, inner);
                Vec3 n = r > 1e-5f ? glm::normalize(p - inside) : f.normal;
                Vec3 position = r > 1e-5f ? inside + n * r : p;
                // Tiled coordinates are metres from the box's centre, so they go negative: a 3 m
                // side with tile 0.5 runs from -3 to 3. Otherwise the unrounded grid position is
                // used, which makes the face fill 0..1 exactly.
                Vec2 t = uv.tile > 0 ? Vec2(glm::dot(position, f.right), glm::dot(position, f.up)) / uv.tile
                                     : Vec2((cu[i] + half[ra]) / (2 * half[ra]), (cv[j] + half[ua]) / (2 * half[ua]));
                b.Vertex(position, n, t);
            }
        const std::uint32_t w = std::uint32_t(cu.size());
        for (std::uint32_t j = 0; j + 1 < cv.size(); ++j)
            for (std::uint32_t i = 0; i + 1 < w; ++i) {
                std::uint32_t a = first + j * w + i;
                b.Quad(a, a + 1, a + w + 1, a + w);
            }
    }
    return b.Take();
}

MeshData Sphere(Vec3 size, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    const Vec3 half = size * 0.5f;
    MeshBuilder b;
    for (int j = 0; j <= rings; ++j) {
        float v = float(j) / float(rings), lat = kPi * (v - 0.5f);
        // The first column is repeated at the end, so that u can reach 1 where it also starts at
        // 0; a row is therefore segments + 1 vertices wide.
        for (int i = 0; i <= segments; ++i) {
            float u = float(i) / float(segments), lon = 2 * kPi * u;
            Vec3 unit(-std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            // An ellipsoid's normal is the unit point divided by the half sizes, not multiplied:
            // with half (2, 1, 1), the point at 45 degrees has normal (0.447, 0.894, 0). The floor
            // avoids dividing by 0 on a flat axis.
            Vec3 n = glm::normalize(unit / glm::max(half, Vec3(1e-6f)));
            b.Vertex(unit * half, n, Vec2(u, v));
        }
    }
    const std::uint32_t w = std::uint32_t(segments + 1);
    for (std::uint32_t j = 0; j < std::uint32_t(rings); ++j)
        for (std::uint32_t i = 0; i < std::uint32_t(segments); ++i) {
            std::uint32_t a = j * w + i;
            b.Quad(a, a + 1, a + w + 1, a + w);
        }
    return b.Take();
}

MeshData Lathe(std::span<const Vec2> profile, int segments) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    const std::size_t n = profile.size();
    if (n < 2) return b.Take();
    std::vector<float> along(n, 0);
    // Distance along the profile, so v follows real length: steps of 2 and 1 put the middle point
    // at 0.667.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(profile[i], profile[i - 1]);
    const float total = std::max(along.back(), 1e-6f);
    // Normals in the profile plane: a repeated point is a crease, each copy taking its own side's slope.
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t lo = i > 0 ? i - 1 : i, hi = i + 1 < n ? i + 1 : i;
        // Copies must be exactly equal to make a crease. For (1,0), (1,2), (1,2), (0,2) the first
        // copy gets the wall's normal (1, 0) and the second the lid's (0, 1).
        if (i + 1 < n && profile[i + 1] == profile[i])
            hi = i;  // the copy that ends the segment below
        else if (i > 0 && profile[i - 1] == profile[i])
            lo = i;  // the copy that starts the segment above
        Vec2 t = profile[hi] - profile[lo];
        Vec2 nn(t.y, -t.x);
        float length = glm::length(nn);
        // With no slope to go by, as for the middle one of three equal points, the normal points
        // up if the point is above the first one, else down.
        normals[i] = length > 1e-9f ? nn / length : Vec2(0, profile[i].y > profile[0].y ? 1.f : -1.f);
    }
    for (std::size_t j = 0; j < n; ++j)
        for (int i = 0; i <= segments; ++i) {
            float u = float(i) / float(segments), angle = 2 * kPi * u + kPi;
            float s = -std::sin(angle), c = std::cos(angle);
            Vec3 p(profile[j].x * s, profile[j].y, profile[j].x * c);
            Vec3 nn(normals[j].x * s, normals[j].y, normals[j].x * c);
            b.Vertex(p, nn, Vec2(u, along[j] / total));
        }
    const std::uint32_t w = std::uint32_t(segments + 1);
    for (std::uint32_t j = 0; j + 1 < n; ++j)
        for (std::uint32_t i = 0; i < std::uint32_t(segments); ++i) {
            std::uint32_t a = j * w + i;
            // Between the two copies of a crease these quads have no area, and the builder drops
            // them.
            b.Quad(a, a + w, a + w + 1, a + 1);
        }
    return b.Take();
}

namespace {
// Each outline point pushed inward by `inset` along the mean of its edges' normals.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float inset) {
    const std::size_t n = outline.size();
    std::vector<Vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        // Neighbouring points must differ, the last and first included: an edge of no length has
        // no direction to normalise.
        Vec2 e0 = glm::normalize(here - prev), e1 = glm::normalize(next - here);
        Vec2 n0(-e0.y, e0.x), n1(-e1.y, e1.x);  // inward for counter-clockwise
        Vec2 m = n0 + n1;
        float length = glm::length(m);
        m = length > 1e-6f ? m / length : n0;
        // Lengthens the step so that each edge moves in by the full inset: a square corner at (0,
        // 0) with inset 0.1 goes to (0.1, 0.1), a step of 0.141. The floor limits sharp corners to
        // about 3.3 times the inset.
        float scale = 1.f / std::max(glm::dot(m, n0), 0.3f);
        out[i] = here + m * inset * scale;
    }
    return out;
}
}  // namespace

MeshData Extrude(std::span<const Vec2> outline, float depth, float bevel, int bevelSegments) {
    MeshBuilder b;
    const std::size_t n = outline.size();
    if (n < 3) return b.Take();
    // Under half the depth, so that a straight side remains between the bevels. The depth must be
    // above 0, as v is divided by it.
    bevel = std::clamp(bevel, 0.f, depth * 0.49f);
    bevelSegments = bevel > 0 ? std::max(bevelSegments, 1) : 0;
    Vec2 lo = outline[0], hi = outline[0];
    for (Vec2 p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
    const float half = depth * 0.5f;
    // Rings from the front cap's edge to the back cap's edge: (inset, z, normal weight toward the cap).
    struct Ring {
        float inset, z, capWeight;
        int side;  // -1 front bevel, 0 straight side, 1 back bevel
    };
    std::vector<Ring> rings;
    for (int k = 0; k <= bevelSegments; ++k) {
        // The bevel is a quarter circle: a = 0 is the cap's edge, fully inset, and a = 90 degrees
        // the full outline. Without a bevel only the latter is used, leaving one ring at each end.
        float a = bevelSegments ? kPi / 2 * float(k) / float(bevelSegments) : kPi / 2;
        rings.push_back({bevel * (1 - std::sin(a)), -half + bevel * (1 - std::cos(a)), std::cos(a), -1});
    }
    // Counts down to mirror the front, so that consecutive rings always run from front to back.
    for (int k = bevelSegments; k >= 0; --k) {
        float a = bevelSegments ? kPi / 2 * float(k) / float(bevelSegments) : kPi / 2;
        rings.push_back({bevel * (1 - std::sin(a)), half - bevel * (1 - std::cos(a)), std::cos(a), 1});
    }
    // Sides: flat per edge where the outline turns sharply, smooth where it bends gently.
    std::vector<Vec2> edgeNormals(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 e = glm::normalize(outline[(i + 1) % n] - outline[i]);
        edgeNormals[i] = Vec2(e.y, -e.x);
    }
    auto cornerNormal = [&](std::size_t edge, bool atEnd) {
        std::size_t other = atEnd ? (edge + 1) % n : (edge + n - 1) % n;
        Vec2 a = edgeNormals[edge], c = edgeNormals[other];
        // 0.82 is the cosine of about 35 degrees: a regular 12-sided outline, turning 30 at each
        // corner, is shaded smooth, while an octagon, turning 45, keeps flat sides.
        return glm::dot(a, c) > 0.82f ? glm::normalize(a + c) : a;
    };
    std::vector<std::vector<Vec2>> insets;
    insets.reserve(rings.size());
    for (const Ring& r : rings) insets.push_back(Inset(outline, r.inset));
    float perimeter = 0;
    std::vector<float> at(n + 1, 0);
    // Has n + 1 entries so that the closing edge ends at u = 1 instead of returning to 0.
    for (std::size_t i = 0; i < n; ++i) at[i + 1] = perimeter += glm::distance(outline[i], outline[(i + 1) % n]);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t i1 = (i + 1) % n;
        Vec2 n0 = cornerNormal(i, false), n1 = cornerNormal(i, true);
        for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
            const std::uint32_t base = std::uint32_t(b.Data().positions.size());
            // Corners go round the quad: start and end on this ring, then end and start on the
            // next. Each quad has its own four, so that sharp edges can keep separate normals.
            for (int c = 0; c < 4; ++c) {
                const Ring& r = rings[k + (c >= 2 ? 1 : 0)];
                bool end = c == 1 || c == 2;
                Vec2 p = insets[k + (c >= 2 ? 1 : 0)][end ? i1 : i];
                Vec2 side = end ? n1 : n0;
                Vec3 normal = glm::normalize(Vec3(side * (1 - r.capWeight), float(r.side) * r.capWeight));
                b.Vertex(Vec3(p, r.z), normal, Vec2(at[end ? i + 1 : i] / perimeter, (r.z + half) / depth));
            }
            b.Quad(base, base + 1, base + 2, base + 3);
        }
    }
    // Caps.
    std::vector<std::uint32_t> triangles = Triangulate(insets.front());
    for (int cap = 0; cap < 2; ++cap) {
        const auto& ring = cap == 0 ? insets.front() : insets.back();
        float z = cap == 0 ? -half : half;
        std::uint32_t first = std::uint32_t(b.Data().positions.size());
        for (Vec2 p : ring) {
            float u = (p.x - lo.x) / span.x;
            // Mirrored on the back so that a picture reads the right way round from behind.
            // Measured against the full outline, so on a shape 1 wide a bevel of 0.1 leaves the
            // cap u from 0.1 to 0.9.
            b.Vertex(Vec3(p, z), Vec3(0, 0, cap == 0 ? -1 : 1), Vec2(cap == 0 ? u : 1 - u, (p.y - lo.y) / span.y));
        }
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
            b.Triangle(first + triangles[t], first + triangles[t + 1], first + triangles[t + 2]);
    }
    return b.Take();
}

}  // namespace engine::kit
