// How the game's service layers reach the outside services: each is a system of the running world (none when
// no game runs or none was installed), and every answer is brought back to the frame loop.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/loop/engine.h"
#include "engine/online/main_thread.h"

namespace engine {
class Settings;
}

namespace Game::Services {

template <class T>
T* FindService() {
    engine::Engine* engine = engine::Engine::Current();
    engine::World* world = engine ? engine->FindWorld() : nullptr;
    return world ? world->GetSystem<T>() : nullptr;
}

engine::Settings* StoredSettings();

// `callback` made safe to hand to a provider: called from any thread, it runs on the frame loop, never inside
// the call that handed it out. Without the main-thread queue (a bare test world) it runs where it is called.
template <class... A>
std::function<void(A...)> OnMainThread(std::type_identity_t<std::function<void(A...)>> callback) {
    if (auto* main = FindService<engine::online::MainThread>()) return main->template Bind<A...>(std::move(callback));
    return callback;
}

}  // namespace Game::Services
