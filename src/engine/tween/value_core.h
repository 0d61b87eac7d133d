// Engine-private: a tween of one value of a target, through a setter called only while the target lives.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/tween_core.h"

namespace engine::detail {

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
inline Quat Mix(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

inline float Offset(float a, float b) { return a + b; }
inline Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Quat Offset(const Quat& a, const Quat& b) { return a * b; }  // b turns on from a

template <class T>
class ValueCore final : public EasedCore {
public:
    // Reads the start value from `getter` when it starts, or uses `start` when there is no getter.
    ValueCore(const Object& target, std::function<T()> getter, T start, std::function<void(T)> setter, T goal,
              float seconds)
        : _target(&target),
          _life(target.LifeToken()),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(start),
          _end(goal),
          _goal(goal) {
        duration = seconds;
    }
    bool Alive() const override { return !_life.expired(); }
    bool Targets(const Object* target) const override { return target == _target; }

protected:
    bool Startup() override {
        if (!Alive()) return false;
        if (_getter) _start = _getter();
        _end = relative ? Offset(_start, _goal) : _goal;
        if (from) std::swap(_start, _end);
        return true;
    }
    bool Apply(float eased) override {
        if (!Alive()) return false;
        if (_setter) _setter(Mix(_start, _end, eased));
        return true;
    }

private:
    const Object* _target;  // identity only, for KillTweensOf; never read
    std::weak_ptr<const void> _life;
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start, _end, _goal;
};

}  // namespace engine::detail
