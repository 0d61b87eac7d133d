// The view volume that culls axis-aligned boxes (engine/core/bounds.h).
#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

// The six planes of a view-projection (GL clip space, -w..w on every axis), normals pointing inwards.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    // False only when the box lies wholly outside one plane (it may still be outside near a corner).
    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
