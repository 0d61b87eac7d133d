// A walking body: an upright capsule moved only by Move, which sweeps it through the world and slides it along
// what it meets. Walls stop it, it slides along them and stops in corners, it steps up ledges no higher than
// the step offset and will not climb slopes steeper than the slope limit. It is a collider too: rigid bodies
// land on it and bounce off it, triggers see it, and IgnoreCollision works with it. It never joins a rigid
// body. Sizes are in the node's local units and scale with the node (radius by the larger of x and z).
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CharacterController final : public ComponentOf<CharacterController, Collider> {
public:
    CharacterController() = default;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // End to end, caps included; never less than twice the radius.
    float Height() const { return _height; }
    void SetHeight(float height);
    // Highest ledge it walks up, metres.
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset < 0 ? 0 : offset; }
    // Steepest slope it walks up, degrees 0..90.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees);
    // Gap kept between the capsule and what it touches, metres; touching within it counts as a collision.
    static constexpr float kSkinWidth = 0.08f;
    float SkinWidth() const { return kSkinWidth; }

    // Moves by `motion` (world metres) at once and returns where it touched. Does nothing while out of the
    // world (disabled, inactive node or no physics).
    CollisionFlags Move(Vec3 motion);
    // The last move touched something below.
    bool IsGrounded() const { return (_flags & kCollidedBelow) != 0; }
    CollisionFlags Flags() const { return _flags; }
    // Distance actually moved by the last Move divided by the frame's scaled time; zero while time stands.
    Vec3 Velocity() const { return _velocity; }

    ColliderShape Shape() const override;

private:
    friend class PhysicsWorld;

    float _radius = 0.5f;
    float _height = 2;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45;
    CollisionFlags _flags = kCollidedNone;
    Vec3 _velocity{0};
};

}  // namespace engine
