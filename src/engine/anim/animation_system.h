// Samples animators and plain clip animations in the Animate hook, with scaled time. Only what moves costs
// anything: an animator or animation joins the system's list when something is asked of it and leaves once
// its pose stands still (a once-clip at its end, no fade running), so idle ones cost no update.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationSystem;

// Base of Animator and Animation: a component the animation system ticks while it is awake.
class Animated : public Component {
public:
    Animated() = default;
    Animated(const Animated& other) : Component(other) {}
    ~Animated() override = default;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Asks to be ticked from the next Animate on (or from when it is next enabled).
    void Wake();
    // Advances by `dt` scaled seconds and writes the pose; returns whether to go on being ticked.
    virtual bool Tick(float dt) = 0;

private:
    friend class AnimationSystem;
    AnimationSystem* _system = nullptr;  // while enabled; the system outlives every scene object
    bool _awake = false;
};

class AnimationSystem final : public System {
public:
    void Animate(float dt) override;
    // Animators and animations being ticked now.
    std::size_t AwakeCount() const { return _awake.size(); }

private:
    friend class Animated;
    void Add(Animated& animated);
    void Remove(Animated& animated);

    std::vector<Animated*> _awake;
};

}  // namespace engine
