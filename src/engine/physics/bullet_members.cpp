// Colliders entering and leaving the world, and the poses they take there.
#include <algorithm>

#include "engine/physics/bullet_shapes.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
constexpr float kFriction = 0.775f;  // two of these meet at about 0.6
}

// World pose of a collider that has its own object. A character controller stays upright whatever
// its node's rotation: Quat(1, 0, 0, 0) is the identity, with w first.
btTransform PhysicsWorld::ColliderPose(const ColliderRecord& record) const {
    const Node& node = *record.node;
    Vec3 position = node.TransformPoint(record.collider->Center());
    Quat rotation = record.controller ? Quat(1, 0, 0, 0) : node.Rotation();
    return btTransform(ToBt(rotation), ToBt(position));
}

// Pose relative to the body's node, in world units because only position and rotation are undone,
// not scale. A collider centred at (12, 0, 0) under an unrotated body node at (10, 0, 0) gets (2,
// 0, 0). RebuildBody subtracts the centre of mass later.
btTransform PhysicsWorld::ChildLocal(const ColliderRecord& record) const {
    const Node& bodyNode = *record.body->node;
    Quat inverse = glm::inverse(bodyNode.Rotation());
    Vec3 position = inverse * (record.node->TransformPoint(record.collider->Center()) - bodyNode.Position());
    Quat rotation = glm::normalize(inverse * record.node->Rotation());
    return btTransform(ToBt(rotation), ToBt(position));
}

// Walks up from the collider's own node, so the nearest body in this world wins. Character
// controllers never belong to a body.
BodyRecord* PhysicsWorld::BodyFor(const Collider& collider) const {
    if (dynamic_cast<const CharacterController*>(&collider)) return nullptr;
    for (const Node* node = &collider.GetNode(); node; node = node->Parent())
        for (auto& component : node->AllComponents())
            if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
                rigidbody && rigidbody->_record && rigidbody->_physics == this && !rigidbody->_record->dying)
                return rigidbody->_record;
    return nullptr;
}

// Does not check whether the collider is enabled; ColliderChanged and RemoveBody do that before
// calling.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._record || !HasGeometry(collider)) return;
    Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider._record) return;
    std::vector<ContactEvent> exits;
    // Exits are collected first and delivered once the collider is out of the world.
    TakeContacts(collider, exits);
    Detach(collider);
    Deliver(exits);
}

void PhysicsWorld::DropCollider(Collider& collider) {
    if (!collider._record) return;
    std::vector<ContactEvent> unused;
    // The contacts are still taken so that none stay behind, but their exit events are dropped.
    TakeContacts(collider, unused);
    Detach(collider);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider._record) {
        if (collider.IsActiveAndEnabled()) AddCollider(collider);
        return;
    }
    if (!HasGeometry(collider)) {
        RemoveCollider(collider);
        return;
    }
    // Rebuilt in place: pairs that still touch carry on, the next pass settles the rest.
    Detach(collider);
    Attach(collider);
}

void PhysicsWorld::Attach(Collider& collider) {
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& record = *owned;
    record.collider = &collider;
    record.node = &collider.GetNode();
    record.trigger = collider.IsTrigger();
    record.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // Remembered because the shape is built for this scale; ApplyNodeChange compares it to decide
    // on a rebuild.
    record.scale = record.node->LossyScale();
    record.shape = BuildShape(collider, record.scale, record.keepAlive);
    // Leaves before the collider is linked, so it stays out of the world and the record is
    // discarded.
    if (!record.shape) return;
    IdOf(collider);
    collider._record = &record;
    collider._physics = this;
    Keep(std::move(owned));

    bool mesh = collider.Shape().kind == ColliderShape::Kind::Mesh;
    record.body = BodyFor(collider);
    // Only solid primitives join the body's compound. A trigger needs its own no-response flag,
    // which a compound child cannot have, and Bullet's triangle-mesh shape is not meant for
    // dynamic bodies; both become followers with their own object.
    if (record.body && !record.trigger && !mesh) {
        record.body->solids.push_back(&record);
        RebuildBody(*record.body);
        return;
    }
    if (record.body) record.body->followers.push_back(&record);
    AddOwnObject(record);
}

void PhysicsWorld::AddOwnObject(ColliderRecord& record) {
    record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setWorldTransform(ColliderPose(record));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    int flags = record.controller ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setFriction(kFriction);
    object.setRestitution(0);
    // The pointer is a ColliderRecord here but a BodyRecord on a rigid body, so a reader must know
    // which kind of object it has.
    object.setUserPointer(&record);
    Insert(object);
    // Static-like objects sleep for good: Bullet then spends nothing on them until they move.
    object.forceActivationState(ISLAND_SLEEPING);
    Stamp(record);
    // A new solid may touch sleeping bodies, which would not react until woken; a trigger pushes
    // nothing.
    if (!record.trigger) {
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        WakeAround(min, max);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderRecord* record = collider._record;
    if (!record) return;
    collider._record = nullptr;
    collider._physics = nullptr;
    BodyRecord* body = record->body;
    if (record->object) {
        btCollisionObject& object = *record->object;
        btVector3 min, max;
        // Read before Extract, for waking what rested on the collider.
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        Extract(object);
        if (body) std::erase(body->followers, record);
        if (!record->trigger) WakeAround(min, max);
        Release(*record);
        return;
    }
    // A child of a body's shape: the body is rebuilt without it.
    std::erase(body->solids, record);
    if (!body->dying) RebuildBody(*body);
    // Comes last: until the rebuild replaces it, the old compound still points to this record's
    // shape.
    Release(*record);
}

void PhysicsWorld::MoveOwnObject(ColliderRecord& record, const btTransform& pose) {
    btCollisionObject& object = *record.object;
    btVector3 oldMin, oldMax, newMin, newMax;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), oldMin, oldMax);
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    // Refreshes the broadphase at once, so queries find the object at its new place before the
    // next step.
    _world->updateSingleAabb(&object);
    Stamp(record);
    if (record.trigger || record.controller) return;
    // Bodies resting on (or under) a moved static collider must notice it.
    object.getCollisionShape()->getAabb(pose, newMin, newMax);
    // The union of both boxes covers what is left behind as well as what is reached: x from 0 to 1
    // moved to 5 to 6 wakes everything from 0 to 6.
    oldMin.setMin(newMin);
    oldMax.setMax(newMax);
    WakeAround(oldMin, oldMax);
}

void PhysicsWorld::ApplyNodeChange(ColliderRecord& record) {
    Collider& collider = *record.collider;
    Seen(record);
    // A new scale, or a new rigid body above (the node moved in the hierarchy): made again.
    if (record.node->LossyScale() != record.scale || BodyFor(collider) != record.body) {
        Detach(collider);
        Attach(collider);
        return;
    }
    if (record.object) {
        MoveOwnObject(record, ColliderPose(record));
        return;
    }
    // When the whole body moves, its solids keep their local pose and no rebuild is needed; only a
    // shift against the body changes the compound.
    btTransform local = ChildLocal(record);
    // q and -q are the same rotation, hence the inner abs: a dot product of -1 counts as no
    // change. The tolerance of 1e-6 lets turns below about 0.16 degrees pass.
    if (!(local.getOrigin() - record.local.getOrigin()).fuzzyZero() ||
        std::abs(std::abs(local.getRotation().dot(record.local.getRotation())) - 1) > 1e-6f)
        RebuildBody(*record.body);
}

}  // namespace engine
