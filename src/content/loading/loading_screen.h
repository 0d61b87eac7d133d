// The boot loading screen's look: a shop's title card under a striped awning ("Quorvel Market", produce, a
// progress bar with "Loading...N%", the version), the privacy question, and the update and no-network popups.
// Each modal part dims and swallows the touches behind it.
#pragma once

namespace engine {
class Node;
}
namespace content::ui {
class Theme;
}
namespace Game::Services {
class LoadingScreenContainer;
}

namespace content::loading {

// Sorting order of the loading screen's canvas: over every HUD, the splash included.
constexpr int kLoadingScreenOrder = 90;

// Builds the loading screen on the start-up object, before it wakes: a canvas "LoadingScreen" under it carrying
// the LoadingScreenContainer, and on the start-up object itself the CloudServicesInit and the LayoutController
// (whose panels the HUD content sets). The start-up object must be kept across scene loads.
Game::Services::LoadingScreenContainer& BuildLoadingScreen(const ui::Theme& theme, engine::Node& startupRoot);
// The same with a theme of its own (needs the UI system and a current GL context).
Game::Services::LoadingScreenContainer& BuildLoadingScreen(engine::Node& startupRoot);

}  // namespace content::loading
