// The market price notice: a card listing the day's new market prices, one row per product with its icon, name,
// the old price, an arrow and the new price; and a button that closes it.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class MarketPriceNotiHudView;
}

namespace content::ui {

class Theme;

Game::UI::Hud::MarketPriceNotiHudView& BuildMarketNoticeHudView(const Theme& theme, const engine::UiSystem& ui,
                                                                engine::Node& screens);

}  // namespace content::ui
