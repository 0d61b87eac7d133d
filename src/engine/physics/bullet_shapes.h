// Private to the physics area: Bullet shapes made from collider geometry.
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/collider.h"

namespace engine {

// The collider's shape at the node scale `scale` (sign ignored). `keepAlive` receives what the shape points
// into and must outlive it. None for a collider with nothing to collide (a mesh collider without triangles).
std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, Vec3 scale,
                                             std::shared_ptr<const void>& keepAlive);

// Volume of the shape at that scale, cubic metres: weighs colliders when a body's centre of mass is placed.
float ShapeVolume(const ColliderShape& shape, Vec3 scale);

// Whether the collider can be in the world at all.
bool HasGeometry(const Collider& collider);

}  // namespace engine
