/*
 * Applies the player's graphics, resolution, camera and volume choices to the running game and
 * drives the popup that edits them. Show reads the stored record into a per-run object, hooks the
 * handlers to the controls and remembers the opening values. The handlers go through the static
 * apply operations, which put a value into effect and record it into that object. OK saves the
 * object if the change flag is up, Cancel applies the remembered values again, and both end in
 * Close. Hide drops the object, so an operation called outside the popup takes effect but records
 * nothing.
 */
#include "hud/settings/settings_hud_mediator.h"

#include <algorithm>
#include <optional>
#include <string>

#include "characters/player/first_person_controller.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings.h"
#include "foundation/config/game_config.h"
#include "foundation/core/per_run.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/core/utilities/enum_utils.h"
#include "hud/base/hud_manager.h"
#include "hud/settings/settings_record.h"
#include "services/ads/mobile_ads_service.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"

namespace Game::UI::Hud {

namespace {

constexpr float kButtonVolume = 0.7f;

// What a static holds, kept per running game.
struct SettingsStatics {
    // Its presence is what lets Record keep a change; while it is empty, isChange is left alone
    // too.
    std::optional<Config::SettingDataCache> settingDataCache;
    bool isChange = false;
};

// Null when no game runs, so callers test the result before use.
SettingsStatics* Statics() { return Core::IsRunning() ? &Core::PerRun<SettingsStatics>() : nullptr; }

// Null without a current engine or without a world in it; the lookups below pass the null on, and
// the setting's effect is then skipped.
engine::World* World() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->WorldOrNone() : nullptr;
}

engine::Screen* Screen() {
    engine::World* world = World();
    return world ? world->GetSystem<engine::Screen>() : nullptr;
}

engine::Settings* StoredSettings() {
    engine::World* world = World();
    return world ? world->GetSystem<engine::Settings>() : nullptr;
}

void DebugLine(const std::string& line) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->GetLog().Info("{}", line);
}

// Records a change into the popup's object, when there is one.
template <class F>
void Record(F&& change) {
    // The flag goes up for a recorded value even if it equals the one already held, so OK then
    // writes as well.
    SettingsStatics* statics = Statics();
    if (!statics || !statics->settingDataCache) return;
    change(*statics->settingDataCache);
    statics->isChange = true;
}

std::string QualityName(std::uint8_t value) { return Core::EnumUtils::GetName(Config::GraphicTypes(value)); }

}  // namespace

Config::SettingDataCache* SettingsHudMediator::SettingDataCache() {
    SettingsStatics* statics = Statics();
    return statics && statics->settingDataCache ? &*statics->settingDataCache : nullptr;
}

bool SettingsHudMediator::IsChange() {
    SettingsStatics* statics = Statics();
    return statics && statics->isChange;
}

void SettingsHudMediator::SettingQuanlity(std::uint8_t code) {
    // Codes 0 to 2 reach the renderer; the code is recorded below whatever its value.
    if (code <= 2)
        if (engine::World* world = World())
            if (auto* renderer = world->GetSystem<engine::Renderer>()) renderer->SetQuality(engine::Quality(code));
    Record([&](Config::SettingDataCache& s) { s.GraphicTypesCurrent = code; });
}

void SettingsHudMediator::SettingResolution(std::uint8_t code, const Config::SettingDataCache& settings) {
    // High and Percent_70 alike draw the whole size: there is no 0.7 step.
    const float factor = code == 0 ? 0.8f : code == 1 ? 0.9f : 1.f;
    // The size is a share of the one of the first run (so changes never compound). A desktop window keeps the
    // display's mode and may have been resized since: the same share of the window is drawn and stretched to it.
    float share = factor;
    // Truncating to whole pixels first makes the share match an integer width: for a first-run
    // width of 1366 and code 0, 1366 * 0.8 = 1092.8 becomes 1092, and the share is 1092 / 1366,
    // about 0.7994. A width of 0 or less cannot be divided by, so the plain factor stays.
    if (settings.WidthScreenLocal > 0)
        share = std::trunc(float(settings.WidthScreenLocal) * factor) / float(settings.WidthScreenLocal);
    engine::Screen* screen = Screen();
    if (screen) screen->renderScale = share;
    // Asked after renderScale is set, so the recorded size belongs to the new share. Without a
    // screen it is 0 by 0, which ReadSettingData later replaces by the display's size.
    const engine::IVec2 drawn = screen ? screen->RenderSize() : engine::IVec2(0);
    // `settings` can be the very object written here, as it is from the popup; WidthScreenLocal,
    // the base of the share, must stay untouched.
    Record([&](Config::SettingDataCache& s) {
        s.ResolutionTypeCurrent = code;
        s.WidthScreenCurrent = drawn.x;
        s.HeightScreenCurrent = drawn.y;
    });
}

void SettingsHudMediator::SettingCamera(std::uint8_t value, Level::Player::FirstPersonController* controller) {
    // The value is used as the speed itself, unscaled. Without a controller it is still recorded,
    // and so can still be saved.
    if (controller) {
        controller->RotationSpeed = float(value);
        controller->RotationSpeedY = float(value);
    }
    Record([&](Config::SettingDataCache& s) { s.CameraValueCurrent = value; });
}

void SettingsHudMediator::SettingVolume(std::uint8_t value, const Config::SettingConfig& config) {
    auto* sound = Core::SoundManager::Instance();
    // Unlike the other apply operations this one leaves before Record, so a volume that could not
    // be applied is not marked as a change.
    if (!sound) return;
    // With a maximum of 10, a value of 3 gives the ratio 0.3 and a value of 12 is held at 1.
    const std::uint8_t max = config.GetSettingData().maxVolume;
    // 0 is silence; an asset without a maximum has only silence and full volume.
    const float ratio = max > 0 ? std::min(1.f, float(value) / float(max)) : (value > 0 ? 1.f : 0.f);
    sound->ChangeVolumeAudioMixer(ratio);
    Record([&](Config::SettingDataCache& s) { s.VolumeValueCurrent = value; });
}

void SettingsHudMediator::SaveSetting(const Config::SettingDataCache& settings) {
    // The test is on the per-run flag and not on `settings`: a record passed in is not written
    // unless Record ran before. The flag stays up after saving until Hide lowers it.
    if (!IsChange()) return;
    engine::Settings* stored = StoredSettings();
    if (!stored) return;
    stored->SetString(Setting_Key, WriteSettingData(settings));
    stored->Save();
}

Config::SettingDataCache SettingsHudMediator::ReadStored(const Config::SettingData& config) {
    // Without a screen the size is 0 by 0; a record that takes its first-run width from here makes
    // SettingResolution use the plain factor.
    engine::Screen* screen = Screen();
    const engine::IVec2 size = screen ? screen->size : engine::IVec2(0);
    engine::Settings* stored = StoredSettings();
    std::optional<Config::SettingDataCache> record;
    if (stored && stored->HasKey(Setting_Key)) record = ReadSettingData(stored->GetString(Setting_Key), config, size);
    return record ? *record : DefaultSettingData(config, size);
}

void SettingsHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _gameConfig, _levelView, _settingConfig);
}

void SettingsHudMediator::Show() {
    if (auto* sound = Core::SoundManager::Instance())
        sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, kButtonVolume);
    Managers::GameManager::SetStoreUI(true);
    // Taken without the null test of Statics(): Show needs a running game.
    SettingsStatics& statics = Core::PerRun<SettingsStatics>();
    // Must be filled before the controls are, since they start from it. `settings` refers into the
    // optional and is good until Hide resets it.
    statics.settingDataCache = ReadStored(_settingConfig->GetSettingData());
    const Config::SettingDataCache& settings = *statics.settingDataCache;

    SettingManager& manager = View().Manager();
    manager.EventGraphic1ChangeValue.Add(
        engine::Delegate<std::uint8_t>::Bind(this, &SettingsHudMediator::OnGraphic1Select));
    manager.EventGraphic2ChangeValue.Add(
        engine::Delegate<std::uint8_t>::Bind(this, &SettingsHudMediator::OnGraphic2Select));
    manager.EventCameraSenValueChange.Add(
        engine::Delegate<std::uint8_t>::Bind(this, &SettingsHudMediator::OnCameraSen));
    manager.EventVolumeValueChange.Add(engine::Delegate<std::uint8_t>::Bind(this, &SettingsHudMediator::OnVolume));
    manager.EventClickPrivacyButton.Add(engine::Delegate<>::Bind(this, &SettingsHudMediator::OnClickPrivacy));
    manager.EventClickOkButton.Add(engine::Delegate<>::Bind(this, &SettingsHudMediator::OnClickOk));
    manager.EventClickCancelButton.Add(engine::Delegate<>::Bind(this, &SettingsHudMediator::OnClickCancel));
    manager.InitPropertiesSetting(*_settingConfig, settings);
    manager.InitLoadCompoment(true);

    // Lowered after the controls are filled: the handlers are hooked by then, so a change event
    // raised during the filling would otherwise count as the player's.
    statics.isChange = false;
    // Copies for Cancel to go back to, because the object itself follows each change.
    _curVolumeValue = settings.VolumeValueCurrent;
    _curCameraSenValue = settings.CameraValueCurrent;
    _curGraphic1Value = settings.GraphicTypesCurrent;
    _curGraphic2Value = settings.ResolutionTypeCurrent;
}

void SettingsHudMediator::Hide() {
    Managers::GameManager::SetStoreUI(false);
    // Dropped before the controls are closed, so Record ignores a change event raised while they
    // close.
    if (SettingsStatics* statics = Statics()) statics->settingDataCache.reset();
    // A view or controls already gone are skipped here, whereas Show needs them and Manager()
    // throws without them.
    if (SettingsHudView* view = ViewOrNone())
        if (SettingManager* manager = view->settingManager.Get()) manager->InitLoadCompoment(false);
    // Left up, the flag would let a SaveSetting called outside the popup write.
    if (SettingsStatics* statics = Statics()) statics->isChange = false;
}

void SettingsHudMediator::OnGraphic1Select(std::uint8_t value) {
    DebugLine("[Setting Manager]: Graphic1_Select: " + QualityName(value));
    SettingQuanlity(value);
}

void SettingsHudMediator::OnGraphic2Select(std::uint8_t value) {
    DebugLine("[Setting Manager]: Graphic2_Select: " + QualityName(value));
    // The object supplies the first-run width; with no object the choice is dropped.
    if (Config::SettingDataCache* settings = SettingDataCache()) SettingResolution(value, *settings);
}

void SettingsHudMediator::OnCameraSen(std::uint8_t value) {
    DebugLine("[Setting Manager]: CameraSen: " + std::to_string(value));
    SettingCamera(value, _levelView->FirstPersonController());
}

void SettingsHudMediator::OnVolume(std::uint8_t value) {
    DebugLine("[Setting Manager]: Volume: " + std::to_string(value));
    SettingVolume(value, *_settingConfig);
}

void SettingsHudMediator::OnClickPrivacy() {
    DebugLine("[Setting Manager]: Click Privacy Button");
    if (auto* ads = Services::MobileAdsService::Instance()) ads->OpenPrivacy();
}

void SettingsHudMediator::OnClickOk() {
    DebugLine("[Setting Manager]: Click Ok Button");
    // Saved before Close, because Hide resets the object this pointer leads to.
    if (Config::SettingDataCache* settings = SettingDataCache()) SaveSetting(*settings);
    Close();
}

void SettingsHudMediator::OnClickCancel() {
    DebugLine("[Setting Manager]: Click Cancel Button");
    // The old values go through the same operations as a choice, so they take effect at once. That
    // raises the change flag too, but nothing is saved on this path. Close comes last because the
    // resolution still needs the object.
    SettingQuanlity(_curGraphic1Value);
    if (Config::SettingDataCache* settings = SettingDataCache()) SettingResolution(_curGraphic2Value, *settings);
    SettingCamera(_curCameraSenValue, _levelView->FirstPersonController());
    SettingVolume(_curVolumeValue, *_settingConfig);
    Close();
}

void SettingsHudMediator::Close() {
    // `self` is released on return and the mediator may go with it, so the click handlers call
    // Close last and touch no member afterwards.
    auto self = shared_from_this();  // the hide drops this mediator
    _hudManager->HideAdditional<SettingsHudMediator>();
}

}  // namespace Game::UI::Hud
