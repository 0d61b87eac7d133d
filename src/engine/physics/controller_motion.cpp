// How a character controller moves: out of any overlap first, then up by the step offset, along the ground
// sliding on walls, and down again onto what is below. Every leg is a capsule sweep, so no motion of any
// length passes through a wall.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
constexpr int kMaxSlides = 4;          // legs per pass: enough for a corner and a slope
constexpr float kMinMove = 1e-5f;      // metres: anything shorter is no motion
constexpr float kApproach = 1e-4f;     // a surface counts only while the motion goes into it
constexpr float kPenetration = 1e-3f;  // metres of overlap worth pushing out of
constexpr int kMaxPushes = 4;

// What stops the capsule: any solid collider but itself and those it ignores.
bool Blocks(const PhysicsWorld& world, const btCollisionObject* self, const btCollisionObject* object) {
    if (object == self || PhysicsWorld::IsTriggerObject(object)) return false;
    const ObjectRecord* record = PhysicsWorld::RecordOf(object);
    if (!record) return false;
    if (record->kind == ObjectRecord::Kind::Body && static_cast<const BodyRecord*>(record)->solids.empty())
        return false;
    return !world.IsIgnored(PhysicsWorld::RecordOf(self), record);
}

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& world, const btCollisionObject* self, const btVector3& direction)
        : _world(world), _self(self), _direction(direction) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(_world, _self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Touching a surface while sliding along it or leaving it is no obstacle.
        if (normal.dot(_direction) > -kApproach || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        this->normal = normal.normalized();
        point = result.m_hitPointLocal;  // world space for sweeps
        hit = true;
        return m_closestHitFraction;
    }
    bool hit = false;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};

private:
    const PhysicsWorld& _world;
    const btCollisionObject* _self;
    btVector3 _direction;
};

class PenetrationCallback final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const PhysicsWorld& world, const btCollisionObject* self) : _world(world), _self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(_world, _self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -point.getDistance();
        if (depth <= this->depth) return 0;
        this->depth = depth;
        push = w0->getCollisionObject() == _self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0;
    }
    float depth = kPenetration;
    btVector3 push{0, 0, 0};

private:
    const PhysicsWorld& _world;
    const btCollisionObject* _self;
};

class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const PhysicsWorld& world, const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), _world(world), _self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(_world, _self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

private:
    const PhysicsWorld& _world;
    const btCollisionObject* _self;
};

struct Hit {
    bool hit = false;
    float distance = 0;  // along the motion, to first touch
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
};

struct Result {
    Vec3 position{0};
    unsigned flags = kCollidedNone;
    bool steepLanding = false;
};

class Motion {
public:
    Motion(PhysicsWorld& world, const CharacterController& controller, ColliderRecord& record)
        : _world(world),
          _self(*record.object),
          _shape(static_cast<const btConvexShape&>(*record.shape)),
          _skin(controller.SkinWidth()),
          _walkable(std::cos(glm::radians(controller.SlopeLimit())) - 1e-4f),
          _stepOffset(controller.StepOffset()),
          _bottom(static_cast<const btCapsuleShape&>(*record.shape).getHalfHeight() +
                  static_cast<const btCapsuleShape&>(*record.shape).getRadius()) {}

    Vec3 Depenetrate(Vec3 position) {
        for (int i = 0; i < kMaxPushes; ++i) {
            _self.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
            PenetrationCallback overlap(_world, &_self);
            _world.Bullet().contactTest(&_self, overlap);
            if (overlap.push.isZero()) break;
            position += ToVec(overlap.push) * (overlap.depth + kPenetration);
        }
        return position;
    }

    // One try: rise by `lift` (plus any upward motion), move along the ground, settle down again.
    Result Run(Vec3 position, Vec3 horizontal, float vertical, float lift) {
        Result result;
        float up = lift + std::max(vertical, 0.f);
        float risen = 0;
        if (up > kMinMove) {
            Hit hit = Cast(position, Vec3(0, 1, 0), up);
            risen = hit.hit ? Travel(hit, Vec3(0, 1, 0), up) : up;
            position.y += risen;
            if (hit.hit && vertical > 0) result.flags |= kCollidedAbove;
        }
        // Stepping may land on a ledge's edge no higher than the step offset above the ground left behind.
        float highestLedge = lift > 0 ? position.y - risen - _bottom - _skin + _stepOffset : 1e30f;
        position = Slide(position, horizontal, result.flags);
        float down = std::min(risen, lift) + std::max(-vertical, 0.f);
        if (down > kMinMove) position = Settle(position, down, highestLedge, result);
        result.position = position;
        return result;
    }

private:
    Hit Cast(Vec3 from, Vec3 direction, float length) {
        float reach = length + _skin;  // touching within the skin counts as a hit
        btTransform a(btQuaternion::getIdentity(), ToBt(from));
        btTransform b(btQuaternion::getIdentity(), ToBt(from + direction * reach));
        SweepCallback sweep(_world, &_self, ToBt(direction));
        _world.Bullet().convexSweepTest(&_shape, a, b, sweep);
        if (!sweep.hit) return {};
        return {true, sweep.m_closestHitFraction * reach, ToVec(sweep.normal), ToVec(sweep.point)};
    }

    // How far to go along `direction` to stop a skin short of the surface hit, measured along its normal.
    float Travel(const Hit& hit, Vec3 direction, float length) const {
        float approach = std::max(-glm::dot(direction, hit.normal), 1e-3f);
        return std::clamp(hit.distance - _skin / approach, 0.f, length);
    }

    // Moves along `remaining` up to a skin short of the first surface in the way. True when one stopped it:
    // `hit` is that surface and `remaining` what is left of the motion beyond it. False when the motion is done.
    bool Advance(Vec3& position, Vec3& remaining, Hit& hit) {
        float length = glm::length(remaining);
        if (length < kMinMove) return false;
        Vec3 direction = remaining / length;
        hit = Cast(position, direction, length);
        if (!hit.hit) {
            position += remaining;
            return false;
        }
        float travel = Travel(hit, direction, length);
        position += direction * travel;
        remaining = direction * (length - travel);
        return true;
    }

    // Resting on an edge, the capsule touches it with a slanted normal; what counts is the face beside the
    // edge at the height touched (a ledge's top), on either side. A steep slope has no such face.
    bool WalkableUnder(const Hit& hit, Vec3 center) {
        Vec3 across = center - hit.point;
        across.y = 0;
        float n = glm::length(across);
        if (n < 1e-5f) return false;
        across /= n;
        for (float side : {0.02f, -0.02f}) {
            Vec3 probe = hit.point + across * side + Vec3(0, 0.05f, 0);
            btVector3 from = ToBt(probe), to = ToBt(probe - Vec3(0, 0.1f, 0));
            RayCallback ray(_world, &_self, from, to);
            _world.Bullet().rayTest(from, to, ray);
            if (ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= _walkable) return true;
        }
        return false;
    }

    // Whether the hit lies on a face with the hit's normal (a slope) rather than on an edge.
    bool OnFace(const Hit& hit) {
        btVector3 from = ToBt(hit.point + hit.normal * 0.05f), to = ToBt(hit.point - hit.normal * 0.05f);
        RayCallback ray(_world, &_self, from, to);
        _world.Bullet().rayTest(from, to, ray);
        return ray.hasHit() && ray.m_hitNormalWorld.normalized().dot(ToBt(hit.normal)) > 0.99f;
    }

    // Along the ground: walls stop and turn the motion, walkable slopes lift it, corners end it.
    Vec3 Slide(Vec3 position, Vec3 motion, unsigned& flags) {
        Vec3 remaining = motion, previous(0);
        for (int i = 0; i < kMaxSlides; ++i) {
            Hit hit;
            if (!Advance(position, remaining, hit)) break;
            Vec3 normal = hit.normal;
            // A walkable slope lifts the motion; an edge is climbed only by stepping, never by rolling the
            // capsule's round bottom over it.
            if (normal.y >= _walkable && OnFace(hit)) {
                flags |= kCollidedBelow;
            } else {
                flags |= normal.y <= -_walkable ? kCollidedAbove : kCollidedSides;
                // A wall turns the motion level: nobody climbs a wall by walking into it.
                normal.y = 0;
                float level = glm::length(normal);
                if (level < 1e-4f) break;
                normal /= level;
            }
            if (previous != Vec3(0) && glm::dot(normal, previous) < 0.999f) {
                // Second surface: only the crease between the two is still open.
                Vec3 crease = glm::cross(previous, normal);
                float n = glm::length(crease);
                remaining = n > 1e-4f ? crease / n * glm::dot(remaining, crease / n)
                                      : remaining - normal * glm::dot(remaining, normal);
            } else {
                remaining -= normal * glm::dot(remaining, normal);
            }
            if (glm::dot(remaining, motion) <= 0) break;
            previous = normal;
        }
        return position;
    }

    // Down onto the ground; off steep slopes the motion slides along them.
    Vec3 Settle(Vec3 position, float down, float highestLedge, Result& result) {
        Vec3 remaining(0, -down, 0);
        const Vec3 motion = remaining;
        for (int i = 0; i < kMaxSlides; ++i) {
            Hit hit;
            if (!Advance(position, remaining, hit)) break;
            if (hit.normal.y > 1e-3f) result.flags |= kCollidedBelow;
            bool ledge = hit.normal.y > 1e-3f && hit.point.y <= highestLedge && WalkableUnder(hit, position);
            if (hit.normal.y >= _walkable || ledge) {
                result.steepLanding = false;
                break;
            }
            result.steepLanding = hit.normal.y > 1e-3f;
            remaining -= hit.normal * glm::dot(remaining, hit.normal);
            remaining.y = std::min(remaining.y, 0.f);
            if (glm::dot(remaining, motion) <= 0) break;
        }
        return position;
    }

    PhysicsWorld& _world;
    btCollisionObject& _self;
    const btConvexShape& _shape;
    float _skin;
    float _walkable;  // the least normal.y of ground that can be walked on
    float _stepOffset;
    float _bottom;  // from the capsule's centre to its lowest point
};
}  // namespace

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller, Vec3 motion) {
    ColliderRecord& record = *controller._record;
    Node& node = controller.GetNode();
    Vec3 offset = node.TransformPoint(controller.Center()) - node.Position();
    Vec3 start = node.Position() + offset;
    Motion move(*this, controller, record);
    Vec3 from = move.Depenetrate(start);

    Vec3 horizontal(motion.x, 0, motion.z);
    // The capsule floats a skin above the ground, so it rises that much less to clear a ledge of the offset.
    bool stepping = controller.IsGrounded() && glm::length(horizontal) > kMinMove && motion.y <= 0;
    float lift = stepping ? std::max(controller.StepOffset() - controller.SkinWidth(), 0.f) : 0.f;
    Result result = move.Run(from, horizontal, motion.y, lift);
    // Stepped up onto something too steep to stand on: walk on the level instead.
    if (lift > 0 && result.steepLanding) result = move.Run(from, horizontal, motion.y, 0);

    node.SetPosition(result.position - offset);
    Seen(record);
    MoveOwnObject(record, btTransform(btQuaternion::getIdentity(), ToBt(result.position)));
    float dt = _engine.GetTime().deltaTime;
    controller._velocity = dt > 0 ? (result.position - start) / dt : Vec3(0);
    controller._flags = CollisionFlags(result.flags);
    return controller._flags;
}

}  // namespace engine
