// The look of the two timed-offer side panels (the income boost and the free box) and of the boost's countdown.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class GamePlayHudView;
class ProjectionContainer;
}  // namespace Game::UI::Hud

namespace content::ui {

class Theme;

// One countdown pill of the gameplay HUD's right column (cashier, restocker, bill bonus) and the gap between two:
// three running together still end above the quest panel.
inline constexpr engine::Vec2 kCountdownPill{300, 56};
inline constexpr float kCountdownGap = 6;

// Both panels at the end of the side column `column` (hidden until the queue shows them), registered with
// `panels`; the boost's countdown pill at the end of the countdown group `countdowns`, registered with `view`.
void BuildOfferPanels(const Theme& theme, const engine::UiSystem& ui, engine::Node& column,
                      Game::UI::Hud::ProjectionContainer& panels, engine::Node& countdowns,
                      Game::UI::Hud::GamePlayHudView& view);

}  // namespace content::ui
