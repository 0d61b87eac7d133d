// The game's only link to the frame loop and its clock. The start-up component forwards the engine's frame,
// late and physics steps and the application's pause, focus and quit to it; it keeps the game clock and raises
// TICK each frame, ONE_SECOND_TICK when the whole second of the engine time grew (at most once a frame, after
// every TICK listener), POST_TICK after all frame updates and FIXED_TICK in the physics step. Seconds, floats.
#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "foundation/core/one_listener.h"

namespace engine {
class Engine;
}

namespace Game::Core {

class Timer {
public:
    // Starts counting from the engine time now.
    explicit Timer(engine::Engine& engine);

    OneListener<> TICK;
    OneListener<> POST_TICK;
    OneListener<> FIXED_TICK;
    OneListener<> ONE_SECOND_TICK;

    // Plain multicast events: adding appends (twice added, twice called); removing takes the last equal entry.
    void AddApplicationPause(const engine::Delegate<bool>& handler) { _pause.push_back(handler); }
    void RemoveApplicationPause(const engine::Delegate<bool>& handler) { RemoveLast(_pause, handler); }
    void AddApplicationFocus(const engine::Delegate<bool>& handler) { _focus.push_back(handler); }
    void RemoveApplicationFocus(const engine::Delegate<bool>& handler) { RemoveLast(_focus, handler); }
    void AddApplicationQuit(const engine::Delegate<>& handler) { _quit.push_back(handler); }
    void RemoveApplicationQuit(const engine::Delegate<>& handler) { RemoveLast(_quit, handler); }

    // Scaled seconds of the last frame step.
    float DeltaTime() const { return _deltaTime; }
    // Scaled seconds since creation.
    float Time() const { return _time; }
    // Unscaled seconds since creation.
    float UnscaladeTime() const { return _unscaledTime; }
    float TimeScale() const { return _scaleTime; }
    void SetTimeScale(float scale) { _scaleTime = scale < 0 ? 0 : scale; }
    // The engine's game time now (stands still while the engine's time scale is 0).
    float GetTime() const;

    // ---- steps, called by the start-up component
    void FrameStep();
    void LateStep() { POST_TICK.Invoke(); }
    void PhysicsStep() { FIXED_TICK.Invoke(); }
    void PauseStep(bool paused) { Raise(_pause, paused); }
    void FocusStep(bool focused) { Raise(_focus, focused); }
    void QuitStep() { Raise(_quit); }

private:
    template <class... A>
    static void RemoveLast(std::vector<engine::Delegate<A...>>& list, const engine::Delegate<A...>& handler) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it == handler) {
                list.erase(std::next(it).base());
                return;
            }
    }
    template <class... A, class... Args>
    static void Raise(const std::vector<engine::Delegate<A...>>& list, Args... args) {
        auto copy = list;  // a handler may change the list
        for (auto& handler : copy) handler(args...);
    }

    engine::Engine& _engine;
    std::vector<engine::Delegate<bool>> _pause, _focus;
    std::vector<engine::Delegate<>> _quit;
    float _unscaledTime = 0;
    float _lastTime = 0;
    float _deltaTime = 0;
    float _scaleTime = 1;
    float _time = 0;
};

}  // namespace Game::Core
