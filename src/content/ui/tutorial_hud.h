// The tutorial's screens: the pulsing screen hand on a canvas of its own over every HUD, and its side panel
// (step text, set-price guide, timed tip with a countdown) in the gameplay HUD's column of side panels.
#pragma once

#include "hud/tutorial/tutorial_hud_view.h"

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class ProjectionContainer;
}

namespace content::ui {

class Theme;

// Over the HUDs, under the loading screen; the hand comes from `ui`'s emoji font.
inline constexpr int kTutorialHandOrder = 60;

// The hand's HUD view on a new canvas under `root` (the start-up object), hidden until its HUD shows.
Game::UI::Hud::TutorialHudView& BuildTutorialHudView(const Theme& theme, const engine::UiSystem& ui,
                                                     engine::Node& root);
// The side panel as the first panel of `column`, registered with `panels`; hidden until a part shows.
void BuildTutorialPanel(const Theme& theme, engine::Node& column, Game::UI::Hud::ProjectionContainer& panels);

}  // namespace content::ui
