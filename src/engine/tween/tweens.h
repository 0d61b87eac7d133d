// The tween runner: advances every tween that runs on its own (sequences run their parts) once a frame, in the
// Routines hook. Add it after the Routines system so that tweens follow the routines of the same frame.
// A tween made during a frame first moves in that frame's pass when made before it, in the next one otherwise.
// One per engine; the factories of engine/tween/tween.h find it through Engine::Current().
#pragma once

#include <memory>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/tween/tween.h"

namespace engine {

class Tweens final : public System {
public:
    explicit Tweens(Engine& engine) : _engine(engine) {}
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The running engine's tween runner; throws std::logic_error when there is none.
    static Tweens& Current();
    // The same, or none (no engine, or one shutting down).
    static Tweens* Find();

    void Routines() override;

    // Starts running a new tween on its own.
    void Adopt(std::shared_ptr<detail::TweenCore> core);
    // Tweens running on their own (a sequence counts once).
    std::size_t Count() const;
    // Of those, the ones that end by themselves (not looping for ever): what a stuck animation would leave behind.
    std::size_t CountEnding() const;
    int KillAllOf(const Object& target, bool complete);

private:
    void Drop();

    Engine& _engine;
    std::vector<std::shared_ptr<detail::TweenCore>> _running;
    bool _passing = false;
};

}  // namespace engine
