/*
 * Keeps a body's settings in plain fields and has the PhysicsWorld carry them over to a Bullet
 * body while there is one. _record tells the two states apart: with a record, velocities are read
 * from and written to Bullet; without one, they rest in the fields. Setters store the new value
 * first and then tell the PhysicsWorld, while forces, torques and sleep go straight to the Bullet
 * body.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/bullet_world.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {

// Velocities come through the accessors, so copying a moving body takes its live speed from
// Bullet. _physics and _record stay null, because the record belongs to the original.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentOf<Rigidbody>(other),
      _mass(other._mass),
      _kinematic(other._kinematic),
      _useGravity(other._useGravity),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _constraints(other._constraints),
      _velocity(other.Velocity()),
      _angularVelocity(other.AngularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (_physics) _physics->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    // Without a physics system the body stays on its stored fields; the Physics constructor takes
    // it in if the system is created later.
    if (Physics* physics = Physics::Of(GetWorld())) physics->Impl().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_physics) _physics->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Clamped before the comparison, so 0 and -5 both become 0.0001 and repeating either changes
    // nothing.
    mass = std::max(mass, 1e-4f);
    if (mass == _mass) return;
    _mass = mass;
    if (_physics) _physics->BodyChanged(*this, false);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    _kinematic = kinematic;
    if (kinematic) _velocity = _angularVelocity = Vec3(0);
    if (_physics) _physics->BodyChanged(*this, true);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == _useGravity) return;
    _useGravity = useGravity;
    if (_physics) _physics->BodyChanged(*this, false);
}

void Rigidbody::SetDrag(float drag) {
    drag = std::max(drag, 0.f);
    if (drag == _drag) return;
    _drag = drag;
    if (_physics) _physics->BodyChanged(*this, false);
}

void Rigidbody::SetAngularDrag(float drag) {
    drag = std::max(drag, 0.f);
    if (drag == _angularDrag) return;
    _angularDrag = drag;
    if (_physics) _physics->BodyChanged(*this, false);
}

void Rigidbody::SetConstraints(unsigned constraints) {
    if (constraints == _constraints) return;
    _constraints = constraints;
    if (_physics) _physics->BodyChanged(*this, false);
}

Vec3 Rigidbody::Velocity() const { return _record ? ToVec(_record->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!_record) {
        _velocity = velocity;
        return;
    }
    if (_kinematic) return;
    btRigidBody& body = *_record->body;
    // Setting the velocity the body already has does not wake it, so writing zero every step lets
    // a resting body sleep.
    if (ToVec(body.getLinearVelocity()) == velocity) return;
    body.setLinearVelocity(ToBt(velocity));
    body.activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    return _record ? ToVec(_record->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!_record) {
        _angularVelocity = velocity;
        return;
    }
    if (_kinematic) return;
    btRigidBody& body = *_record->body;
    if (ToVec(body.getAngularVelocity()) == velocity) return;
    body.setAngularVelocity(ToBt(velocity));
    body.activate();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!_record || _kinematic) return;
    btRigidBody& body = *_record->body;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: 3 metres per second squared
            // on a 2 kilogram body takes 6 newtons.
            body.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // setLinearVelocity does not apply the linear factor as the force and impulse calls
            // do, so it is applied here; without it an axis with factor 0 would gain speed.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
    body.activate();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!_record || _kinematic) return;
    btRigidBody& body = *_record->body;
    btVector3 t = ToBt(torque);
    if (mode == ForceMode::Acceleration) {
        // Torque that gives this angular acceleration: the inertia tensor in world axes times it.
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        // Bullet keeps the inverse inertia along the body's own axes, so the wanted acceleration
        // is turned into them, divided, and turned back. With an inverse of 0.5, an acceleration
        // of 3 needs a torque of 6; an inverse of 0 means the axis cannot be turned and gets none.
        btVector3 inverse = body.getInvInertiaDiagLocal();
        btVector3 local = basis.transpose() * t;
        for (int i = 0; i < 3; ++i) local[i] = inverse[i] > 0 ? local[i] / inverse[i] : 0;
        t = basis * local;
    }
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            body.applyTorque(t);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate();
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!_record || !_kinematic) {
        GetNode().SetPosition(position);  // a dynamic body (or one out of the world) is simply placed
        return;
    }
    // Position and rotation have separate flags, so either can be asked for alone.
    _record->movePosition = position;
    _record->hasMovePosition = true;
    _physics->QueueMove(*this);
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (!_record || !_kinematic) {
        GetNode().SetRotation(rotation);
        return;
    }
    _record->moveRotation = rotation;
    _record->hasMoveRotation = true;
    _physics->QueueMove(*this);
}

void Rigidbody::Sleep() {
    if (!_record || _kinematic) return;
    btRigidBody& body = *_record->body;
    // Velocities are cleared first, so that the body later wakes at rest instead of resuming its
    // old motion.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Passing true forces activation, which Bullet otherwise skips for kinematic objects.
    if (_record) _record->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return _record && _record->body->getActivationState() == ISLAND_SLEEPING; }

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (_record) return ToVec(_record->body->getCenterOfMassPosition());
    return GetNode().Position();
}

}  // namespace engine
