// The two screens over the store while the player has something in hand: the box-holding HUD (place, take back,
// throw, open, close and the message line) and the furniture-holding HUD (place, rotate left and right, cancel and
// put to storage). Their round buttons sit in the right thumb's corner, in slots shared by both so that the two
// can show together (a piece taken out of a carried box) without one covering the other; nothing covers the
// crosshair, the joystick or the gameplay HUD's look-at line. Both are hidden until their HUD shows.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class HoldingProductBoxHudView;
class HoldingShelfHudView;
}  // namespace Game::UI::Hud

namespace content::ui {

class Theme;

struct HoldingHudViews {
    Game::UI::Hud::HoldingProductBoxHudView* box = nullptr;
    Game::UI::Hud::HoldingShelfHudView* shelf = nullptr;
};

// Both views under `screens`; icons come from `ui`'s fonts.
HoldingHudViews BuildHoldingHudViews(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens);

}  // namespace content::ui
