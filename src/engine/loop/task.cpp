/*
 * Turns each co_await into a Wait record that the scheduler can check from the frame loop. An
 * awaitable's await_suspend fills the record and hands it to BeginWait, which stores it in the
 * promise and marks the routine suspended. The outcome lives in a RoutineState shared by the
 * promise, its Task handles and awaiting routines, so it can still be read once the coroutine
 * frame is gone.
 */
#include "engine/loop/task.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/loop/routines.h"

namespace engine {

using detail::Outcome;
using detail::Wait;
using detail::WaitKind;

// ---- the handle

bool Task::IsDone() const { return !_state || _state->outcome != Outcome::Running; }

bool Task::Completed() const { return _state && _state->outcome == Outcome::Completed; }

void Task::Stop() {
    if (!_state || !_state->handle) return;
    auto handle = _state->handle;
    auto& promise = handle.promise();
    if (handle.done()) return;  // ended already; the scheduler clears it
    if (!promise.IsSuspended()) {
        promise.Doom();  // it is running: it goes when it next stops
        return;
    }
    promise.Scheduler().Kill(handle, Outcome::Cancelled);
}

Task::Awaiter Task::operator co_await() const { return Awaiter(_state); }

// A cancelled or failed routine is not ready either: suspending lets await_suspend end the
// awaiting routine, where going on would run the code after the wait.
bool Task::Awaiter::await_ready() const noexcept { return !_state || _state->outcome == Outcome::Completed; }

void Task::Awaiter::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    auto& promise = handle.promise();
    if (_state->outcome != Outcome::Running) {  // it ended without finishing: so does the awaiting routine
        promise.BeginWait({});
        promise.Doom();
        return;
    }
    Wait wait;
    wait.kind = WaitKind::Routine;
    // Holds the state, not the frame, so the outcome stays readable even if the caller dropped its
    // Task.
    wait.child = _state;
    promise.BeginWait(std::move(wait));
    _state->waiters.push_back(handle);
}

// ---- the promise

Task::promise_type::promise_type()
    : _routines(&Routines::Current()), _state(std::make_shared<detail::RoutineState>()) {}

Task::promise_type::~promise_type() {
    // Tasks may outlive the frame; the empty handle makes a later Stop return before touching it.
    if (_state) _state->handle = {};
}

Task Task::promise_type::get_return_object() {
    auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
    _state->handle = handle;
    // The first step runs right after this, as initial_suspend never suspends, so the state and
    // scheduler must know the handle by now.
    _routines->Adopt(handle);
    return Task(_state);
}

void Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
    // Staying suspended at the end keeps the frame allocated, so done() may still be asked until
    // the scheduler destroys it.
    handle.promise()._suspended = true;
}

void Task::promise_type::return_void() { _state->outcome = Outcome::Completed; }

void Task::promise_type::unhandled_exception() {
    _state->outcome = Outcome::Failed;
    try {
        // Rethrown only to recover its type for the log; both handlers keep it from leaving the
        // routine.
        throw;
    } catch (const std::exception& e) {
        CurrentLog().Error("exception in a routine: {}", e.what());
    } catch (...) {
        CurrentLog().Error("unknown exception in a routine");
    }
}

void Task::promise_type::BeginWait(Wait wait) {
    _wait = std::move(wait);
    _suspended = true;
}

bool Task::promise_type::OwnerAlive(std::shared_ptr<const void>& pin) const {
    // The flag tells a routine without an owner from one whose owner died, since an empty weak_ptr
    // also reads as expired.
    if (_hasLife && _life.expired()) return false;
    if (_hasShared) {
        pin = _shared.lock();
        if (!pin) return false;
    }
    return true;
}

void Task::promise_type::WarnUnsharedOwner() const {
    CurrentLog().Warning("a routine's owner is not held by a shared_ptr: the routine ends at its first wait");
}

// ---- the waits

void Delay::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    auto& promise = handle.promise();
    Wait wait;
    wait.kind = _mode == TimeMode::Scaled ? WaitKind::Scaled : WaitKind::Unscaled;
    // With the clock at 12.0 and a delay of 0.5, due is 12.5.
    wait.due = promise.Scheduler().Now(_mode) + _seconds;
    wait.stamp = promise.Scheduler().Frame();
    wait.cancel = std::move(_cancel);
    promise.BeginWait(std::move(wait));
}

bool WaitUntil::await_ready() const {
    if (_cancel.IsCancelled()) return false;  // suspend, so that the scheduler ends it
    return !_predicate || _predicate();
}

void WaitUntil::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    auto& promise = handle.promise();
    Wait wait;
    wait.kind = WaitKind::Until;
    wait.stamp = promise.Scheduler().Frame();
    wait.until = std::move(_predicate);
    wait.cancel = std::move(_cancel);
    promise.BeginWait(std::move(wait));
}

void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    auto& promise = handle.promise();
    Wait wait;
    wait.kind = WaitKind::NextFrame;
    wait.stamp = promise.Scheduler().Frame();
    wait.cancel = std::move(_cancel);
    promise.BeginWait(std::move(wait));
}

void EndOfFrame::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    auto& promise = handle.promise();
    Wait wait;
    wait.kind = WaitKind::EndOfFrame;
    // Counts passes because a wait begun before the pass and one begun during it share a frame
    // number.
    wait.stamp = promise.Scheduler().EndOfFramePasses();
    wait.cancel = std::move(_cancel);
    promise.BeginWait(std::move(wait));
}

}  // namespace engine
