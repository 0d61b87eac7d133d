// Whether the game runs on a developer's device: the game's developer-device check on this device's own
// identifier (the one the outside services know it by). The developer tools show only then.
#pragma once

namespace Game::UI::Hud {

bool IsDeveloperDevice();

}  // namespace Game::UI::Hud
