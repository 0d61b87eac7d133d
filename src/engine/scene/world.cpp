/*
 * Runs the life of scenes, nodes and components: loading, copying, look-up, per-frame callbacks
 * and destruction. A component that becomes live enters the update lists and a queue for Start,
 * and the run methods skip it until Start has been called. Destruction is only queued when asked
 * for and carried out by FlushDestroyed, so pointers stay good through the callbacks in between.
 * User callbacks go through Guard, and since they may change the world, the loops around them work
 * on copies, weak handles or indices.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

// ---- update lists: removal empties a cell, compaction waits until no run is under way

void World::CallbackList::Add(Component* c) {
    items.push_back(c);
    ++live;
}

void World::CallbackList::Remove(Component* c) {
    for (auto& item : items)
        if (item == c) {
            // Only the cell is emptied, so the indices of a run under way do not shift and no
            // component is skipped.
            item = nullptr;
            --live;
            return;
        }
}

template <class F>
void World::CallbackList::Run(F&& f) {
    // The count is fixed at the start, so components added during the run wait for the next one.
    std::size_t n = items.size();
    for (std::size_t i = 0; i < n && i < items.size(); ++i)
        if (Component* c = items[i]) f(c);
    if (live != items.size()) std::erase(items, nullptr);
}

World::World(Log& log) : _log(log) {
    // These two scenes are held outside _scenes, so FindScene does not return them. Scenes adds
    // the persistent one to its list but leaves the templates out, which keeps templates out of
    // the look-ups by name and tag.
    _persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    _templates = std::make_unique<Scene>(*this, "Templates", -2);
}

World::~World() {
    _tearingDown = true;
    // Scenes go first, then the persistent scene: OnDestroy may still look at what persists.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        for (Node* root : (*it)->RootNodes()) DestroyNow(*root);
    for (Node* root : _persistent->RootNodes()) DestroyNow(*root);
    _scenes.clear();
    _persistent.reset();
    _templates.reset();
}

// An exception is logged and goes no further, so one failing callback does not keep the remaining
// components from running.
void World::Guard(const char* what, const std::function<void()>& callback) const {
    try {
        callback();
    } catch (const std::exception& e) {
        _log.Error("exception in {}: {}", what, e.what());
    } catch (...) {
        _log.Error("unknown exception in {}", what);
    }
}

// ---- scenes

Scene& World::CreateScene(std::string name, int buildIndex) {
    // Scenes are held by pointer, so the returned reference stays valid when the vector grows.
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    return *_scenes.back();
}

Scene* World::FindScene(int buildIndex) const {
    for (auto& s : _scenes)
        if (s->_buildIndex == buildIndex && s->_loaded) return s.get();
    return nullptr;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_loaded) out.push_back(s.get());
    out.push_back(_persistent.get());
    return out;
}

void World::DontDestroyOnLoad(Node& node) {
    // Only roots can change scene here, so the whole tree that contains the node moves along with
    // it.
    Node* root = &node;
    while (root->Parent()) root = root->Parent();
    if (&root->GetScene() == _persistent.get()) return;
    auto& from = root->GetScene()._roots;
    auto it = std::find_if(from.begin(), from.end(), [root](auto& n) { return n.get() == root; });
    if (it == from.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    from.erase(it);
    owned->SetSceneRecursive(*_persistent);
    _persistent->_roots.push_back(std::move(owned));
}

void World::RegisterScene(int buildIndex, std::string name, std::vector<std::function<void(Scene&)>> steps) {
    _builders[buildIndex] = Builder{std::move(name), std::move(steps)};
}

std::shared_ptr<SceneLoad> World::LoadSceneAdditive(int buildIndex) {
    auto it = _builders.find(buildIndex);
    if (it == _builders.end()) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    auto load = std::make_shared<SceneLoad>();
    // The steps are copied, so registering the same index again does not disturb a load in
    // progress.
    load->_steps = it->second.steps;
    load->_buildIndex = buildIndex;
    Scene& scene = CreateScene(it->second.name, buildIndex);
    // A scene under construction is not loaded: its nodes stay asleep until the last step has run.
    scene._loaded = false;
    load->_scene = &scene;
    _loads.push_back(load);
    return load;
}

void World::AdvanceSceneLoads() {
    // Works on a copy because finished loads are erased inside the loop and callbacks may begin
    // new ones, which then start with the next call.
    auto loads = _loads;
    for (auto& load : loads) {
        Scene& scene = *load->_scene;
        if (load->_next < load->_steps.size()) {
            auto& step = load->_steps[load->_next++];
            Guard("scene build", [&] { step(scene); });
            // Waking the scene counts as one more step: with 4 steps the values are 0.2, 0.4, 0.6
            // and 0.8, and a fifth call sets 1. A step that throws is logged and counts as done.
            load->_progress = float(load->_next) / float(load->_steps.size() + 1);
            continue;
        }
        // Last step done: wake the scene, then announce it.
        scene._loaded = true;
        // The roots were created inactive because the scene was not loaded; this walk runs the
        // Awake and OnEnable calls held back until now.
        for (Node* root : scene.RootNodes()) root->UpdateActiveInHierarchy(true);
        load->_progress = 1;
        load->_done = true;
        std::erase(_loads, load);
        Guard("scene loaded", [&] { SceneLoaded(scene); });
    }
}

void World::UnloadScene(int buildIndex) {
    if (Scene* s = FindScene(buildIndex)) {
        // The roots only go at the next FlushDestroyed, so the scene can still be found until
        // then.
        for (Node* root : s->RootNodes()) QueueDestroy(*root);
        _unloads.push_back(buildIndex);
    }
}

// ---- templates

Node& World::TemplateRoot() {
    if (!_templateRoot) {
        _templateRoot = &_templates->CreateNode("Templates");
        // An inactive parent keeps the nodes placed under it asleep, whatever their own flags say.
        _templateRoot->_activeSelf = false;
        _templateRoot->_activeInHierarchy = false;
    }
    return *_templateRoot;
}

Node& World::Instantiate(const Node& source, Node* parent) {
    // The copy goes to the parent's scene, else to the first loaded scene, else to a new one made
    // for it.
    Scene* scene = parent ? &parent->GetScene() : nullptr;
    if (!scene)
        for (auto& s : _scenes)
            if (s->_loaded) {
                scene = s.get();
                break;
            }
    if (!scene) scene = &CreateScene("Untitled");
    // Built asleep, references remapped, then woken as the source's own activation says.
    Node& root = parent ? parent->AddChild(source.Name()) : scene->CreateNode(source.Name());
    root._activeSelf = false;
    root._activeInHierarchy = false;
    root.SetHidden(source.HiddenSelf());
    CloneMap map;
    std::vector<Component*> copies;
    CopyTree(source, root, map, copies);
    // Must wait until the whole tree is copied, since a reference may point at a node or component
    // copied later than its holder.
    for (Component* c : copies) c->RemapReferences(map);
    // SetActive returns at once when the flag already has the wanted value, so it must be false
    // here for an active source to wake its copy.
    root._activeSelf = false;
    root.SetActive(source.ActiveSelf());
    return root;
}

Node& World::Instantiate(const Node& source, Node* parent, Vec3 position, Quat rotation) {
    Node& node = Instantiate(source, parent);
    // The copy is already awake here, so its Awake and OnEnable ran with the source's local pose
    // under the new parent.
    node.SetPositionAndRotation(position, rotation);
    return node;
}

void World::CopyTree(const Node& source, Node& copy, CloneMap& map, std::vector<Component*>& copies) {
    map.Add(&source, &copy);
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetLocal(source.LocalPosition(), source.LocalRotation(), source.LocalScale());
    for (auto& c : source.AllComponents()) {
        if (c->IsDestroying()) continue;
        auto clone = c->Clone();
        Component* raw = clone.get();
        map.Add(c.get(), raw);
        copies.push_back(raw);
        // Attached by hand and not through Node::Attach, which could run Awake before the
        // references are remapped.
        raw->SetNode(&copy);
        copy._components.push_back(std::move(clone));
    }
    for (std::size_t i = 0; i < source.ChildCount(); ++i) {
        const Node& child = source.Child(i);
        if (child.IsDestroying()) continue;
        Node& childCopy = copy.AddChild(child.Name());
        childCopy._activeSelf = child.ActiveSelf();
        childCopy.SetHidden(child.HiddenSelf());
        CopyTree(child, childCopy, map, copies);
    }
}

// ---- look-up

void World::CollectNodes(Node& node, std::vector<Node*>& out) const {
    // A parent always comes before its children in the list; DestroyNow depends on this order for
    // its callbacks.
    out.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectNodes(node.Child(i), out);
}

Node* World::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    for (Scene* s : Scenes())
        for (Node* root : s->RootNodes()) {
            std::vector<Node*> nodes;
            CollectNodes(*root, nodes);
            for (Node* n : nodes)
                if (n->ActiveInHierarchy() && n->CompareTag(tag) && !n->IsDestroying()) out.push_back(n);
        }
    return out;
}

Node* World::FindNode(std::string_view name) const {
    for (Scene* s : Scenes())
        for (Node* root : s->RootNodes()) {
            if (root->Name() == name && root->ActiveInHierarchy()) return root;
            std::vector<Node*> nodes;
            CollectNodes(*root, nodes);
            for (Node* n : nodes)
                if (n->Name() == name && n->ActiveInHierarchy()) return n;
        }
    return nullptr;
}

// ---- life cycle

void World::Register(Component& c, unsigned mask) {
    // Leaving the old lists first keeps a component from being listed twice when its mask changes
    // while it is live.
    Unregister(c);
    if (mask & kUpdate) _update.Add(&c);
    if (mask & kLateUpdate) _lateUpdate.Add(&c);
    if (mask & kFixedUpdate) _fixedUpdate.Add(&c);
    c._registered = mask;
}

void World::Unregister(Component& c) {
    // Goes by the mask last registered, because WantCallbacks has already overwritten _callbacks
    // by the time it gets here.
    if (c._registered & kUpdate) _update.Remove(&c);
    if (c._registered & kLateUpdate) _lateUpdate.Remove(&c);
    if (c._registered & kFixedUpdate) _fixedUpdate.Remove(&c);
    c._registered = 0;
}

void World::ComponentBecameLive(Component& c) {
    // Set before OnEnable runs, so a component that disables itself in there is seen as live and
    // is properly stopped again.
    c._live = true;
    NoteStructureChange();
    Register(c, c._callbacks);
    if (!c._started && !c._startQueued) {
        // The flag keeps a component that is switched off and on before its Start from being
        // queued twice.
        c._startQueued = true;
        _pendingStarts.emplace_back(&c);
    }
    Guard("OnEnable", [&c] { c.OnEnable(); });
}

void World::ComponentStoppedLive(Component& c) {
    c._live = false;
    NoteStructureChange();
    Unregister(c);
    Guard("OnDisable", [&c] { c.OnDisable(); });
}

void World::RunPendingStarts() {
    // Starts queued while starting run in the same pass.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* c = _pendingStarts[i].Get();
        if (!c) continue;
        c->_startQueued = false;
        // A component that is not live leaves the queue here, as its flag was just cleared;
        // ComponentBecameLive queues it again later.
        if (c->_started || !c->_live || c->_destroying) continue;
        c->_started = true;
        Guard("Start", [c] { c->Start(); });
    }
    // Components that were disabled before starting wait for their next enable.
    std::erase_if(_pendingStarts, [](const Weak<Component>& w) {
        Component* c = w.Get();
        return !c || c->_started || !c->_startQueued;
    });
}

void World::RunUpdate() {
    _update.Run([this](Component* c) {
        // A component enabled after this frame's starts is already listed but has not started, so
        // it is passed over until it has.
        if (c->_started) Guard("Update", [c] { c->Update(); });
    });
}

void World::RunLateUpdate() {
    _lateUpdate.Run([this](Component* c) {
        if (c->_started) Guard("LateUpdate", [c] { c->LateUpdate(); });
    });
}

void World::RunFixedUpdate() {
    _fixedUpdate.Run([this](Component* c) {
        if (c->_started) Guard("FixedUpdate", [c] { c->FixedUpdate(); });
    });
}

// ---- destruction

void World::MarkDestroying(Node& node) {
    node._destroying = true;
    for (auto& c : node._children) MarkDestroying(*c);
}

void World::QueueDestroy(Node& node) {
    MarkDestroying(node);
    NoteStructureChange();
    _destroyNodes.emplace_back(&node);
}

void World::QueueDestroy(Component& component) {
    component._destroying = true;
    NoteStructureChange();
    _destroyComponents.emplace_back(&component);
}

void World::DestroyComponentNow(Component& c) {
    // OnDisable comes before OnDestroy, and OnDestroy is only called on a component whose Awake
    // was called.
    if (c._live) ComponentStoppedLive(c);
    Unregister(c);
    if (c._awoken) Guard("OnDestroy", [&c] { c.OnDestroy(); });
    Node* node = c._node;
    auto& list = node->_components;
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Held in a local so that the list is already consistent when the component's destructor
        // runs at the end of the block.
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
    }
    NoteStructureChange();
}

void World::DestroyNow(Node& node) {
    // Disable everything below first, then tell every component it is going, deepest last.
    std::vector<Node*> nodes;
    CollectNodes(node, nodes);
    std::vector<Weak<Component>> components;
    for (Node* n : nodes) {
        n->_destroying = true;
        for (auto& c : n->_components) components.emplace_back(c.get());
    }
    // Two separate passes: while any OnDestroy runs, the components below this node have been
    // through the disabling pass, and the nodes are still in place.
    for (auto& w : components)
        if (Component* c = w.Get(); c && c->_live) ComponentStoppedLive(*c);
    for (auto& w : components)
        if (Component* c = w.Get()) {
            Unregister(*c);
            if (c->_awoken) Guard("OnDestroy", [c] { c->OnDestroy(); });
        }
    for (Node* n : nodes) n->_activeInHierarchy = false;
    auto& list = node.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&node](auto& p) { return p.get() == &node; });
    if (it != list.end()) {
        // Releasing this one pointer frees the whole subtree, since nodes own their children and
        // components.
        std::unique_ptr<Node> dying = std::move(*it);
        list.erase(it);
    }
    NoteStructureChange();
}

void World::FlushDestroyed() {
    // OnDestroy may ask for more destruction; keep going until nothing is left.
    for (int round = 0; round < 16 && (!_destroyComponents.empty() || !_destroyNodes.empty()); ++round) {
        // The queue is moved out first because callbacks may append to it; what they add is
        // handled in the next round. After 16 rounds the rest stays queued for the next call.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& w : components)
            if (Component* c = w.Get()) DestroyComponentNow(*c);
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (auto& w : nodes)
            if (Node* n = w.Get()) DestroyNow(*n);
    }
    for (int index : _unloads)
        std::erase_if(_scenes, [index](auto& s) { return s->_buildIndex == index && s->_roots.empty(); });
    _unloads.clear();
}

}  // namespace engine
