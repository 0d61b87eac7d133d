/*
 * Turns the track paths of clips into numbered channels, so that per-frame code works with indices
 * instead of searching nodes by name. Bind asks Find for each track, and Find reuses a channel or
 * appends one. Channels are only ever appended until Clear, so an index handed out earlier keeps
 * its meaning when more clips are bound.
 */
#include "engine/anim/animation_rig.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

Vec4 Read(const Node& node, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return Vec4(node.LocalPosition(), 0);
        case AnimatedProperty::Rotation:
            return ToValue(node.LocalRotation());
        case AnimatedProperty::Scale:
            return Vec4(node.LocalScale(), 0);
    }
    return Vec4(0);
}

}  // namespace

bool PathWithin(const std::string& path, const std::string& scope) {
    if (path == scope) return true;
    // The slash test keeps siblings apart: scope "Arm" takes in "Arm/Hand" but not "Armor", whose
    // character at index 3 is "o". An empty scope gets here only with a non-empty path and matches
    // nothing.
    return !scope.empty() && path.size() > scope.size() && path.compare(0, scope.size(), scope) == 0 &&
           path[scope.size()] == '/';
}

int AnimationRig::Find(Node& root, const std::string& path, AnimatedProperty property) {
    // Tracks of different clips with the same path and property share one channel, so their values
    // can be blended, and the rest value is not read again from a node already animated.
    for (std::size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].path == path && _channels[i].property == property) return int(i);
    Node* node = path.empty() ? &root : root.Find(path);
    if (!node) {
        if (std::find(_missing.begin(), _missing.end(), path) == _missing.end()) {
            _missing.push_back(path);
            CurrentLog().Warning("animation: no node \"{}\" under {}", path, root.Name());
        }
        return -1;
    }
    _channels.push_back({path, property, Weak<Node>(node), Read(*node, property)});
    return int(_channels.size() - 1);
}

// The result runs parallel to the clip's tracks: entry i belongs to track i, with -1 kept as a
// placeholder.
std::vector<int> AnimationRig::Bind(Node& root, const AnimationClip& clip) {
    std::vector<int> channels;
    channels.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks()) channels.push_back(Find(root, track.path, track.property));
    return channels;
}

void AnimationRig::Apply(std::size_t index, Vec4 value) const {
    const RigChannel& channel = _channels[index];
    Node* node = channel.node.Get();
    if (!node) return;
    switch (channel.property) {
        case AnimatedProperty::Position:
            node->SetLocalPosition(Vec3(value));
            break;
        case AnimatedProperty::Rotation:
            node->SetLocalRotation(glm::normalize(ToQuat(value)));
            break;
        case AnimatedProperty::Scale:
            node->SetLocalScale(Vec3(value));
            break;
    }
}

}  // namespace engine
