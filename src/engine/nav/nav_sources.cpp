/*
 * Turns walkable surfaces and obstacles on scene nodes into the world-space shapes the mesh is
 * built from. A source lists itself with the navigation system when enabled and drops out when
 * disabled. Its setters store local geometry and raise a version number, but rebuild nothing. The
 * system compares that number and the node's transform version on its next refresh, then calls
 * WorldShape for a fresh copy. Surfaces yield triangles, obstacles a convex ground outline with a
 * height range.
 */
#include "engine/nav/nav_sources.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/nav/navigation.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The bits of the corner number pick the side: 1 for x, 2 for y, 4 for z, so corner 5 is +x, -y,
// +z. SetBox of the surface numbers its corners the same way.
std::array<Vec3, 8> BoxCorners(const Node& node, Vec3 center, Vec3 size) {
    std::array<Vec3, 8> corners;
    const Mat4& toWorld = node.LocalToWorld();
    for (int i = 0; i < 8; ++i) {
        Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        corners[std::size_t(i)] = Vec3(toWorld * Vec4(center + sign * size * 0.5f, 1));
    }
    return corners;
}

// Needs at least one point, as the box starts from the first.
void Bound(NavShape& shape, const Vec3* points, std::size_t count) {
    shape.min = shape.max = points[0];
    for (std::size_t i = 1; i < count; ++i)
        shape.min = glm::min(shape.min, points[i]), shape.max = glm::max(shape.max, points[i]);
}

// Above zero when o, a, b turn left, zero when they lie in line or two of them coincide.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull of points on the ground, counter-clockwise.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    // The monotone chain below needs the points in order of x, ties by y; here y holds the world
    // z.
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back builds the other side of the outline; `lower` keeps it from popping the
    // finished first side.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The last point repeats the first, so it goes. A box seen edge-on comes out with two points,
    // which NavShape::Empty counts as nothing to carve.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Two triangles per face of a box whose corners are numbered by BoxCorners.
constexpr std::array<std::uint32_t, 36> kBoxTriangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                         2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};

}  // namespace

void NavSource::OnEnable() {
    _navigation = GetWorld().GetSystem<Navigation>();
    if (_navigation) _navigation->AddSource(*this);
}

void NavSource::OnDisable() {
    // The pointer is null when no system was found, or when the system went first and cleared it
    // in its destructor.
    if (_navigation) _navigation->RemoveSource(*this);
    _navigation = nullptr;
}

void NavSurface::SetBox(Vec3 center, Vec3 size) {
    std::vector<Vec3> vertices;
    for (int i = 0; i < 8; ++i) {
        Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        vertices.push_back(center + sign * glm::abs(size) * 0.5f);
    }
    SetMesh(std::move(vertices), std::vector<std::uint32_t>(kBoxTriangles.begin(), kBoxTriangles.end()));
}

void NavSurface::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    // Leftover indices that make no whole triangle are dropped: 8 become 6.
    indices.resize(indices.size() / 3 * 3);
    // A bad index spoils the whole list: nothing is traced rather than something wrong.
    if (std::any_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= vertices.size(); })) {
        CurrentLog().Error("navigation: surface on {} has an index past its {} vertices", GetNode().Name(),
                           vertices.size());
        indices.clear();
    }
    // Setting the same mesh again leaves the version alone and so costs no new shape.
    if (vertices == _vertices && indices == _indices) return;
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

NavShape NavSurface::WorldShape() const {
    NavShape shape;
    // Past this point there is at least one vertex, since SetMesh keeps an index only if it is in
    // range; Bound relies on that.
    if (_indices.empty()) return shape;
    const Mat4& toWorld = GetNode().LocalToWorld();
    shape.vertices.reserve(_vertices.size());
    for (Vec3 v : _vertices) shape.vertices.push_back(Vec3(toWorld * Vec4(v, 1)));
    shape.triangles.assign(_indices.begin(), _indices.end());
    Bound(shape, shape.vertices.data(), shape.vertices.size());
    return shape;
}

void NavObstacle::SetBox(Vec3 center, Vec3 size) {
    // Made positive before the comparison, so a size that differs only in sign is no change.
    size = glm::abs(size);
    if (center == _center && size == _size) return;
    _center = center;
    _size = size;
    ShapeChanged();
}

NavShape NavObstacle::WorldShape() const {
    NavShape shape;
    shape.obstacle = true;
    auto corners = BoxCorners(GetNode(), _center, _size);
    Bound(shape, corners.data(), corners.size());
    std::vector<Vec2> ground;
    ground.reserve(corners.size());
    for (Vec3 c : corners) ground.push_back({c.x, c.z});
    // A tilted box carves the outline of its whole shadow on the ground, over its full height
    // range.
    shape.footprint = Hull(std::move(ground));
    return shape;
}

}  // namespace engine
