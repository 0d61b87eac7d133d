// Points the level's reference holder at the parts the level is built of.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level {
class LevelView;
}

namespace content::level {

// Adds the LevelView to the level's root, once everything under it is built.
Game::Level::LevelView& BuildLevelView(engine::Node& root);

}  // namespace content::level
