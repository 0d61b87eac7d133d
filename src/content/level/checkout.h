// The checkout desk in the first room's front right corner, by the way out: the desk with its view, the monitor's
// pages, the cashier's camera, the change that slides across the counter, and the line's places laid back from
// the desk along the free aisle beside it.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level::Entity {
class CheckoutView;
}

namespace content::ui {
class Theme;
}

namespace content::level {

struct CheckoutParts {
    Game::Level::Entity::CheckoutView& view;
    engine::Node& tutorialAim;  // where the guide's arrow points at the desk
};

// Builds it under `shop` (the shop's node, whose space is the level's).
CheckoutParts BuildCheckout(const ui::Theme& theme, engine::Node& shop);

}  // namespace content::level
