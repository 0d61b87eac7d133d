/*
 * Gives the engine and game code one face for the simulation and passes each call on to the
 * PhysicsWorld it owns. The constructor hands over bodies and colliders already live. The
 * collision and ray hit helpers at the end work on plain values and need no world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace engine {

Physics::Physics(Engine& engine) : _world(std::make_unique<PhysicsWorld>(engine)) {
    // Bodies first, so that colliders already live join the bodies above them.
    World& world = engine.GetWorld();
    for (Rigidbody* rigidbody : world.FindObjectsOfType<Rigidbody>())
        if (rigidbody->IsActiveAndEnabled()) _world->AddBody(*rigidbody);
    for (Collider* collider : world.FindObjectsOfType<Collider>())
        if (collider->IsActiveAndEnabled()) _world->AddCollider(*collider);
}

// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// full type to delete it.
Physics::~Physics() = default;

Vec3 Physics::Gravity() const { return _world->Gravity(); }

void Physics::SetGravity(Vec3 gravity) { _world->SetGravity(gravity); }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { _world->IgnoreCollision(a, b, ignore); }

bool Physics::IsIgnoringCollision(const Collider& a, const Collider& b) const { return _world->IsIgnored(a, b); }

void Physics::SyncTransforms() { _world->SyncTransforms(); }

void Physics::FixedStep(float dt) { _world->Step(dt); }

void Physics::Contacts() { _world->Contacts(); }

// ---- plain values

Node& Collision::GetNode() const { return collider->GetNode(); }

Vec3 Collision::Normal() const {
    Vec3 sum(0);
    for (const ContactPoint& cp : contacts) sum += cp.normal;
    // Normals (1, 0, 0) and (0, 1, 0) give (0.707, 0.707, 0). Opposite normals cancel out, and the
    // length test then returns up instead of dividing by zero.
    float n = glm::length(sum);
    return n > 1e-6f ? sum / n : Vec3(0, 1, 0);
}

Node& RaycastHit::HitNode() const { return rigidbody ? rigidbody->GetNode() : collider->GetNode(); }

}  // namespace engine
