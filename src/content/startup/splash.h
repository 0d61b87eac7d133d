// The splash over the level load: the shop's name on a warm card, a progress bar, "Loading...N%", the version.
#pragma once

namespace engine {
class Node;
}
namespace content::ui {
class Theme;
}
namespace Game::UI::Hud {
class SplashScreenHudView;
}

namespace content::startup {

// Builds the splash view under `parent` (a canvas); hidden until shown.
Game::UI::Hud::SplashScreenHudView& BuildSplash(const ui::Theme& theme, engine::Node& parent);

}  // namespace content::startup
