/*
 * Runs delayed actions against the running game's clock, which is read once per tick; without a
 * running game the read throws std::logic_error.
 */
#include "foundation/core/routine/timer_delayer.h"

#include <stdexcept>

#include "engine/loop/engine.h"

namespace Game::Core {

double TimerDelayer::Now() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::logic_error("no game is running");
    return engine->GetTime().time;
}

bool TimerDelayer::Tick() {
    double now = Now();
    for (std::size_t i = 0; i < _items.size();) {
        if (_items[i]->ActionTime() < now) {
            // Out of the list before it runs, because the action may add items and reallocate the
            // vector; i stays, since the next item has moved into its place.
            auto item = std::move(_items[i]);
            _items.erase(_items.begin() + std::ptrdiff_t(i));
            item->Invoke();
        } else {
            ++i;
        }
    }
    return !_items.empty();
}

}  // namespace Game::Core
