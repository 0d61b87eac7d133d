// The level-up popup: a banner card with the new level as its title and one line per unlock, and a button that
// carries on.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class LevelUpHudView;
}

namespace content::ui {

class Theme;

Game::UI::Hud::LevelUpHudView& BuildLevelUpHudView(const Theme& theme, const engine::UiSystem& ui,
                                                   engine::Node& screens);

}  // namespace content::ui
