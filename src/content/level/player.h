// The player: a body that walks (character controller) with its player view and a wall-detecting trigger, a
// pivot that pitches with the main camera and the carry point on it, and an aim point ahead of the eye.
#pragma once

#include "world/level/layers.h"

namespace engine {
class Node;
}

namespace content::level {

constexpr int kPlayerLayer = Game::Level::Layers::kPlayer;

// Returns the body.
engine::Node& BuildPlayer(engine::Node& root);

}  // namespace content::level
