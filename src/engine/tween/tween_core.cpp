/*
 * Runs a tween's clock: Advance adds up time, Goto turns the time after the delay into a loop and
 * a time inside it, and Seek applies that to the target. A false from Startup or Seek stops the
 * step at once. Callbacks may kill the tween, so `killed` is tested again after them.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_core.h"

namespace engine::detail {

double TweenCore::Total() const {
    if (!(duration > 0)) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(duration) * std::max(loops, 1);
}

int TweenCore::LoopOf(double u) const {
    if (!(duration > 0)) return 0;
    double k = std::floor(u / duration);
    // The very end belongs to the last loop: two loops of 1 second at u = 2 give 2, capped to 1.
    if (loops >= 0) k = std::min(k, double(std::max(loops, 1) - 1));
    return int(std::clamp(k, 0.0, 1e9));
}

double TweenCore::InnerTime(double u, int loop) const {
    double t = std::clamp(u - double(loop) * duration, 0.0, double(duration));
    // With a duration of 2, u = 2.5 is 0.5 into loop 1, which plays backwards, so the result is
    // 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = duration - t;
    return t;
}

bool TweenCore::Advance(double dt) {
    if (paused || killed) return true;
    _elapsed += dt;
    if (_elapsed < delay) return true;
    return Goto(_elapsed - delay);
}

bool TweenCore::Goto(double u) {
    if (killed) return true;
    if (!started) {
        // Set before any callback runs, so an onStart that calls Kill(true) does not start the
        // tween again.
        started = true;
        if (!Startup()) return false;
        if (onStart) onStart();
        if (killed) return true;
    }
    double total = Total();
    u = std::clamp(u, 0.0, total);
    if (StepsLoops()) {
        // Finish each loop passed on the way, so that every part and callback of it is seen.
        for (int k = LoopOf(std::max(_position, 0.0)), last = LoopOf(u); k < last; ++k) {
            bool backward = loopType == LoopType::Yoyo && k % 2 == 1;
            if (!Seek(backward ? 0 : duration)) return false;
            // Yoyo turns round where it stands; Restart has to put everything back first.
            if (loopType == LoopType::Restart && !Rewind()) return false;
            if (killed) return true;
        }
    }
    if (!Seek(InnerTime(u, LoopOf(u)))) return false;
    _position = u;
    if (killed) return true;
    if (onUpdate) onUpdate();
    if (killed) return true;
    if (u < total) {
        // Going back before the end lets onComplete run again.
        completed = false;
    } else if (!completed) {
        completed = true;
        if (onComplete) onComplete();
    }
    return true;
}

void TweenCore::RewindToStart() {
    if (!started) return;
    Rewind();
    _position = -1;
    completed = false;
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (!Alive()) {  // its target went: no callbacks
        MarkKilled();
        return;
    }
    // Endless loops have no end to jump to.
    if (complete && !completed && loops >= 0 && !Goto(Total())) {
        MarkKilled();
        return;
    }
    if (killed) return;  // a callback killed it already
    // Marked first, so a Kill from inside onKill returns at once.
    MarkKilled();
    if (onKill) onKill();
}

bool EasedCore::Seek(double inner) {
    // A duration of 0 counts as finished; dividing would give NaN, which Evaluate takes as the
    // start.
    float part = duration > 0 ? float(inner / duration) : 1.f;
    return Apply(Evaluate(ease, part, overshoot));
}

}  // namespace engine::detail
