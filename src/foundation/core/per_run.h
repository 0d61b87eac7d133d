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
    if (!engine) throw std::logic_error("no game is running");
    return engine->GetWorld().Shared<T>();
}

// Whether a game is running at all (static reads before start-up give none).
inline bool IsRunning() { return engine::Engine::Current() != nullptr; }

}  // namespace Game::Core
