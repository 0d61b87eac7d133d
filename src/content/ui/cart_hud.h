// The look of the cart panel: a modal card over the shop window with its dim overlay. On the left the cart's
// rows (icon, name, unit price, - amount +, row total); on the right the item count, total and balance after
// paying, and the instant delivery (for an ad, or for tickets); Clear, Close and a big Buy.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class CartHudView;
}
namespace Game::UI::Shop {
class StoreContent;
}

namespace content::ui {

class Theme;

// The panel's view under `screens`, hidden until its mediator shows; it shows and buys `store`'s cart.
Game::UI::Hud::CartHudView& BuildCartHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens,
                                             Game::UI::Shop::StoreContent& store);

}  // namespace content::ui
