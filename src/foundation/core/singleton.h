// A scene component reachable through a static Instance, per running game. A persistent one keeps the first
// instance across scene loads and destroys the scene object of any later duplicate; a plain one registers the
// last created. A destroyed instance clears Instance only when it is the registered one.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"

namespace Game::Core {

template <class T>
class Singleton : public engine::Component {
public:
    // The registered instance, or none (also before any game runs).
    static T* Instance() { return IsRunning() ? Slot().Get() : nullptr; }

    // Set on the scene object before it wakes.
    bool IsPersistence = false;

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        engine::Weak<T>& slot = GetWorld().template Shared<Registered>();
        if (!IsPersistence) {
            slot = self;
            return;
        }
        if (!slot) {
            slot = self;
            GetWorld().DontDestroyOnLoad(GetNode());
        } else if (slot.Get() != self) {
            GetNode().Destroy();
        }
    }
    void OnDestroy() override {
        // Its own world: while the engine takes the world down, no game counts as running.
        engine::Weak<T>& slot = GetWorld().template Shared<Registered>();
        if (slot.Get() == static_cast<T*>(this)) slot.Reset();
    }

private:
    struct Registered : engine::Weak<T> {};
    static engine::Weak<T>& Slot() { return PerRun<Registered>(); }
};

}  // namespace Game::Core
