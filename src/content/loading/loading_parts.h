// The parts of the loading screen, built one by one under its canvas.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
}
namespace content::ui {
class Theme;
}
namespace Game::Services {
class ConsentLoadingScreen;
class PopupConnectNetwork;
class PopupUpdateVersion;
}  // namespace Game::Services

namespace content::loading {

// A title and a message at the top of a modal panel.
void PanelTexts(const ui::Theme& theme, engine::Node& panel, const std::string& icon, const std::string& title,
                const std::string& message);

// Hidden until asked for.
Game::Services::ConsentLoadingScreen& BuildConsentPanel(const ui::Theme& theme, engine::Node& canvas);
Game::Services::PopupUpdateVersion& BuildUpdatePopup(const ui::Theme& theme, engine::Node& canvas);
// `bar` is the loading bar the popup hides while it shows.
Game::Services::PopupConnectNetwork& BuildNetworkPopup(const ui::Theme& theme, engine::Node& canvas, engine::Node& bar);

}  // namespace content::loading
