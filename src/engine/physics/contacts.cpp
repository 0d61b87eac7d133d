// Contact messages: which collider pairs touch after a step, compared with the step before.
#include <algorithm>
#include <optional>

#include "engine/loop/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Solid pairs count as touching up to this gap (metres); triggers only when they overlap.
constexpr float kContactOffset = 0.005f;

struct Gathered {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points;
    Vec3 impulse{0};
};

PairKey KeyOf(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey(a, b) : PairKey(b, a); }

template <class Entry>
bool KeyBefore(const Entry& entry, const PairKey& key) {
    return entry.first < key;
}
}  // namespace

std::vector<std::pair<PairKey, PhysicsWorld::Contact>>::iterator PhysicsWorld::FindContact(const PairKey& key) {
    auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key, KeyBefore<std::pair<PairKey, Contact>>);
    return it != _contacts.end() && it->first == key ? it : _contacts.end();
}

void PhysicsWorld::Contacts() {
    const std::uint64_t pass = _pass;
    std::map<PairKey, Gathered> now;
    int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        // A manifold between two resting objects was not looked at: its state stands as it was.
        if (!AwakeIn(o0, pass) && !AwakeIn(o1, pass)) continue;
        bool trigger = IsTriggerObject(o0) || IsTriggerObject(o1);
        float reach = trigger ? 0.f : kContactOffset;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > reach) continue;
            Collider* c0 = ColliderAt(o0, point.m_index0);
            Collider* c1 = ColliderAt(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            Gathered& g = now[KeyOf(c0->_id, c1->_id)];
            if (!g.a) {
                bool first = c0->_id < c1->_id;
                g.a = first ? c0 : c1;
                g.b = first ? c1 : c0;
                g.trigger = trigger;
            }
            // Bullet's normal points from body 1 to body 0.
            Vec3 normal = ToVec(point.m_normalWorldOnB) * (g.a == c0 ? 1.f : -1.f);
            ContactPoint cp;
            cp.point = ToVec((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
            cp.normal = normal;
            cp.separation = point.getDistance();
            cp.thisCollider = g.a;
            cp.otherCollider = g.b;
            g.points.push_back(cp);
            g.impulse += normal * point.getAppliedImpulse();
        }
    }

    std::vector<ContactEvent> events;
    auto event = [&](ContactEvent::Phase phase, Collider& a, Collider& b, bool trigger) -> ContactEvent& {
        ContactEvent& e = events.emplace_back();
        e.phase = phase;
        e.key = KeyOf(a._id, b._id);
        e.trigger = trigger;
        e.a = &a;
        e.b = &b;
        e.bodyA = a.AttachedRigidbody();
        e.bodyB = b.AttachedRigidbody();
        e.velocityA = VelocityOf(a);
        e.velocityB = VelocityOf(b);
        return e;
    };
    for (auto& [key, g] : now) {
        auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key, KeyBefore<std::pair<PairKey, Contact>>);
        bool added = it == _contacts.end() || it->first != key;
        if (added) it = _contacts.insert(it, {key, Contact{g.a, g.b, g.trigger}});
        Contact& contact = it->second;
        if (!added && contact.trigger != g.trigger) {
            // A collider turned into a trigger (or back) while touching: one kind of contact ends, the other
            // begins.
            ContactEvent& e = event(ContactEvent::Phase::Exit, *g.a, *g.b, contact.trigger);
            e.toA = contact.heardA;
            e.toB = contact.heardB;
            contact = Contact{g.a, g.b, g.trigger};
            added = true;
        }
        // Each side hears Enter once, then Stay while the pair is awake. A side whose Enter was held back
        // (the other side left the world for a moment) hears it now.
        if (!contact.heardA || !contact.heardB) {
            ContactEvent& e = event(ContactEvent::Phase::Enter, *g.a, *g.b, g.trigger);
            e.toA = !contact.heardA;
            e.toB = !contact.heardB;
            e.points = g.points;
            e.impulse = g.impulse;
        }
        if (!added && (contact.heardA || contact.heardB)) {
            ContactEvent& e = event(ContactEvent::Phase::Stay, *g.a, *g.b, g.trigger);
            e.toA = contact.heardA;
            e.toB = contact.heardB;
            e.points = std::move(g.points);
            e.impulse = g.impulse;
        }
    }
    // Kept pairs slide down over the ended ones, in order.
    auto kept = _contacts.begin();
    for (auto it = _contacts.begin(); it != _contacts.end(); ++it) {
        auto keep = [&] {
            if (kept != it) *kept = std::move(*it);
            ++kept;
        };
        if (now.count(it->first)) {
            keep();
            continue;
        }
        Contact& contact = it->second;
        if (contact.records != _recordsEpoch) {
            contact.recordA = RecordOf(ObjectOf(*contact.a));
            contact.recordB = RecordOf(ObjectOf(*contact.b));
            contact.records = _recordsEpoch;
        }
        // Whether the side was not looked at in this pass; a side without an object counts as looked at. The
        // record knows once the pass has asked, which it did for every pair still in the broadphase.
        auto rests = [&](const ObjectRecord* record, const Collider& collider) {
            if (record && record->awakeAt == pass) return !record->awake;
            btCollisionObject* object = ObjectOf(collider);
            return object && !AwakeIn(object, pass);
        };
        // Not touching in this pass: over if either side was looked at, still on if both rest.
        if (rests(contact.recordA, *contact.a) && rests(contact.recordB, *contact.b)) {
            keep();
            continue;
        }
        if (contact.heardA || contact.heardB) {
            ContactEvent& e = event(ContactEvent::Phase::Exit, *contact.a, *contact.b, contact.trigger);
            e.toA = contact.heardA;
            e.toB = contact.heardB;
        }
    }
    _contacts.erase(kept, _contacts.end());
    Deliver(events);
}

void PhysicsWorld::TakeContacts(const Collider& collider, std::vector<ContactEvent>& out) {
    auto kept = _contacts.begin();
    for (auto it = _contacts.begin(); it != _contacts.end(); ++it) {
        Contact& contact = it->second;
        if (contact.a != &collider && contact.b != &collider) {
            if (kept != it) *kept = std::move(*it);
            ++kept;
            continue;
        }
        // Only a side that stays, and that heard the Enter, hears the Exit.
        bool toA = contact.heardA && contact.a != &collider;
        bool toB = contact.heardB && contact.b != &collider;
        if (toA || toB) {
            ContactEvent& e = out.emplace_back();
            e.phase = ContactEvent::Phase::Exit;
            e.key = it->first;
            e.trigger = contact.trigger;
            e.a = contact.a;
            e.b = contact.b;
            e.bodyA = contact.a->AttachedRigidbody();
            e.bodyB = contact.b->AttachedRigidbody();
            e.toA = toA;
            e.toB = toB;
        }
    }
    _contacts.erase(kept, _contacts.end());
}

namespace {
// Every component on the collider's node and on its rigid body's node, each once, as weak handles: a
// message may destroy or disable anything.
std::vector<Weak<Component>> Recipients(Collider& collider, Rigidbody* body) {
    std::vector<Weak<Component>> out;
    Node* nodes[2] = {&collider.GetNode(), body ? &body->GetNode() : nullptr};
    if (nodes[1] == nodes[0]) nodes[1] = nullptr;
    for (Node* node : nodes)
        if (node && !node->IsDestroying())
            for (auto& component : node->AllComponents()) out.emplace_back(component.get());
    return out;
}

Collision Mirror(const ContactEvent& e, Collider& self, Collider& other, Rigidbody* otherBody, bool fromA) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = otherBody;
    collision.relativeVelocity = fromA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.impulse = fromA ? e.impulse : -e.impulse;
    collision.contacts = e.points;
    if (!fromA)
        for (ContactPoint& cp : collision.contacts) {
            cp.normal = -cp.normal;
            cp.thisCollider = &self;
            cp.otherCollider = &other;
        }
    return collision;
}
}  // namespace

void PhysicsWorld::Deliver(std::vector<ContactEvent>& events) {
    for (ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            bool fromA = side == 0;
            if (!(fromA ? e.toA : e.toB)) continue;
            Collider* self = fromA ? e.a.Get() : e.b.Get();
            Collider* other = fromA ? e.b.Get() : e.a.Get();
            if (!self || !other) break;
            // Something earlier in this round took one side out: only its Exit still goes.
            if (e.phase != ContactEvent::Phase::Exit && (!self->InWorld() || !other->InWorld())) break;
            if (e.phase == ContactEvent::Phase::Enter) {
                auto it = FindContact(e.key);
                if (it == _contacts.end() || it->second.trigger != e.trigger) break;  // over before it began
                (fromA ? it->second.heardA : it->second.heardB) = true;
            }
            Rigidbody* selfBody = fromA ? e.bodyA.Get() : e.bodyB.Get();
            Rigidbody* otherBody = fromA ? e.bodyB.Get() : e.bodyA.Get();
            std::vector<Weak<Component>> recipients = Recipients(*self, selfBody);
            std::optional<Collision> collision;
            if (!e.trigger) collision = Mirror(e, *self, *other, otherBody, fromA);
            for (auto& weak : recipients) {
                Component* c = weak.Get();
                Collider* target = fromA ? e.b.Get() : e.a.Get();
                if (!c || c->IsDestroying() || !target) continue;
                // The collider's own world: the engine may already be letting go of its world.
                self->GetNode().GetWorld().Guard("physics message", [&] {
                    switch (e.phase) {
                        case ContactEvent::Phase::Enter:
                            e.trigger ? c->OnTriggerEnter(*target) : c->OnCollisionEnter(*collision);
                            break;
                        case ContactEvent::Phase::Stay:
                            e.trigger ? c->OnTriggerStay(*target) : c->OnCollisionStay(*collision);
                            break;
                        case ContactEvent::Phase::Exit:
                            e.trigger ? c->OnTriggerExit(*target) : c->OnCollisionExit(*collision);
                            break;
                    }
                });
            }
        }
    }
}

}  // namespace engine
