// The kit's basic shapes, centred on the origin unless said otherwise, sizes in metres. The front of every
// shape faces -Z (the way a default camera looks at it); texture coordinates run 0..1 so that Painted or
// MeshBuilder::Add can map them into an atlas cell, upright as seen from outside.
#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace engine::kit {

// How a rounded box lays out its texture: each face 0..1, or repeating every `tile` metres (floors, walls).
struct BoxUv {
    float tile = 0;  // 0: each face 0..1
};

// A box of `size` with its edges rounded to `radius` (clamped to the half size) in `segments` steps per
// half edge; radius 0 gives a plain box of 12 triangles.
MeshData RoundedBox(Vec3 size, float radius, int segments = 1, BoxUv uv = {});

// An ellipsoid of `size` (diameters on each axis): `segments` around, `rings` from pole to pole.
MeshData Sphere(Vec3 size, int segments = 16, int rings = 10);

// A profile of (radius, height) points from bottom to top turned around the Y axis in `segments` steps.
// A point given twice makes a crease there; a radius of 0 at either end closes the shape. u runs around
// (0.5 at the front), v along the profile.
MeshData Lathe(std::span<const Vec2> profile, int segments = 16);

// A flat outline (x, y; counter-clockwise seen from the front) pushed `depth` metres along Z (centred),
// its front and back edges bevelled by `bevel` metres in `bevelSegments` steps.
MeshData Extrude(std::span<const Vec2> outline, float depth, float bevel = 0, int bevelSegments = 1);

}  // namespace engine::kit
