/*
 * Runs callbacks later by starting small coroutines that wait and then call the action. The shared
 * runner is found through a per-run slot, which Instance fills on demand and OnDestroy clears.
 */
#include "foundation/core/routine/game_routine_runner.h"

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"

namespace Game::Core {

namespace {
// A type of its own gives the runner its own per-run entry, since PerRun keeps one object for each
// type.
struct Registered : engine::Weak<GameRoutineRunner> {};
engine::Weak<GameRoutineRunner>& Slot() { return PerRun<Registered>(); }
}  // namespace

GameRoutineRunner& GameRoutineRunner::Instance() {
    auto& slot = Slot();  // throws when no game runs
    // A runner already being destroyed counts as none, so a new one takes over the slot.
    if (GameRoutineRunner* runner = slot.Get(); runner && !runner->IsDestroying()) return *runner;
    engine::World& world = engine::Engine::Current()->GetWorld();
    engine::Node& node = world.PersistentScene().CreateNode("GameRoutineRunner");
    auto& runner = node.AddComponent<GameRoutineRunner>();
    slot = &runner;
    return runner;
}

void GameRoutineRunner::OnDestroy() {
    // At shutdown the world is already going, and with it the slot.
    engine::Engine* engine = engine::Engine::Current();
    // The slot may already hold a successor made while this runner was going, so it is cleared
    // only if it still names this one.
    if (engine && engine->FindWorld() && Slot().Get() == this) Slot().Reset();
}

void GameRoutineRunner::WaitEndFrameToDo(std::function<void()> action) { EndOfFrameThen(std::move(action)); }

void GameRoutineRunner::WaitForSecondToDo(std::chrono::duration<double> delay, std::function<void()> action) {
    DelayThen(delay.count(), std::move(action));
}

engine::Task GameRoutineRunner::RunRoutine(engine::Task routine) { co_await routine; }

// The action is taken by value so that it lives in the coroutine's frame across the wait, after
// the caller's own copy is gone.
engine::Task GameRoutineRunner::EndOfFrameThen(std::function<void()> action) {
    co_await engine::EndOfFrame();
    if (action) action();
}

engine::Task GameRoutineRunner::DelayThen(double seconds, std::function<void()> action) {
    co_await engine::Delay(seconds);
    if (action) action();
}

void DelayHelper::DoActionOnTime(std::function<void()> action, std::chrono::duration<double> delay) {
    // The duration converts to seconds, so 250 ms arrives as 0.25.
    DelayThen(delay.count(), std::move(action));
}

engine::Task DelayHelper::DelayThen(double seconds, std::function<void()> action) {
    co_await engine::Delay(seconds);
    if (action) action();
}

}  // namespace Game::Core
