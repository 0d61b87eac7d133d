// Plain named clips on a node (a switch, a lid, a wall that slides away): one plays at a time, from the
// start, and writes only what its tracks drive. A once-clip ends on its last key and then reports not
// playing; a looping clip plays until stopped.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_rig.h"
#include "engine/anim/animation_system.h"

namespace engine {

class Animation final : public ComponentOf<Animation, Animated> {
public:
    Animation() = default;
    // Copies the clips; the copy plays nothing and binds its own nodes.
    Animation(const Animation& other);
    ~Animation() override = default;

    // Adds a clip under its name, replacing one of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // None when there is no clip of that name.
    const AnimationClip* GetClip(std::string_view name) const;

    // Plays the clip from `normalizedTime` times its length (1 jumps to the end: the last pose, no motion),
    // stopping whatever played. False, with nothing changed, when there is no clip of that name.
    bool Play(std::string_view name, float normalizedTime = 0);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const { return _playing >= 0; }
    // Stops where it is; the pose stays.
    void Stop();

protected:
    bool Tick(float dt) override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> channels;  // per track, once bound
        bool bound = false;
    };
    int Index(std::string_view name) const;

    std::vector<Entry> _clips;
    AnimationRig _rig;
    int _playing = -1;
    double _time = 0;
};

}  // namespace engine
