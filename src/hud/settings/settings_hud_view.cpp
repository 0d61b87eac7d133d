/*
 * Hands out the popup's controls, and throws when the weak reference to them is empty.
 */
#include "hud/settings/settings_hud_view.h"

#include <stdexcept>

namespace Game::UI::Hud {

SettingManager& SettingsHudView::Manager() const {
    if (SettingManager* manager = settingManager.Get()) return *manager;
    throw std::logic_error("the settings popup has no controls");
}

}  // namespace Game::UI::Hud
