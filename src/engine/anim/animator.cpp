/*
 * Takes the requests made of an animator and turns them into per-layer run state, which Tick later
 * advances and samples. Reset builds that state from the controller, and Bind, run lazily, maps
 * every clip's tracks to rig channels and sizes the pose buffers. Play, CrossFade and the setters
 * only edit the run state and call Wake; they write nothing to the nodes. The layer list must
 * match the controller, so changing the controller resets it at once.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

Animator::Animator(const Animator& other) : ComponentOf(other), _controller(other._controller), _speed(other._speed) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    // The rig itself is not cleared. Channels found for the old controller keep their first rest
    // values, and Tick goes on writing them, which brings properties the new clips don't drive
    // back to rest.
    _bound = false;
    Reset();
    Wake();
}

void Animator::SetSpeed(float speed) {
    speed = std::max(0.f, speed);
    if (speed == _speed) return;
    _speed = speed;
    // At speed 0 the animator may have dropped out of the system's list, so a higher speed would
    // have no effect without this.
    Wake();
}

void Animator::OnEnable() {
    // The layers are rebuilt before the base class wakes the component, so the first tick finds
    // fresh run state.
    Reset();
    Animated::OnEnable();
}

void Animator::Reset() {
    _layers.clear();
    if (!_controller) return;
    for (std::size_t i = 0; i < _controller->layers.size(); ++i) {
        const AnimatorLayer& layer = _controller->layers[i];
        LayerRun run;
        run.weight = i == 0 ? 1 : Clamp01(layer.defaultWeight);
        // An index out of range becomes -1, which State answers with null: the layer then drives
        // nothing.
        bool valid = layer.defaultState >= 0 && layer.defaultState < int(layer.states.size());
        run.current.state = valid ? layer.defaultState : -1;
        _layers.push_back(std::move(run));
    }
}

void Animator::Bind() {
    if (_bound || !_controller) return;
    _trackChannels.clear();
    for (const AnimatorLayer& layer : _controller->layers) {
        auto& states = _trackChannels.emplace_back();
        for (const AnimatorState& state : layer.states)
            states.push_back(state.clip ? _rig.Bind(GetNode(), *state.clip) : std::vector<int>{});
    }
    // Masks need a second pass, because clips of later layers can still add channels and each mask
    // row must cover the whole rig.
    _inMask.clear();
    for (const AnimatorLayer& layer : _controller->layers) {
        auto& in = _inMask.emplace_back(_rig.Size(), char(0));
        for (std::size_t c = 0; c < _rig.Size(); ++c)
            in[c] = layer.mask.empty() || std::any_of(layer.mask.begin(), layer.mask.end(), [&](const std::string& m) {
                        return PathWithin(_rig.Channel(c).path, m);
                    });
    }
    for (auto* values : {&_pose, &_layerValues, &_sourceValues, &_targetValues}) values->assign(_rig.Size(), Vec4(0));
    for (auto* touched : {&_layerTouched, &_sourceTouched, &_targetTouched}) touched->assign(_rig.Size(), 0);
    // CrossFade can evaluate a layer before the first Tick, so the pose beneath must already hold
    // something sensible.
    for (std::size_t c = 0; c < _rig.Size(); ++c) _pose[c] = _rig.Channel(c).rest;
    _bound = true;
}

// `layer` goes both ways: a negative value searches all layers in order and is replaced by the
// layer of the first match. On failure both references are left as they were. With three layers,
// asking for layer 5 gives the range 5 to 2, so the loop doesn't run.
bool Animator::Find(int hash, int& layer, int& state) const {
    if (!_controller) return false;
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? int(_controller->layers.size()) - 1 : std::min(layer, int(_controller->layers.size()) - 1);
    for (int l = first; l <= last; ++l) {
        const auto& states = _controller->layers[std::size_t(l)].states;
        for (std::size_t s = 0; s < states.size(); ++s)
            if (StringToHash(states[s].name) == hash) {
                layer = l;
                state = int(s);
                return true;
            }
    }
    return false;
}

// Only a negative state is caught here; the layer and any other state index must already be in
// range.
const AnimatorState* Animator::State(int layer, int state) const {
    if (!_controller || state < 0) return nullptr;
    return &_controller->layers[std::size_t(layer)].states[std::size_t(state)];
}

float Animator::Length(int layer, int state) const {
    const AnimatorState* s = State(layer, state);
    return s && s->clip ? s->clip->Length() : 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (!Find(stateHash, layer, state)) {
        CurrentLog().Warning("animator on {}: no state with hash {} on layer {}", GetNode().Name(), stateHash, layer);
        return;
    }
    LayerRun& run = _layers[std::size_t(layer)];
    run.next = {};
    run.frozen = false;
    // The time is a fraction of the clip: 0.5 in a 2 second clip starts at 1 second. A state
    // without a clip has length 0 and so starts at 0.
    if (normalizedTime != kNoTime)
        run.current = {state, double(normalizedTime) * Length(layer, state)};
    else if (run.current.state != state)
        run.current = {state, 0};
    Wake();
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    int state = -1;
    if (!Find(stateHash, layer, state)) {
        CurrentLog().Warning("animator on {}: no state with hash {} on layer {}", GetNode().Name(), stateHash, layer);
        return;
    }
    LayerRun& run = _layers[std::size_t(layer)];
    bool restart = normalizedTimeOffset != kNoTime;
    if (!restart && (run.next.state == state || (run.next.state < 0 && run.current.state == state))) return;
    // During a fade its destination counts as the state playing now. A duration of 0.25 over a 2
    // second clip gives half a second. If that state has no length the target's is used, and if
    // neither has one the fade becomes a cut.
    float base = Length(layer, run.next.state >= 0 ? run.next.state : run.current.state);
    if (base <= 0) base = Length(layer, state);
    float duration = std::max(0.f, normalizedDuration) * base;
    Playing target{state, restart ? double(normalizedTimeOffset) * Length(layer, state) : 0};
    if (duration <= 0) {
        run.current = target;
        run.next = {};
        run.frozen = false;
    } else {
        if (run.next.state >= 0) {  // interrupted: the pose of this moment fades out
            // Two CrossFade calls can come before any Tick, and EvaluateLayer needs the channel
            // tables and buffers.
            Bind();
            EvaluateLayer(layer, _layerTouched, _layerValues);
            run.snapshotChannels.clear();
            run.snapshotValues.clear();
            for (std::size_t c = 0; c < _rig.Size(); ++c)
                if (_layerTouched[c])
                    run.snapshotChannels.push_back(int(c)), run.snapshotValues.push_back(_layerValues[c]);
            run.frozen = true;
            // Must follow the evaluation, which still reads the old source. From here the snapshot
            // supplies the pose, while `current` only names the state reported as the source.
            run.current = run.next;
        }
        run.next = target;
        run.fade = 0;
        // Above 0 in this branch, so dividing the fade by it is well defined for as long as `next`
        // is set.
        run.fadeDuration = duration;
    }
    Wake();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= LayerCount()) return;
    weight = Clamp01(weight);
    LayerRun& run = _layers[std::size_t(layer)];
    if (weight == run.weight) return;
    run.weight = weight;
    Wake();
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return _layers[std::size_t(layer)].weight;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    const AnimatorState* state = State(layer, playing.state);
    if (!state) return info;
    info.hash = StringToHash(state->name);
    info.length = Length(layer, playing.state);
    // Not wrapped: 3 seconds into a 2 second loop reads 1.5. A length of 0 gives 0 instead of a
    // division by zero.
    info.normalizedTime = info.length > 0 ? float(playing.time / info.length) : 0;
    info.speed = state->speed;
    info.loop = state->clip && state->clip->IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, _layers[std::size_t(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, _layers[std::size_t(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[std::size_t(layer)].next.state >= 0;
}

AnimatorTransitionInfo Animator::GetTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRun& run = _layers[std::size_t(layer)];
    return {run.fadeDuration, Clamp01(run.fade / run.fadeDuration)};
}

}  // namespace engine
