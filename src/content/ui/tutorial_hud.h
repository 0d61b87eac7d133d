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
// The side panel's own canvas: while the shop window is open, over every HUD of the HUD canvas (50) and under the
// window's hand (55); otherwise just under the HUD canvas, so that the cards a step opens cover it.
inline constexpr int kTutorialPanelOverShopOrder = 52;
inline constexpr int kTutorialPanelOrder = 49;

// The hand's HUD view on a new canvas under `root` (the start-up object), hidden until its HUD shows.
Game::UI::Hud::TutorialHudView& BuildTutorialHudView(const Theme& theme, const engine::UiSystem& ui,
                                                     engine::Node& root);
// The side panel as the first panel of `column`, registered with `panels`; hidden until a part shows.
void BuildTutorialPanel(const Theme& theme, engine::Node& column, Game::UI::Hud::ProjectionContainer& panels);

}  // namespace content::ui
