// A named, keyframed motion of a node and the nodes below it: tracks of local position, rotation or scale,
// each on a node found by its path of names below the animated node ("" for that node itself, "Arm/Hand"
// further down). Clips are shared, read-only once built, and may be played by many nodes at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class WrapMode { Once, Loop };
enum class Interpolation { Linear, Step };
enum class AnimatedProperty { Position, Rotation, Scale };

template <class T>
struct Keyframe {
    float time;  // seconds from the start of the clip
    T value;
};

// One property of one node over time. Values are stored as four floats: x, y, z (and w for a rotation).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property;
    Interpolation interpolation;
    std::vector<float> times;  // ascending
    std::vector<Vec4> values;

    // The value at `time` seconds: held before the first key and after the last; with Step, the last key
    // at or before `time`.
    Vec4 Sample(float time) const;
};

class AnimationClip {
public:
    // `length` in seconds, more than 0.
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    WrapMode Wrap() const { return _wrap; }
    bool IsLooping() const { return _wrap == WrapMode::Loop; }

    // Keys may come in any order. A second track for the same path and property replaces the first.
    AnimationClip& AddPosition(std::string path, std::vector<Keyframe<Vec3>> keys,
                               Interpolation interpolation = Interpolation::Linear);
    AnimationClip& AddRotation(std::string path, std::vector<Keyframe<Quat>> keys,
                               Interpolation interpolation = Interpolation::Linear);
    AnimationClip& AddScale(std::string path, std::vector<Keyframe<Vec3>> keys,
                            Interpolation interpolation = Interpolation::Linear);

    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }

    // Where in the clip `seconds` of play lands: wrapped into [0, length) for a loop, held at the length
    // for once.
    float LocalTime(double seconds) const;

private:
    void Add(AnimationTrack track);

    std::string _name;
    float _length;
    WrapMode _wrap;
    std::vector<AnimationTrack> _tracks;
};

// Stored four floats of a property, back and forth.
inline Vec4 ToValue(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
// `from` toward `to` by `t` in 0..1: straight for position and scale, along the shorter arc for rotation.
Vec4 BlendValue(AnimatedProperty property, Vec4 from, Vec4 to, float t);

}  // namespace engine
