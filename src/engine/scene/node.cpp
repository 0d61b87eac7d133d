/*
 * Keeps the tree of nodes, their activation and their transforms. Activity and hiding are pushed
 * down the tree as soon as they change, while world matrices are only marked dirty and rebuilt
 * when somebody asks for them. Moving a node between parents hands over its owning pointer, then
 * brings scene, pose, hiding and activity up to date in that order. Activation runs component
 * callbacks that may change the tree, so state is checked again after them. Structural changes are
 * reported to the world.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

namespace {

// One counter serves all nodes, so stamps from different nodes can be compared and the larger one
// is the later change. The first stamp handed out is 1.
std::atomic<std::uint64_t> stamps{0};

std::uint64_t NextStamp() { return stamps.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _stamp(NextStamp()) {}

Node::~Node() = default;

World& Node::GetWorld() const { return _scene->GetWorld(); }

void Node::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& c : _children) c->SetLayerRecursively(layer);
}

// ---- activation

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy
                                    : _scene != nullptr && _scene->_loaded && _scene != GetWorld()._templates.get());
}

// A node is active when its own flag and its parent's result both are. Children are visited only
// if that result changes, since theirs depend on nothing else above them. The node's components
// are handled before its children.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = _activeSelf && parentActive;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    World& world = GetWorld();
    world.NoteStructureChange();
    // Callbacks may add or remove components and children: walk over what was there, as weak handles.
    std::vector<Weak<Component>> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.emplace_back(c.get());
    for (auto& weak : components) {
        Component* c = weak.Get();
        if (!c || c->_destroying || c->_node != this) continue;
        if (now) {
            if (!c->_awoken) {
                c->_awoken = true;
                world.Guard("Awake", [c] { c->Awake(); });
            }
            // Awake may have switched the node or the component off, or made the component live
            // already, so each condition is read afresh.
            if (_activeInHierarchy && c->_enabled && !c->_live && weak) world.ComponentBecameLive(*c);
        } else if (c->_live) {
            world.ComponentStoppedLive(*c);
        }
    }
    if (_activeInHierarchy != now) return;  // a callback toggled us again and already did the rest
    std::vector<Weak<Node>> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.emplace_back(child.get());
    for (auto& weak : children)
        if (Node* child = weak.Get(); child && child->_parent == this)
            child->UpdateActiveInHierarchy(_activeInHierarchy);
}

void Node::SetHidden(bool hidden) {
    if (_hiddenSelf == hidden) return;
    _hiddenSelf = hidden;
    UpdateHiddenInHierarchy(_parent && _parent->_hiddenInHierarchy);
}

void Node::UpdateHiddenInHierarchy(bool parentHidden) {
    const bool now = _hiddenSelf || parentHidden;
    // Descendants take their state from this flag, so an unchanged result ends the walk. No
    // callbacks run here, which is why the children can be walked directly.
    if (now == _hiddenInHierarchy) return;
    _hiddenInHierarchy = now;
    for (auto& child : _children) child->UpdateHiddenInHierarchy(now);
}

// ---- hierarchy

std::vector<std::unique_ptr<Node>>& Node::SiblingList() const { return _parent ? _parent->_children : _scene->_roots; }

std::size_t Node::SiblingCount() const { return SiblingList().size(); }

std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

int Node::SiblingIndex() const {
    auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int from = SiblingIndex();
    int to = std::clamp(index, 0, int(list.size()) - 1);
    if (from < 0 || from == to) return;
    // The pointer is moved out before the erase, which would otherwise destroy the node. The index
    // is the final place: in A B C D, moving A to 2 leaves B C D, then gives B C A D.
    auto self = std::move(list[std::size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    GetWorld().NoteStructureChange();
}

bool Node::IsChildOf(const Node& ancestor) const {
    // The walk starts at the node itself, so a node counts as its own child; SetParent relies on
    // this to refuse a node as its own parent.
    for (const Node* n = this; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

void Node::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("a node cannot become a child of its own child");
    // The world pose has to be read while the old parent is still linked, because it is worked out
    // through that parent.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    // SiblingList follows _parent, so the old list must be fetched before _parent changes.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    _parent = parent;
    GetWorld().NoteStructureChange();
    if (parent) {
        if (parent->_scene != _scene) SetSceneRecursive(*parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Divides the parent's scale out again: a world scale of 2 under a parent of 4 becomes 0.5
        // locally. An axis where the parent's scale is 0 keeps the world value instead of dividing
        // by it.
        _localScale = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    // Needed even after the setters above: they return early when the local value is unchanged,
    // yet the new parent still alters the world matrix. The scale was also written without a
    // setter.
    InvalidateWorld();
    UpdateHiddenInHierarchy(parent && parent->_hiddenInHierarchy);
    bool parentActive = parent ? parent->_activeInHierarchy : _scene->_loaded && _scene != GetWorld()._templates.get();
    UpdateActiveInHierarchy(parentActive);
}

Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    // Each round takes one name and looks among direct children only. The first match is final: if
    // two children are called "a" and only the second has a "b", "a/b" finds nothing. An empty
    // path also gives null.
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : at->_children)
            if (c->_name == name) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(at == this ? nullptr : at);
}

Node* Node::FindDescendant(std::string_view name) const {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child beats a direct second child.
    for (auto& c : _children) {
        if (c->_name == name) return c.get();
        if (Node* n = c->FindDescendant(name)) return n;
    }
    return nullptr;
}

Node& Node::AddChild(std::string name) {
    auto child = std::unique_ptr<Node>(new Node(*_scene, std::move(name)));
    Node& n = *child;
    n._parent = this;
    // The new node has no components to wake, so the parent's state is copied straight in without
    // running the activation walk.
    n._activeInHierarchy = _activeInHierarchy;
    n._hiddenInHierarchy = _hiddenInHierarchy;
    n._layer = _layer;
    _children.push_back(std::move(child));
    GetWorld().NoteStructureChange();
    return n;
}

// ---- transform

void Node::InvalidateWorld() {
    // A fresh stamp is taken even if the node is already dirty, so TransformVersion grows with
    // each change and not just with the first one after a rebuild.
    _stamp = NextStamp();
    MarkWorldDirty();
}

void Node::MarkWorldDirty() {
    if (_worldDirty) return;
    _worldDirty = true;
    for (auto& c : _children) c->MarkWorldDirty();
}

void Node::NoteLocalChange() {
    if (_watched) GetWorld().NoteChange();
}

void Node::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    InvalidateWorld();
    NoteLocalChange();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    InvalidateWorld();
    NoteLocalChange();
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    InvalidateWorld();
    NoteLocalChange();
}

// Sets all three parts under a single stamp. Unlike the separate setters it does not compare
// first, so equal values count as a change too.
void Node::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    _localScale = scale;
    InvalidateWorld();
    NoteLocalChange();
}

const Mat4& Node::LocalToWorld() const {
    if (_worldDirty) {
        Mat4 local =
            glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) * glm::scale(Mat4(1), _localScale);
        if (_parent) {
            _world = _parent->LocalToWorld() * local;
            // With an own stamp of 5 and a parent version of 9 the result is 9, so a parent's move
            // shows up without touching the child's stamp.
            _version = std::max(_stamp, _parent->_version);
        } else {
            _world = local;
            _version = _stamp;
        }
        _worldDirty = false;
    }
    return _world;
}

Vec3 Node::Position() const { return Vec3(LocalToWorld()[3]); }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? Vec3(glm::inverse(_parent->LocalToWorld()) * Vec4(position, 1)) : position);
}

// Multiplies the rotations up the chain instead of reading them from the matrix, where scale would
// be mixed in.
Quat Node::Rotation() const { return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation; }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// A product per axis; the shear that a rotated node gets under an unevenly scaled parent cannot be
// expressed in it.
Vec3 Node::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Node::InverseTransformPoint(Vec3 world) const { return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1)); }

// The fourth component of 0 leaves the translation out, while rotation and scale still apply.
Vec3 Node::TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }

void Node::Translate(Vec3 offset, Space space) {
    // In Self space the offset is turned but not scaled, so its length stays in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Node::Rotate(Vec3 eulerDegrees, Space space) {
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * FromEuler(eulerDegrees));
    else
        SetRotation(FromEuler(eulerDegrees) * Rotation());
}

void Node::Rotate(Vec3 axis, float degrees, Space space) {
    Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Node::LookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - Position();
    // A target at the node's own position gives no direction, so the rotation is left alone.
    if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, up));
}

// ---- components

void Node::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->SetNode(this);
    _components.push_back(std::move(owned));
    World& world = GetWorld();
    world.NoteStructureChange();
    // On an inactive node Awake waits until UpdateActiveInHierarchy first finds the node active.
    if (!_activeInHierarchy) return;
    c->_awoken = true;
    world.Guard("Awake", [c] { c->Awake(); });
    if (c->_node == this && !c->_destroying && _activeInHierarchy && c->_enabled && !c->_live)
        world.ComponentBecameLive(*c);
}

void Node::Destroy() {
    if (_destroying) return;
    GetWorld().QueueDestroy(*this);
}

}  // namespace engine
