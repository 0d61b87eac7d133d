/*
 * Takes rewarded ads from loading to payout on top of the ad service. Init starts the service, and
 * its answer installs the listener and requests the first ad. From then on the listener's handlers
 * drive the state: a failed load schedules a retry, while an ad that closes or cannot be displayed
 * requests the next one and ends in Finish, which picks between the two callbacks kept by
 * ShowRewardedVideo. The flag _isRewarded links the handlers: the reward sets it and closing reads
 * it. Revenue reports follow their own path to analytics and attribution.
 */
#include "services/mediation/mediation_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/online/rewarded_ads.h"
#include "foundation/core/per_run.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"
#include "services/attribution/attribution_manager.h"

namespace Game::Mediation {

namespace {
constexpr int kMaxRetryExponent = 6;  // waits of 2, 4, ... up to 64 seconds
}

MediationManager& MediationManager::Instance() { return Core::PerRun<MediationManager>(); }

// The running check must come first, because Instance throws when there is no game.
bool MediationManager::IsInitFinished() { return Core::IsRunning() && Instance()._isInitFinished; }

engine::online::RewardedAds* MediationManager::Service() {
    return Services::FindService<engine::online::RewardedAds>();
}

// Returns a reference, so a platform without an entry needs a lasting empty string to refer to.
// LoadRewardedVideo takes an empty id as nothing to load.
const std::string& MediationManager::RewardedID() const {
    static const std::string kNone;
    auto it = _configs.IDs.find(_platform);
    return it == _configs.IDs.end() ? kNone : it->second.rewardedID;
}

void MediationManager::Send(const std::string& name) const {
    if (Core::IsRunning()) Analytics::AnalyticsManager::Instance().LogEvent(name);
}

void MediationManager::Init() {
    if (_isInitStarted) return;
    _isInitStarted = true;
    engine::online::RewardedAds* service = Service();
    if (!service) {
        // Nothing to wait for: the game plays on without rewarded ads.
        engine::CurrentLog().Warning("no rewarded-ad service in this build");
        _isInitFinished = true;
        return;
    }
    // The service may answer after the manager is gone, so its callbacks hold only a weak pointer
    // and then do nothing. This needs the manager to be owned by a shared_ptr; otherwise the weak
    // pointer is empty from the start.
    std::weak_ptr<MediationManager> weak = weak_from_this();
    service->Start(_configs.sdkKey, false, Services::OnMainThread<>([weak] {
                       if (auto self = weak.lock()) self->OnInitialised();
                   }));
}

void MediationManager::OnInitialised() {
    // A repeated answer from the service must not install the listener or request the first ad a
    // second time.
    if (_isInitFinished) return;
    engine::online::RewardedAds* service = Service();
    if (service && (_configs.hasRewarded || _configs.hasTrackRevenue)) {
        std::weak_ptr<MediationManager> weak = weak_from_this();
        // Adapts a handler without parameters to the service's callback, dropping the string that
        // comes with it. The error variant below drops two.
        auto bind = [weak](void (MediationManager::*handler)()) {
            return Services::OnMainThread<std::string>([weak, handler](const std::string&) {
                if (auto self = weak.lock()) (self.get()->*handler)();
            });
        };
        auto bindError = [weak](void (MediationManager::*handler)()) {
            return Services::OnMainThread<std::string, std::string>(
                [weak, handler](const std::string&, const std::string&) {
                    if (auto self = weak.lock()) (self.get()->*handler)();
                });
        };
        engine::online::RewardedAdListener listener;
        if (_configs.hasRewarded) {
            listener.onLoaded = bind(&MediationManager::OnLoaded);
            listener.onLoadFailed = bindError(&MediationManager::OnLoadFailed);
            listener.onDisplayed = bind(&MediationManager::OnDisplayed);
            listener.onDisplayFailed = bindError(&MediationManager::OnDisplayFailed);
            listener.onClicked = bind(&MediationManager::OnClicked);
            listener.onHidden = bind(&MediationManager::OnHidden);
            listener.onReward = bind(&MediationManager::OnRewardReceived);
        }
        if (_configs.hasTrackRevenue)
            listener.onRevenuePaid = Services::OnMainThread<std::string, engine::online::AdImpression>(
                [weak](const std::string&, const engine::online::AdImpression& impression) {
                    if (auto self = weak.lock()) self->OnRevenuePaid(impression);
                });
        // Installed before the first load is requested, so the result of that load already reaches
        // the handlers.
        service->SetListener(std::move(listener));
    }
    if (_configs.hasRewarded) LoadRewardedVideo();
    _isInitFinished = true;
}

bool MediationManager::IsRewardedReady() const {
    if (!_configs.hasRewarded) return false;
    engine::online::RewardedAds* service = Service();
    return service && service->IsReady(RewardedID());
}

void MediationManager::LoadRewardedVideo() {
    engine::online::RewardedAds* service = Service();
    // The request event is sent only after a real Load call, so loads skipped here do not appear
    // in analytics.
    if (!_configs.hasRewarded || RewardedID().empty() || !service) return;
    service->Load(RewardedID());
    Send(_analytics.rewardedLoad);
}

// With rewarded ads switched off, only the not-ready callback and event follow. Otherwise the
// show-called event goes out first, whether or not an ad is ready.
void MediationManager::ShowRewardedVideo(Callback onWatchComplete, Callback onWatchFail,
                                         const Callback& onRewardedNotReady) {
    if (_configs.hasRewarded) {
        _isAdsShown = false;
        Send(_analytics.rewardedShow);
        if (IsRewardedReady()) {
            // The flag and both callbacks are set before Show, because the handlers that read them
            // may run at any time after it.
            _isRewarded = false;
            _onRewardedSuccess = std::move(onWatchComplete);
            _onRewardedFailed = std::move(onWatchFail);
            Send(_analytics.rewardedShowReady);
            // Service() was found a moment ago, since IsRewardedReady returns true only with a
            // service present.
            Service()->Show(RewardedID());
            return;
        }
    }
    if (onRewardedNotReady) onRewardedNotReady();
    Send(_analytics.rewardedShowNotReady);
}

void MediationManager::OnLoaded() {
    _events.rewardedOnLoad();
    Send(_analytics.rewardedOnLoad);
    // Besides restarting the waits at 2 seconds, this makes a waiting retry stale: one started as
    // attempt 3 now finds 0 and does not load.
    _rewardedRetryAttempt = 0;
}

void MediationManager::OnLoadFailed() {
    _events.rewardedOnLoadFailed();
    Send(_analytics.rewardedOnLoadFailed);
    ++_rewardedRetryAttempt;
    // The count was raised just before, so the first failure waits 2^1 = 2 seconds. Only the
    // exponent is capped: attempt 9 waits 2^6 = 64 seconds, but the count keeps growing because
    // RetryLoad uses it to recognise its own attempt.
    RetryLoad(std::pow(2.0, std::min(kMaxRetryExponent, _rewardedRetryAttempt)), _rewardedRetryAttempt);
}

engine::Task MediationManager::RetryLoad(double seconds, int attempt) {
    co_await engine::Delay(seconds);
    // A load that succeeded meanwhile (or a newer failure with its own wait) makes this retry stale.
    if (attempt == _rewardedRetryAttempt) LoadRewardedVideo();
}

void MediationManager::OnDisplayed() {
    _isAdsShown = true;
    Send(_analytics.rewardedOnDisplay);
    _events.rewardedOnDisplay();
}

void MediationManager::OnClicked() {
    _events.rewardedOnClick();
    Send(_analytics.rewardedOnClick);
}

// Only notes the reward; the caller's success callback waits for OnHidden, when the ad has closed.
void MediationManager::OnRewardReceived() {
    _isRewarded = true;
    _events.rewardedOnReward();
    Send(_analytics.rewardedOnReward);
}

void MediationManager::OnHidden() {
    _isAdsShown = false;
    // Taken and cleared before the signal and the next load, so nothing that listeners do can
    // change the outcome of this show.
    const bool rewarded = _isRewarded;
    _isRewarded = false;
    _events.rewardedOnHidden();
    LoadRewardedVideo();
    Send(_analytics.rewardedOnHidden);
    Finish(rewarded);
}

void MediationManager::OnDisplayFailed() {
    _isAdsShown = false;
    _isRewarded = false;
    Send(_analytics.rewardedOnDisplayFailed);
    LoadRewardedVideo();
    _events.rewardedOnDisplayFailed();
    // The caller hears that it earned nothing, rather than nothing at all.
    Finish(false);
}

// Runs the show's callback last, once, after the bookkeeping: a throwing callback cannot stop the next load.
void MediationManager::Finish(bool rewarded) {
    // Both callbacks leave the members before either runs, so a callback that starts another show
    // can store new ones without losing them. The explicit nulls are needed because a moved-from
    // std::function is not guaranteed to be empty.
    Callback success = std::move(_onRewardedSuccess);
    Callback failed = std::move(_onRewardedFailed);
    _onRewardedSuccess = nullptr;
    _onRewardedFailed = nullptr;
    if (rewarded) {
        // Callers may pass no callback, and calling an empty std::function would throw.
        if (success) success();
    } else if (failed) {
        failed();
    }
}

// A report is recorded only with a known country and a revenue of at most 1.0: 0.02 and 1.0 pass,
// 1.5 does not. Recorded reports go to analytics and, if present, to attribution.
void MediationManager::OnRevenuePaid(const engine::online::AdImpression& impression) {
    engine::online::RewardedAds* service = Service();
    const std::optional<std::string> country = service ? service->CountryCode() : std::nullopt;
    // NaN fails the comparison too: a report without a usable revenue is not recorded.
    const bool recorded = country.has_value() && impression.revenue <= 1.0;
    if (recorded && Core::IsRunning()) {
        Analytics::DataParameterTracking params;
        params.AddParam("value", impression.revenue)
            .AddParam("countryCode", *country)
            .AddParam("ad_source", impression.networkName)
            .AddParam("ad_unit_name", impression.adUnit)
            .AddParam("placement", impression.placement)
            .AddParam("ad_platform", "android")
            .AddParam("currency", "USD")
            .AddParam("ad_format", impression.adFormat)
            .AddParam("network_placement", impression.networkPlacement);
        Analytics::AnalyticsManager::Instance().LogEvent(_analytics.onRevenuePaid, params.GetParameters());
    }
    // Runs for unrecorded reports too, so it has to stay ahead of the early return. The return in
    // turn guarantees that the country has a value when the attribution record reads it.
    Analytics::AnalyticsManager::EventSeeAdReward(Analytics::AnalyticsManager::RewardCurrent());
    if (!recorded) return;
    if (auto* attribution = Analytics::AttributionManager::Instance()) {
        Analytics::DataRevenueAttribution record;
        record.MonetizationNetWork = impression.networkName;
        record.MediationNetworkType = Analytics::AttributionManager::kMediationNetwork;
        record.EventRevenue = impression.revenue;
        record.RevenueCurrency = "USD";
        record.Country = *country;
        record.AdUnit = impression.adUnit;
        record.AdType = "Reward";
        record.Placement = impression.placement;
        attribution->OnAdRevenue(record);
    }
}

}  // namespace Game::Mediation
