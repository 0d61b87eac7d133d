// The running game's instance of a component that the start-up scene holds one of: the first to wake is it until
// it is destroyed, and asked for before any has woken, the running world is searched (inactive objects too).
#pragma once

#include "engine/loop/engine.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"

namespace Game::Services {

template <class T>
class FirstInstance {
public:
    // None before a game runs and once it is taken down.
    static T* Get() {
        if (!Core::IsRunning()) return nullptr;
        engine::Weak<T>& slot = Core::PerRun<Registered>();
        if (!slot) slot = engine::Engine::Current()->GetWorld().template FindObjectOfType<T>(true);
        return slot.Get();
    }
    // From Awake and OnDestroy. Its own world's slot: while the engine takes the world down, no game counts as
    // running.
    static void Register(T& self) {
        engine::Weak<T>& slot = self.GetWorld().template Shared<Registered>();
        if (!slot) slot = &self;
    }
    static void Unregister(T& self) {
        engine::Weak<T>& slot = self.GetWorld().template Shared<Registered>();
        if (slot.Get() == &self) slot.Reset();
    }

private:
    struct Registered : engine::Weak<T> {};
};

}  // namespace Game::Services
