// Engine-private: the timing shared by tweens and sequences. A core is owned by the Tweens system while it runs
// on its own, or by the sequence that holds it; handles only watch it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // ---- settings
    float duration = 0;  // one loop, seconds
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false;
    bool relative = false;
    bool from = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // ---- state
    bool nested = false;  // a part of a sequence
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool completed = false;

    // All loops, after the delay; infinite for endless loops.
    double Total() const;
    // False while a target is gone.
    virtual bool Alive() const = 0;
    virtual bool Targets(const Object* target) const = 0;

    // Runs `dt` seconds on (a tween on its own). False when a target went: the tween dies silently.
    bool Advance(double dt);
    // Plays to `u` seconds after the delay, from wherever it was. False when a target went.
    bool Goto(double u);
    // Back to the start values, as before it started; no callbacks.
    void RewindToStart();
    // Kills it, jumping to the end first when asked.
    void Kill(bool complete);
    // Ends it (and a sequence's parts) without a callback.
    virtual void MarkKilled() { killed = true; }

protected:
    // Reads start values; false when the target is gone.
    virtual bool Startup() = 0;
    // Shows the tween at `inner` seconds into a loop (already reversed for a backward loop).
    virtual bool Seek(double inner) = 0;
    // Shows the start of the first loop.
    virtual bool Rewind() { return Seek(0); }
    // Whether loop boundaries must be played one by one (sequences: their parts and callbacks must see them).
    virtual bool StepsLoops() const { return false; }

private:
    int LoopOf(double u) const;
    double InnerTime(double u, int loop) const;
    bool Fire(const std::function<void()>& callback);

    double _elapsed = 0;    // seconds since it was made, delay included
    double _position = -1;  // last position after the delay; -1 before the start
};

// A tween of one value through an ease: the subclasses say what the eased fraction (0..1, beyond for Back) does.
class EasedCore : public TweenCore {
protected:
    bool Seek(double inner) override;
    virtual bool Apply(float eased) = 0;
};

// Turns cores into handles and back.
struct TweenAccess {
    static std::shared_ptr<TweenCore> Core(const Tween& tween) { return tween._core.lock(); }
    static Tween MakeTween(const std::shared_ptr<TweenCore>& core) { return Tween(core); }
    static Sequence MakeSequence(const std::shared_ptr<TweenCore>& core) { return Sequence(core); }
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    bool Alive() const override;
    bool Targets(const Object* target) const override;
    // False (with a warning) when the part cannot join: it started, or belongs to a sequence already.
    bool Add(const std::shared_ptr<TweenCore>& part, float start);
    bool AddCallback(std::function<void()> callback, float start);
    void Shift(float seconds);
    float Span() const { return float(duration); }
    float LastStart() const { return _lastStart; }
    void Extend(float seconds);

protected:
    bool Startup() override { return true; }
    bool Seek(double inner) override;
    bool Rewind() override;
    bool StepsLoops() const override { return true; }
    void MarkKilled() override;

private:
    struct Part {
        std::shared_ptr<TweenCore> core;
        double start;  // where its delay begins
    };
    bool Accepting(const char* what) const;
    void Place(std::shared_ptr<TweenCore> core, float start);
    std::vector<Part> _parts;  // by start; equal starts in the order added
    float _lastStart = 0;
    double _previous = -1;  // timeline position shown last; -1 before the start
};

}  // namespace engine::detail
