// The self-checkout machine in the first room, against the partition to the first closed section and facing into
// the room, with its screen's text and the spot where a customer stands to use it. It stands clear of the
// partition, so it stays put when the section opens.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level::Entity {
class CheckoutMachineView;
}
namespace content::ui {
class Theme;
}

namespace content::level {

// Builds it under `shop` (the shop's node, whose space is the level's).
Game::Level::Entity::CheckoutMachineView& BuildMachine(const ui::Theme& theme, engine::Node& shop);

}  // namespace content::level
