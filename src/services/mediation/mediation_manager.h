// Every rewarded ad of the game goes through here. One per running game (Instance). Init starts the ad service
// once; IsInitFinished turns true when it has answered and the first ad is being loaded. One rewarded ad is
// kept loaded; a failed load is retried after 2, 4, 8, 16, 32 and then every 64 seconds of game time.
//
// A caller sets AnalyticsManager::SetRewardCurrent to its reason, asks IsRewardedReady, and calls
// ShowRewardedVideo. Exactly one callback runs per show, on the frame loop: onRewardedNotReady at once when no ad
// is ready; otherwise, when the ad ends, onWatchComplete (watched to its end: grant the reward, once) or
// onWatchFail (closed early, or the ad could not be displayed: grant nothing).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/loop/task.h"
#include "services/mediation/mediation_configs.h"

namespace engine::online {
class RewardedAds;
struct AdImpression;
}  // namespace engine::online

namespace Game::Mediation {

// Scene events of the rewarded-ad lifecycle, for whoever wants to listen.
struct MediationEvents {
    engine::Signal<> rewardedOnLoad, rewardedOnLoadFailed, rewardedOnDisplay, rewardedOnDisplayFailed, rewardedOnClick,
        rewardedOnHidden, rewardedOnReward;
};

class MediationManager final : public std::enable_shared_from_this<MediationManager> {
public:
    using Callback = std::function<void()>;

    // The running game's manager (made on first use). Throws when no game runs.
    static MediationManager& Instance();

    // Starts the ad service once.
    void Init();
    // False before Init's answer, and with no game running.
    static bool IsInitFinished();

    bool IsRewardedReady() const;
    void ShowRewardedVideo(Callback onWatchComplete, Callback onWatchFail, const Callback& onRewardedNotReady);
    void LoadRewardedVideo();
    bool IsAdsShown() const { return _isAdsShown; }
    // The remote configuration's ad settings arrived; nothing in them concerns rewarded ads.
    void FetchBannerRemoteConfig() {}

    MediationConfigs& Configs() { return _configs; }
    MediationEvents& Events() { return _events; }
    const std::string& RewardedID() const;
    // Failed loads in a row.
    int RetryAttempt() const { return _rewardedRetryAttempt; }

private:
    void OnInitialised();
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed();
    void OnClicked();
    void OnHidden();
    void OnRewardReceived();
    void OnRevenuePaid(const engine::online::AdImpression& impression);
    engine::Task RetryLoad(double seconds, int attempt);
    void Send(const std::string& name) const;
    void Finish(bool rewarded);
    static engine::online::RewardedAds* Service();

    MediationConfigs _configs;
    MediationAnalytics _analytics;
    MediationEvents _events;
    MediationSupportedPlatforms _platform = MediationSupportedPlatforms::Android;
    Callback _onRewardedSuccess, _onRewardedFailed;
    int _rewardedRetryAttempt = 0;
    bool _isRewarded = false;
    bool _isAdsShown = false;
    bool _isShowing = false;  // a show is running: its callbacks are kept
    bool _isInitStarted = false;
    bool _isInitFinished = false;
};

}  // namespace Game::Mediation
