// Plays the states of a controller on its node and the nodes below it. States are addressed by the hash of
// their name (StringToHash). Each layer plays one state, or fades from one to another: during a fade the
// layer's pose goes from the source's to the destination's; where only one of them drives a property, the
// other side is the pose beneath. Layers then stack in order: the base layer over the rest pose (the values
// found when the animator first bound its nodes), each higher layer over what is below it by its weight,
// on the nodes of its mask. A property that no layer drives this frame returns to its rest value.
//
// Becoming enabled starts again from the controller's defaults (default states at time 0, default weights).
// A layer of weight 0 is skipped: its time stands still. Once every weighted layer stands still (a once-clip
// at its end, no fade), the animator stops being ticked until asked for something.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_rig.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller.h"

namespace engine {

struct AnimatorStateInfo {
    int hash = 0;              // StringToHash of the state's name; 0 for none
    float normalizedTime = 0;  // play time over the length: grows past 1 as a loop repeats; a once-clip stops at 1
    float length = 0;          // seconds of the clip
    float speed = 1;
    bool loop = false;
};

struct AnimatorTransitionInfo {
    float duration = 0;        // seconds
    float normalizedTime = 0;  // progress 0..1
};

class Animator final : public ComponentOf<Animator, Animated> {
public:
    // Means "not given" for the optional times of Play and CrossFade.
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    // A stable 32-bit hash of a name: the same in every run and on every machine.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) h = (h ^ std::uint8_t(c)) * 16777619u;
        return int(h);
    }

    Animator() = default;
    // Copies the controller and speed; the copy binds its own nodes.
    Animator(const Animator& other);
    ~Animator() override = default;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Multiplies the speed of every state; 0 or more.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    // Jumps to the state at once, ending any fade on its layer. `layer` -1: the first layer that has the
    // state. Without `normalizedTime`, a state already playing goes on and another starts at 0.
    void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
    // Fades to the state over `normalizedDuration` times the length of the state playing now. Without an
    // offset, fading to the state already playing (or already being faded to) changes nothing; with one, the
    // state starts again at `normalizedTimeOffset` times its length. Fading while a fade runs starts the
    // new one from the pose of the moment.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kNoTime);

    int LayerCount() const { return int(_layers.size()); }
    // 0..1; the base layer always weighs 1.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // During a fade, the current state is the source and the next state the destination.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer) const;

protected:
    void OnEnable() override;
    bool Tick(float dt) override;

private:
    struct Playing {
        int state = -1;
        double time = 0;  // seconds played
    };
    struct LayerRun {
        float weight = 0;
        Playing current;
        Playing next;            // the destination of a fade, state -1 when none
        float fade = 0;          // seconds into the fade
        float fadeDuration = 0;  // seconds
        bool frozen = false;     // the source is `snapshot`, the pose of an interrupted fade
        std::vector<int> snapshotChannels;
        std::vector<Vec4> snapshotValues;
    };

    void Reset();
    void Bind();
    bool Find(int hash, int& layer, int& state) const;
    const AnimatorState* State(int layer, int state) const;
    float Length(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& playing) const;
    bool Advance(LayerRun& run, int layer, float dt);
    // Writes the state's values, and marks them touched, for the channels of its clip inside the layer's mask.
    void Sample(int layer, const Playing& playing, std::vector<char>& touched, std::vector<Vec4>& values);
    void EvaluateLayer(int layer, std::vector<char>& touched, std::vector<Vec4>& values);

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1;

    // runtime
    std::vector<LayerRun> _layers;
    AnimationRig _rig;
    bool _bound = false;
    std::vector<std::vector<std::vector<int>>> _trackChannels;  // [layer][state][track] -> channel
    std::vector<std::vector<char>> _inMask;                     // [layer][channel]
    std::vector<Vec4> _pose, _layerValues, _sourceValues, _targetValues;
    std::vector<char> _layerTouched, _sourceTouched, _targetTouched;
};

}  // namespace engine
