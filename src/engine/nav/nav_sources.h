// What the navigation mesh is made from: walkable surfaces and obstacles marked on nodes. Shapes are given in
// the node's local space and follow the node; a source counts while it is active and enabled. Walls are best
// marked as obstacles: a surface's tops are walkable wherever an agent fits on them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Navigation;

// A source's shape in world space, as the mesh builder reads it.
struct NavShape {
    Vec3 min{0}, max{0};          // world bounds
    bool obstacle = false;        // an obstacle carves; a surface is traced
    std::vector<Vec3> vertices;   // surface: triangle corners, world space
    std::vector<int> triangles;   // surface: three vertex indices per triangle
    std::vector<Vec2> footprint;  // obstacle: convex outline on the ground, (x, z), world space
    bool Empty() const { return obstacle ? footprint.size() < 3 : triangles.empty(); }
};

class NavSource : public Component {
public:
    NavSource() = default;
    NavSource(const NavSource& other) : Component(other) {}
    ~NavSource() override = default;

    // The shape in world space, from the node's transform now.
    virtual NavShape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Call when the local shape changed.
    void ShapeChanged() { ++_shapeVersion; }

private:
    friend class Navigation;
    std::uint64_t _shapeVersion = 1;
    Navigation* _navigation = nullptr;  // while listed; the system outlives every scene object
};

// A walkable surface: a box or a triangle mesh. Faces no steeper than the slope limit are walked on, whichever
// way they wind; steeper faces block.
class NavSurface final : public ComponentOf<NavSurface, NavSource> {
public:
    // A box in local space, `size` metres along the node's axes around `center`.
    void SetBox(Vec3 center, Vec3 size);
    // Triangles in local space, three indices per triangle.
    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    NavShape WorldShape() const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
};

// An obstacle box (furniture, walls): the ground under it, and an agent radius round it, is not walked on.
// It blocks what lies below its bottom by less than an agent's height.
class NavObstacle final : public ComponentOf<NavObstacle, NavSource> {
public:
    // A box in local space, `size` metres along the node's axes around `center`. Default: a 1 m cube.
    void SetBox(Vec3 center, Vec3 size);
    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }
    NavShape WorldShape() const override;

private:
    Vec3 _center{0};
    Vec3 _size{1};
};

}  // namespace engine
