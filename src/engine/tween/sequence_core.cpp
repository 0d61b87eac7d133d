/*
 * Lays tweens and callbacks out on one timeline and plays them by sending each part to its own
 * local time. Parts are kept sorted by start; while the sequence is being built they are placed,
 * shifted and spaced out, and once it has started such changes are refused with a warning. In
 * play, Goto calls Seek with the time inside the current loop, and Seek compares it with _previous
 * to find the direction and the parts passed.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

namespace engine::detail {

namespace {

// A point of the timeline that runs a function when playback passes it going forwards.
class CallbackCore final : public TweenCore {
public:
    // Stored as onComplete, so Goto's `completed` flag keeps it from running twice in one pass,
    // and RewindToStart arms it again.
    explicit CallbackCore(std::function<void()> callback) { onComplete = std::move(callback); }
    bool Alive() const override { return true; }
    bool Targets(const Object*) const override { return false; }

protected:
    bool Startup() override { return true; }
    bool Seek(double) override { return true; }
};

}  // namespace

// One part without its target makes the whole sequence count as gone; an empty sequence counts as
// alive.
bool SequenceCore::Alive() const {
    return std::all_of(_parts.begin(), _parts.end(), [](const Part& p) { return p.core->Alive(); });
}

bool SequenceCore::Targets(const Object* target) const {
    return std::any_of(_parts.begin(), _parts.end(), [&](const Part& p) { return p.core->Targets(target); });
}

bool SequenceCore::Accepting(const char* what) const {
    if (!started && !killed) return true;
    CurrentLog().Warning("a sequence that has started cannot take {}", what);
    return false;
}

void SequenceCore::Place(std::shared_ptr<TweenCore> core, float start) {
    // upper_bound puts a new part after those with the same start, so ties play in the order they
    // were added.
    auto at = std::upper_bound(_parts.begin(), _parts.end(), double(start),
                               [](double s, const Part& p) { return s < p.start; });
    _parts.insert(at, Part{std::move(core), start});
    _lastStart = start;
}

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& part, float start) {
    if (!Accepting("a tween")) return false;
    if (!part || part.get() == this || part->nested || part->started || part->killed) {
        CurrentLog().Warning("a tween that has started, ended or joined a sequence cannot join another");
        return false;
    }
    // Must come before the length is worked out below: Total is infinite for endless loops.
    if (part->loops < 0) {
        CurrentLog().Warning("a tween with endless loops plays once inside a sequence");
        part->loops = 1;
    }
    part->nested = true;
    Place(part, start);
    // A part at 2 with a delay of 0.5 and two loops of 1 second ends at 4.5. An inserted part may
    // end earlier than the timeline does, hence the max.
    duration = std::max(duration, float(start + part->delay + part->Total()));
    return true;
}

bool SequenceCore::AddCallback(std::function<void()> callback, float start) {
    if (!Accepting("a callback")) return false;
    auto core = std::make_shared<CallbackCore>(std::move(callback));
    core->nested = true;
    Place(std::move(core), start);
    duration = std::max(duration, start);
    return true;
}

void SequenceCore::Shift(float seconds) {
    if (!Accepting("an interval")) return;
    // Moving all parts by the same amount keeps them sorted.
    for (auto& p : _parts) p.start += seconds;
    duration += seconds;
    _lastStart += seconds;
}

void SequenceCore::Extend(float seconds) {
    if (!Accepting("an interval")) return;
    // The interval counts as the part added last: after 1 second of tween and an interval of 2,
    // Join places a tween at 1.
    _lastStart = duration;
    duration += seconds;
}

bool SequenceCore::Seek(double inner) {
    double span = duration;
    double t = inner;
    // The ease bends the clock of the whole timeline; the clamp keeps an overshooting curve inside
    // it.
    if (ease != Ease::Linear && span > 0)
        t = std::clamp(span * Evaluate(ease, float(inner / span), overshoot), 0.0, span);
    double from = _previous;
    // Forwards the parts play in timeline order, backwards in reverse, so the earliest part has the last word on
    // a value two parts share when going back.
    if (t >= from) {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            auto core = _parts[i].core;
            double start = _parts[i].start + core->delay;
            double end = start + core->Total();
            // Skips parts not reached yet and parts that ended before this step. A step beyond a
            // part's end still finishes it, because Goto clamps the time.
            if (t < start || from > end) continue;
            if (!core->Goto(t - start)) return false;
            if (killed) return true;
        }
    } else {
        for (std::size_t i = _parts.size(); i-- > 0;) {
            auto core = _parts[i].core;
            double start = _parts[i].start + core->delay;
            double end = start + core->Total();
            // A part whose start is passed is rewound, not just sent to 0: with a Total of 0, Goto
            // would never clear `completed` and a callback could not run again.
            if (from < start || t >= end) continue;
            if (t < start)
                core->RewindToStart();
            else if (!core->Goto(t - start))
                return false;
            if (killed) return true;
        }
    }
    _previous = t;
    return true;
}

void SequenceCore::MarkKilled() {
    killed = true;
    for (auto& p : _parts) p.core->MarkKilled();
}

bool SequenceCore::Rewind() {
    for (std::size_t i = _parts.size(); i-- > 0;) _parts[i].core->RewindToStart();
    // -1 lies before the whole timeline, so the next Seek runs forwards.
    _previous = -1;
    return true;
}

}  // namespace engine::detail
