// The developer HUD's card: a title, a drop-down of every decoration, "Add box" and a close button.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class DeveloperHudView;
}

namespace content::ui {

class Theme;

Game::UI::Hud::DeveloperHudView& BuildDeveloperHudView(const Theme& theme, const engine::UiSystem& ui,
                                                       engine::Node& screens);

}  // namespace content::ui
