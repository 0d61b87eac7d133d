// The physics system: one world of colliders and rigid bodies per Engine. Add it once with
// engine.AddSystem(std::make_unique<Physics>(engine)); components find it through the world.
//
// Each engine step (50 Hz), FixedStep brings the world up to date with nodes whose transform changed since the
// last step (static colliders and kinematic bodies follow their nodes; a moved dynamic body is teleported),
// steps it, and writes the pose of every moving dynamic body back to its node. Contacts then sends
// OnCollision/OnTrigger Enter, Stay and Exit to the components (enabled or not) on each collider's node and on
// its rigid body's node. Stay is sent on steps where at least one side is awake or moved; pairs at rest send nothing.
// Exit is also sent to the remaining side when a collider leaves the world (disabled, node deactivated, destroyed).
//
// Queries see colliders as they stood at the last step (or sync), plus those enabled and controllers moved
// since: call SyncTransforms first to see nodes moved by hand since the last step.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class PhysicsWorld;

class Physics final : public System {
public:
    // Takes in the colliders and rigid bodies already live in the engine's world.
    explicit Physics(Engine& engine);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The world's physics system, or none.
    static Physics* Of(const World& world) { return world.GetSystem<Physics>(); }

    // Metres per second squared; (0, -9.81, 0) at first.
    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    // Stops (or restarts) contacts between two colliders; a touching pair gets its Exit at the next step.
    // Colliders that share a rigid body with others are paired as whole bodies. Lasts until undone or until
    // one of them is destroyed.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

    // ---- queries. `direction` need not be unit length; a zero direction hits nothing. A query never reports
    // a collider that contains its start.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxQueryDistance,
                                      unsigned layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every collider on the ray, once each, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kMaxQueryDistance,
                                       unsigned layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // A sphere of `radius` swept along the ray; the first collider it would touch.
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                         float maxDistance = kMaxQueryDistance,
                                         unsigned layerMask = kDefaultRaycastLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // Colliders that touch or overlap the sphere, in a stable order.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, unsigned layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    bool CheckSphere(Vec3 center, float radius, unsigned layerMask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Collide) const;

    // Applies node transforms changed since the last step now, for queries that must see them.
    void SyncTransforms();

    void FixedStep(float dt) override;
    void Contacts() override;

    // The world behind the system, for the physics area's own components.
    PhysicsWorld& Impl() { return *_world; }

private:
    std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace engine
