// The start-up scene: one object carrying the game's entry component, the root of the HUD views (with the
// splash) and the services' screens. It is never unloaded; the level scene loads beside it.
#pragma once

namespace engine {
class World;
}

namespace content::startup {

// The start-up scene's build index; the level's is 1.
constexpr int kStartupScene = 0;

// Builds the start-up scene; the game starts at its first frame. Needs the UI system.
void BuildStartupScene(engine::World& world);

}  // namespace content::startup
