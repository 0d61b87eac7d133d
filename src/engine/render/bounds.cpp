/*
 * Takes six planes from a view-projection matrix and tests boxes and spheres against them,
 * stopping at the first plane that has the whole shape outside.
 */
#include "engine/render/bounds.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Mat4& m) {
    Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // Clip space keeps -w <= x <= w, so w + x and w - x are both non-negative inside; y and z work
    // alike.
    _planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (Vec4& p : _planes) {
        float length = glm::length(Vec3(p));
        // Unit normals make the plane value a true distance, comparable with a radius.
        if (length > 0) p /= length;
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& p : _planes) {
        Vec3 n(p);
        // The box's half size along the normal: (0.6, 0.8, 0) with extents (1, 2, 3) gives 2.2.
        float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0) return false;
    }
    return true;
}

bool Frustum::Intersects(Vec3 center, float radius) const {
    for (const Vec4& p : _planes)
        if (glm::dot(Vec3(p), center) + p.w + radius < 0) return false;
    return true;
}

}  // namespace engine
