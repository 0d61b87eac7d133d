// The routine scheduler: owns every routine (engine/loop/task.h) that has reached a wait and resumes it from the
// frame loop. Due routines resume in the Routines hook, in the order they were started; end-of-frame routines in
// EndOfFrame. Each check first looks at the owner (gone: the routine is destroyed), then at the wait's token
// (cancelled: destroyed), then whether the wait is over. Whatever is left when the system goes is destroyed.
// One per engine; routines find it through Engine::Current(). Add it before the Tweens system.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/task.h"

namespace engine {

namespace detail {
enum class Outcome : std::uint8_t { Running, Completed, Cancelled, Failed };

// Shared by a routine's frame and its Task handles; outlives the frame.
struct RoutineState {
    std::coroutine_handle<Task::promise_type> handle;  // while the frame exists
    Outcome outcome = Outcome::Running;
    std::vector<std::coroutine_handle<Task::promise_type>> waiters;  // routines awaiting this one
};

// The hooks under other names: a class cannot have a member named after itself.
class RoutineHooks : public System {
public:
    void Routines() final { RunDue(); }
    void EndOfFrame() final { RunEndOfFrame(); }

protected:
    virtual void RunDue() = 0;
    virtual void RunEndOfFrame() = 0;
};
}  // namespace detail

class Routines final : public detail::RoutineHooks {
public:
    explicit Routines(Engine& engine);
    ~Routines() override;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // The scheduler of the running engine; throws std::logic_error when there is none.
    static Routines& Current();

    // Routines alive (suspended, or just ended and not yet cleared).
    std::size_t Count() const;
    Engine& GetEngine() const { return _engine; }
    // The current reading of a clock, in seconds.
    double Now(TimeMode mode) const;
    std::int64_t Frame() const { return _engine.GetTime().frameCount; }
    std::int64_t EndOfFramePasses() const { return _endOfFramePasses; }

private:
    using Handle = std::coroutine_handle<Task::promise_type>;
    friend class Task;
    friend class Task::promise_type;

    void RunDue() override;
    void RunEndOfFrame() override;
    void Pass(bool endOfFrame);
    bool IsDue(Task::promise_type& promise, bool endOfFrame);
    void Adopt(Handle handle);
    void Step(Handle handle);
    void Reap(Handle handle);
    void Kill(Handle handle, detail::Outcome outcome);
    void Compact();

    Engine& _engine;
    std::vector<Handle> _live;  // empty cells wait for the end of a pass
    std::int64_t _endOfFramePasses = 0;
    int _passDepth = 0;
    bool _closing = false;
};

}  // namespace engine
