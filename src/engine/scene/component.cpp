/*
 * Passes a component's enabling, destruction and callback wishes on to its world, which keeps the
 * update lists and runs the callbacks.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

World& Component::GetWorld() const { return _node->GetWorld(); }

void Component::SetNode(Node* node) {
    _node = node;
    _typeHash = typeid(*this).hash_code();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive node only the flag changes; the node reads it when it becomes active.
    if (!_node || _destroying || !_node->ActiveInHierarchy()) return;
    World& world = GetWorld();
    if (enabled && !_live)
        world.ComponentBecameLive(*this);
    else if (!enabled && _live)
        world.ComponentStoppedLive(*this);
}

void Component::Destroy() {
    if (_destroying || !_node) return;
    GetWorld().QueueDestroy(*this);
}

void Component::WantCallbacks(unsigned mask) {
    _callbacks = mask;
    if (_live && _node) GetWorld().Register(*this, mask);
}

}  // namespace engine
