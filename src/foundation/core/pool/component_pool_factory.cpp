/*
 * Keeps scene objects moving between a list of live handles and a queue of free ones. Taking one
 * pops the front of the queue, or copies a template when the queue is empty, and then makes it
 * live; releasing one takes it off the live list and parks it at the back. Both containers hold
 * weak handles, so code here checks for objects that are gone before using them.
 */
#include "foundation/core/pool/component_pool_factory.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/loop/engine.h"
#include "engine/scene/world.h"
#include "foundation/core/utilities/list_utils.h"

namespace Game::Core {

// The live list and the free queue are left out on purpose, so both start empty and the same
// object never belongs to two pools.
ComponentPoolFactory::ComponentPoolFactory(const ComponentPoolFactory& other)
    : engine::ComponentOf<ComponentPoolFactory>(other),
      IComponentPoolFactory(other),
      _isMultipleTemplate(other._isMultipleTemplate),
      _template(other._template),
      _count(other._count),
      _templates(other._templates),
      _content(other._content),
      _poolStorage(other._poolStorage) {}

void ComponentPoolFactory::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_template);
    for (auto& entry : _templates) map.Remap(entry.Template);
    map.Remap(_content);
    map.Remap(_poolStorage);
}

void ComponentPoolFactory::WarmUp() {
    // Objects handed out before waking would otherwise be swept back into the queue by the release
    // at the end.
    if (CountInstances() > 0) return;
    if (!_isMultipleTemplate) {
        // Each object stays live until the loop ends, so the next Get can't reuse it and has to
        // copy. With an empty queue and a count of 3 this makes three objects at indices 0, 1 and
        // 2, which are then parked in that order.
        for (int i = 0; i < _count; ++i) Get<engine::Node>(i);
    } else {
        // A fixed order (the shuffle's seed stays 0), so the same templates warm up alike at every start.
        std::vector<int> order(_templates.size());
        std::iota(order.begin(), order.end(), 0);
        ListUtils::Shuffle(order);
        for (int index : order) {
            engine::Node* source = _templates[std::size_t(index)].Template.Get();
            if (!source) continue;
            engine::Node* copy = MakeCopy(*source);
            _pool.emplace_back(copy);
            copy->SetActive(false);
        }
    }
    ReleaseAllInstances();
}

engine::Node* ComponentPoolFactory::MakeCopy(const engine::Node& source) {
    engine::World& world = GetWorld();
    if (engine::Node* content = _content.Get()) return &world.Instantiate(source, content);
    // No content root: the copy sits at the top of the pool's own scene, its local transform kept.
    engine::Node& copy = world.Instantiate(source, &GetNode());
    copy.SetParent(nullptr, false);
    return &copy;
}

// Handles of destroyed objects are dropped only as they reach the front; those deeper in the queue
// wait their turn. A new copy passes through the empty queue, so both cases leave by the same pop.
engine::Node* ComponentPoolFactory::TakeFree(bool& made) {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    made = false;
    if (_pool.empty()) {
        const engine::Node* source = nullptr;
        if (!_isMultipleTemplate) {
            source = _template.Get();
        } else if (!_templates.empty()) {
            int pick = engine::Engine::Current()->GetRandom().Range(0, int(_templates.size()));
            source = _templates[std::size_t(pick)].Template.Get();
        }
        if (!source) return nullptr;
        _pool.emplace_back(MakeCopy(*source));
        made = true;
    }
    engine::Node* node = _pool.front().Get();
    _pool.pop_front();
    return node;
}

void ComponentPoolFactory::MakeLive(engine::Node& node, bool made, int siblingIndex) {
    engine::Node* storage = _poolStorage.Get();
    // A new copy is already in place, and without a separate storage root a parked object never
    // left its parent, so only reused objects coming from storage are moved.
    if (!made && storage && storage != _content.Get()) node.SetParent(_content.Get(), false);
    _instances.emplace_back(&node);
    if (!node.ActiveSelf()) node.SetActive(true);
    // Done after the move, because the index counts among the children of the final parent.
    if (node.SiblingIndex() != siblingIndex) node.SetSiblingIndex(siblingIndex);
}

// The caller must have taken the node off the live list already, or it would be both live and
// free.
void ComponentPoolFactory::Park(engine::Node& node) {
    node.SetActive(false);
    if (engine::Node* storage = _poolStorage.Get()) node.SetParent(storage, false);
    _pool.emplace_back(&node);
}

void ComponentPoolFactory::ReleaseNode(engine::Node& node) {
    auto it = std::find_if(_instances.begin(), _instances.end(), [&](auto& live) { return live.Get() == &node; });
    // A second release of the same object stops here, so it can't be queued twice.
    if (it == _instances.end()) return;
    _instances.erase(it);
    Park(node);
}

void ComponentPoolFactory::ReleaseAllInstances() {
    // The live list is emptied before any parking, so the loop walks a local copy that a call back
    // into the pool can't change.
    auto live = std::exchange(_instances, {});
    for (auto& handle : live)
        if (engine::Node* node = handle.Get()) Park(*node);
}

void ComponentPoolFactory::Dispose() {
    // Moves the live objects into the queue first, so the loop below destroys them too.
    ReleaseAllInstances();
    for (auto& handle : _pool)
        if (engine::Node* node = handle.Get()) node->Destroy();
    _pool.clear();
}

// Allows a refill without switching objects off and on. With A, B and C live and D free the queue
// becomes A, B, C, D; two calls to Get return A and B still active, and HideUnusedInstances then
// deactivates C and D.
void ComponentPoolFactory::PutInstancesToPool() {
    std::deque<engine::Weak<engine::Node>> queue;
    auto add = [&](const engine::Weak<engine::Node>& handle) {
        engine::Node* node = handle.Get();
        if (node && std::none_of(queue.begin(), queue.end(), [&](auto& q) { return q.Get() == node; }))
            queue.push_back(handle);
    };
    for (auto& handle : _instances) add(handle);
    for (auto& handle : _pool) add(handle);
    _instances.clear();
    _pool = std::move(queue);
}

void ComponentPoolFactory::HideUnusedInstances() {
    for (auto& handle : _pool)
        if (engine::Node* node = handle.Get()) node->SetActive(false);
}

int ComponentPoolFactory::CountInstances() const {
    // Counts only handles whose object still exists, as Get without an index uses this number as
    // the next sibling position.
    return int(std::count_if(_instances.begin(), _instances.end(), [](auto& h) { return bool(h); }));
}

int ComponentPoolFactory::FreeCount() const {
    return int(std::count_if(_pool.begin(), _pool.end(), [](auto& h) { return bool(h); }));
}

}  // namespace Game::Core
