// The game's one layer over the analytics service and its crash log. One per running game (Instance). Start-up
// calls Init first and waits until IsInitProcessFinished, which turns true once the service has answered,
// whatever the answer. Until the service is available every send is dropped silently and never replayed.
// Every answer of the service reaches this class on the frame loop, whatever thread the provider used.
//
// The game's tracking events are the static Event... operations at the end: each builds its event name and
// parameters, sends "TrackingError" first when a required argument is empty (the event still follows) and writes
// one "[ETracking]" log line. They are safe to call at any time, before start-up and with no game running.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/online/analytics.h"
#include "foundation/domain/money.h"
#include "services/analytics/data_parameter_tracking.h"
#include "services/analytics/remote_config_value.h"
#include "services/analytics/tracking_types.h"

namespace Game::Analytics {

// A frame-rate sampling record: the number of samples, the sums and the extremes of frames per second and of
// milliseconds per frame.
struct FrameRateData {
    int count = 0;
    float sumFps = 0, minFps = 0, maxFps = 0;
    float sumMsec = 0, minMsec = 0, maxMsec = 0;
};

enum class RemoteConfigFetchFailReason { Error = 0, Throttled = 1, Pending = 2 };

// Conversion data of the attribution service, in the order it came.
using ConversionData = std::vector<std::pair<std::string, std::string>>;

class AnalyticsManager final : public std::enable_shared_from_this<AnalyticsManager> {
public:
    using Action = engine::Delegate<>;

    // The running game's manager (made on first use). Throws when no game runs.
    static AnalyticsManager& Instance();

    // ---- life cycle
    // Starts the service unless it is available; a new check after a failure.
    void Init();
    static bool IsInitProcessFinished();
    bool IsInitSuccess() const { return _available; }
    bool IsAnalyticsActive() const { return _available; }
    // Runs `action` now when the service is available; else queues it once (and keeps it on OnInitSuccess) and
    // starts the service again.
    void CheckInitAndExecute(const Action& action);

    // Raised on the frame loop when a start-up ends. Listeners are kept; each success raises them again.
    void AddOnInitSuccess(const Action& action);
    void RemoveOnInitSuccess(const Action& action);
    void AddOnInitFail(const Action& action);
    void RemoveOnInitFail(const Action& action);

    // ---- the optional remote-configuration fetch of this layer (off in this game: the game's own document is
    // fetched by the remote-configuration service). With it on, start-up finishes only after the fetch.
    bool AnalyticsRemoteconfig = false;
    bool IsAnalyticsRemoteconfigEnable() const { return AnalyticsRemoteconfig; }
    bool IsFetchRemoteConfigFinish() const { return _isFetchRemoteConfigFinish; }
    // Without a network: fails with Error and stays unfinished. Otherwise fetches, activates on success, and is
    // finished whatever the outcome.
    void FecthRemoteConfigValues();
    // The default of one key, used while no fetched value exists; raises OnSetValueSuccess.
    void SetRemoteConfigValue(const std::string& key, const std::string& value);
    // The key's current value, copied into one value object that every call reuses.
    const RemoteConfigValue& GetRemoteConfigValue(const std::string& key);
    std::vector<Action> OnFetchValuesSuccess;
    std::vector<engine::Delegate<RemoteConfigFetchFailReason>> OnFetchValuesFail;
    std::vector<engine::Delegate<std::string>> OnSetValueSuccess;

    // ---- sending; dropped when the name or key is empty or the service is not available
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, std::span<const engine::online::EventParameter> parameters);
    void LogEvent(const std::string& name, const std::string& parameterName, double value);
    void LogEvent(const std::string& name, const std::string& parameterName, int value);
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    void SetUserProperty(const std::string& key, const std::string& value);
    static void SetUserProperties(const std::string& key, const std::string& value);
    // The player's privacy answer: collection on or off, and consent to analytics and ad storage.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetConsent(bool granted);
    void Reset();

    // ---- crash log (nothing in the game calls these)
    void WriteCustomLog(const std::string& line);
    void SetCustomKey(const std::string& key, const std::string& value);
    void LogCaughtException();
    [[noreturn]] static void ThrowUncaughtException();

    // ---- the player's identifiers, in the stored settings
    // "IdGuid": made and stored on the first read of UserID.
    static std::string IdGuid();
    static void SetIdGuid(const std::string& value);
    // "DeviceID": the device's identifier; stored on the first read of UserID.
    static std::string DeviceID();
    static void SetDeviceID(const std::string& value);
    // IdGuid + "_" + DeviceID, storing whichever is missing.
    static std::string UserID();

    // ---- counters in the stored settings
    static int DayIdSave();
    static void SetDayIdSave(int value);
    static std::string GetDayId();  // "day_{DayIdSave}"
    static int GetBuyId();
    static void SetBuyId(int value);
    static int GetBuyDecorItemId();
    static void SetBuyDecorItemId(int value);
    static int CustomCheckOut();
    static void SetCustomCheckOut(int value);
    static int ProductScanCheckOut();
    static void SetProductScanCheckOut(int value);
    static float MoneyEarn();
    static void SetMoneyEarn(float value);

    // ---- slots that callers set before an event
    static ActionSeeAd RewardCurrent();
    static void SetRewardCurrent(ActionSeeAd reason);
    static ActionSeeAd InterCurrent();
    static void SetInterCurrent(ActionSeeAd reason);
    // The delivery's remaining seconds as text, sent with a delivery speed-up.
    static std::string DurationDelivery();
    static void SetDurationDelivery(const std::string& text);

    // ---- tracking events
    static void EventTrackingError(const std::string& message);
    static void EventTutFinish(const std::string& key);
    static void EventBuyLicense(const std::string& licenseId, int level, int totalClient, float licenseValue);
    static void EventBuyGrowth(const std::string& growthId, int totalLicenseActive, float growthValue, int level);
    static void EventBuyDecoration(const std::string& decorationId, int totalDecorTexActive);
    static void EventBuyProduct(const std::string& productId, int quantity);
    static void EventSetPrice(int energyAmount, const std::string& productId, float price, float ratioPrice);
    static void EventEndDay(int skipticketCurrent, float moneyCurrent, int totalCus, int totalProduct, float totalEarn,
                            int totalLicense, int level);
    static void SkipTicketAdReward(const std::string& nameEvent);
    static void EventEarnMoney(float cashEarn);
    static void EventLevelUp(int level);
    static void EventOpenBanking();
    // A missing amount sends "TrackingError" and no order event.
    static void EventBuyOrder(std::optional<Domain::Money> money);
    static void EventTapSign(const std::string& statusSign);
    static void EventUnLockMachine();
    static void EventUnLockHiringCashier();
    static void EventUnLockHiringRestocker();
    static void EvenImpressionReward(const std::string& placement);
    // `duration` seconds since sampling began; `startFrame` and `startTime` the frame count and time then.
    static void EventFrameRate(const FrameRateData& dataFrame, float duration, int startFrame, float startTime);
    static void EventTakeProduct(bool result);
    static void EventLootBoxStrore();
    static void EventRollLootBox(float loot_box_cost);
    static void ScreenView(TypeScreen typeScreen);
    static void BackToScreenViewPrevious();
    static void EventTrackingRating(const std::string& mess);
    static void EventFinishQuest(const std::string& IdKeyQuest);
    static void EventClaimQuest(const std::string& IdKeyQuest);
    static void EventSeeAdReward(ActionSeeAd actionSeeAd);
    static void EventDeliverTicket(int ticketAmount);
    // The attribution service's conversion data: its campaign fields as one event, and three as user properties.
    static void AttributiononConversionDataSuccessEvent(const ConversionData* conversionData);
    static void AttributionOnConversionDataSuccessUserProperty(const ConversionData* conversionData);

    // The name of the service's screen-view event and its two parameters.
    static constexpr const char* kScreenViewEvent = "screen_view";
    static constexpr const char* kConversionDataEvent = "attribution_conversion_data";

private:
    void OnStarted(bool available);
    void FinishStart();
    void OnFetched(int status);
    static void Raise(std::vector<Action>& actions);
    static engine::online::Analytics* Service();

    bool _available = false;
    bool _isInitInProcess = true;
    int _check = 0;  // the newest dependency check
    std::vector<Action> _queuedActions;
    std::vector<Action> _onInitSuccess, _onInitFail;
    bool _isFetchRemoteConfigFinish = false;
    bool _isStartFetch = false;  // start-up waits for this fetch
    std::map<std::string, std::string, std::less<>> _defaults;
    RemoteConfigValue _getValueTemp;
};

}  // namespace Game::Analytics
