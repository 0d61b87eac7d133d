// The style preview's confirm box: a dark card low on the screen, so the store wearing the new style stays in
// view above it, asking "Use <name>?" with Equip and Cancel.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class DecorTexContainerHudView;
}

namespace content::ui {

class Theme;

Game::UI::Hud::DecorTexContainerHudView& BuildDecorTexHudView(const Theme& theme, const engine::UiSystem& ui,
                                                              engine::Node& screens);

}  // namespace content::ui
