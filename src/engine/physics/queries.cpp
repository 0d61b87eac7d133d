// Ray casts, sphere casts and sphere overlaps against the world as of the last step or sync.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <optional>

#include "engine/physics/bullet_world.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Decides what a query may see, in two stages. Accepts runs in the broad phase on whole collision
// objects; Resolve runs on a reported hit and checks the one collider it belongs to, since
// colliders sharing an object can be on different layers.
struct QueryFilter {
    unsigned mask;
    bool triggers;
    bool Accepts(const void* client) const {
        auto* object = static_cast<const btCollisionObject*>(client);
        if (!PhysicsWorld::RecordOf(object)) return false;
        if (!triggers && PhysicsWorld::IsTriggerObject(object)) return false;
        return PhysicsWorld::InLayers(object, mask);
    }
    // The collider hit, when its own layer is in the mask.
    Collider* Resolve(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
        // For a compound shape Bullet puts the child index in m_triangleIndex. A plain shape may
        // come with no shape info, so -1 is passed instead.
        Collider* collider = PhysicsWorld::ColliderAt(object, info ? info->m_triangleIndex : -1);
        if (!collider || !((mask >> collider->GetNode().Layer()) & 1u)) return nullptr;
        return collider;
    }
};

struct QueryRay {
    btVector3 from, to;
    float length = 0;
    Vec3 direction{0};
};

// Turns a query's arguments into end points for Bullet and keeps the length needed to turn hit
// fractions back into metres. From (0, 0, 0), direction (0, 0, 4) and distance 5 give unit
// direction (0, 0, 1) and end point (0, 0, 5). On false the ray is not filled in and must not be
// used.
bool MakeRay(Vec3 origin, Vec3 direction, float maxDistance, QueryRay& ray) {
    float n = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too.
    if (!(n > 1e-8f) || !(maxDistance > 0)) return false;
    ray.direction = direction / n;
    ray.length = std::min(maxDistance, kMaxQueryDistance);
    ray.from = ToBt(origin);
    ray.to = ToBt(origin + ray.direction * ray.length);
    return true;
}

RaycastHit MakeHit(Collider& collider, const QueryRay& ray, float fraction, btVector3 normal) {
    RaycastHit hit;
    hit.collider = &collider;
    hit.rigidbody = collider.AttachedRigidbody();
    // Bullet reports a hit as a fraction of the ray: 0.4 on a 5 metre ray is 2 metres from the
    // start.
    hit.distance = fraction * ray.length;
    hit.point = ToVec(ray.from) + ray.direction * hit.distance;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    if (normal.length2() > 0) normal.normalize();
    hit.normal = ToVec(normal);
    return hit;
}

// Gathers ray hits in one of two modes. For the closest hit it shrinks m_closestHitFraction, which
// makes Bullet skip anything farther; for all hits it leaves the fraction alone, so colliders
// behind the first are still reported. It refers to the caller's ray, which must outlive it.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter filter, const QueryRay& ray, bool all) : _filter(filter), _ray(ray), _all(all) {
        // A ray never hits the inside of a mesh.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy->m_clientObject); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = _filter.Resolve(result.m_collisionObject, result.m_localShapeInfo);
        // Returning the fraction unchanged keeps the ray at its present length, so a collider
        // behind a filtered one can still be found.
        if (!collider) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit = MakeHit(*collider, _ray, result.m_hitFraction, normal);
        m_collisionObject = result.m_collisionObject;
        // A mesh can report several triangles for one collider, so an earlier entry is looked up
        // and only the nearest hit is kept.
        auto same = std::find_if(hits.begin(), hits.end(), [&](auto& h) { return h.collider == collider; });
        if (!_all) {
            hits.assign(1, hit);
            m_closestHitFraction = result.m_hitFraction;
        } else if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
        return m_closestHitFraction;
    }
    std::vector<RaycastHit> hits;

private:
    QueryFilter _filter;
    const QueryRay& _ray;
    bool _all;
};

// Keeps the nearest hit of a moving sphere. A result beyond the current best is ignored, and each
// accepted one shortens the rest of the sweep.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(QueryFilter filter, const QueryRay& ray) : _filter(filter), _ray(ray) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy->m_clientObject); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Touching at the start is not a hit: the sphere began inside.
        if (result.m_hitFraction <= 0 || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        Collider* collider = _filter.Resolve(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!collider) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hit = MakeHit(*collider, _ray, result.m_hitFraction, normal);
        // MakeHit put the point on the path of the sphere's centre; the contact point replaces it,
        // while distance stays the centre's travel. A 0.5 metre sphere sent straight at a wall 5
        // metres away has distance 4.5 and a point on the wall.
        hit->point = ToVec(result.m_hitPointLocal);
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
    std::optional<RaycastHit> hit;

private:
    QueryFilter _filter;
    const QueryRay& _ray;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(QueryFilter filter, const btCollisionObject& probe) : _filter(filter), _probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy->m_clientObject); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (point.getDistance() > 0) return 0;  // near is not touching
        // Bullet may pass the probe as either of the two objects, so the other object and its
        // child index are picked to match.
        bool probeFirst = w0->getCollisionObject() == &_probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* collider = PhysicsWorld::ColliderAt(other, probeFirst ? index1 : index0);
        // One collider can yield many contact points, so it is added only when not yet in the
        // list.
        if (collider && ((_filter.mask >> collider->GetNode().Layer()) & 1u) &&
            std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }
    std::vector<Collider*> found;

private:
    QueryFilter _filter;
    const btCollisionObject& _probe;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                           QueryTriggers triggers) const {
    QueryRay ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) return std::nullopt;
    RayCollector collector({layerMask, triggers == QueryTriggers::Collide}, ray, false);
    _world->Bullet().rayTest(ray.from, ray.to, collector);
    if (collector.hits.empty()) return std::nullopt;
    return collector.hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                            QueryTriggers triggers) const {
    QueryRay ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) return {};
    RayCollector collector({layerMask, triggers == QueryTriggers::Collide}, ray, true);
    _world->Bullet().rayTest(ray.from, ray.to, collector);
    // Bullet does not report hits in order of distance, so they are sorted here; the stable sort
    // keeps ties in the order reported.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(collector.hits);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              unsigned layerMask, QueryTriggers triggers) const {
    QueryRay ray;
    if (!(radius > 0) || !MakeRay(origin, direction, maxDistance, ray)) return std::nullopt;
    btSphereShape sphere(radius);
    SweepCollector collector({layerMask, triggers == QueryTriggers::Collide}, ray);
    btTransform from(btQuaternion::getIdentity(), ray.from), to(btQuaternion::getIdentity(), ray.to);
    _world->Bullet().convexSweepTest(&sphere, from, to, collector);
    return collector.hit;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, unsigned layerMask,
                                              QueryTriggers triggers) const {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    // The probe is never added to the world. It lives on the stack for this one call, and the
    // collector compares addresses with it to tell it from the objects found.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector({layerMask, triggers == QueryTriggers::Collide}, probe);
    // contactTest only reads the world; Bullet declares it non-const.
    const_cast<btDiscreteDynamicsWorld&>(_world->Bullet()).contactTest(&probe, collector);
    // Sorting by id rather than by address keeps the order independent of memory layout and of the
    // order in which Bullet reports contacts.
    std::sort(collector.found.begin(), collector.found.end(), [](const Collider* a, const Collider* b) {
        return PhysicsWorld::IdNumber(*a) < PhysicsWorld::IdNumber(*b);
    });
    return std::move(collector.found);
}

// Runs the full overlap, sort included, so it follows OverlapSphere's rules: a radius of 0 gives
// false.
bool Physics::CheckSphere(Vec3 center, float radius, unsigned layerMask, QueryTriggers triggers) const {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
