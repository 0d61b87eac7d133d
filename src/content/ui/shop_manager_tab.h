// The shop window's Manager tab: Licenses, Store Sections and Hiring behind three sub-tabs. Licence cards show a few
// of the licence's products, section cards a floor plan of the store, hiring cards a poster of the role.
#pragma once

namespace engine {
class Node;
class UiSystem;
}  // namespace engine
namespace Game::UI::Shop {
class ManagerContent;
}

namespace content::ui {

class Theme;

// The tab under `area` (the window's tab area), hidden until the window shows it.
Game::UI::Shop::ManagerContent& BuildManagerTab(const Theme& theme, const engine::UiSystem& ui, engine::Node& area);

}  // namespace content::ui
