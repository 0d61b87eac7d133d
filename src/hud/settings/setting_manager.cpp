/*
 * Fills the settings controls, listens to them and passes real changes on as events. The held
 * values are the reference: a control's handler converts the new value to a byte, and Take
 * compares it with the held one before storing and raising it. The +/- buttons move the slider, so
 * their changes take the same path as a drag. InitLoadCompoment(true) connects everything after
 * the InitProperties calls have filled it; InitLoadCompoment(false) disconnects, drops the
 * listeners and empties the texts and lists.
 */
#include "hud/settings/setting_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/core/utilities/enum_utils.h"
#include "services/ads/mobile_ads_service.h"

namespace Game::UI::Hud {

namespace {

// The slider sound is quieter than the button sound, as a drag can repeat it for many values in a
// row.
constexpr float kButtonVolume = 0.7f;
constexpr float kSliderVolume = 0.4f;

void PlayButtonSound(float volume) {
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, volume);
}

void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

// The order of the values is kept, so an index in the drop-down is also the index in the config's
// list.
template <class E>
std::vector<std::string> Names(const std::vector<E>& values) {
    std::vector<std::string> names;
    names.reserve(values.size());
    for (E value : values) names.push_back(Core::EnumUtils::GetName(value));
    return names;
}

// The options are replaced before the index is set, because the index refers to the new list. The
// value is set without notifying, so filling does not look like a choice by the player.
void Fill(engine::Dropdown* dropdown, const std::vector<std::string>& options, std::uint8_t current) {
    if (!dropdown) return;
    dropdown->options.clear();
    for (const std::string& text : options) dropdown->options.push_back({text, nullptr});
    dropdown->SetValueWithoutNotify(current);
    dropdown->RefreshShownValue();
}

// A slider and its three numbers: the ends and the value it holds.
void Fill(engine::Slider* slider, std::uint8_t min, std::uint8_t max, std::uint8_t current,
          const engine::Weak<engine::Label>& minText, const engine::Weak<engine::Label>& maxText,
          const engine::Weak<engine::Label>& currentText) {
    if (slider) {
        slider->SetWholeNumbers(true);
        // The upper end is never below the lower one: a minimum of 10 with a maximum of 5 gives
        // the range 10..10. The labels below still show the two numbers as given.
        slider->SetRange(float(min), float(std::max(min, max)));
        slider->SetValueWithoutNotify(float(current));
    }
    SetText(minText, std::to_string(min));
    SetText(maxText, std::to_string(max));
    SetText(currentText, std::to_string(current));
}

// A control moved to `value`: when that differs from what it `held`, the value is kept, shown (for a slider)
// and raised.
void Take(std::uint8_t value, std::uint8_t& held, Core::OneListener<std::uint8_t>& changed,
          const engine::Weak<engine::Label>* shown) {
    // Stops repeats: a slider moving from 7.2 to 7.9 is cut to 7 both times, so nothing is raised.
    if (value == held) return;
    // Stored before the event is raised, so a listener that reads the current value back gets the
    // new one.
    held = value;
    if (shown) SetText(*shown, std::to_string(value));
    changed.Invoke(value);
}

// Clamped before narrowing, which would otherwise wrap: 300 becomes 255 instead of 44, and -1
// becomes 0 instead of 255.
std::uint8_t FromIndex(int index) { return std::uint8_t(std::clamp(index, 0, 255)); }
// Converting a float outside the byte's range is undefined in C++, so the clamp comes before the
// cast. Fractions are dropped, not rounded: 7.9 becomes 7.
std::uint8_t FromSlider(float value) { return std::uint8_t(std::clamp(std::trunc(value), 0.f, 255.f)); }

}  // namespace

// Limits and option lists come from the config, the current values from the player's stored
// settings.
void SettingManager::InitPropertiesSetting(const Config::SettingConfig& config,
                                           const Config::SettingDataCache& settings) {
    const Config::SettingData& data = config.GetSettingData();
    InitPropertiesCamera(data.minCamera, data.maxCamera, settings.CameraValueCurrent);
    InitPropertiesVolume(data.minVolume, data.maxVolume, settings.VolumeValueCurrent);
    InitPropertiesGraphic1(Names(data.GraphicTypes), settings.GraphicTypesCurrent);
    InitPropertiesGraphic2(Names(data.ResolutionTypes), settings.ResolutionTypeCurrent);
}

// The limits are stored as well as drawn, because Step checks them when a +/- button is pressed.
void SettingManager::InitPropertiesCamera(std::uint8_t min, std::uint8_t max, std::uint8_t current) {
    _minCameraSen = min;
    _maxCameraSen = max;
    _cameraSenCurrent = current;
    Fill(_cameraSlider.Get(), min, max, current, _textMinCameraSen, _textMaxCameraSen, _textCameraSenCurrent);
}

void SettingManager::InitPropertiesVolume(std::uint8_t min, std::uint8_t max, std::uint8_t current) {
    _minVolume = min;
    _maxVolume = max;
    _volumeCurrent = current;
    Fill(_volumeSlider.Get(), min, max, current, _textMinVolume, _textMaxVolume, _textVolumeCurrent);
}

void SettingManager::InitPropertiesGraphic1(std::vector<std::string> options, std::uint8_t current) {
    _graphics1OptionList = std::move(options);
    // Stored as the held value, so choosing this same option again later raises no event.
    _graphics1CurrentOption = current;
    Fill(_graphics1Dropdown.Get(), _graphics1OptionList, current);
}

void SettingManager::InitPropertiesGraphic2(std::vector<std::string> options, std::uint8_t current) {
    _graphics2OptionList = std::move(options);
    _graphics2CurrentOption = current;
    Fill(_graphics2Dropdown.Get(), _graphics2OptionList, current);
}

// Without the ads service the answer is false, and InitLoadCompoment keeps the privacy group
// hidden.
bool SettingManager::CheckShowPrivacy() {
    auto* ads = Services::MobileAdsService::Instance();
    return ads && ads->IsShowBtnPrivacyPolice();
}

void SettingManager::SetActiveSettingPopup(bool active) {
    if (engine::Node* popup = _settingPopup.Get()) popup->SetActive(active);
}

void SettingManager::BindButtons(bool bind) {
    using Handler = void (SettingManager::*)();
    // One table serves both binding and unbinding, so a new button added here is covered in both
    // directions.
    const std::pair<engine::Weak<ItemIPointBtn>*, Handler> buttons[] = {
        {&_privacyBtn, &SettingManager::OnClickPrivacy},      {&_okBtn, &SettingManager::OnClickOk},
        {&_cancelBtn, &SettingManager::OnClickCancel},        {&_addCameraSenBtn, &SettingManager::OnAddCameraSen},
        {&_subCameraSenBtn, &SettingManager::OnSubCameraSen}, {&_addVolumeBtn, &SettingManager::OnAddVolume},
        {&_subVolumeBtn, &SettingManager::OnSubVolume}};
    for (auto [weak, handler] : buttons)
        if (ItemIPointBtn* button = weak->Get()) {
            const auto action = engine::Delegate<>::Bind(this, handler);
            // The same action is removed first in either case, so binding twice does not make one
            // click count twice. Other handlers on the button are left alone.
            button->UnRegisterOnClick(action);
            if (bind) button->RegisterOnClick(action);
        }
}

void SettingManager::InitLoadCompoment(bool load) {
    BindButtons(load);
    // A connection of 0 means not connected. Resetting it even when the control is gone keeps a
    // stale number from being used on a later call.
    auto disconnect = [](auto* control, int& connection) {
        if (control && connection) control->onValueChanged.Disconnect(connection);
        connection = 0;
    };
    // Old connections go first even when loading, so repeated loads leave one listener per
    // control.
    disconnect(_graphics1Dropdown.Get(), _graphics1Connection);
    disconnect(_graphics2Dropdown.Get(), _graphics2Connection);
    disconnect(_cameraSlider.Get(), _cameraConnection);
    disconnect(_volumeSlider.Get(), _volumeConnection);
    if (load) {
        if (auto* d = _graphics1Dropdown.Get())
            _graphics1Connection = d->onValueChanged.Connect(LifeToken(), [this](int i) { OnGraphic1Changed(i); });
        if (auto* d = _graphics2Dropdown.Get())
            _graphics2Connection = d->onValueChanged.Connect(LifeToken(), [this](int i) { OnGraphic2Changed(i); });
        if (auto* s = _cameraSlider.Get())
            _cameraConnection = s->onValueChanged.Connect(LifeToken(), [this](float v) { OnCameraSliderChanged(v); });
        if (auto* s = _volumeSlider.Get())
            _volumeConnection = s->onValueChanged.Connect(LifeToken(), [this](float v) { OnVolumeSliderChanged(v); });
        if (engine::Node* group = parentPrivacy.Get()) group->SetActive(CheckShowPrivacy());
        IsInit = true;
        return;
    }
    // By now the controls are disconnected, so emptying them below cannot reach the handlers.
    // Listeners are dropped too, so whoever uses the popup next must subscribe again.
    EventGraphic1ChangeValue.RemoveAll();
    EventGraphic2ChangeValue.RemoveAll();
    EventCameraSenValueChange.RemoveAll();
    EventVolumeValueChange.RemoveAll();
    EventClickPrivacyButton.RemoveAll();
    EventClickOkButton.RemoveAll();
    EventClickCancelButton.RemoveAll();
    for (auto* label : {&_textCameraSenCurrent, &_textVolumeCurrent, &_textMinCameraSen, &_textMaxCameraSen,
                        &_textMinVolume, &_textMaxVolume})
        SetText(*label, "");
    for (auto* weak : {&_graphics1Dropdown, &_graphics2Dropdown})
        if (engine::Dropdown* dropdown = weak->Get()) {
            // An open list is closed before its options are removed.
            dropdown->Hide();
            dropdown->options.clear();
            dropdown->RefreshShownValue();
        }
    _graphics1OptionList.clear();
    _graphics2OptionList.clear();
    // The held values and limits are not reset here; the next InitProperties calls overwrite them.
    IsInit = false;
}

// The sound plays even if the option turns out to be the held one; Take then raises nothing. No
// label is passed, as the drop-down shows its own text.
void SettingManager::OnGraphic1Changed(int index) {
    PlayButtonSound(kButtonVolume);
    Take(FromIndex(index), _graphics1CurrentOption, EventGraphic1ChangeValue, nullptr);
}

void SettingManager::OnGraphic2Changed(int index) {
    PlayButtonSound(kButtonVolume);
    Take(FromIndex(index), _graphics2CurrentOption, EventGraphic2ChangeValue, nullptr);
}

void SettingManager::OnCameraSliderChanged(float value) {
    PlayButtonSound(kSliderVolume);
    // Passes the label along, since the number beside the slider has to follow the value.
    Take(FromSlider(value), _cameraSenCurrent, EventCameraSenValueChange, &_textCameraSenCurrent);
}

void SettingManager::OnVolumeSliderChanged(float value) {
    PlayButtonSound(kSliderVolume);
    Take(FromSlider(value), _volumeCurrent, EventVolumeValueChange, &_textVolumeCurrent);
}

// Moves the slider by one whatever the size of `by`; just its sign counts. With a range of 1..10,
// adding at 9 sets 10, and adding at 10 plays the sound and changes nothing. The held value is not
// touched here: SetValue notifies, and the slider's handler stores the change.
void SettingManager::Step(engine::Slider* slider, std::uint8_t current, std::uint8_t min, std::uint8_t max, int by) {
    PlayButtonSound(kButtonVolume);
    if (!slider) return;
    if (by > 0 && current < max) slider->SetValue(float(current + 1));
    if (by < 0 && min < current) slider->SetValue(float(current - 1));
}

void SettingManager::OnAddCameraSen() { Step(_cameraSlider.Get(), _cameraSenCurrent, _minCameraSen, _maxCameraSen, 1); }
void SettingManager::OnSubCameraSen() {
    Step(_cameraSlider.Get(), _cameraSenCurrent, _minCameraSen, _maxCameraSen, -1);
}
void SettingManager::OnAddVolume() { Step(_volumeSlider.Get(), _volumeCurrent, _minVolume, _maxVolume, 1); }
void SettingManager::OnSubVolume() { Step(_volumeSlider.Get(), _volumeCurrent, _minVolume, _maxVolume, -1); }

void SettingManager::OnClickPrivacy() {
    // The sound comes after the event and uses no member of this class, so it does not depend on
    // what a listener did to the popup.
    EventClickPrivacyButton.Invoke();
    PlayButtonSound(kButtonVolume);
}

void SettingManager::OnClickOk() {
    EventClickOkButton.Invoke();
    PlayButtonSound(kButtonVolume);
}

void SettingManager::OnClickCancel() {
    EventClickCancelButton.Invoke();
    PlayButtonSound(kButtonVolume);
}

// Points a clone's references at its own controls. A new control field has to be added here too,
// or it is not remapped.
void SettingManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_graphics1Dropdown);
    map.Remap(_graphics2Dropdown);
    map.Remap(_cameraSlider);
    map.Remap(_volumeSlider);
    for (auto* label : {&_textCameraSenCurrent, &_textVolumeCurrent, &_textMinCameraSen, &_textMaxCameraSen,
                        &_textMinVolume, &_textMaxVolume})
        map.Remap(*label);
    for (auto* button :
         {&_privacyBtn, &_okBtn, &_cancelBtn, &_addCameraSenBtn, &_subCameraSenBtn, &_addVolumeBtn, &_subVolumeBtn})
        map.Remap(*button);
    map.Remap(_settingPopup);
    map.Remap(parentPrivacy);
}

}  // namespace Game::UI::Hud
