// Private to the physics area: the Bullet world behind Physics and what it keeps per collider and body.
//
// Every collider in the world has a ColliderRecord. A solid collider that moves with a rigid body is a child
// of that body's compound shape; any other collider (static, trigger, mesh, character controller) has a
// collision object of its own, which lives in the broadphase only and sleeps for good, so that Bullet's
// per-step passes never touch it. A stamp marks objects moved since the last collision pass; the narrow phase
// tests a pair when either side is awake or stamped, which is how a trigger moved by its node meets a static
// collider.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace engine {

class CharacterController;
class Engine;
struct BodyRecord;

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// What Bullet's user pointer leads to.
struct ObjectRecord {
    enum class Kind { Collider, Body };
    explicit ObjectRecord(Kind k) : kind(k) {}
    virtual ~ObjectRecord() = default;
    Kind kind;
    std::uint64_t stamp = 0;    // collision pass that must look at this object because it moved or changed
    std::uint64_t awakeAt = 0;  // last collision pass that found it awake
    bool awake = false;
    Node* node = nullptr;
    std::size_t watch = 0;  // index in the world's record and watch lists
};

struct ColliderRecord : ObjectRecord {
    ColliderRecord() : ObjectRecord(Kind::Collider) {}
    Collider* collider = nullptr;
    bool trigger = false;
    bool controller = false;
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> keepAlive;      // what the shape points into (a shared mesh)
    Vec3 scale{1};                              // node scale the shape was built for
    BodyRecord* body = nullptr;                 // the rigid body it moves with, or none
    int child = -1;                             // index in the body's compound, -1 with an object of its own
    btTransform local;                          // pose in the body's frame, as a child
    std::unique_ptr<btCollisionObject> object;  // own object, when not a child
};

struct BodyRecord : ObjectRecord {
    BodyRecord() : ObjectRecord(Kind::Body) {}
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;  // the shape of a body with no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids;     // compound children, by index
    std::vector<ColliderRecord*> followers;  // colliders with objects of their own that ride along
    Vec3 centerOfMass{0};                    // in the node's rotation frame, from the node's origin
    Vec3 preStepVelocity{0};
    float dampingStep = 0;   // step length the damping was converted for
    bool wasActive = false;  // awake when the step began
    bool dying = false;      // being taken out: no rebuilds
    bool building = false;   // taking in its colliders: one rebuild at the end
    bool hasMovePosition = false, hasMoveRotation = false;
    Vec3 movePosition{0};
    Quat moveRotation{1, 0, 0, 0};
};

// An ordered pair of collider numbers: the key of a contact.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// A contact message waiting to be sent, to `a`'s side and `b`'s side.
struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };
    Phase phase = Phase::Enter;
    PairKey key{0, 0};
    bool trigger = false;
    Weak<Collider> a, b;
    Weak<Rigidbody> bodyA, bodyB;
    std::vector<ContactPoint> points;  // as seen from a
    Vec3 velocityA{0}, velocityB{0};
    Vec3 impulse{0};  // on a
    bool toA = true, toB = true;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& Bullet() { return *_world; }
    const btDiscreteDynamicsWorld& Bullet() const { return *_world; }
    Vec3 Gravity() const { return ToVec(_world->getGravity()); }
    void SetGravity(Vec3 gravity);

    // ---- membership (bullet_members.cpp, bullet_bodies.cpp)
    void AddCollider(Collider& collider);
    // Sends Exit for the collider's contacts to the other sides.
    void RemoveCollider(Collider& collider);
    // Out at once, without messages: for a collider that is being destroyed.
    void DropCollider(Collider& collider);
    void ColliderChanged(Collider& collider);  // geometry or trigger flag
    void ForgetCollider(Collider& collider);   // destroyed: drop its ignore pairs
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    // Mass, gravity, drag, constraints; `membership` for the kinematic switch, which re-pairs the body.
    void BodyChanged(Rigidbody& rigidbody, bool membership);
    void QueueMove(Rigidbody& rigidbody);

    // ---- ignore pairs
    std::uint64_t IdOf(Collider& collider);
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    bool IsIgnored(const ObjectRecord* a, const ObjectRecord* b) const;
    // Whether two objects may touch at all (broadphase pairs and the narrow phase ask).
    bool MayPair(const btCollisionObject* a, const btCollisionObject* b) const;

    // ---- stepping (bullet_sync.cpp)
    void SyncTransforms();
    void Step(float dt);
    void Contacts();  // contacts.cpp
    std::uint64_t NextPass() const { return _pass + 1; }
    // Whether Bullet looks at the object's pairs in the given collision pass.
    bool AwakeIn(const btCollisionObject* object, std::uint64_t pass);
    void Stamp(ObjectRecord& record) { record.stamp = NextPass(); }
    // Wakes dynamic bodies whose bounds overlap the box.
    void WakeAround(btVector3 min, btVector3 max);

    // ---- character controllers (controller_motion.cpp)
    CollisionFlags MoveController(CharacterController& controller, Vec3 motion);

    // ---- look-ups
    static ObjectRecord* RecordOf(const btCollisionObject* object) {
        return object ? static_cast<ObjectRecord*>(object->getUserPointer()) : nullptr;
    }
    // The collider of an object hit at `child` (a compound child index, else ignored), or none.
    static Collider* ColliderAt(const btCollisionObject* object, int child);
    static bool IsTriggerObject(const btCollisionObject* object);
    static btCollisionObject* ObjectOf(const Collider& collider);
    static std::uint64_t IdNumber(const Collider& collider) { return collider._id; }
    // The world a collider is in; only while it is.
    static PhysicsWorld& OwnerOf(const Collider& collider) { return *collider._physics; }
    Vec3 VelocityOf(const Collider& collider) const;
    // Whether a query with this mask sees the object at all (a body: any of its colliders).
    static bool InLayers(const btCollisionObject* object, unsigned mask);

private:
    void Attach(Collider& collider);  // in, without contact messages
    void Detach(Collider& collider);  // out, without contact messages
    void AddOwnObject(ColliderRecord& record);
    void RebuildBody(BodyRecord& body);
    void ApplyBodySettings(BodyRecord& body);
    BodyRecord* BodyFor(const Collider& collider) const;
    btTransform ColliderPose(const ColliderRecord& record) const;
    btTransform BodyPose(const BodyRecord& body) const;
    btTransform ChildLocal(const ColliderRecord& record) const;
    ObjectRecord& Keep(std::unique_ptr<ObjectRecord> record);
    void Release(ObjectRecord& record);
    // The node's transform as it is now has been applied.
    void Seen(const ObjectRecord& record) { _watches[record.watch].seen = record.node->TransformVersion(); }
    bool Moved(const ObjectRecord& record) const {
        return record.node->TransformVersion() != _watches[record.watch].seen;
    }
    // Static-like objects live in the broadphase only: Bullet's per-step passes over its object list then
    // never see them.
    void Insert(btCollisionObject& object);
    void Extract(btCollisionObject& object);
    void ApplyNodeChange(ColliderRecord& record);
    void ApplyNodeChange(BodyRecord& body);
    void MoveOwnObject(ColliderRecord& record, const btTransform& pose);
    void WriteBack(BodyRecord& body);
    // Takes the collider's contacts out of the table as Exit messages for the other sides.
    void TakeContacts(const Collider& collider, std::vector<ContactEvent>& out);
    void Deliver(std::vector<ContactEvent>& events);

    Engine& _engine;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<std::unique_ptr<ObjectRecord>> _records;  // everything that follows a node, in a stable order
    struct Watch {
        const Node* node;
        std::uint64_t seen;  // transform version last applied
    };
    std::vector<Watch> _watches;        // beside _records, packed: the per-step check reads nothing else
    std::vector<BodyRecord*> _dynamic;  // bodies in the world that are not kinematic
    std::vector<BodyRecord*> _moves;    // kinematic bodies with a move for the next step
    std::uint64_t _pass = 0;            // collision passes done
    std::uint64_t _nextId = 1;
    std::set<PairKey> _ignored;
    struct Contact {
        Collider* a = nullptr;  // the one with the smaller number; both leave the table before they leave
        Collider* b = nullptr;  // the world
        bool trigger = false;
        bool heardA = false;  // each side's Enter went out: only then does it hear Stay and Exit
        bool heardB = false;
        // The records whose awake state tells whether each side was looked at, as found in `records`: the
        // table's check of resting pairs then reads no collider.
        const ObjectRecord* recordA = nullptr;
        const ObjectRecord* recordB = nullptr;
        std::uint64_t records = 0;
    };
    // Pairs touching now, in key order. A sorted array: each step walks it whole, and it seldom changes.
    std::vector<std::pair<PairKey, Contact>> _contacts;
    std::vector<std::pair<PairKey, Contact>>::iterator FindContact(const PairKey& key);
    std::uint64_t _recordsEpoch = 1;  // grows whenever a record goes, which may leave a contact's stale
};

}  // namespace engine
