/*
 * Runs the loading bar and gathers the ends of five start-up steps, each kept as a flag.
 * ActiveLoadingScreen plays the bar, whose sequence ends in StartLoadingModule; that connects the
 * ads and remote-configuration services and starts the fetch. The ads, fetch, update and scene
 * callbacks each set their flag, send their event and try DestroyLoadingScreen, which acts once
 * all five flags are set. Consent only sets its flag, so closing relies on another step ending
 * after it.
 */
#include "services/loading/loading_screen_container.h"

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/application.h"
#include "hud/layout/layout_controller.h"
#include "services/ads/mobile_ads_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"
#include "services/loading/consent_loading_screen.h"
#include "services/loading/first_instance.h"
#include "services/loading/popup_update_version.h"
#include "services/mediation/mediation_manager.h"

namespace Game::Services {

namespace {
constexpr const char* kPrivacyKey = "IsAllowPrivacy";
// Together 1 + 0.5 + 0.5 = 2 seconds from the start of the bar to StartLoadingModule.
constexpr float kFirstFxSeconds = 1, kFxPause = 0.5f, kSecondFxSeconds = 0.5f;

void Log(std::string_view line) { engine::CurrentLog().Info("{}", line); }

// Each step ends once: a repeated report is ignored.
bool End(bool& step) {
    // The flag is set before the caller goes on, so the step already counts when that caller tries
    // to close the screen.
    if (step) return false;
    step = true;
    return true;
}
}  // namespace

LoadingScreenContainer* LoadingScreenContainer::Instance() { return FirstInstance<LoadingScreenContainer>::Get(); }

void LoadingScreenContainer::Awake() { FirstInstance<LoadingScreenContainer>::Register(*this); }

void LoadingScreenContainer::OnDestroy() { FirstInstance<LoadingScreenContainer>::Unregister(*this); }

bool LoadingScreenContainer::IsFinishLoading() const {
    return _isAdsFinish && _isFetchFinish && _isVersionFinish && _isLoadScene && _isConsentFinish;
}

// ---- start

void LoadingScreenContainer::ActiveLoadingScreen() {
    GetWorld().DontDestroyOnLoad(GetNode());
    StartLoadingFx();
}

float LoadingScreenContainer::SliderValue() const {
    auto* bar = slider.Get();
    return bar ? bar->Value() : 0;
}

void LoadingScreenContainer::SetSliderValue(float value) {
    // Set without notifying, so listeners of the slider do not take this for a move by the player.
    // The label is updated even when there is no bar.
    if (auto* bar = slider.Get()) bar->SetValueWithoutNotify(value);
    SetValueSliderLoading(value);
}

void LoadingScreenContainer::StartLoadingFx() {
    if (auto* label = versiontext.Get()) label->SetText("Version " + Core::ApplicationVersion());
    if (auto* bar = slider.Get()) {
        bar->SetRange(0, 1);
        bar->SetValueWithoutNotify(0);
    }
    SetValueSliderLoading(0);
    // Stops the sequence of an earlier call, so that two of them never move the bar against each
    // other.
    engine::KillTweensOf(*this);
    // The first stop differs from start to start. With a maximum of 1 the bar may run to 0.65,
    // pause, and then go on to 0.9; the last tenth is filled when the screen closes.
    const float first = engine::Engine::Current()->GetRandom().Range(0.5f, 0.8f);
    const float maximum = slider ? slider->MaxValue() : 1.f;
    // The tweens and service callbacks hold the screen weakly and do nothing once it is gone.
    engine::Weak<LoadingScreenContainer> self(this);
    auto get = [self] { return self ? self->SliderValue() : 0.f; };
    auto set = [self](float value) {
        if (self) self->SetSliderValue(value);
    };
    // Tweens of this component, not of the bar: the module start must come even if the bar is gone.
    _loadingFx = engine::MakeSequence();
    _loadingFx.Append(engine::To<float>(*this, get, set, first, kFirstFxSeconds))
        .AppendInterval(kFxPause)
        .Append(engine::To<float>(*this, get, set, maximum - 0.1f, kSecondFxSeconds))
        .AppendCallback([self] {
            if (self) self->StartLoadingModule();
        });
}

void LoadingScreenContainer::StartLoadingModule() {
    // A second pass would append the banner callbacks to CallBackAdFinish again, so each would run
    // twice.
    if (_isModuleStarted) return;
    _isModuleStarted = true;
    engine::Weak<LoadingScreenContainer> self(this);
    if (auto* ads = MobileAdsService::Instance())
        ads->RegisterEventActionLoadScreen([self] {
            if (self) self->CallBackShowOpenAd();
        });
    auto& remote = Config::RemoteConfigService::Instance();
    // These two capture nothing: the ads and mediation services are looked up when the ad
    // configuration arrives, not now.
    remote.CallBackAdFinish.push_back([](const Config::RemoteAdConfig&) {
        if (auto* ads = MobileAdsService::Instance()) ads->FetchBannerRemoteConfig();
    });
    remote.CallBackAdFinish.push_back(
        [](const Config::RemoteAdConfig&) { Mediation::MediationManager::Instance().FetchBannerRemoteConfig(); });
    remote.SetOpenNetworkConnect([self](std::function<void()> retry) {
        if (self) self->OpenNetworkConnect(Action::From(std::move(retry)));
    });
    remote.SetReleaseAdStep([] {
        if (auto* ads = MobileAdsService::Instance()) ads->ForceShowAppOpenAd();
    });
    remote.SetOpenUpdateVersion([self](Config::TypeUpdateVersion type) {
        if (self) self->OpenUpdateVersion(type);
    });
    // Started last, so that the hooks above are in place whenever the fetch reports.
    remote.LetGoFetchingRemoteConfig([self] {
        if (self) self->CallBackFetchingRemote();
    });
}

// ---- consent

void LoadingScreenContainer::StartQuestConsent() {
    if (_isConsentFinish || _isConsentAsked) return;
    auto* settings = FindService<engine::Settings>();
    auto* panel = _consentLoadingScreen.Get();
    // The key alone counts, not its value: a stored refusal (0) ends the step just as a stored yes
    // (1) does. Without settings the question is asked again in each start.
    if ((settings && settings->HasKey(kPrivacyKey)) || !panel) {
        _isConsentFinish = true;  // answered in an earlier start (or nothing to ask with)
        return;
    }
    _isConsentAsked = true;
    panel->ShowPrivacyConsentUser(Action::Bind(this, &LoadingScreenContainer::OnConsentAllowed),
                                  Action::Bind(this, &LoadingScreenContainer::OnConsentRefused));
}

void LoadingScreenContainer::OnConsentAllowed() { AnswerConsent(true); }
void LoadingScreenContainer::OnConsentRefused() { AnswerConsent(false); }

void LoadingScreenContainer::AnswerConsent(bool allowed) {
    // Collection is switched on only by a yes; a refusal makes no call here and reaches analytics
    // through SetConsent alone.
    if (allowed) Analytics::AnalyticsManager::SetAnalyticsCollectionEnabled(true);
    Analytics::AnalyticsManager::SetConsent(allowed);
    if (auto* settings = FindService<engine::Settings>()) {
        settings->SetInt(kPrivacyKey, allowed ? 1 : 0);
        settings->Save();  // the question is asked once, even if this start never gets further
    }
    engine::CurrentLog().Info("[Consent] privacy {}", allowed ? "allowed" : "refused");
    // Set last, so whoever waits on IsConsendFinish goes on with the answer already passed on and
    // saved.
    _isConsentFinish = true;
}

// ---- steps

void LoadingScreenContainer::CallBackShowOpenAd() {
    if (!End(_isAdsFinish)) return;
    EventLoadingFinishAOA();
    Log("LoadingScreen => ShopOpenAd Finish!");
    DestroyLoadingScreen();
}

void LoadingScreenContainer::CallBackFetchingRemote() {
    if (!End(_isFetchFinish)) return;
    EventLoadingFinishRemoteConfig();
    auto& remote = Config::RemoteConfigService::Instance();
    // A fetch can end without a document; the step still counts as finished, and only the user
    // property is left out.
    if (auto document = remote.RemoteConfigs())
        Analytics::AnalyticsManager::SetUserProperties("user_alias", document->UserAlias);
    Log("LoadingScreen => FetchingRemote Finish!");
    DestroyLoadingScreen();
    if (auto* layout = UI::Hud::LayoutController::Instance()) layout->SetupLayout();
    // Invoked and then cleared, so a listener runs for this one fetch. One that is added after
    // this point is not called, as End lets this method through once.
    EventStartRewardFreeModule.Invoke();
    EventStartRewardFreeModule.RemoveAll();
    EventStartOfferAdsModule.Invoke();
    EventStartOfferAdsModule.RemoveAll();
    // Comes last because the answer may end the update step at once; the fetch flag is already set
    // by then, so that step can close the screen.
    remote.IsHasUpdateGame();  // hands its answer to OpenUpdateVersion
}

void LoadingScreenContainer::OpenUpdateVersion(TypeUpdateVersion typeUpdate) {
    if (auto* popup = _popupUpdateVersion.Get())
        popup->InitLoad(typeUpdate, Action::Bind(this, &LoadingScreenContainer::CallBackUpdateVersionConfig));
    else if (typeUpdate != TypeUpdateVersion::ForceUpdate)
        CallBackUpdateVersionConfig();  // no popup to ask with: go on unless the update is forced
}

void LoadingScreenContainer::CallBackUpdateVersionConfig() {
    // The popup's answer and the path without a popup both end here, and End lets the first one
    // count.
    if (!End(_isVersionFinish)) return;
    EventLoadingFinishUpdateVer();
    Log("LoadingScreen => ActiveUpdateVersion Finish!");
    DestroyLoadingScreen();
}

void LoadingScreenContainer::CallBackFinishLoadScene() {
    if (!End(_isLoadScene)) return;
    EventLoadingFinishLoadScene();
    Log("LoadingScreen => CallBackFinishLoadScene Finish!");
    DestroyLoadingScreen();
}

void LoadingScreenContainer::DestroyLoadingScreen() {
    engine::CurrentLog().Info("LoadingScreen => isFinishLoading {}", IsFinishLoading());
    if (!IsFinishLoading()) return;
    // A tween still running would pull the bar back after it is set to full below.
    engine::KillTweensOf(*this);
    SetSliderValue(slider ? slider->MaxValue() : 1.f);
    // The label reads its value as a share of 1, so it is set to 100% whatever the bar's maximum
    // is.
    SetValueSliderLoading(1);
    ShowScreen(false);
    if (_isNewVersionV2) {
        Log("LoadingScreen => IsNewUpdate is True!");
        // Engine time now minus the time noted at the start: 12.5 - 4 gives a duration of 8.5
        // seconds. Sent only in a start that runs a newer version.
        EventEndLoadingScreen(float(engine::Engine::Current()->GetTime().time) - timeLoading);
        RecordVersion();
        // Cleared after the version is recorded, so another close in this run neither sends the
        // end event nor records again.
        _isNewVersionV2 = false;
    }
    Analytics::AnalyticsManager::ScreenView(Analytics::TypeScreen::normal);
    Log("LoadingScreen => DestroyLoadingScreen Finish!");
}

// Only deactivates the node; the component and its flags stay, so the screen can cover the game
// again later.
void LoadingScreenContainer::ShowScreen(bool shown) { GetNode().SetActive(shown); }

// Lists each reference that content sets on the screen. A new one needs its line here too, or a
// cloned screen would keep pointing at the source's object.
void LoadingScreenContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(slider);
    map.Remap(loadingtext);
    map.Remap(versiontext);
    map.Remap(_popupUpdateVersion);
    map.Remap(_popupConnectNetwork);
    map.Remap(_consentLoadingScreen);
}

}  // namespace Game::Services
