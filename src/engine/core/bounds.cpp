/*
 * Grows, tests and transforms boxes stored as a center and half-sizes; growing goes through the
 * min and max corners and back.
 */
#include "engine/core/bounds.h"

#include <cmath>

namespace engine {

void Bounds::Encapsulate(Vec3 point) {
    Vec3 lo = glm::min(Min(), point), hi = glm::max(Max(), point);
    *this = FromMinMax(lo, hi);
}

void Bounds::Encapsulate(const Bounds& other) {
    Vec3 lo = glm::min(Min(), other.Min()), hi = glm::max(Max(), other.Max());
    *this = FromMinMax(lo, hi);
}

// The faces count as inside, and boxes that merely touch intersect.
bool Bounds::Contains(Vec3 point) const {
    Vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vec3 d = glm::abs(other.center - center), reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

// Absolute values add up each axis's largest reach, so no corner needs transforming. A box with
// half-sizes of 1 turned 45 degrees about z gets about 1.41 in x and y.
Bounds Bounds::Transformed(const Mat4& m) const {
    // The new half-size is the absolute matrix applied to the old one.
    Vec3 c = Vec3(m * Vec4(center, 1));
    Vec3 e{0};
    for (int row = 0; row < 3; ++row)
        e[row] = std::abs(m[0][row]) * extents.x + std::abs(m[1][row]) * extents.y + std::abs(m[2][row]) * extents.z;
    return {c, e};
}

}  // namespace engine
