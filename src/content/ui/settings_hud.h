// The settings popup: a card over the store with the quality and resolution drop-downs, the look-speed and
// volume sliders (each with -/+ buttons, its bounds and its value), a privacy button, Cancel and OK.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class SettingsHudView;
}

namespace content::ui {

class Theme;

Game::UI::Hud::SettingsHudView& BuildSettingsHudView(const Theme& theme, const engine::UiSystem& ui,
                                                     engine::Node& screens);

}  // namespace content::ui
