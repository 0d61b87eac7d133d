// State that a static would hold (a class's single Instance and the like), kept per running game so that two
// games one after the other in one process share nothing. Lives as long as the engine's world.
#pragma once

#include <stdexcept>

#include "engine/loop/engine.h"

namespace Game::Core {

// The one T of the running game, made on first use.
template <class T>
T& PerRun() {
    engine::Engine* engine = engine::Engine::Current();
    engine::World* world = engine ? engine->WorldOrNone() : nullptr;
    if (!world) throw std::logic_error("no game is running");
    return world->Shared<T>();
}

// The running game's T when one was made; none otherwise, and when no game runs. Never makes one and never throws:
// for destructors that clear what their object registered.
template <class T>
T* FindPerRun() {
    engine::Engine* engine = engine::Engine::Current();
    engine::World* world = engine ? engine->WorldOrNone() : nullptr;
    return world ? world->FindShared<T>() : nullptr;
}

// Whether a game is running at all (static reads before start-up or during teardown give none).
inline bool IsRunning() {
    engine::Engine* engine = engine::Engine::Current();
    return engine && engine->WorldOrNone();
}

}  // namespace Game::Core
