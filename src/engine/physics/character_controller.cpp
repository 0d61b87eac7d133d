/*
 * Limits and stores the capsule's settings and passes motion on to the physics world that carries
 * it out.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/physics/bullet_world.h"

namespace engine {

void CharacterController::SetRadius(float radius) {
    radius = std::max(radius, 0.001f);
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (height == _height) return;
    _height = height;
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) { _slopeLimit = std::clamp(degrees, 0.f, 90.f); }

CollisionFlags CharacterController::Move(Vec3 motion) {
    // OwnerOf follows a pointer that is valid only in the world, so this test comes first.
    if (!InWorld()) return kCollidedNone;
    return PhysicsWorld::OwnerOf(*this).MoveController(*this, motion);
}

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = _radius;
    // Height() may report less than this: radius 0.5 with height 0.6 gives 1.0, a sphere.
    shape.height = std::max(_height, _radius * 2);
    shape.axis = 1;
    return shape;
}

}  // namespace engine
