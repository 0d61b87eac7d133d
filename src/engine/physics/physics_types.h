// Plain values of the physics area: force modes, freeze constraints, query options, bounds, contacts and
// hits. Distances in metres, velocities in metres per second, angular velocities in radians per second.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

class Collider;
class Node;
class Rigidbody;

// Layer 2 is "Ignore Raycast": queries skip it unless their mask names it.
constexpr int kIgnoreRaycastLayer = 2;
constexpr unsigned kAllLayers = ~0u;
constexpr unsigned kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
// Ray casts and sweeps asked for an endless distance stop here, in metres.
constexpr float kMaxQueryDistance = 10000.f;

enum class ForceMode {
    Force,           // newtons, spread over the next physics step
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Freezes motion along or about world axes; combine with |.
enum RigidbodyConstraints : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// Where a character controller touched something during its last move; combine with |.
enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1u << 0,
    kCollidedAbove = 1u << 1,
    kCollidedBelow = 1u << 2,
};

// Bounds are in engine/core/bounds.h.

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};  // unit, pointing from the other collider toward this one
    float separation = 0;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision message tells a component about the collider it touched. Valid during the call only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body, none for a static collider
    Vec3 relativeVelocity{0};        // the other's velocity minus this one's, before the contact was resolved
    Vec3 impulse{0};                 // total impulse of the contact on this side, newton seconds
    std::vector<ContactPoint> contacts;

    Node& GetNode() const;  // the other collider's node
    std::size_t ContactCount() const { return contacts.size(); }
    // The mean contact normal, pointing toward this side; up when there is no contact point (an exit).
    Vec3 Normal() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's rigid body, or none
    Vec3 point{0};
    Vec3 normal{0, 1, 0};  // unit, facing the ray
    float distance = 0;    // from the ray origin, metres

    // The rigid body's node when the collider moves with one, else the collider's own node.
    Node& HitNode() const;
};

}  // namespace engine
