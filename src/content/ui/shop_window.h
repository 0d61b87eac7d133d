// The shop window: a panel rising from the bottom over most of the screen (the HUD's cash and tickets stay readable
// above it), Store / Manager / Bank tabs with icons and red dots, a close button, the message bar, the tutorial's
// pulsing hand with its covers, the store tab and the bank tab with its two big reward cards.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Shop {
class ShopContainerHudView;
}

namespace content::ui {

class Theme;

// The window's view under `screens`, hidden until the HUD shows.
Game::UI::Shop::ShopContainerHudView& BuildShopWindowView(const Theme& theme, const engine::UiSystem& ui,
                                                          engine::Node& screens);

}  // namespace content::ui
