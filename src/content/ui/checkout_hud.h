// The checkout screen over the desk camera: the Leave button, the till drawer (painted notes and coins in their
// compartments, the cash given, change due and change counted, Reset and OK) and the card terminal (its display,
// a numpad, Clear and OK). Nothing here covers the desk in the middle of the screen, where the products are
// scanned, and nothing swallows the taps that reach it.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Hud {
class CheckoutHudView;
}

namespace content::ui {

class Theme;

// The view under `screens`, hidden until the HUD shows; both payment panels hidden until a payment opens one.
Game::UI::Hud::CheckoutHudView& BuildCheckoutHudView(const Theme& theme, const engine::UiSystem& ui,
                                                     engine::Node& screens);

}  // namespace content::ui
