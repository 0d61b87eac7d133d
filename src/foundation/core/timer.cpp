#include "foundation/core/timer.h"

#include <cmath>

#include "engine/loop/engine.h"

namespace Game::Core {

Timer::Timer(engine::Engine& engine) : _engine(engine) { _lastTime = GetTime(); }

float Timer::GetTime() const { return float(_engine.GetTime().time); }

void Timer::FrameStep() {
    float now = GetTime();
    float d = now - _lastTime;
    float last = _lastTime;
    _lastTime = now;
    _deltaTime = d * _scaleTime;
    _time += d * _scaleTime;
    _unscaledTime += d;
    TICK.Invoke();
    // Once a frame at most, however many seconds it spanned, and after every TICK listener.
    if (std::floor(last) < std::floor(now)) ONE_SECOND_TICK.Invoke();
}

}  // namespace Game::Core
