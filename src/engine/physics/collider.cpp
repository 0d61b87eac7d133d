/*
 * Ties collider components to the physics world and describes their shapes. Enabling adds a
 * collider, disabling removes it, and destroying drops its ignore pairs. Setters store a value
 * only if it differs and then call ShapeChanged, which passes the change to the world. Shape gives
 * sizes in local units, and GetBounds turns them into a world box.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <array>

#include "engine/physics/bullet_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {

// Only the settings are copied. The world, record and number belong to the other collider, so its
// ignore pairs do not carry over.
Collider::Collider(const Collider& other) : Component(other), _center(other._center), _trigger(other._trigger) {}

Collider::~Collider() {
    // Normally gone already (OnDisable); a destructor sends no message, the derived parts are gone.
    if (_physics) _physics->DropCollider(*this);
}

void Collider::OnEnable() {
    if (Physics* physics = Physics::Of(GetWorld())) physics->Impl().AddCollider(*this);
}

void Collider::OnDisable() {
    if (_physics) _physics->RemoveCollider(*this);
}

// Asks for physics through the node's world, because _physics is set only while the collider is
// in. Ignore pairs thus outlast disabling and end here.
void Collider::OnDestroy() {
    if (Physics* physics = Physics::Of(GetWorld())) physics->Impl().ForgetCollider(*this);
}

void Collider::ShapeChanged() {
    if (_physics) {
        _physics->ColliderChanged(*this);
    } else if (IsActiveAndEnabled()) {
        if (Physics* physics = Physics::Of(GetWorld())) physics->Impl().AddCollider(*this);
    }
}

void Collider::SetCenter(Vec3 center) {
    if (center == _center) return;
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _trigger) return;
    _trigger = trigger;
    ShapeChanged();
}

// None for a collider without a body, and also for one that is out of the world.
Rigidbody* Collider::AttachedRigidbody() const { return _record && _record->body ? _record->body->rigidbody : nullptr; }

// Works from the node's present transform, so it needs no record and does not wait for
// SyncTransforms.
Bounds Collider::GetBounds() const {
    ColliderShape shape = Shape();
    const Node& node = GetNode();
    // Starts inside out so that the first point sets both ends. If no point is added, lo stays
    // above hi and the result is an empty box at the centre.
    Vec3 lo(1e30f), hi(-1e30f);
    auto add = [&](Vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    };
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            for (int i = 0; i < 8; ++i) {
                // The three low bits of i pick the signs: i = 5 gives (0.5, -0.5, 0.5).
                Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
                add(node.TransformPoint(_center + corner * shape.size));
            }
            break;
        case ColliderShape::Kind::Sphere: {
            Vec3 s = glm::abs(node.LossyScale());
            // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale
            // (1, 2, 3) gives 1.5.
            float r = shape.radius * std::max({s.x, s.y, s.z});
            Vec3 c = node.TransformPoint(_center);
            add(c - Vec3(r));
            add(c + Vec3(r));
            break;
        }
        case ColliderShape::Kind::Capsule: {
            Vec3 s = glm::abs(node.LossyScale());
            int axis = std::clamp(shape.axis, 0, 2);
            float r = shape.radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            // Half the distance between the cap centres, in world units. Radius 0.5 and height 2
            // along y at scale (1, 2, 1) give 2 - 0.5 = 1.5. A capsule shorter than its caps gives
            // 0, a sphere.
            float half = std::max(shape.height * s[axis] * 0.5f - r, 0.f);
            Vec3 along(0);
            // Divided by the scale because TransformPoint multiplies it in again: 1.5 / 2 = 0.75
            // in local units. A scale of zero would divide by zero.
            along[axis] = s[axis] > 0 ? half / s[axis] : 0;
            for (float sign : {-1.f, 1.f}) {
                Vec3 end = node.TransformPoint(_center + along * sign);
                add(end - Vec3(r));
                add(end + Vec3(r));
            }
            break;
        }
        case ColliderShape::Kind::Mesh:
            // Vertices are taken as they are, without _center. A missing mesh adds no points.
            if (shape.mesh)
                for (Vec3 v : shape.mesh->Vertices()) add(node.TransformPoint(v));
            break;
    }
    if (lo.x > hi.x) return Bounds{node.TransformPoint(_center), Vec3(0)};
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// ---- shapes

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : _size(size) { SetCenter(center); }

void BoxCollider::SetSize(Vec3 size) {
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = _size;
    return shape;
}

SphereCollider::SphereCollider(float radius, Vec3 center) : _radius(radius) { SetCenter(center); }

void SphereCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = _radius;
    return shape;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center) : _radius(radius), _height(height) {
    SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == _height) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Axes 0, 1 and 2 are x, y and z; 5 becomes 2.
    axis = std::clamp(axis, 0, 2);
    if (axis == _axis) return;
    _axis = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = _radius;
    shape.height = _height;
    shape.axis = _axis;
    return shape;
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    // Compares pointers, not contents: an equal mesh in another object still counts as a change.
    if (mesh == _mesh) return;
    _mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    // A plain pointer that owns nothing, valid while something still holds the mesh.
    shape.mesh = _mesh.get();
    return shape;
}

}  // namespace engine
