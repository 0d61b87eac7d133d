// The shop: its walls, windows and doorway, floor, ceiling and lamps, the awning and the name board, and the
// two closed sections behind their walls.
#pragma once

namespace engine {
class Node;
}

namespace content::level {

struct LevelMaterials;

// Returns the shop's node.
engine::Node& BuildShop(engine::Node& root, const LevelMaterials& materials);

}  // namespace content::level
