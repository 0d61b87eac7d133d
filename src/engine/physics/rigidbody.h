// A rigid body: makes its node and the colliders on it and below it move as one solid. A dynamic body is
// moved by the physics world, which writes its pose back to the node after every step; a kinematic body is
// moved by its node (a teleport) or by MovePosition/MoveRotation (a sweep that pushes dynamic bodies), and
// nothing pushes it. Settings can be read and changed whether or not the body is in the world.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

class Rigidbody final : public ComponentOf<Rigidbody> {
public:
    Rigidbody() = default;
    // Copies the settings and velocities; the copy joins the physics world on its own when enabled.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Kilograms, more than 0.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _kinematic; }
    // Switching to kinematic stops the body where it is; switching back lets it fall from rest.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Linear drag, 0 or more per second: velocity shrinks by 1 / (1 + drag × dt) each step.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    // RigidbodyConstraints bits.
    unsigned Constraints() const { return _constraints; }
    void SetConstraints(unsigned constraints);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // World axes, radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // Forces and torques act on a dynamic body only, and wake it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Kinematic bodies: reach this pose at the next physics step, pushing dynamic bodies on the way.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    // A sleeping body costs nothing per step until something touches, moves or wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool InWorld() const { return _record != nullptr; }
    Vec3 WorldCenterOfMass() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float _mass = 1;
    bool _kinematic = false;
    bool _useGravity = true;
    float _drag = 0;
    float _angularDrag = 0.05f;
    unsigned _constraints = kFreezeNone;
    Vec3 _velocity{0};  // kept while out of the world
    Vec3 _angularVelocity{0};
    PhysicsWorld* _physics = nullptr;
    BodyRecord* _record = nullptr;  // owned by the physics world
};

}  // namespace engine
