// The street in front of the shop: pavement, kerb and road, the neighbours' fronts, trees and lamp posts, and
// the houses across the road; invisible edges keep the player on the near pavement.
#pragma once

namespace engine {
class Node;
}

namespace content::level {

struct LevelMaterials;

void BuildStreet(engine::Node& root, const LevelMaterials& materials);

}  // namespace content::level
