// The runtime: one world, one clock, one log, one random source, and the systems that join each frame.
// Frame order: input; physics steps at 50 Hz (fixed callbacks, then contacts); pending starts; update;
// due routines and tweens; animation; late update; layout; draw; end-of-frame routines; destruction.
// An exception from a callback is logged and the loop goes on.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/loop/time.h"
#include "engine/scene/world.h"

namespace engine {

// A part of the engine that joins the frame. Each hook runs in the order above, systems in the order added.
class System {
public:
    virtual ~System() = default;
    virtual void PollInput() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Contacts() {}
    virtual void Routines() {}
    virtual void Animate(float /*dt*/) {}
    virtual void Layout() {}
    virtual void Draw() {}
    virtual void EndOfFrame() {}
};

class Engine {
public:
    Engine(std::unique_ptr<Clock> clock, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& GetWorld() { return *_world; }
    // None while the engine takes its world down.
    World* WorldOrNone() { return _world.get(); }
    // The world, or none once the engine has begun to shut down (for look-ups made from destructors).
    World* FindWorld() { return _world.get(); }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Log& GetLog() { return _log; }
    Random& GetRandom() { return _random; }
    Clock& GetClock() { return *_clock; }

    // Adds a system; it is also reachable as world.GetSystem<T>() under its own type.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& s = *system;
        _world->SetSystem<T>(&s);
        _systems.push_back(std::move(system));
        return s;
    }
    // Registers a system owned elsewhere.
    template <class T>
    void AddExternalSystem(T& system) {
        _world->SetSystem<T>(&system);
        _external.push_back(&system);
    }

    // Runs one frame, taking its length from the clock.
    void Frame();

    // ---- application life
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }
    // Focus loss, pause, then quit, as closing the window does.
    void RequestQuit();
    bool QuitRequested() const { return _quitRequested; }
    Signal<bool> ApplicationPause;
    Signal<bool> ApplicationFocus;
    Signal<> ApplicationQuit;

    // The engine whose frame is running (or the last one created), for routines and tweens that start
    // without being told; cleared when that engine goes.
    static Engine* Current();

private:
    std::vector<System*> AllSystems() const;

    Log _log;
    Random _random;
    std::unique_ptr<Clock> _clock;
    Time _time;
    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<System*> _external;
    double _lastClock = 0;
    double _fixedAccumulator = 0;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};

}  // namespace engine
