/*
 * Builds keyframe tracks and samples them. The Add methods turn typed keys into sorted tracks of
 * four floats, stored one per path and property. A player maps its running time through LocalTime,
 * then asks each track for a Sample, which blends the two keys around that time.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

template <class T>
AnimationTrack MakeTrack(std::string path, AnimatedProperty property, Interpolation interpolation,
                         std::vector<Keyframe<T>> keys) {
    // Sample's binary search needs ascending times; keys with equal times keep the order they were
    // given in.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    AnimationTrack track{std::move(path), property, interpolation, {}, {}};
    for (const auto& key : keys) {
        track.times.push_back(key.time);
        if constexpr (std::is_same_v<T, Quat>) {
            Vec4 v = ToValue(glm::normalize(key.value));
            // Neighbouring keys in one hemisphere, so that blending takes the short way round.
            if (!track.values.empty() && glm::dot(v, track.values.back()) < 0) v = -v;
            track.values.push_back(v);
        } else {
            track.values.push_back(Vec4(key.value, 0));
        }
    }
    return track;
}

}  // namespace

Vec4 BlendValue(AnimatedProperty property, Vec4 from, Vec4 to, float t) {
    // At or past either end the stored key comes back exactly, with no rounding from the blend.
    if (t <= 0) return from;
    if (t >= 1) return to;
    if (property != AnimatedProperty::Rotation) return from + (to - from) * t;
    return ToValue(glm::slerp(ToQuat(from), ToQuat(to), t));
}

Vec4 AnimationTrack::Sample(float time) const {
    if (times.empty()) return Vec4(0);
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // The first key later than `time`; the two returns above guarantee one exists with another
    // before it. With keys at 0, 1 and 3, time 2 gives next 2, prev 1 and t 0.5. Where two keys
    // share a time, the later one holds from that moment, making a jump.
    auto next = std::size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    std::size_t prev = next - 1;
    if (interpolation == Interpolation::Step) return values[prev];
    float span = times[next] - times[prev];
    float t = span > 0 ? (time - times[prev]) / span : 1;
    return BlendValue(property, values[prev], values[next], t);
}

// A length of zero or less becomes a millisecond, so LocalTime never divides by zero.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : _name(std::move(name)), _length(length > 0 ? length : 1e-3f), _wrap(wrap) {}

AnimationClip& AnimationClip::AddPosition(std::string path, std::vector<Keyframe<Vec3>> keys,
                                          Interpolation interpolation) {
    Add(MakeTrack(std::move(path), AnimatedProperty::Position, interpolation, std::move(keys)));
    return *this;
}

AnimationClip& AnimationClip::AddRotation(std::string path, std::vector<Keyframe<Quat>> keys,
                                          Interpolation interpolation) {
    Add(MakeTrack(std::move(path), AnimatedProperty::Rotation, interpolation, std::move(keys)));
    return *this;
}

AnimationClip& AnimationClip::AddScale(std::string path, std::vector<Keyframe<Vec3>> keys,
                                       Interpolation interpolation) {
    Add(MakeTrack(std::move(path), AnimatedProperty::Scale, interpolation, std::move(keys)));
    return *this;
}

void AnimationClip::Add(AnimationTrack track) {
    // A track without keys is dropped, leaving any earlier track for the same path and property in
    // place.
    if (track.times.empty()) return;
    auto same = [&](const AnimationTrack& t) { return t.path == track.path && t.property == track.property; };
    if (auto it = std::find_if(_tracks.begin(), _tracks.end(), same); it != _tracks.end())
        *it = std::move(track);
    else
        _tracks.push_back(std::move(track));
}

float AnimationClip::LocalTime(double seconds) const {
    if (_wrap == WrapMode::Once) return float(std::clamp(seconds, 0.0, double(_length)));
    // Wrapped as a double, so a loop that has run for long keeps its precision. fmod keeps the
    // sign: -0.5 in a 2 second loop gives -0.5, then 1.5 once the length is added.
    double wrapped = std::fmod(seconds, double(_length));
    if (wrapped < 0) wrapped += _length;
    return float(wrapped);
}

}  // namespace engine
