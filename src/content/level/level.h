// The level scene: street, shop with its fixtures and player, lit by the sun, with the gameplay screen over it,
// the box preview panel, and the reference holder and pool view the game reads on the level's root.
#pragma once

namespace engine {
class Scene;
}

namespace content::level {

void BuildLevel(engine::Scene& scene);

}  // namespace content::level
