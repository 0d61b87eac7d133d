// A node of the scene: name, tag, layer, activation, a transform and components. Nodes own their children and
// components; a Scene owns its root nodes. Hold a Weak<Node> to keep a reference that may outlive it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;
class World;

enum class Space { Self, World };

class Node final : public Object {
public:
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- identity
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // Layer 0..31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    // ---- activation
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Hidden: the meshes on the node and under it are drawn neither in the picture nor in the sun's shadows,
    // though everything stays active. For what something else shuts in, such as goods in a closed carton; a node
    // moved out from under a hidden one is seen again.
    bool HiddenSelf() const { return _hiddenSelf; }
    bool HiddenInHierarchy() const { return _hiddenInHierarchy; }
    void SetHidden(bool hidden);

    // ---- hierarchy
    Node* Parent() const { return _parent; }
    // Moves the node under `parent` (none: a root of the same scene), at the end of its children.
    void SetParent(Node* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children[index]; }
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(SiblingCount()) - 1); }
    // A child by name, or a path of names "a/b/c"; none when missing.
    Node* Find(std::string_view path) const;
    // The first descendant (depth first) with this name.
    Node* FindDescendant(std::string_view name) const;
    bool IsChildOf(const Node& ancestor) const;
    // A new child node.
    Node& AddChild(std::string name);
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const;

    // ---- transform: local
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    // ---- transform: world
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
    Vec3 TransformVector(Vec3 local) const;
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void LookAt(Vec3 target, Vec3 up = kUp);
    // Grows whenever the world transform of this node changes (a parent's move counts).
    std::uint64_t TransformVersion() const {
        if (!_worldDirty) return _version;
        return _parent ? std::max(_stamp, _parent->TransformVersion()) : _stamp;
    }
    // A watched node's own local moves, turns and scalings count in its world's ChangeVersion.
    void SetWatched(bool watched) { _watched = watched; }

    // ---- components
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->_destroying) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->_destroying) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> AllComponents() const { return _components; }

    // Destroys the node, its children and components at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }

private:
    // A final class is found by its exact type, which is much quicker than a cast that searches the hierarchy.
    // The type's hash, kept on the component, turns other types away without comparing type names.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return c->_typeHash == TypeHash<T>() && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    static std::size_t TypeHash() {
        static const std::size_t hash = typeid(T).hash_code();
        return hash;
    }
    // Tells the world that this node's own transform changed, when it is watched.
    void NoteLocalChange();

    friend class Scene;
    friend class World;
    friend class Component;

    Node(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    std::size_t SiblingCount() const;
    std::vector<std::unique_ptr<Node>>& SiblingList() const;
    void InvalidateWorld();
    void MarkWorldDirty();
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene& scene);
    void UpdateHiddenInHierarchy(bool parentHidden);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    Scene* _scene;
    Node* _parent = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _hiddenSelf = false;
    bool _hiddenInHierarchy = false;
    bool _destroying = false;
    bool _watched = false;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    // Dirty: the world matrix is out of date. A dirty node's descendants are all dirty too (only LocalToWorld
    // cleans, and it cleans the ancestors first), so marking stops at a node that is dirty already.
    mutable bool _worldDirty = true;
    // The last change of this node's own transform or parent, from one counter for all nodes. The transform
    // version is the latest stamp along the chain of ancestors: kept in _version while clean, walked while dirty.
    std::uint64_t _stamp;
    mutable std::uint64_t _version = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _node ? _node->GetComponent<T>() : nullptr;
}

}  // namespace engine
