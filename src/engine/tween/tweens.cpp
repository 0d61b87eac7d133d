/*
 * Steps a shared list of tween cores once per frame and erases the finished ones afterwards. Cores
 * enter through Adopt; ending one only flags it as killed, and Drop later removes flagged cores
 * together with those that have since joined a sequence. Callbacks run in the middle of the pass
 * and may call back in here, so while _passing is set the list can grow but never shrinks.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/tween/tween_core.h"

namespace engine {

Tweens::~Tweens() {
    // Silent: at shutdown no callback runs.
    for (auto& core : _running) core->MarkKilled();
}

Tweens* Tweens::Find() {
    Engine* engine = Engine::Current();
    World* world = engine ? engine->FindWorld() : nullptr;
    return world ? world->GetSystem<Tweens>() : nullptr;
}

Tweens& Tweens::Current() {
    Tweens* tweens = Find();
    if (!tweens) throw std::logic_error("a tween started with no Tweens system running");
    return *tweens;
}

void Tweens::Adopt(std::shared_ptr<detail::TweenCore> core) { _running.push_back(std::move(core)); }

std::size_t Tweens::Count() const {
    return std::size_t(
        std::count_if(_running.begin(), _running.end(), [](const auto& c) { return !c->killed && !c->nested; }));
}

std::size_t Tweens::CountEnding() const {
    return std::size_t(std::count_if(_running.begin(), _running.end(),
                                     [](const auto& c) { return !c->killed && !c->nested && c->loops >= 0; }));
}

void Tweens::Routines() {
    const Time& time = _engine.GetTime();
    _passing = true;
    std::size_t n = _running.size();  // tweens made during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> core = _running[i];  // a copy: callbacks may add tweens
        if (core->killed || core->nested) continue;
        if (!core->Alive()) {  // its target went: die without a word
            core->MarkKilled();
            continue;
        }
        // A throwing callback ends only its own tween: the loop goes on to the next core and still
        // reaches the line that clears _passing.
        try {
            if (!core->Advance(core->unscaled ? time.unscaledDeltaTime : time.deltaTime))
                core->MarkKilled();
            else if (core->completed)
                core->Kill(false);
        } catch (const std::exception& e) {
            _engine.GetLog().Error("exception in a tween callback: {}", e.what());
            core->MarkKilled();
        } catch (...) {
            _engine.GetLog().Error("unknown exception in a tween callback");
            core->MarkKilled();
        }
    }
    _passing = false;
    Drop();
}

void Tweens::Drop() {
    // Erasing a nested core lets go of this list's reference only; the sequence holds its own
    // shared pointer to the part.
    std::erase_if(_running, [](const auto& c) { return c->killed || c->nested; });
}

int Tweens::KillAllOf(const Object& target, bool complete) {
    int killed = 0;
    std::size_t n = _running.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> core = _running[i];
        if (core->killed || core->nested || !core->Targets(&target)) continue;
        core->Kill(complete);
        ++killed;
    }
    // Erasing during the pass would shift the cores under the index in Routines, which counts up
    // to a size taken beforehand. The Drop at the end of the pass clears them instead.
    if (!_passing) Drop();
    return killed;
}

}  // namespace engine
