/*
 * Keeps the list of components that want ticking and shrinks it during each Animate. The _awake
 * flag mirrors membership, so repeated Wake calls add a component once.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

void Animated::OnEnable() {
    _system = GetWorld().GetSystem<AnimationSystem>();
    Wake();
}

void Animated::OnDisable() {
    if (_system) _system->Remove(*this);
    _system = nullptr;
}

void Animated::Wake() {
    if (_system && !_awake) _system->Add(*this);
}

void AnimationSystem::Add(Animated& animated) {
    animated._awake = true;
    _awake.push_back(&animated);
}

void AnimationSystem::Remove(Animated& animated) {
    if (!animated._awake) return;
    animated._awake = false;
    std::erase(_awake, &animated);
}

void AnimationSystem::Animate(float dt) {
    // Ticks write transforms only, so the list does not change under the loop.
    std::size_t kept = 0;
    // Survivors are packed to the front: if B of A, B, C stops, C moves to slot 1 and the list
    // shrinks to 2. The write index never passes the read position.
    for (Animated* animated : _awake) {
        if (animated->Tick(dt))
            _awake[kept++] = animated;
        else
            animated->_awake = false;
    }
    _awake.resize(kept);
}

}  // namespace engine
