// Points the level's reference holder at the parts the level is built of.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Entity {
class PreviewBoxView;
}
namespace Game::Level::Player {
class PlayerView;
}

namespace content::level {

struct ShopFixtures;

struct LevelParts {
    engine::Node& inputLayer;  // the screen canvas holding the movement joystick
    Game::Level::Player::PlayerView& player;
    const ShopFixtures& fixtures;
    Game::Level::Entity::PreviewBoxView& previewBox;
};

// A furniture piece taken out of its box is moved at this height: on the floor, so its placement trigger touches
// the floor as it goes.
constexpr float kShelfHoldHeight = 0.0f;

// Adds the LevelView to the level's root, once everything under it is built.
Game::Level::LevelView& BuildLevelView(engine::Node& root, const LevelParts& parts);

}  // namespace content::level
