// The box preview panel of the level: the information panel that floats over a box lying in the store and the
// small label on the box in the player's hands, with the icons they show.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level::Entity {
class PreviewBoxView;
}
namespace content::ui {
class Theme;
}

namespace content::level {

// Builds the panel under `root` (the level's root, where the holding label returns when hidden). Icons of
// products, furniture and decorations are rendered from their models the first time a box shows them, so the
// renderer must be running by then.
Game::Level::Entity::PreviewBoxView& BuildPreviewBoxPanel(const ui::Theme& theme, engine::Node& root);

}  // namespace content::level
