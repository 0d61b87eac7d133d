// What an Animator can play: layers of named states, each state a clip played at a speed. Built by content
// and shared by every animator that uses it. Layer 0 is the base and always counts fully; each higher layer
// overrides, by its weight, the nodes its mask lets it drive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: a state that drives nothing
    float speed = 1;                            // 0 or more
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 0;  // 0..1 at the start; the base layer is always 1
    // Paths of the nodes this layer drives, each with everything below it ("" is the animated node
    // alone). Empty: every node.
    std::vector<std::string> mask;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // index into states, or -1 for none
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
