/*
 * Owns the Bullet world and the records that tie its collision objects to scene nodes, and rules
 * on which pairs may touch. An object's user pointer leads to its record; the broadphase filter
 * and the dispatcher both follow it into MayPair, which in turn asks the ignore list. A pass
 * counter links movement to the narrow phase: Stamp marks an object for the next pass and AwakeIn
 * reads the mark. Records and watches share one index, so they are added and removed together.
 */
#include "engine/physics/bullet_world.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"

namespace engine {

// Broadphase pairs: only those that can ever touch.
class BulletFilter final : public btOverlapFilterCallback {
public:
    explicit BulletFilter(const PhysicsWorld& world) : _world(world) {}
    // Bullet asks this when a pair is about to be added. Pairs already held stay when the answer
    // changes, so a rule that changes later must edit the pair cache itself, as IgnoreCollision
    // does.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return _world.MayPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                              static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& _world;
};

// The narrow phase skips a pair unless one side is awake or was moved since the last pass. Static-like
// objects sleep for good, so this is what lets a trigger moved by its node meet a static collider.
class BulletDispatcher final : public btCollisionDispatcher {
public:
    BulletDispatcher(btCollisionConfiguration* config, PhysicsWorld& world)
        : btCollisionDispatcher(config), _world(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        std::uint64_t pass = _world.NextPass();
        // Both sides are asked even when the first is awake, so that both records hold an answer
        // for this pass.
        bool awakeA = _world.AwakeIn(a, pass), awakeB = _world.AwakeIn(b, pass);
        if (!awakeA && !awakeB) return false;
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
        return _world.MayPair(a, b);
    }

private:
    PhysicsWorld& _world;
};

// Members are built in the header's order: the configuration before the dispatcher, the world
// after all it is given. The filter and the dispatcher receive a half-built *this and may only
// keep the reference at this point.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine),
      _filter(std::make_unique<BulletFilter>(*this)),
      _config(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<BulletDispatcher>(_config.get(), *this)),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get())) {
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    // Resting objects keep their bounds; only awake ones are refreshed each step.
    _world->setForceUpdateAllAabbs(false);
    _world->setGravity(btVector3(0, -9.81f, 0));
}

// Objects leave while the broadphase still exists and the records are freed afterwards, since
// proxies point at the objects the records own. Clearing _physics keeps a collider's later
// destructor from calling into a dead world.
PhysicsWorld::~PhysicsWorld() {
    // Components outlive us only when the system goes first: they simply find themselves out of the world.
    for (auto& record : _records) {
        if (record->kind == ObjectRecord::Kind::Body) {
            auto& body = static_cast<BodyRecord&>(*record);
            if (body.body->isInWorld()) _world->removeRigidBody(body.body.get());
            body.rigidbody->_record = nullptr;
            body.rigidbody->_physics = nullptr;
        } else {
            auto& col = static_cast<ColliderRecord&>(*record);
            if (col.object) Extract(*col.object);
            col.collider->_record = nullptr;
            col.collider->_physics = nullptr;
        }
    }
    _contacts.clear();
    _dynamic.clear();
    _moves.clear();
    _records.clear();
    _watches.clear();
}

// Bullet passes new world gravity on to awake bodies only, so each dynamic body gets its settings
// again and is woken.
void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (ToVec(_world->getGravity()) == gravity) return;
    _world->setGravity(ToBt(gravity));
    for (BodyRecord* body : _dynamic) {
        ApplyBodySettings(*body);
        body->body->activate(true);
    }
}

// ---- records

ObjectRecord& PhysicsWorld::Keep(std::unique_ptr<ObjectRecord> record) {
    // The index is taken before the push, so it fits both lists. The node must be set by now, and
    // its present transform counts as already applied.
    record->watch = _records.size();
    _watches.push_back(Watch{record->node, record->node->TransformVersion()});
    _records.push_back(std::move(record));
    return *_records.back();
}

// Fills the gap with the last entry instead of shifting the lists: releasing index 1 of 5 moves
// entry 4 to index 1 and corrects its watch. The record is destroyed here, so the caller's
// reference is dead afterwards. The new epoch tells that record pointers kept in contacts may be
// stale.
void PhysicsWorld::Release(ObjectRecord& record) {
    ++_recordsEpoch;
    std::size_t index = record.watch;
    if (index + 1 != _records.size()) {
        std::swap(_records[index], _records.back());
        std::swap(_watches[index], _watches.back());
        _records[index]->watch = index;
    }
    _records.pop_back();
    _watches.pop_back();
}

// The shape and world transform must be set beforehand, as the first box comes from them. The
// filter groups have no say, because the overlap callback replaces Bullet's group test.
void PhysicsWorld::Insert(btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(_broadphase->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                        btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
                                                        _dispatcher.get()));
    _world->updateSingleAabb(&object);  // with the contact margin Bullet adds to every box
}

// Cached pairs go first, with the collision algorithms they hold, then the proxy. Clearing the
// handle makes a second call do nothing.
void PhysicsWorld::Extract(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, _dispatcher.get());
    _broadphase->destroyProxy(proxy, _dispatcher.get());
    object.setBroadphaseHandle(nullptr);
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* object, int child) {
    ObjectRecord* record = RecordOf(object);
    if (!record) return nullptr;
    if (record->kind == ObjectRecord::Kind::Collider) return static_cast<ColliderRecord*>(record)->collider;
    auto& solids = static_cast<BodyRecord*>(record)->solids;
    // A child index counts only within the solids. With three solids, child 2 gives the last,
    // while -1 or 7 falls through to the next line, which answers only if there is a single solid
    // to choose.
    if (child >= 0 && std::size_t(child) < solids.size()) return solids[std::size_t(child)]->collider;
    return solids.size() == 1 ? solids[0]->collider : nullptr;
}

bool PhysicsWorld::IsTriggerObject(const btCollisionObject* object) {
    ObjectRecord* record = RecordOf(object);
    return record && record->kind == ObjectRecord::Kind::Collider && static_cast<ColliderRecord*>(record)->trigger;
}

// Solid colliders of one body all give that body's object, so two different colliders can return
// the same pointer.
btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) {
    ColliderRecord* record = collider._record;
    if (!record) return nullptr;
    if (record->object) return record->object.get();
    return record->body ? record->body->body.get() : nullptr;
}

bool PhysicsWorld::InLayers(const btCollisionObject* object, unsigned mask) {
    ObjectRecord* record = RecordOf(object);
    if (!record) return false;
    if (record->kind == ObjectRecord::Kind::Collider) {
        int layer = static_cast<ColliderRecord*>(record)->node->Layer();
        // Layer 3 with mask 8 gives 8 >> 3 = 1, a match. The layer must be below the bit width of
        // the mask, since a larger shift is undefined.
        return (mask >> layer) & 1u;
    }
    for (ColliderRecord* solid : static_cast<BodyRecord*>(record)->solids)
        if ((mask >> solid->node->Layer()) & 1u) return true;
    return false;
}

Vec3 PhysicsWorld::VelocityOf(const Collider& collider) const {
    ColliderRecord* record = collider._record;
    if (!record) return Vec3(0);
    if (record->controller) return static_cast<const CharacterController&>(collider).Velocity();
    if (!record->body) return Vec3(0);
    const BodyRecord& body = *record->body;
    // A dynamic body reports the velocity saved before the step, because the solver has already
    // changed the current one by the time contacts are read.
    return body.rigidbody->IsKinematic() ? ToVec(body.body->getLinearVelocity()) : body.preStepVelocity;
}

// ---- pairing rules

namespace {
const BodyRecord* BodyOfRecord(const ObjectRecord* record) {
    if (record->kind == ObjectRecord::Kind::Body) return static_cast<const BodyRecord*>(record);
    return static_cast<const ColliderRecord*>(record)->body;
}
}  // namespace

// The tests run from cheap to dear, with the ignore list last. Static and kinematic solids never
// pair with each other, but a trigger may pair with either.
bool PhysicsWorld::MayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    const ObjectRecord* ra = RecordOf(a);
    const ObjectRecord* rb = RecordOf(b);
    if (!ra || !rb) return false;
    // A body whose colliders are all triggers carries no shape of its own.
    if (ra->kind == ObjectRecord::Kind::Body && static_cast<const BodyRecord*>(ra)->solids.empty()) return false;
    if (rb->kind == ObjectRecord::Kind::Body && static_cast<const BodyRecord*>(rb)->solids.empty()) return false;
    bool trigger = IsTriggerObject(a) || IsTriggerObject(b);
    if (!trigger && a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    const BodyRecord* bodyA = BodyOfRecord(ra);
    // Keeps a body from meeting its own triggers. The null test matters: two colliders without a
    // body would otherwise count as sharing one.
    if (bodyA && bodyA == BodyOfRecord(rb)) return false;
    return !IsIgnored(ra, rb);
}

// The first call in a pass fixes the answer, so later calls for that pass agree even if the object
// has since fallen asleep. With _pass at 7, Stamp writes 8: the object counts as awake in pass 8,
// and in pass 9 only if it is active.
bool PhysicsWorld::AwakeIn(const btCollisionObject* object, std::uint64_t pass) {
    ObjectRecord* record = RecordOf(object);
    if (!record) return object->isActive();
    if (record->awakeAt != pass) {
        record->awakeAt = pass;
        // A stamp for a later pass means it moved after this one began: that counts as awake too.
        record->awake = object->isActive() || record->stamp >= pass;
    }
    return record->awake;
}

void PhysicsWorld::WakeAround(btVector3 min, btVector3 max) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!object->isStaticOrKinematicObject()) object->activate();
            return true;
        }
    } waker;
    // The margin also catches bodies resting just off the box: a side from 0 to 1 is tested from
    // -0.05 to 1.05.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    _broadphase->aabbTest(min - margin, max + margin, waker);
}

// ---- ignore pairs

std::uint64_t PhysicsWorld::IdOf(Collider& collider) {
    // Zero means no number yet. Numbers are handed out on first need and never reused.
    if (!collider._id) collider._id = _nextId++;
    return collider._id;
}

namespace {
// The smaller number goes first, so (7, 3) and (3, 7) both become (3, 7).
PairKey KeyOf(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey(a, b) : PairKey(b, a); }

// Passes on collider pointers, not numbers. A body yields its solids only; triggers riding on it
// have records of their own.
template <class F>
void EachColliderId(const ObjectRecord* record, F&& f) {
    if (record->kind == ObjectRecord::Kind::Collider) {
        f(static_cast<const ColliderRecord*>(record)->collider);
        return;
    }
    for (const ColliderRecord* solid : static_cast<const BodyRecord*>(record)->solids) f(solid->collider);
}
}  // namespace

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
    // A collider without a number cannot be in the set, as IgnoreCollision numbers both before
    // inserting.
    if (_ignored.empty() || !a._id || !b._id) return false;
    return _ignored.count(KeyOf(a._id, b._id)) != 0;
}

bool PhysicsWorld::IsIgnored(const ObjectRecord* a, const ObjectRecord* b) const {
    if (_ignored.empty()) return false;
    bool ignored = false;
    EachColliderId(a, [&](const Collider* ca) {
        EachColliderId(b, [&](const Collider* cb) { ignored = ignored || IsIgnored(*ca, *cb); });
    });
    return ignored;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    PairKey key = KeyOf(IdOf(a), IdOf(b));
    // Leaves early when nothing changes: the insert finds the key present, or the erase finds
    // none.
    if (ignore ? !_ignored.insert(key).second : _ignored.erase(key) == 0) return;
    btCollisionObject* oa = ObjectOf(a);
    btCollisionObject* ob = ObjectOf(b);
    // Colliders out of the world keep the rule in _ignored, and MayPair applies it once they are
    // in.
    if (!oa || !ob || oa == ob) return;
    btBroadphaseProxy* pa = oa->getBroadphaseHandle();
    btBroadphaseProxy* pb = ob->getBroadphaseHandle();
    btOverlappingPairCache* pairs = _broadphase->getOverlappingPairCache();
    if (ignore) {
        pairs->removeOverlappingPair(pa, pb, _dispatcher.get());
    } else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax)) {
        // Resting objects would not get the pair back by themselves. Adding it asks the filter
        // again, so the key has to be erased before this.
        pairs->addOverlappingPair(pa, pb);
    }
    // Both sides take part in the next pass, so that the pair's Exit (or Enter) follows at once.
    Stamp(*RecordOf(oa));
    Stamp(*RecordOf(ob));
    // An unforced activate leaves static and kinematic objects as they are; for those the stamp
    // alone brings the pair into the next pass.
    oa->activate();
    ob->activate();
}

// Walks the whole set, since a number may stand on either side of a key.
void PhysicsWorld::ForgetCollider(Collider& collider) {
    if (!collider._id) return;
    std::uint64_t id = collider._id;
    std::erase_if(_ignored, [id](const PairKey& key) { return key.first == id || key.second == id; });
}

}  // namespace engine
