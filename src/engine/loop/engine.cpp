#include "engine/loop/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

namespace engine {

namespace {
Engine* gCurrent = nullptr;

// A fixed threshold for mapping large blocks on their own. Left to itself the allocator raises it each time a
// mapped block is freed, as a game's teardown frees many: the next game's meshes and pixels then land in the heap
// among small blocks, and what they leave when freed stays with the process, some 20-40 MB more at each start.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1; }();
    (void)once;
#endif
}
}  // namespace

Engine* Engine::Current() { return gCurrent; }

Engine::Engine(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : _random(seed), _clock(std::move(clock)), _world(std::make_unique<World>(_log)) {
    KeepLargeBlocksMapped();
    _lastClock = _clock->Seconds();
    _world->SetSystem<Engine>(this);
    gCurrent = this;
    SetCurrentLog(&_log);
}

Engine::~Engine() {
    // Systems may hold scene objects: the world goes while they still exist, then they go, newest first.
    gCurrent = this;
    _world.reset();
    while (!_systems.empty()) _systems.pop_back();
    if (gCurrent == this) gCurrent = nullptr;
    SetCurrentLog(nullptr);
}

std::vector<System*> Engine::AllSystems() const {
    std::vector<System*> all;
    for (auto& s : _systems) all.push_back(s.get());
    all.insert(all.end(), _external.begin(), _external.end());
    return all;
}

void Engine::Frame() {
    gCurrent = this;
    SetCurrentLog(&_log);
    double now = _clock->Seconds();
    float dt = float(std::min(now - _lastClock, double(_time.maximumDeltaTime)));
    _lastClock = now;
    _time.realtimeSinceStartup = now;
    _time.unscaledDeltaTime = dt;
    _time.unscaledTime += dt;
    float scaled = dt * _time.timeScale;
    ++_time.frameCount;
    auto systems = AllSystems();
    auto each = [&](const char* what, auto&& hook) {
        for (System* s : systems) _world->Guard(what, [&] { hook(*s); });
    };

    each("input", [](System& s) { s.PollInput(); });
    _world->AdvanceSceneLoads();

    // Physics catches up with scaled time in whole steps.
    _fixedAccumulator += scaled;
    int steps = 0;
    while (_fixedAccumulator >= _time.fixedDeltaTime && steps < 8) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        ++steps;
        _time.inFixedStep = true;
        _time.deltaTime = _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _world->RunFixedUpdate();
        float step = _time.fixedDeltaTime;
        each("physics", [step](System& s) { s.FixedStep(step); });
        each("contacts", [](System& s) { s.Contacts(); });
        _time.inFixedStep = false;
    }
    if (steps == 8) _fixedAccumulator = 0;  // too far behind: drop the debt rather than spiral

    _time.deltaTime = scaled;
    _time.time += scaled;
    _world->RunPendingStarts();
    _world->RunUpdate();
    each("routines", [](System& s) { s.Routines(); });
    each("animation", [scaled](System& s) { s.Animate(scaled); });
    _world->RunLateUpdate();
    each("layout", [](System& s) { s.Layout(); });
    each("draw", [](System& s) { s.Draw(); });
    each("end of frame", [](System& s) { s.EndOfFrame(); });
    _world->FlushDestroyed();
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    _world->Guard("ApplicationPause", [&] { ApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    _world->Guard("ApplicationFocus", [&] { ApplicationFocus(focused); });
}

void Engine::RequestQuit() {
    if (_quitRequested) return;
    SetFocused(false);
    SetPaused(true);
    _quitRequested = true;
    _world->Guard("ApplicationQuit", [&] { ApplicationQuit(); });
}

}  // namespace engine
