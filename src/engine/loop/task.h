// Routines: coroutines that wait across frames.
//
//   Task CashierState::ScanProducts(CancelToken cancel) {
//       while (true) {
//           co_await Delay(kReachTime, cancel);
//           if (!Scan()) co_return;
//       }
//   }
//
// A routine starts at once and runs to its first wait; from then on the Routines system of the running engine
// (engine/loop/routines.h) owns it and resumes it from the frame loop. Dropping the Task leaves it running.
//
// Owner: when the first parameter of the coroutine (the object, for a member function) is an engine Object or
// derives from std::enable_shared_from_this, the routine is resumed only while that object lives; a shared-owned
// object is also kept alive (locked) for each step the routine runs, never between steps. A routine whose owner
// is gone is destroyed without being resumed: its locals' destructors must not reach the owner.
//
// Ending: a routine ends when its body returns; when a wait's token is cancelled (quietly: the code after the wait
// never runs); when it is stopped; when its owner goes; or when it throws (logged through the engine log; that
// routine only). A routine awaiting another resumes only if that one ran to its end, and ends quietly otherwise.
//
// g++ 12: never put a by-value capturing lambda or a non-trivial aggregate temporary inside a co_await
// expression (name the predicate first), never put co_await in an if, while or switch condition, and write
// routines as member functions taking arguments by value, never as capturing lambdas.
#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/loop/cancel.h"

namespace engine {

class Routines;

// The clock a delay follows: scaled game time (stands still at time scale 0) or unscaled frame time.
enum class TimeMode { Scaled, Unscaled };

namespace detail {
struct RoutineState;

enum class WaitKind : std::uint8_t { None, Scaled, Unscaled, Until, NextFrame, EndOfFrame, Routine };

// What a suspended routine waits for.
struct Wait {
    WaitKind kind = WaitKind::None;
    double due = 0;          // seconds on the chosen clock
    std::int64_t stamp = 0;  // frame (or end-of-frame pass) in which the wait began
    std::function<bool()> until;
    CancelToken cancel;
    std::shared_ptr<RoutineState> child;
};
}  // namespace detail

// A handle to a routine; none when default-made. Copies refer to the same routine.
class Task {
public:
    class promise_type;
    class Awaiter;

    Task() = default;

    // True once the routine has ended in any way (and for none).
    bool IsDone() const;
    // True when it ran to the end of its body.
    bool Completed() const;
    // Ends the routine quietly, as a cancellation does: at once when it is waiting; from inside its own body, at
    // its next wait (the rest of that step still runs).
    void Stop();

    Awaiter operator co_await() const;

private:
    explicit Task(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

class Task::promise_type {
public:
    promise_type();
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&...) : promise_type() {
        BindOwner(self);
    }
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type();

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();

    // ---- for the scheduler and the waits
    // Starts a wait; the routine is suspended from here until the scheduler resumes or ends it.
    void BeginWait(detail::Wait wait);
    // Asks for the routine to end at the next safe point (it is running, so it cannot go now).
    void Doom() { _doomed = true; }
    // True, with `pin` holding a shared owner, when the owner (if any) still lives.
    bool OwnerAlive(std::shared_ptr<const void>& pin) const;
    Routines& Scheduler() const { return *_routines; }
    // False while the body runs (a Stop then waits for the body's next stop).
    bool IsSuspended() const { return _suspended; }

private:
    friend class Routines;
    template <class Self>
    void BindOwner(Self& self) {
        using T = std::remove_cvref_t<Self>;
        if constexpr (std::is_base_of_v<Object, T>) {
            _life = static_cast<const Object&>(self).LifeToken();
            _hasLife = true;
        }
        if constexpr (requires(T & t) { t.weak_from_this(); }) {
            _shared = self.weak_from_this();
            _hasShared = true;
            if (_shared.expired()) WarnUnsharedOwner();
        }
    }
    void WarnUnsharedOwner() const;

    Routines* _routines;
    std::shared_ptr<detail::RoutineState> _state;
    std::weak_ptr<const void> _life;    // an engine Object owner
    std::weak_ptr<const void> _shared;  // a shared-owned owner, locked while the routine runs a step
    bool _hasLife = false;
    bool _hasShared = false;
    bool _suspended = false;
    bool _doomed = false;
    std::size_t _slot = 0;  // where the scheduler keeps it
    detail::Wait _wait;
};

class Task::Awaiter {
public:
    explicit Awaiter(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<detail::RoutineState> _state;
};

// Waits a span of time: at least until the next frame, then until the chosen clock has moved on by `seconds`.
class Delay {
public:
    Delay(double seconds, CancelToken cancel = {}, TimeMode mode = TimeMode::Scaled)
        : _seconds(seconds), _cancel(std::move(cancel)), _mode(mode) {}
    Delay(double seconds, TimeMode mode) : Delay(seconds, CancelToken(), mode) {}
    template <class Rep, class Period>
    Delay(std::chrono::duration<Rep, Period> span, CancelToken cancel = {}, TimeMode mode = TimeMode::Scaled)
        : Delay(std::chrono::duration<double>(span).count(), std::move(cancel), mode) {}
    template <class Rep, class Period>
    Delay(std::chrono::duration<Rep, Period> span, TimeMode mode)
        : Delay(std::chrono::duration<double>(span).count(), CancelToken(), mode) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}

private:
    double _seconds;
    CancelToken _cancel;
    TimeMode _mode;
};

// Goes on at once when the predicate already holds; otherwise checks it once a frame, in the routine pass of
// later frames. A throwing predicate ends the routine (logged). The predicate runs while the owner is pinned.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate, CancelToken cancel = {})
        : _predicate(std::move(predicate)), _cancel(std::move(cancel)) {}
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}

private:
    std::function<bool()> _predicate;
    CancelToken _cancel;
};

// Resumes in the routine pass of the next frame.
class NextFrame {
public:
    explicit NextFrame(CancelToken cancel = {}) : _cancel(std::move(cancel)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}

private:
    CancelToken _cancel;
};

// Resumes at the end of this frame, after drawing (or of the next one, when awaited at the end of a frame).
class EndOfFrame {
public:
    explicit EndOfFrame(CancelToken cancel = {}) : _cancel(std::move(cancel)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}

private:
    CancelToken _cancel;
};

}  // namespace engine
