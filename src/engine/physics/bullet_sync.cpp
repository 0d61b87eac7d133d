// Keeping Bullet and the scene in step: node changes in, one simulation step, moving bodies out.
#include "engine/loop/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/scene/node.h"

namespace engine {

void PhysicsWorld::SyncTransforms() {
    // One version check per record; only what moved costs more.
    std::vector<BodyRecord*> bodies;
    std::vector<Collider*> colliders;
    for (std::size_t i = 0; i < _watches.size(); ++i) {
        if (_watches[i].node->TransformVersion() == _watches[i].seen) continue;
        ObjectRecord* record = _records[i].get();
        if (record->kind == ObjectRecord::Kind::Body)
            bodies.push_back(static_cast<BodyRecord*>(record));
        else
            colliders.push_back(static_cast<ColliderRecord*>(record)->collider);
    }
    for (BodyRecord* body : bodies) ApplyNodeChange(*body);
    // Applying one collider may make another again (a body rebuilt), so each is looked up afresh.
    for (Collider* collider : colliders)
        if (ColliderRecord* record = collider->_record; record && Moved(*record)) ApplyNodeChange(*record);
}

void PhysicsWorld::ApplyNodeChange(BodyRecord& body) {
    // A node moved by hand is a teleport, for a kinematic body as for a dynamic one.
    Seen(body);
    btRigidBody& bullet = *body.body;
    bullet.setCenterOfMassTransform(BodyPose(body));
    _world->updateSingleAabb(&bullet);
    bullet.activate(true);
    Stamp(body);
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    for (BodyRecord* body : _moves) {
        // The pose to reach; Bullet derives the velocity that pushes what lies on the way.
        Quat rotation = body->hasMoveRotation ? glm::normalize(body->moveRotation) : body->node->Rotation();
        Vec3 position = body->hasMovePosition ? body->movePosition : body->node->Position();
        body->body->setWorldTransform(btTransform(ToBt(rotation), ToBt(position + rotation * body->centerOfMass)));
        body->body->activate(true);
        Stamp(*body);
    }
    float fixed = _engine.GetTime().fixedDeltaTime;
    for (BodyRecord* body : _dynamic) {
        if (body->dampingStep != fixed) ApplyBodySettings(*body);
        body->wasActive = body->body->isActive();
        body->preStepVelocity = ToVec(body->body->getLinearVelocity());
    }
    _world->stepSimulation(dt, 0, dt);
    ++_pass;
    for (BodyRecord* body : _dynamic)
        if (body->wasActive || body->body->isActive()) WriteBack(*body);
    std::vector<BodyRecord*> moves = std::move(_moves);
    _moves.clear();
    for (BodyRecord* body : moves) {
        body->hasMovePosition = body->hasMoveRotation = false;
        WriteBack(*body);
    }
}

void PhysicsWorld::WriteBack(BodyRecord& body) {
    const btTransform& pose = body.body->getWorldTransform();
    Quat rotation = glm::normalize(ToQuat(pose.getRotation()));
    Vec3 position = ToVec(pose.getOrigin()) - rotation * body.centerOfMass;
    body.node->SetPositionAndRotation(position, rotation);
    Seen(body);
    for (ColliderRecord* solid : body.solids)
        if (solid->node == body.node) Seen(*solid);
    // Triggers riding on the body follow at once rather than a step late.
    for (ColliderRecord* follower : body.followers) {
        MoveOwnObject(*follower, ColliderPose(*follower));
        Seen(*follower);
    }
    _world->updateSingleAabb(body.body.get());
}

}  // namespace engine
