// The settings popup's view: a modal card over the store holding the SettingManager's controls.
#pragma once

#include "hud/base/base_hud.h"
#include "hud/settings/setting_manager.h"

namespace Game::UI::Hud {

class SettingsHudView final : public engine::ComponentOf<SettingsHudView, BaseHud> {
public:
    engine::Weak<SettingManager> settingManager;

    SettingManager& Manager() const;
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(settingManager); }
};

}  // namespace Game::UI::Hud
