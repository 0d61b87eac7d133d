// The shop's fixed items in the first room: the desk with the laptop and the bin by the way in, the sign in the
// doorway and the light switch beside it, each with the item view the game's controllers take.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level::Entity {
class ItemView;
}
namespace Game::Level::Modules {
class OpenCloseSignView;
}

namespace content::level {

struct ShopFixtures {
    Game::Level::Entity::ItemView& laptop;
    Game::Level::Entity::ItemView& trashCan;
    Game::Level::Entity::ItemView& sign;
    Game::Level::Entity::ItemView& lightSwitch;
};

// Builds them under `shop` (the shop's node, whose space is the level's).
ShopFixtures BuildShopFixtures(engine::Node& shop);

// Points the sign's view at the sign's two models and its glowing border.
void WireSign(Game::Level::Modules::OpenCloseSignView& view, const ShopFixtures& fixtures);

}  // namespace content::level
