// The animator's frame: advancing the layers' clocks and stacking their poses.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace engine {

// Moves the layer's clocks on and returns whether the layer needs further ticks. A finished fade
// is folded into `current` here, before the pose is evaluated, so that frame already shows the
// destination alone.
bool Animator::Advance(LayerRun& run, int layer, float dt) {
    auto advance = [&](Playing& playing) {
        const AnimatorState* state = State(layer, playing.state);
        if (!state) return false;
        // A loop's time keeps growing here; LocalTime turns it into a time within the clip when
        // sampling.
        playing.time += double(dt) * state->speed * _speed;
        if (!state->clip || state->speed * _speed <= 0) return false;
        if (state->clip->IsLooping()) return true;
        if (playing.time < state->clip->Length()) return true;
        playing.time = state->clip->Length();  // a once-clip holds its last key
        return false;
    };
    bool moving = false;
    // A frozen source is a fixed pose, so its clock stands still.
    if (!run.frozen) moving = advance(run.current);
    if (run.next.state < 0) return moving;
    // The result is not needed: a running fade keeps the layer moving even when both clips stand
    // still.
    advance(run.next);
    // Fades follow the animator's speed but not the state's: at speed 2, a half-second fade takes
    // a quarter of a second.
    run.fade += dt * _speed;
    if (run.fade < run.fadeDuration) return true;
    run.current = run.next;
    run.next = {};
    run.frozen = false;
    run.snapshotChannels.clear();
    run.snapshotValues.clear();
    // This frame still samples the destination; it moves on if it is not at its end.
    const AnimatorState* state = State(layer, run.current.state);
    return state && state->clip && state->speed * _speed > 0 &&
           (state->clip->IsLooping() || run.current.time < state->clip->Length());
}

// Entries of channels the clip does not drive keep old data, so `values` may be read only where
// `touched` is set.
void Animator::Sample(int layer, const Playing& playing, std::vector<char>& touched, std::vector<Vec4>& values) {
    const AnimatorState* state = State(layer, playing.state);
    if (!state || !state->clip) return;
    float t = state->clip->LocalTime(playing.time);
    const auto& tracks = state->clip->Tracks();
    const auto& channels = _trackChannels[std::size_t(layer)][std::size_t(playing.state)];
    const auto& inMask = _inMask[std::size_t(layer)];
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        int c = channels[i];
        // Tracks whose node was not found have channel -1, which must be ruled out before it is
        // used as an index.
        if (c < 0 || !inMask[std::size_t(c)]) continue;
        values[std::size_t(c)] = tracks[i].Sample(t);
        touched[std::size_t(c)] = 1;
    }
}

void Animator::EvaluateLayer(int layer, std::vector<char>& touched, std::vector<Vec4>& values) {
    const LayerRun& run = _layers[std::size_t(layer)];
    std::fill(touched.begin(), touched.end(), 0);
    if (run.next.state < 0) {
        Sample(layer, run.current, touched, values);
        return;
    }
    std::fill(_sourceTouched.begin(), _sourceTouched.end(), 0);
    std::fill(_targetTouched.begin(), _targetTouched.end(), 0);
    if (run.frozen) {
        for (std::size_t i = 0; i < run.snapshotChannels.size(); ++i) {
            auto c = std::size_t(run.snapshotChannels[i]);
            _sourceTouched[c] = 1;
            _sourceValues[c] = run.snapshotValues[i];
        }
    } else {
        Sample(layer, run.current, _sourceTouched, _sourceValues);
    }
    Sample(layer, run.next, _targetTouched, _targetValues);
    // A fade 0.1 seconds into 0.4 gives 0.25, a quarter of the way to the destination.
    float t = Clamp01(run.fade / run.fadeDuration);
    for (std::size_t c = 0; c < _rig.Size(); ++c) {
        if (!_sourceTouched[c] && !_targetTouched[c]) continue;
        // Where one side does not drive a property, that side is the pose beneath this layer.
        Vec4 from = _sourceTouched[c] ? _sourceValues[c] : _pose[c];
        Vec4 to = _targetTouched[c] ? _targetValues[c] : _pose[c];
        values[c] = BlendValue(_rig.Channel(c).property, from, to, t);
        touched[c] = 1;
    }
}

bool Animator::Tick(float dt) {
    if (!_controller || _layers.empty()) return false;
    Bind();
    bool moving = false;
    // Advance stands left of the `||` on purpose: the other way round, one moving layer would stop
    // the clocks of all layers after it.
    for (std::size_t l = 0; l < _layers.size(); ++l)
        if (l == 0 || _layers[l].weight > 0) moving = Advance(_layers[l], int(l), dt) || moving;
    // Each frame starts from rest, so partial weights don't pile up on the previous frame's
    // result. EvaluateLayer reads this buffer as the pose beneath, so layers must be blended in
    // from the bottom up.
    for (std::size_t c = 0; c < _rig.Size(); ++c) _pose[c] = _rig.Channel(c).rest;
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        float weight = l == 0 ? 1 : _layers[l].weight;
        if (weight <= 0) continue;
        EvaluateLayer(int(l), _layerTouched, _layerValues);
        for (std::size_t c = 0; c < _rig.Size(); ++c)
            if (_layerTouched[c]) _pose[c] = BlendValue(_rig.Channel(c).property, _pose[c], _layerValues[c], weight);
    }
    // Nodes are written once, after all layers are stacked. This also happens on the tick that
    // returns false, so the final pose is in place before ticking stops.
    for (std::size_t c = 0; c < _rig.Size(); ++c) _rig.Apply(c, _pose[c]);
    return moving;
}

}  // namespace engine
