// The level scene: street, shop and player, lit by the sun, with the gameplay screen over it.
#pragma once

namespace engine {
class Scene;
}

namespace content::level {

void BuildLevel(engine::Scene& scene);

}  // namespace content::level
