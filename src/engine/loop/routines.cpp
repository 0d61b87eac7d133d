/*
 * Resumes suspended coroutines when their waits fall due, and destroys them when they finish, are
 * stopped or lose their owner. RunDue and RunEndOfFrame both go through Pass, which asks IsDue and
 * hands a ready routine to Step; Reap and Kill free a routine's frame and then wake or cancel the
 * routines awaiting it. Slots in _live are emptied rather than erased during a pass, so indices
 * stay valid until Compact closes the gaps after the outermost pass.
 */
#include "engine/loop/routines.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace engine {

using detail::Outcome;
using detail::WaitKind;

Routines::Routines(Engine& engine) : _engine(engine) {}

Routines::~Routines() {
    // Destructors of locals may stop other routines; nothing new can start (Current refuses).
    _closing = true;
    ++_passDepth;
    for (std::size_t i = 0; i < _live.size(); ++i)
        if (Handle h = _live[i]) Kill(h, Outcome::Cancelled);
}

Routines& Routines::Current() {
    Engine* engine = Engine::Current();
    World* world = engine ? engine->FindWorld() : nullptr;
    Routines* routines = world ? world->GetSystem<Routines>() : nullptr;
    if (!routines || routines->_closing) throw std::logic_error("a routine started with no Routines system running");
    return *routines;
}

std::size_t Routines::Count() const {
    return std::size_t(std::count_if(_live.begin(), _live.end(), [](Handle h) { return bool(h); }));
}

double Routines::Now(TimeMode mode) const {
    const Time& time = _engine.GetTime();
    return mode == TimeMode::Scaled ? time.time : time.unscaledTime;
}

void Routines::RunDue() { Pass(false); }

void Routines::RunEndOfFrame() {
    ++_endOfFramePasses;
    Pass(true);
}

void Routines::Pass(bool endOfFrame) {
    ++_passDepth;
    std::size_t n = _live.size();  // routines started during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        Handle h = _live[i];
        if (!h) continue;
        auto& p = h.promise();
        if (h.done()) {
            Reap(h);
            continue;
        }
        if (p._doomed) {
            Kill(h, Outcome::Cancelled);
            continue;
        }
        if (!p._suspended) continue;
        if (endOfFrame && p._wait.kind != WaitKind::EndOfFrame) continue;
        std::shared_ptr<const void> pin;  // holds a shared owner through the check and the step
        if (!p.OwnerAlive(pin) || p._wait.cancel.IsCancelled()) {
            Kill(h, Outcome::Cancelled);
            continue;
        }
        if (IsDue(p, endOfFrame)) Step(h);
    }
    if (--_passDepth == 0) Compact();
}

bool Routines::IsDue(Task::promise_type& p, bool endOfFrame) {
    const Time& time = _engine.GetTime();
    const auto& wait = p._wait;
    switch (wait.kind) {
        case WaitKind::Scaled:
            // The stamp check holds a wait stamped with frame 10 until frame 11, even when its due
            // time has already passed.
            return time.frameCount > wait.stamp && time.time >= wait.due;
        case WaitKind::Unscaled:
            return time.frameCount > wait.stamp && time.unscaledTime >= wait.due;
        case WaitKind::NextFrame:
            return time.frameCount > wait.stamp;
        case WaitKind::EndOfFrame:
            // RunEndOfFrame raises the count before its pass, so a wait stamped 5 during pass 5 is
            // held until pass 6, even if its slot is visited later in pass 5.
            return endOfFrame && wait.stamp < _endOfFramePasses;
        case WaitKind::Until:
            break;
        // A wait on another routine lands here: Reap resumes it when the awaited one completes.
        default:
            return false;
    }
    if (time.frameCount <= wait.stamp) return false;
    // While the predicate runs the routine counts as running, so that a Stop from inside it is deferred.
    Handle h = Handle::from_promise(p);
    p._suspended = false;
    bool due = false;
    bool failed = false;
    // An exception escaping from here would leave _suspended false and skip the decrement of
    // _passDepth in Pass, after which no pass would compact the list.
    try {
        due = !wait.until || wait.until();
    } catch (const std::exception& e) {
        _engine.GetLog().Error("exception in a routine's wait condition: {}", e.what());
        failed = true;
    } catch (...) {
        _engine.GetLog().Error("unknown exception in a routine's wait condition");
        failed = true;
    }
    p._suspended = true;
    if (failed || p._doomed) {
        Kill(h, failed ? Outcome::Failed : Outcome::Cancelled);
        return false;
    }
    return due;
}

void Routines::Adopt(Handle handle) {
    handle.promise()._slot = _live.size();
    _live.push_back(handle);
}

void Routines::Step(Handle h) {
    auto& p = h.promise();
    std::shared_ptr<const void> pin;
    // Checked here too because Reap steps a waiter directly, without going through the checks in
    // Pass.
    if (!p.OwnerAlive(pin)) {
        Kill(h, Outcome::Cancelled);
        return;
    }
    // Cleared before resuming, because the routine may set its next wait while it runs.
    p._wait = {};
    p._suspended = false;
    h.resume();
    if (h.done())
        Reap(h);
    else if (p._doomed)
        Kill(h, Outcome::Cancelled);
}

void Routines::Reap(Handle h) {
    auto& p = h.promise();
    // Taken out of the promise first: destroying the frame destroys the promise, and the waiters
    // are still needed afterwards.
    auto state = p._state;
    if (_live[p._slot] == h) _live[p._slot] = {};
    state->handle = {};
    {
        std::shared_ptr<const void> pin = p._hasShared ? p._shared.lock() : nullptr;
        h.destroy();
    }
    // Wake the routines awaiting this one; a waker may end a later waiter, which then leaves the list itself.
    while (!state->waiters.empty()) {
        Handle waiter = state->waiters.front();
        state->waiters.erase(state->waiters.begin());
        // When the awaited routine did not complete, its waiters are cancelled instead of resumed,
        // and Kill passes that on to their own waiters.
        if (state->outcome == Outcome::Completed)
            Step(waiter);
        else
            Kill(waiter, Outcome::Cancelled);
    }
}

void Routines::Kill(Handle h, Outcome outcome) {
    auto& p = h.promise();
    auto state = p._state;
    // Leaves the awaited routine's list, or Reap would later step a destroyed handle.
    if (p._wait.kind == WaitKind::Routine && p._wait.child) std::erase(p._wait.child->waiters, h);
    if (state->outcome == Outcome::Running) state->outcome = outcome;
    state->handle = {};
    if (p._slot < _live.size() && _live[p._slot] == h) _live[p._slot] = {};
    {
        // Keeps a shared owner alive while the routine's locals are destroyed, as their
        // destructors may use it.
        std::shared_ptr<const void> pin = p._hasShared ? p._shared.lock() : nullptr;
        h.destroy();
    }
    while (!state->waiters.empty()) {
        Handle waiter = state->waiters.front();
        state->waiters.erase(state->waiters.begin());
        Kill(waiter, Outcome::Cancelled);
    }
    if (_passDepth == 0 && !_closing) Compact();
}

void Routines::Compact() {
    std::size_t next = 0;
    for (Handle h : _live)
        if (h) {
            // Survivors keep their order: with slots A, empty, C, routine C moves from 2 to 1 and
            // the list shrinks to two. The stored slot must follow, as Reap and Kill use it to
            // find the entry to clear.
            h.promise()._slot = next;
            _live[next++] = h;
        }
    _live.resize(next);
}

}  // namespace engine
