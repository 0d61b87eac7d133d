// Tweens: values moved over time toward a goal, run by the Tweens system of the running engine
// (engine/tween/tweens.h) once a frame, after the routines.
//
//   Tween bob = LocalMove(arrow, {0, 0.45f, 0}, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//   ...
//   bob.Kill();
//
// A Tween is a handle: copies refer to the same tween, and a handle to a tween that has ended reads as inactive
// and ignores every call. A tween ends when it completes (after its loops), when it is killed, or when its target
// goes: then it dies at once, without touching the target and without running any of its callbacks.
// Start values are read when the tween starts (after its delay). Durations and delays are seconds of scaled game
// time unless SetUnscaled. Set a tween up before adding it to a sequence; a sequence runs its parts itself.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;

namespace detail {
class TweenCore;
struct TweenAccess;
}  // namespace detail

// Restart: each loop plays from the start again; Yoyo: every second loop plays backwards.
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // ---- set-up (each returns the handle, for chaining)
    // Ease of the whole tween; the default is OutQuad (Linear for sequences). `overshoot` shapes Back curves.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Seconds to wait before starting.
    Tween& SetDelay(float seconds);
    // `count` plays in all, or -1 for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Follows unscaled time (goes on at time scale 0).
    Tween& SetUnscaled(bool unscaled = true);
    // The goal is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the goal back to the value found at the start.
    Tween& From();
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Runs when the tween is killed or completes, never when its target went first.
    Tween& OnKill(std::function<void()> callback);

    // ---- control
    // Ends the tween; with `complete`, first jumps to its end (running OnComplete). Ignored for a part of a sequence.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one loop (for a sequence, of all its parts).
    float Duration() const;

protected:
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : _core(core) {}

private:
    friend struct detail::TweenAccess;

    std::weak_ptr<detail::TweenCore> _core;
};

// Tweens, intervals and callbacks laid out on one timeline. A tween added here leaves the system's own list;
// its delay counts as part of its place. Build a sequence in the frame it is made, before it starts.
class Sequence : public Tween {
public:
    Sequence() = default;
    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the part added last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Runs when playback passes this point going forwards.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend struct detail::TweenAccess;
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}
};

// ---- factories: each starts a tween on the running engine's Tweens system (throws std::logic_error with none)

Sequence MakeSequence();
Tween Move(Node& node, Vec3 position, float seconds);
Tween LocalMove(Node& node, Vec3 localPosition, float seconds);
// Moves to `position` in `jumps` hops rising `power` metres above the straight path.
Tween Jump(Node& node, Vec3 position, float power, int jumps, float seconds);
Tween Scale(Node& node, Vec3 localScale, float seconds);
Tween Scale(Node& node, float localScale, float seconds);
// Rotations take the shortest way to the goal.
Tween Rotate(Node& node, Vec3 eulerDegrees, float seconds);
Tween Rotate(Node& node, Quat rotation, float seconds);
Tween LocalRotate(Node& node, Vec3 eulerDegrees, float seconds);
Tween LocalRotate(Node& node, Quat rotation, float seconds);

// Any value of `target` through a getter and a setter (float, Vec2, Vec3, Color), called only while the target
// lives. The getter reads the start value when the tween starts.
template <class T>
Tween To(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T goal, float seconds);
// The same from a given start value, with no getter.
template <class T>
Tween Value(const Object& target, T from, T to, float seconds, std::function<void(T)> setter);

// Kills every tween of `target` (and every sequence holding one); returns how many. Harmless during shutdown.
int KillTweensOf(const Object& target, bool complete = false);

}  // namespace engine
