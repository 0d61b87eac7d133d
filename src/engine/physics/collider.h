// Colliders: the shapes the physics world sees. A collider is in the world while it is enabled on an active
// node and the engine runs a Physics system; otherwise nothing can hit it and it touches nothing. A collider
// moves with the nearest enabled Rigidbody on its node or above it; without one it is static and follows its
// node whenever the node moves. Sizes are in the node's local units: the node's scale applies on top.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class CollisionMesh;
class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

// The geometry of a collider in its node's local units, before the node's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1};         // box: full size
    float radius = 0.5f;  // sphere, capsule
    float height = 2;     // capsule: end to end, caps included
    int axis = 1;         // capsule: 0 X, 1 Y, 2 Z
    const CollisionMesh* mesh = nullptr;
};

class Collider : public Component {
public:
    Collider() = default;
    // Copies the settings; the copy joins the physics world on its own when it is enabled.
    Collider(const Collider& other);
    ~Collider() override;

    // Offset of the shape from the node's origin, in local units.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    // A trigger reports overlaps (OnTrigger...) and never pushes anything.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    // The rigid body this collider moves with, or none. Meaningful while the collider is in the world.
    Rigidbody* AttachedRigidbody() const;
    bool InWorld() const { return _record != nullptr; }
    // The world-space box around the shape as the node stands now.
    Bounds GetBounds() const;

    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Call after a change of geometry: the world rebuilds the shape at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    Vec3 _center{0};
    bool _trigger = false;
    PhysicsWorld* _physics = nullptr;   // the world that holds it, while in the world
    ColliderRecord* _record = nullptr;  // owned by that world
    std::uint64_t _id = 0;              // the world's stable number for it, 0 before the first use
};

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0));
    Vec3 Size() const { return _size; }
    // Full size along each local axis, 0 or more.
    void SetSize(Vec3 size);
    ColliderShape Shape() const override;

private:
    Vec3 _size{1};
};

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = Vec3(0));
    float Radius() const { return _radius; }
    // Scaled by the largest axis of the node's scale.
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Vec3 center = Vec3(0));
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // End to end along the axis, caps included; never less than twice the radius.
    float Height() const { return _height; }
    void SetHeight(float height);
    // 0 X, 1 Y, 2 Z.
    int Direction() const { return _axis; }
    void SetDirection(int axis);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _axis = 1;
};

}  // namespace engine
