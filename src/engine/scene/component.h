// A component: behaviour attached to one node. The scene owns it; its callbacks run in the frame order of
// engine/loop/engine.h. Awake runs once, when the component is first active; OnEnable and OnDisable run at once
// when it becomes active and enabled or stops being so; Start runs before its first Update; OnDestroy runs at
// the end of the frame in which Destroy was asked. Only components that ask for Update, LateUpdate or
// FixedUpdate (WantCallbacks) cost anything per frame.
#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

class Node;
class World;
class Collider;
struct Collision;

enum FrameCallback : unsigned {
    kUpdate = 1u << 0,
    kLateUpdate = 1u << 1,
    kFixedUpdate = 1u << 2,
};

// Maps objects of a copied template to their copies, so references inside the copy point inside the copy.
class CloneMap {
public:
    void Add(const Object* source, Object* copy) { _map[source] = copy; }
    Object* Find(const Object* source) const {
        auto it = _map.find(source);
        return it == _map.end() ? nullptr : it->second;
    }
    // Points `ref` at the copy when it pointed into the copied template; leaves it alone otherwise.
    template <class T>
    void Remap(Weak<T>& ref) const {
        if (T* target = ref.Get())
            if (Object* copy = Find(target)) ref = Weak<T>(static_cast<T*>(copy));
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), _enabled(other._enabled), _callbacks(other._callbacks) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Node& GetNode() const { return *_node; }
    // On a node (false only before AddComponent or a copy attaches it).
    bool IsAttached() const { return _node != nullptr; }
    World& GetWorld() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }
    bool HasStarted() const { return _started; }
    // Destroys this component at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }

    template <class T>
    T* GetComponent() const;

    // A copy with the same settings, not yet attached. ComponentOf<T> writes it from T's copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a copy, points references inside the copied nodes at their copies.
    virtual void RemapReferences(const CloneMap&) {}

    // Physics messages, sent to every component on the node of the collider or of its rigid body.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    // Which per-frame callbacks this component wants; call from the constructor or at any time.
    void WantCallbacks(unsigned mask);
    unsigned Callbacks() const { return _callbacks; }

private:
    friend class Node;
    friend class World;

    // Puts the component on `node` and notes its exact type, for quick look-ups by type.
    void SetNode(Node* node);

    Node* _node = nullptr;
    std::size_t _typeHash = 0;  // typeid(*this).hash_code(), kept once on a node
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroying = false;
    bool _startQueued = false;
    unsigned _callbacks = 0;
    unsigned _registered = 0;
    std::size_t _slot[3] = {0, 0, 0};  // where it sits in the world's update lists
};

// Base for components whose copy constructor copies them.
template <class T, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace engine
