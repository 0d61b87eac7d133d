// The look of the shop window's store tab: Products and Furniture sub-tabs, a scrolling grid of catalogue cards
// (icon, name, tag, storage kind, pieces per box, box price, amount - / + and Add to cart; a lock over a product
// whose licence is not owned) and a bar with the cart's item count, total, Clear and a big Buy.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Shop {
class StoreContent;
}

namespace content::ui {

class Theme;

// Fills `parent` (the window's tab area, stretched; about 1760 x 760 reference pixels) and returns the tab,
// whose rows are made when the window first loads it.
Game::UI::Shop::StoreContent& BuildStoreTab(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent);

}  // namespace content::ui
