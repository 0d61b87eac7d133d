// The nodes and properties that one animated node drives, found once from the clips' track paths. Each
// channel remembers the value its property had when first found (its rest value).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

class Node;

struct RigChannel {
    std::string path;
    AnimatedProperty property;
    Weak<Node> node;
    Vec4 rest;
};

class AnimationRig {
public:
    // The channel of each track of `clip` under `root`, -1 where the path finds no node (logged once).
    std::vector<int> Bind(Node& root, const AnimationClip& clip);
    void Clear() { _channels.clear(); }

    std::size_t Size() const { return _channels.size(); }
    const RigChannel& Channel(std::size_t index) const { return _channels[index]; }
    // Sets the property when it differs; a node that is gone is skipped.
    void Apply(std::size_t index, Vec4 value) const;

private:
    int Find(Node& root, const std::string& path, AnimatedProperty property);
    std::vector<RigChannel> _channels;
    std::vector<std::string> _missing;
};

// Whether `path` is `scope` or lies under it ("" is the animated node alone).
bool PathWithin(const std::string& path, const std::string& scope);

}  // namespace engine
