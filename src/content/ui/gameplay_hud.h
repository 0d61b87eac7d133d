// The screen over the store while the player walks: the movement joystick at the bottom left.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level::Player {
class FirstPersonController;
}

namespace content::ui {

class Theme;

// Returns the canvas.
engine::Node& BuildGameplayHud(const Theme& theme, engine::Node& root,
                               Game::Level::Player::FirstPersonController& body);

}  // namespace content::ui
