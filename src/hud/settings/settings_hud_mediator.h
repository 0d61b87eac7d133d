// The player's four settings (graphics quality, render resolution, camera turn speed, master volume) and the popup
// that edits them. The settings live as one JSON object under the stored setting "Setting_Of_Player"; the static
// apply operations put a value into effect, at start and from the popup. In the popup every change takes effect at
// once; OK writes the settings only when something changed, Cancel puts back the values the popup opened with.
//
// Stored values that cannot be read open as the defaults, and values outside the asset's ranges as the nearest
// allowed one, at start and in the popup alike.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/config/player_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/settings/settings_hud_view.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Player {
class FirstPersonController;
}

namespace Game::UI::Hud {

class HudManager;

class SettingsHudMediator final : public Core::UI::MediatorOf<SettingsHudView> {
public:
    static constexpr const char* Setting_Key = "Setting_Of_Player";

    // The object under edit: present only while the popup shows.
    static Config::SettingDataCache* SettingDataCache();
    // An apply operation ran while the popup's object was present.
    static bool IsChange();

    // ---- apply operations
    // Quality level 0..2 of the renderer; 3 and above change nothing.
    static void SettingQuanlity(std::uint8_t code);
    // The 3D picture at 0.8 (Low), 0.9 (Medium) or all (any other code) of the size of the settings' first run,
    // stretched to the window; the display's mode never changes.
    static void SettingResolution(std::uint8_t code, const Config::SettingDataCache& settings);
    // Both look speeds of the first-person controller, when there is one.
    static void SettingCamera(std::uint8_t value, Level::Player::FirstPersonController* controller);
    // The master volume at value / maxVolume, in decibels; nothing at all without a sound manager.
    static void SettingVolume(std::uint8_t value, const Config::SettingConfig& config);
    // Writes and flushes the stored settings, only after a change.
    static void SaveSetting(const Config::SettingDataCache& settings);

    // The stored record, repaired; the defaults when there is none or it cannot be read.
    static Config::SettingDataCache ReadStored(const Config::SettingData& config);

    void InjectFields(Injection::Injector& inject) override;

    // ---- the popup's handlers
    void OnGraphic1Select(std::uint8_t value);
    void OnGraphic2Select(std::uint8_t value);
    void OnCameraSen(std::uint8_t value);
    void OnVolume(std::uint8_t value);
    void OnClickPrivacy();
    void OnClickOk();
    void OnClickCancel();

protected:
    void Show() override;
    void Hide() override;

private:
    void Close();

    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Level::LevelView> _levelView;
    Injection::Inject<Config::SettingConfig> _settingConfig;
    std::uint8_t _curVolumeValue = 0, _curCameraSenValue = 0, _curGraphic1Value = 0, _curGraphic2Value = 0;
};

}  // namespace Game::UI::Hud
