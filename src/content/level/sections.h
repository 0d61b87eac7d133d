// The two store sections beside the open room. Each stands behind its block (the partition with its trim, the
// shutter over its window, and the dust its opening raises) until the section is owned, and each has its room
// (floor, ceiling, inner walls, bands and lamps), kept out of the world until the block starts to open.
#pragma once

namespace engine {
class Node;
}

namespace content::level {

struct LevelMaterials;

// Builds under `shop` and puts the expansion module's view and the decor manager on `root`. Call it after the
// shop and before the level view, which switches the sections' lamps with the others.
void BuildSections(engine::Node& root, engine::Node& shop, const LevelMaterials& materials);

}  // namespace content::level
