// A persistent scene component that lets plain objects (which have no routines of their own tied to the scene)
// run an action at the end of the frame or after a delay. Made on first use, kept across scene loads, one per run.
// A routine started on it runs to its end: nothing cancels one.
#pragma once

#include <chrono>
#include <functional>

#include "engine/loop/task.h"
#include "engine/scene/component.h"

namespace Game::Core {

class GameRoutineRunner final : public engine::ComponentOf<GameRoutineRunner> {
public:
    // The runner of this run, made (on a new persistent scene object) when there is none or it was destroyed.
    static GameRoutineRunner& Instance();

    // Runs `action` (when set) at the end of the current frame, after drawing.
    void WaitEndFrameToDo(std::function<void()> action);
    // Runs `action` (when set) after `delay` of game time.
    void WaitForSecondToDo(std::chrono::duration<double> delay, std::function<void()> action);
    // Follows a routine already started: the returned routine, owned by the runner, ends when that one does.
    engine::Task RunRoutine(engine::Task routine);

protected:
    void OnDestroy() override;

private:
    engine::Task EndOfFrameThen(std::function<void()> action);
    engine::Task DelayThen(double seconds, std::function<void()> action);
};

// Runs an action after a delay of game time, for as long as its scene object lives.
class DelayHelper final : public engine::ComponentOf<DelayHelper> {
public:
    void DoActionOnTime(std::function<void()> action, std::chrono::duration<double> delay);

private:
    engine::Task DelayThen(double seconds, std::function<void()> action);
};

}  // namespace Game::Core
