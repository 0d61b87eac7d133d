// The player: a body that walks (character controller), a pivot that pitches, and the main camera on it.
#pragma once

namespace engine {
class Node;
}

namespace content::level {

constexpr int kPlayerLayer = 3;

// Returns the body.
engine::Node& BuildPlayer(engine::Node& root);

}  // namespace content::level
