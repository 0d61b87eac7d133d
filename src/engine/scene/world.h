// Everything that is loaded: the scenes, a persistent scene for objects kept across loads, a holding area of
// inactive templates, the component life cycle queues and the engine's systems.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene.h"

namespace engine {

class Log;

// A scene load under way. Progress runs 0..1 across the builder's steps.
class SceneLoad {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    Scene* Result() const { return _scene; }

private:
    friend class World;
    float _progress = 0;
    bool _done = false;
    Scene* _scene = nullptr;
    std::vector<std::function<void(Scene&)>> _steps;
    std::size_t _next = 0;
    int _buildIndex = 0;
};

class World {
public:
    explicit World(Log& log);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Log& GetLog() const { return _log; }

    // ---- systems: the engine's parts, found by type (physics, renderer, input, ...)
    template <class T>
    void SetSystem(T* system) {
        _systems[std::type_index(typeid(T))] = system;
    }
    template <class T>
    T* GetSystem() const {
        auto it = _systems.find(std::type_index(typeid(T)));
        return it == _systems.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& System() const;

    // A list per type of the live components of that type that chose to be listed (cameras, lights, canvases),
    // so that systems need not search the scene. Components add themselves in OnEnable and leave in OnDisable.
    template <class T>
    std::vector<T*>& Registry() {
        auto& slot = _registries[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<std::vector<T*>>();
        return *std::static_pointer_cast<std::vector<T*>>(slot);
    }
    // One value of type T per world, made on first use: state the game shares across instances of a class
    // (what a static would hold), without carrying over from one run to the next.
    template <class T>
    T& Shared() {
        auto& slot = _shared[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    // The world's T when one was made; none otherwise. Never makes one.
    template <class T>
    T* FindShared() const {
        auto it = _shared.find(std::type_index(typeid(T)));
        return it == _shared.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void Enlist(T* item) {
        auto& list = Registry<T>();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    void Delist(T* item) {
        std::erase(Registry<T>(), item);
    }

    // ---- scenes
    Scene& CreateScene(std::string name, int buildIndex = -1);
    Scene* FindScene(int buildIndex) const;
    std::vector<Scene*> Scenes() const;
    // Holds nodes kept across loads.
    Scene& PersistentScene() { return *_persistent; }
    void DontDestroyOnLoad(Node& root);
    // Scene builders by build index; a builder is a list of steps, one run per frame while loading.
    void RegisterScene(int buildIndex, std::string name, std::vector<std::function<void(Scene&)>> steps);
    // Scenes in the build: the start-up scene (index 0) and every registered builder above it.
    int SceneCount() const { return _builders.empty() ? 1 : std::max(1, _builders.rbegin()->first + 1); }
    // Starts building the scene next to those loaded; advanced by the engine once per frame.
    std::shared_ptr<SceneLoad> LoadSceneAdditive(int buildIndex);
    // Destroys a loaded scene and its nodes at the end of the frame.
    void UnloadScene(int buildIndex);
    Signal<Scene&> SceneLoaded;

    // ---- templates and copies
    // An inactive holding area for templates: nothing under it wakes.
    Node& TemplateRoot();
    // A copy of `source` and everything under it, with references inside it pointing at the copies.
    Node& Instantiate(const Node& source, Node* parent = nullptr);
    Node& Instantiate(const Node& source, Node* parent, Vec3 position, Quat rotation);

    // ---- look-up
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;
    Node* FindNode(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : Scenes())
            for (Node* root : s->RootNodes())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : Scenes())
            for (Node* root : s->RootNodes())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // ---- frame steps, called by the engine in its frame order
    void AdvanceSceneLoads();
    void RunFixedUpdate();
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys what was asked to be destroyed this frame.
    void FlushDestroyed();

    // Runs a callback, logging an exception instead of letting it end the frame.
    void Guard(const char* what, const std::function<void()>& callback) const;

    // ---- change counters, for caches that would otherwise search the scene every frame
    // Grows whenever the shape of the scene changes: a node added, reparented, reordered, activated,
    // deactivated or asked to be destroyed, a component added or becoming live or not.
    std::uint64_t StructureVersion() const { return _structureVersion; }
    // Grows with StructureVersion, with the local transform of a watched node (Node::SetWatched), and at each
    // NoteChange (a system's own components call it when they change what its cache holds).
    std::uint64_t ChangeVersion() const { return _changeVersion; }
    void NoteChange() { ++_changeVersion; }

private:
    friend class Node;
    friend class Component;
    friend class Scene;

    struct CallbackList {
        std::vector<Component*> items;
        std::size_t live = 0;
        void Add(Component* c);
        void Remove(Component* c);
        template <class F>
        void Run(F&& f);
    };

    void ComponentBecameLive(Component& c);
    void ComponentStoppedLive(Component& c);
    void Register(Component& c, unsigned mask);
    void Unregister(Component& c);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void DestroyNow(Node& node);
    void DestroyComponentNow(Component& component);
    void CollectNodes(Node& node, std::vector<Node*>& out) const;
    static void CopyTree(const Node& source, Node& copy, CloneMap& map, std::vector<Component*>& copies);
    static void MarkDestroying(Node& node);
    void NoteStructureChange() {
        ++_structureVersion;
        ++_changeVersion;
    }

    Log& _log;
    std::unordered_map<std::type_index, void*> _systems;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _registries;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _shared;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _templates;
    Node* _templateRoot = nullptr;
    struct Builder {
        std::string name;
        std::vector<std::function<void(Scene&)>> steps;
    };
    std::map<int, Builder> _builders;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<int> _unloads;

    CallbackList _update, _lateUpdate, _fixedUpdate;
    std::vector<Weak<Component>> _pendingStarts;
    std::vector<Weak<Node>> _destroyNodes;
    std::vector<Weak<Component>> _destroyComponents;
    bool _tearingDown = false;
    std::uint64_t _structureVersion = 1, _changeVersion = 1;
};

template <class T>
T& World::System() const {
    T* system = GetSystem<T>();
    if (!system) throw std::logic_error(std::string("engine system missing: ") + typeid(T).name());
    return *system;
}

}  // namespace engine
