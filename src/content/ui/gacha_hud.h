// The mystery box: a festive card over the dimmed store with a glowing gift, the strip of prize icons behind a
// window with a marker in its middle, the green roll button (its price) and the blue roll-by-ad button (its count
// and cooldown), and the reward popup that opens over the strip's middle with the prize.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class GachaHudView;
}

namespace content::ui {

class Theme;

// The view under `screens`, hidden until the HUD shows.
Game::UI::Hud::GachaHudView& BuildGachaHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens);

}  // namespace content::ui
