// The settings popup's controls: the quality and resolution drop-downs, the camera-speed and volume sliders with
// their +/- buttons and labels, and the privacy, OK and Cancel buttons. It turns the controls into seven events
// for the popup's mediator; a slider or drop-down set to the value it holds raises nothing. The controls are
// filled first and bound after, so filling raises nothing either.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/config/player_config.h"
#include "foundation/core/one_listener.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

class SettingManager final : public engine::ComponentOf<SettingManager> {
public:
    // ---- set by the content
    engine::Weak<engine::Dropdown> _graphics1Dropdown;  // quality
    engine::Weak<engine::Dropdown> _graphics2Dropdown;  // resolution
    engine::Weak<engine::Slider> _cameraSlider;
    engine::Weak<engine::Slider> _volumeSlider;
    engine::Weak<engine::Label> _textCameraSenCurrent, _textVolumeCurrent;
    engine::Weak<engine::Label> _textMinCameraSen, _textMaxCameraSen, _textMinVolume, _textMaxVolume;
    engine::Weak<ItemIPointBtn> _privacyBtn, _okBtn, _cancelBtn;
    engine::Weak<ItemIPointBtn> _addCameraSenBtn, _subCameraSenBtn, _addVolumeBtn, _subVolumeBtn;
    engine::Weak<engine::Node> _settingPopup;
    engine::Weak<engine::Node> parentPrivacy;  // the privacy button's group

    // ---- raised for the mediator; cleared when the controls are unbound
    Core::OneListener<std::uint8_t> EventGraphic1ChangeValue, EventGraphic2ChangeValue;
    Core::OneListener<std::uint8_t> EventCameraSenValueChange, EventVolumeValueChange;
    Core::OneListener<> EventClickPrivacyButton, EventClickOkButton, EventClickCancelButton;

    bool IsInit = false;

    void InitPropertiesSetting(const Config::SettingConfig& config, const Config::SettingDataCache& settings);
    void InitPropertiesCamera(std::uint8_t min, std::uint8_t max, std::uint8_t current);
    void InitPropertiesVolume(std::uint8_t min, std::uint8_t max, std::uint8_t current);
    void InitPropertiesGraphic1(std::vector<std::string> options, std::uint8_t current);
    void InitPropertiesGraphic2(std::vector<std::string> options, std::uint8_t current);
    // Binds the controls (and shows the privacy group when it is needed), or unbinds and empties them.
    void InitLoadCompoment(bool load);
    // Whether the consent service asks for its privacy options.
    static bool CheckShowPrivacy();
    void SetActiveSettingPopup(bool active);

    // ---- control handlers
    void OnGraphic1Changed(int index);
    void OnGraphic2Changed(int index);
    void OnCameraSliderChanged(float value);
    void OnVolumeSliderChanged(float value);
    void OnAddCameraSen();
    void OnSubCameraSen();
    void OnAddVolume();
    void OnSubVolume();
    void OnClickPrivacy();
    void OnClickOk();
    void OnClickCancel();

    std::uint8_t CameraSenCurrent() const { return _cameraSenCurrent; }
    std::uint8_t VolumeCurrent() const { return _volumeCurrent; }
    std::uint8_t Graphics1CurrentOption() const { return _graphics1CurrentOption; }
    std::uint8_t Graphics2CurrentOption() const { return _graphics2CurrentOption; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Step(engine::Slider* slider, std::uint8_t current, std::uint8_t min, std::uint8_t max, int by);
    void BindButtons(bool bind);

    std::vector<std::string> _graphics1OptionList, _graphics2OptionList;
    std::uint8_t _cameraSenCurrent = 0, _volumeCurrent = 0, _graphics1CurrentOption = 0, _graphics2CurrentOption = 0;
    std::uint8_t _minCameraSen = 0, _maxCameraSen = 0, _minVolume = 0, _maxVolume = 0;
    int _graphics1Connection = 0, _graphics2Connection = 0, _cameraConnection = 0, _volumeConnection = 0;
};

}  // namespace Game::UI::Hud
