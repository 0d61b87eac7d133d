// Rigid bodies entering and leaving the world; their shape, mass and settings.
#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/bullet_world.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Bullet by default multiplies the frictions of both sides: 0.775 × 0.775 is about 0.6.
constexpr float kFriction = 0.775f;
constexpr float kLinearSleep = 0.08f;  // metres per second: slower than this for a while, a body sleeps
constexpr float kAngularSleep = 0.1f;  // radians per second

// Bullet damps by (1 - d)^dt; drag shrinks velocity by 1 / (1 + drag × dt) per step.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // With drag 1 and dt 0.02 a step keeps 1 / 1.02 = 0.9804 of the velocity; to the power 50 that
    // is 0.3715, so d is 0.6285, and Bullet's 0.3715^0.02 gives 0.9804 again.
    return std::clamp(1.f - std::pow(1.f / (1.f + drag * dt), 1.f / dt), 0.f, 1.f);
}

// A constrained axis gets factor 0, which cancels motion along or about it; a free axis gets 1.
btVector3 Factor(unsigned constraints, unsigned x, unsigned y, unsigned z) {
    return btVector3(constraints & x ? 0.f : 1.f, constraints & y ? 0.f : 1.f, constraints & z ? 0.f : 1.f);
}
}  // namespace

// Bullet puts a body's origin at its centre of mass, so the node position is shifted by the
// rotated centre. A node at (1, 0, 0), turned 90 degrees about Z, with its centre at (0, 2, 0)
// gives the position (-1, 0, 0).
btTransform PhysicsWorld::BodyPose(const BodyRecord& body) const {
    Quat rotation = body.node->Rotation();
    Vec3 position = body.node->Position() + rotation * body.centerOfMass;
    return btTransform(ToBt(rotation), ToBt(position));
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody._record) return;
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& body = *owned;
    body.rigidbody = &rigidbody;
    body.node = &rigidbody.GetNode();
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody._mass, nullptr, &body.empty, btVector3(0, 0, 0));
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body);
    // BodyFor recognises a body by these two pointers, so they must be set before the loop below
    // asks it.
    rigidbody._record = &body;
    rigidbody._physics = this;
    Keep(std::move(owned));

    // Colliders below that now move with this body rather than alone or with a body further up.
    body.building = true;
    // A collider with a nearer body below this one stays where it is. While `building` is set,
    // Attach only lists the solids, and the one RebuildBody after the loop makes the compound and
    // puts the body into the world.
    for (Collider* collider : body.node->GetComponentsInChildren<Collider>())
        if (collider->_record && collider->_record->body != &body && BodyFor(*collider) == &body) {
            Detach(*collider);
            Attach(*collider);
        }
    body.building = false;
    RebuildBody(body);
    // RebuildBody carries velocities over only for a body that was already in the world, so a new
    // one gets them from the component here.
    if (!rigidbody._kinematic) {
        body.body->setLinearVelocity(ToBt(rigidbody._velocity));
        body.body->setAngularVelocity(ToBt(rigidbody._angularVelocity));
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody._record;
    if (!body) return;
    btRigidBody& bullet = *body->body;
    btVector3 min(0, 0, 0), max(0, 0, 0);
    if (bullet.isInWorld()) {
        // Kept in the component, so that a later AddBody resumes with the same motion.
        if (!rigidbody._kinematic) {
            rigidbody._velocity = ToVec(bullet.getLinearVelocity());
            rigidbody._angularVelocity = ToVec(bullet.getAngularVelocity());
        }
        // The box is read before the body leaves; sleeping neighbours around it are woken at the
        // end.
        bullet.getAabb(min, max);
        _world->removeRigidBody(&bullet);
    }
    // From here BodyFor passes over this body and Detach no longer rebuilds it, so the staying
    // colliders find a body further up or stand alone.
    body->dying = true;
    std::erase(_dynamic, body);
    std::erase(_moves, body);

    // Colliders going out with the body (its node deactivated or destroyed) say goodbye; the others stay
    // in the world, alone or with a body further up.
    bool allGoing = !body->node->ActiveInHierarchy() || body->node->IsDestroying();
    std::vector<ContactEvent> exits;
    std::vector<Weak<Collider>> staying;
    // A copy, because Detach erases from both lists while the loop runs.
    std::vector<ColliderRecord*> members = body->solids;
    members.insert(members.end(), body->followers.begin(), body->followers.end());
    for (ColliderRecord* member : members) {
        Collider& collider = *member->collider;
        bool leaving =
            allGoing || collider.IsDestroying() || !member->node->ActiveInHierarchy() || member->node->IsDestroying();
        if (leaving)
            TakeContacts(collider, exits);
        else
            staying.emplace_back(&collider);
        Detach(collider);
    }
    rigidbody._record = nullptr;
    rigidbody._physics = nullptr;
    // Comes after the loop, since Detach still reads the body through each collider's record.
    Release(*body);
    for (auto& weak : staying)
        if (Collider* collider = weak.Get()) {
            if (collider->IsActiveAndEnabled()) AddCollider(*collider);
            if (!collider->_record) TakeContacts(*collider, exits);  // nothing out of the world keeps a contact
        }
    WakeAround(min, max);
    Deliver(exits);
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody, bool membership) {
    BodyRecord* body = rigidbody._record;
    if (!body) return;
    if (membership) {
        RebuildBody(*body);
        return;
    }
    ApplyBodySettings(*body);
    // Bullet does not simulate a sleeping body, so new settings would show no effect until
    // something else woke it.
    body->body->activate(true);
}

void PhysicsWorld::QueueMove(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody._record;
    // A body is listed at most once, however often it is queued.
    if (body && std::find(_moves.begin(), _moves.end(), body) == _moves.end()) _moves.push_back(body);
}

// Bullet chooses how to treat a body when it is added, so the body is taken out, given its new
// shape, mass and pose, and added again.
void PhysicsWorld::RebuildBody(BodyRecord& body) {
    if (body.dying || body.building) return;
    btRigidBody& bullet = *body.body;
    bool wasDynamic = bullet.isInWorld() && !bullet.isKinematicObject();
    btVector3 linear = bullet.getLinearVelocity(), angular = bullet.getAngularVelocity();
    if (bullet.isInWorld()) _world->removeRigidBody(&bullet);

    // The centre of mass sits at the volume-weighted centre of the solid colliders.
    Vec3 center(0);
    float total = 0;
    for (std::size_t i = 0; i < body.solids.size(); ++i) {
        ColliderRecord& solid = *body.solids[i];
        // The index in `solids` is also the child index in the compound, because the children are
        // added in the same order below.
        solid.child = int(i);
        solid.local = ChildLocal(solid);
        // Volumes 1 and 3 with centres at x = 0 and x = 4 put the centre at 12 / 4 = 3. The floor
        // keeps the total above zero when every solid is flat.
        float weight = std::max(ShapeVolume(solid.collider->Shape(), solid.scale), 1e-9f);
        center += ToVec(solid.local.getOrigin()) * weight;
        total += weight;
    }
    body.centerOfMass = total > 0 ? center / total : Vec3(0);
    std::unique_ptr<btCompoundShape> compound;
    if (!body.solids.empty()) {
        // Beyond eight children the compound keeps a bounding-box tree; fewer are simply tested
        // one by one.
        compound = std::make_unique<btCompoundShape>(body.solids.size() > 8, int(body.solids.size()));
        for (ColliderRecord* solid : body.solids) {
            btTransform child = solid->local;
            // Shifts the children so that the compound's origin is the centre of mass; in the
            // example above they end up at x = -3 and x = 1.
            child.setOrigin(child.getOrigin() - ToBt(body.centerOfMass));
            compound->addChildShape(child, solid->shape.get());
        }
        bullet.setCollisionShape(compound.get());
    } else {
        bullet.setCollisionShape(&body.empty);
    }
    // The old compound is freed here, after the body has been switched to the new shape.
    // ApplyBodySettings reads the new one for the inertia, so it has to follow.
    body.compound = std::move(compound);

    ApplyBodySettings(body);
    bullet.setCenterOfMassTransform(BodyPose(body));
    _world->addRigidBody(&bullet);
    // Only a body that was dynamic and still is keeps its motion.
    if (wasDynamic && !body.rigidbody->_kinematic) {
        bullet.setLinearVelocity(linear);
        bullet.setAngularVelocity(angular);
    }
    bullet.activate(true);
    Stamp(body);
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& body) {
    const Rigidbody& settings = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    bool kinematic = settings._kinematic;
    float mass = settings._mass;
    if (kinematic) {
        bullet.setMassProps(0, btVector3(0, 0, 0));
    } else {
        // The fallback is 2/5 × mass × radius² with a radius of 0.1 m, so 5 kg gives 0.02 on each
        // axis. Bullet takes a zero inertia to mean that the body cannot turn.
        btVector3 inertia(0, 0, 0);
        if (body.compound)
            body.compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.004f * mass);  // a 10 cm ball: a body of triggers only
        bullet.setMassProps(mass, inertia);
    }
    // Mass 0 marks a body static in Bullet; a kinematic body must stay in the moving set.
    int flags =
        bullet.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    if (settings._useGravity && !kinematic) {
        bullet.setFlags(bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet stores gravity as a force computed from the mass, so this must come after
        // setMassProps.
        bullet.setGravity(_world->getGravity());
    } else {
        // Without this flag, addRigidBody would give a dynamic body the world's gravity again at
        // the next rebuild.
        bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet.setGravity(btVector3(0, 0, 0));
    }
    float dt = _engine.GetTime().fixedDeltaTime;
    bullet.setDamping(DampingFor(settings._drag, dt), DampingFor(settings._angularDrag, dt));
    // Damping depends on the step length, so the step it was computed for is remembered with it.
    body.dampingStep = dt;
    unsigned c = settings._constraints;
    bullet.setLinearFactor(Factor(c, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
    bullet.setAngularFactor(Factor(c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
    bullet.setFriction(kFriction);
    bullet.setRestitution(0);
    bullet.setSleepingThresholds(kLinearSleep, kAngularSleep);
    bullet.updateInertiaTensor();
    // `_dynamic` holds each non-kinematic body once, though the settings may be applied many
    // times.
    bool listed = std::find(_dynamic.begin(), _dynamic.end(), &body) != _dynamic.end();
    if (!kinematic && !listed) _dynamic.push_back(&body);
    if (kinematic && listed) std::erase(_dynamic, &body);
    if (kinematic) {
        bullet.setLinearVelocity(btVector3(0, 0, 0));
        bullet.setAngularVelocity(btVector3(0, 0, 0));
    }
}

}  // namespace engine
