// The set-price panel: a modal card over the store with the product, its cost, market price and profit, the
// price being set, a wide slider between - and +, a price numpad and a big OK.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class SetPriceProductHudView;
}

namespace content::ui {

class Theme;

// The panel's view under `screens`, hidden until the HUD shows; icons come from `ui`'s fonts and the product
// models.
Game::UI::Hud::SetPriceProductHudView& BuildSetPriceHudView(const Theme& theme, const engine::UiSystem& ui,
                                                            engine::Node& screens);

}  // namespace content::ui
