// The boot loading screen: it covers the game while it starts, asks once for privacy consent, starts the
// remote-configuration fetch, runs the update check, and closes only when its five steps have all ended (ads,
// remote configuration, update, scene, consent). No step has a time-out: a step that never ends keeps the screen
// up. While up it sends the loading tracking events, tied to a per-start loading number. Once closed it stays
// in the scene, hidden, and covers the game again behind the no-network popup when the network is lost in play.
//
// One scene component on the start-up object (content builds it with its consent panel and two popups). The
// start-up sequence calls ActiveLoadingScreen and StartQuestConsent and waits on IsConsendFinish; the level-load
// state calls CallBackFinishLoadScene once its scene has loaded; the gameplay state calls LoadGameModel when it
// starts; the remote configuration calls OpenNetworkConnect after a failed fetch.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/core/one_listener.h"
#include "services/loading/consent_loading_screen.h"
#include "services/loading/popup_connect_network.h"
#include "services/loading/popup_update_version.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::Services {

using Config::TypeUpdateVersion;

class LoadingScreenContainer final : public engine::ComponentOf<LoadingScreenContainer> {
public:
    using Action = engine::Delegate<>;

    // The registered screen, else the first one found among the loaded scenes (inactive ones too); none when
    // there is none or no game runs.
    static LoadingScreenContainer* Instance();

    // ---- set by the content that builds the screen
    engine::Weak<engine::Slider> slider;
    engine::Weak<engine::Label> loadingtext;
    engine::Weak<engine::Label> versiontext;
    engine::Weak<PopupUpdateVersion> _popupUpdateVersion;
    engine::Weak<PopupConnectNetwork> _popupConnectNetwork;
    engine::Weak<ConsentLoadingScreen> _consentLoadingScreen;

    // One-shot: invoked once when the remote-configuration step ends, then cleared.
    Core::OneListener<> EventStartRewardFreeModule;
    Core::OneListener<> EventStartOfferAdsModule;

    // ---- driven by the start-up
    // Keeps the screen across scene loads and starts the bar; about 2 s later the fetch starts.
    void ActiveLoadingScreen();
    // Ends at once when the consent was answered in an earlier start; else shows the consent panel.
    void StartQuestConsent();
    // Called once by the gameplay state as it starts: raises the loading number, keeps the model, notes a newer
    // app version than the save last closed this screen with. The model is held weakly.
    void LoadGameModel(const std::shared_ptr<Domain::GameModel>& model);
    // The scene step: the level scene has loaded.
    void CallBackFinishLoadScene();

    // ---- the steps, called by the services
    // The ads step (handed to the mobile-ads service).
    void CallBackShowOpenAd();
    // The remote-configuration step (the fetch's completion).
    void CallBackFetchingRemote();
    // Opens the update popup with the update check's answer.
    void OpenUpdateVersion(TypeUpdateVersion typeUpdate);
    // The update step (called by the update popup when the player may go on).
    void CallBackUpdateVersionConfig();
    // Closes the screen when all five steps have ended; otherwise nothing.
    void DestroyLoadingScreen();

    // The no-network popup with what its retry runs (once, 2 s after the tap): after a failed fetch, and from
    // the network check in play.
    void OpenNetworkConnect(const Action& action);
    void OpenNetworkConnectRealTime(const Action& action);
    // The network check in play, run by the gameplay HUD every 120th frame once the screen has closed: nothing
    // when the network is not required or the screen has not closed yet; reachable hides the screen;
    // unreachable shows it with the popup.
    static void CheckConnectNetwork();

    // ---- steps
    bool IsAdsFinish() const { return _isAdsFinish; }
    bool IsFetchFinish() const { return _isFetchFinish; }
    bool IsVersionFinish() const { return _isVersionFinish; }
    bool IsLoadScene() const { return _isLoadScene; }
    bool IsConsendFinish() const { return _isConsentFinish; }
    // All five steps have ended.
    bool IsFinishLoading() const;
    bool IsFinishLoadingScreen() const { return IsFinishLoading(); }
    // This start runs a newer app version than the save last saw (until the screen closes).
    bool IsNewVersionV2() const { return _isNewVersionV2; }

    // ---- texts and versions
    // "Loading..." + the value as a whole percent (halves to even) + "%"; the label follows.
    void SetValueSliderLoading(float value);
    static std::string LoadingText(float value);
    // The app version's parts read from the right times 1, 10, 100...: 1.2.3 gives 123, 1.10.3 gives 203.
    // Throws std::invalid_argument for a part that is not a number.
    static int GetVersionBundleCode();
    static int GetVersionBundleCode(std::string_view version);
    // The parts of a version text split at '.' ("" gives one empty part).
    static std::vector<std::string> GetVersionSplit(std::string_view version);
    // Whether `current` is newer than `saved`, comparing the positions of `current` from the left: a missing
    // (or unreadable) saved part counts as newer. 1.2 after 1.2.0 is not newer; 1.2.0 after 1.2 is.
    static bool IsNewerVersion(std::string_view current, std::string_view saved);

    // The stored "LoadingId", raised once per start when play starts.
    static int LoadingId();
    static void SetLoadingId(int value);

    // ---- tracking; each carries "id_loading" = DeviceID + "_" + LoadingId as read when sent
    static void EventStartLoadingScreen();
    static void EventLoadingFinishAOA();
    static void EventLoadingFinishRemoteConfig();
    static void EventLoadingFinishUpdateVer();
    static void EventLoadingFinishLoadScene();
    static void EventEndLoadingScreen(float duration);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartLoadingFx();
    void StartLoadingModule();
    void OnConsentAllowed();
    void OnConsentRefused();
    void AnswerConsent(bool allowed);
    // Writes this version into the game data as the one that last closed the screen.
    void RecordVersion();
    void ShowNetworkPopup(const Action& action);
    void ShowScreen(bool shown);
    float SliderValue() const;
    void SetSliderValue(float value);

    bool _isAdsFinish = false;
    bool _isFetchFinish = false;
    bool _isVersionFinish = false;
    bool _isLoadScene = false;
    bool _isConsentFinish = false;
    bool _isConsentAsked = false;
    bool _isModuleStarted = false;
    std::weak_ptr<Domain::GameModel> _gameModel;
    bool _isNewVersionV2 = false;
    // Engine time in seconds when "StartLoading" was sent.
    float timeLoading = 0;
    engine::Sequence _loadingFx;
};

}  // namespace Game::Services
