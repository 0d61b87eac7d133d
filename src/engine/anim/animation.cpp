/*
 * Plays one clip at a time by sampling its tracks at a running clock and writing the values to
 * nodes through the rig. Play picks the clip and sets the clock; Tick then binds the clip on first
 * use, applies the pose, and either ends the clip or moves the clock on. Entries are found by clip
 * name.
 */
#include "engine/anim/animation.h"

#include "engine/scene/node.h"

namespace engine {

Animation::Animation(const Animation& other) : ComponentOf(other) {
    for (const Entry& entry : other._clips) _clips.push_back({entry.clip, {}, false});
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    int index = Index(clip->Name());
    if (index >= 0) {
        // The clock and channels belonged to the old clip, so replacing the one in play stops it.
        if (_playing == index) _playing = -1;
        _clips[std::size_t(index)] = {std::move(clip), {}, false};
    } else {
        _clips.push_back({std::move(clip), {}, false});
    }
}

int Animation::Index(std::string_view name) const {
    for (std::size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].clip->Name() == name) return int(i);
    return -1;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    int index = Index(name);
    return index < 0 ? nullptr : _clips[std::size_t(index)].clip.get();
}

bool Animation::Play(std::string_view name, float normalizedTime) {
    int index = Index(name);
    if (index < 0) return false;
    _playing = index;
    // Negative starts count as 0; 0.5 of a 2 second clip starts the clock at 1.
    _time = double(std::max(0.f, normalizedTime)) * _clips[std::size_t(index)].clip->Length();
    Wake();
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing >= 0 && _clips[std::size_t(_playing)].clip->Name() == name;
}

void Animation::Stop() { _playing = -1; }

bool Animation::Tick(float dt) {
    if (_playing < 0) return false;
    Entry& entry = _clips[std::size_t(_playing)];
    if (!entry.bound) {
        entry.channels = _rig.Bind(GetNode(), *entry.clip);
        entry.bound = true;
    }
    const AnimationClip& clip = *entry.clip;
    float t = clip.LocalTime(_time);
    const auto& tracks = clip.Tracks();
    // Channels run parallel to the tracks; a negative one marks a track to skip.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (int c = entry.channels[i]; c >= 0) _rig.Apply(std::size_t(c), tracks[i].Sample(t));
    // Tested before the clock moves, so the end pose is applied first: a 1 second clip at 0.4
    // steps samples 0, 0.4, 0.8, then 1, and ends.
    if (!clip.IsLooping() && _time >= clip.Length()) {
        _playing = -1;  // this frame showed the last key
        return false;
    }
    _time += dt;
    return true;
}

}  // namespace engine
