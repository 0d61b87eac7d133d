// Axis-aligned boxes in world space, metres. Shared by drawing (culling), physics and navigation.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size on each axis; never negative

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    // Grows to hold the point or the box.
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    // The box around this box carried by `transform` (an affine matrix).
    Bounds Transformed(const Mat4& transform) const;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
