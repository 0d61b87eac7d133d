// The screens over the store while the player walks: the movement joystick at the bottom left, on the level's
// canvas, and the gameplay HUD's view (money, crosshair, action button, message lines, countdowns).
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class GamePlayHudView;
}
namespace Game::Level::Player {
class FirstPersonController;
}

namespace content::ui {

class Theme;

// Returns the canvas.
engine::Node& BuildGameplayHud(const Theme& theme, engine::Node& root,
                               Game::Level::Player::FirstPersonController& body);
// The gameplay HUD's view under `screens`, hidden until the HUD shows; icons come from `ui`'s fonts.
Game::UI::Hud::GamePlayHudView& BuildGameplayHudView(const Theme& theme, const engine::UiSystem& ui,
                                                     engine::Node& screens);

}  // namespace content::ui
