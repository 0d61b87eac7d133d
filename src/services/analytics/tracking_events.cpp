// The game's tracking events: one static operation each, with its event name, parameters, checks and log line.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/enum_utils.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"

namespace Game::Analytics {

namespace {

using Params = DataParameterTracking;

// Outside a running game the event is dropped and the manager's instance is not touched. Say has
// no such check, so a log line shows that an operation was called, not that its event went out.
void Send(const std::string& name, const Params& params = {}) {
    if (Core::IsRunning()) AnalyticsManager::Instance().LogEvent(name, params.GetParameters());
}

// The format is checked against the arguments at compile time, so it must be a constant; text
// known only at run time goes in as an argument.
template <class... A>
void Say(fmt::format_string<A...> format, A&&... args) {
    engine::CurrentLog().Info(format, std::forward<A>(args)...);
}

// Changes only ASCII letters, so it does not depend on the locale and leaves the bytes of
// multi-byte characters alone.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// To two decimals, halves to even (the default rounding mode), in double precision.
float RoundRatio(float value) { return float(std::nearbyint(double(value) * 100.0) / 100.0); }
// To two decimals, halves to even, in single precision.
float Round2(float value) { return std::nearbyint(value * 100.f) / 100.f; }

// The screen on show and the one before it, held through Core::PerRun. ScreenView is the only
// writer.
struct ScreenSlots {
    TypeScreen last = TypeScreen::none;
    TypeScreen current = TypeScreen::none;
};

// A quest key lower-cased without its "Quest_" prefix.
std::string QuestName(const std::string& key) {
    const std::string lower = Lower(key);
    // The first six characters are dropped without checking what they are: "Quest_Sell10" gives
    // "sell10". A key of six characters or fewer is kept whole, so the name is empty only when the
    // key is.
    return lower.size() > 6 ? lower.substr(6) : lower;
}

}  // namespace

// Failed checks in the other operations are reported through here. It checks nothing itself, so a
// report cannot set off another one.
void AnalyticsManager::EventTrackingError(const std::string& message) {
    Send("TrackingError", Params().AddParam("error_messger", message));
    Say("[ETracking]EventTrackingError: {}", message);
}

void AnalyticsManager::EventTutFinish(const std::string& key) {
    const std::string lower = Lower(key);
    const auto underscore = lower.find('_');
    // Without an underscore there is no name to send, so this check ends the operation, unlike the
    // day checks below, which only report.
    if (underscore == std::string::npos) {
        EventTrackingError("EventTutFinish error a:" + key);
        return;
    }
    // Takes the part between the first and second underscore: "Tut_Move_1" has them at 3 and 8, so
    // four characters from 4 give "move". With no second underscore, npos makes the length huge
    // and substr stops at the end of the text.
    const std::string name = lower.substr(underscore + 1, lower.find('_', underscore + 1) - underscore - 1);
    Send(name);
    Say("[ETracking]EventTutFinish: {}", lower);
}

void AnalyticsManager::EventBuyLicense(const std::string& licenseId, int level, int totalClient, float licenseValue) {
    const std::string day = GetDayId();
    // Reports but does not return: with an empty day or license, TrackingError goes out first and
    // BuyLicense follows with the empty field. EventBuyGrowth, EventBuyDecoration,
    // EventBuyProduct, EventSetPrice and EventEndDay follow the same pattern.
    if (day.empty() || licenseId.empty()) EventTrackingError("EventBuyLicense error a:" + day + ", b:" + licenseId);
    // The argument type picks the AddParam overload and so the kind of value sent: level_id is
    // text because of std::to_string, while total_client is a whole number. Changing a parameter's
    // C++ type can change what the service receives.
    Send("BuyLicense", Params()
                           .AddParam("day_id", day)
                           .AddParam("license_id", licenseId)
                           .AddParam("level_id", std::to_string(level))
                           .AddParam("total_client", totalClient)
                           .AddParam("license_value", licenseValue));
    Say("[ETracking]EventBuyLicense: {} {}, {}, {}, {}", day, licenseId, level, totalClient, licenseValue);
}

void AnalyticsManager::EventBuyGrowth(const std::string& growthId, int totalLicenseActive, float growthValue,
                                      int level) {
    const std::string day = GetDayId();
    if (day.empty() || growthId.empty())
        EventTrackingError(fmt::format("EventBuyGrowth error a:{}, b:{}, c:{}", day, growthId, totalLicenseActive));
    Send("BuyGrowth", Params()
                          .AddParam("day_id", day)
                          .AddParam("growth_id", growthId)
                          .AddParam("total_license", totalLicenseActive)
                          .AddParam("growth_value", growthValue)
                          .AddParam("level_id", std::to_string(level)));
    Say("[ETracking]EventBuyGrowth: {}, {}, {}, {},{}", day, growthId, totalLicenseActive, growthValue, level);
}

void AnalyticsManager::EventBuyDecoration(const std::string& decorationId, int totalDecorTexActive) {
    const std::string day = GetDayId();
    if (day.empty() || decorationId.empty())
        EventTrackingError(
            fmt::format("EventBuyDecoration error a:{}, b:{}, c:{}", day, decorationId, totalDecorTexActive));
    Send("BuyDecoration", Params()
                              .AddParam("day_id", day)
                              .AddParam("decoration_id", decorationId)
                              .AddParam("total_license", totalDecorTexActive));
    Say("[ETracking]EventBuyDecoration: {}, {}, {}", day, decorationId, totalDecorTexActive);
}

void AnalyticsManager::EventBuyProduct(const std::string& productId, int quantity) {
    const std::string day = GetDayId();
    // Read once and kept, so the error message, the event and the log line carry the same id.
    const std::string buyId = std::to_string(GetBuyId());
    if (day.empty() || productId.empty())
        EventTrackingError(
            fmt::format("EventBuyProduct error a:{}, b:{}, c:{}, d:{}", buyId, day, productId, quantity));
    Send("BuyProduct", Params()
                           .AddParam("day_id", day)
                           .AddParam("product_id", productId)
                           .AddParam("quantity_p", quantity)
                           .AddParam("buy_id", buyId));
    Say("[ETracking]EventBuyProduct: {}, {}, {}, {}", day, productId, quantity, buyId);
}

void AnalyticsManager::EventSetPrice(int energyAmount, const std::string& productId, float price, float ratioPrice) {
    const std::string day = GetDayId();
    if (day.empty() || productId.empty())
        EventTrackingError(fmt::format("EventSetPrice error a:{}, b:{}, c:{},", day, energyAmount, productId));
    // Only the ratio is rounded; the price goes out as given. A ratio of 1.125 becomes 112.5,
    // which rounds to the even 112 and gives 1.12, while 1.375 gives 1.38.
    const float ratio = RoundRatio(ratioPrice);
    Send("SetPrice", Params()
                         .AddParam("day_id", day)
                         .AddParam("energy_amount", energyAmount)
                         .AddParam("product_id", productId)
                         .AddParam("price_value", price)
                         .AddParam("price_ratio", ratio));
    Say("[ETracking]EventSetPrice: {}, {}, {}, {}, {}", day, energyAmount, productId, price, ratio);
}

void AnalyticsManager::EventEndDay(int skipticketCurrent, float moneyCurrent, int totalCus, int totalProduct,
                                   float totalEarn, int totalLicense, int level) {
    const std::string day = GetDayId();
    // The day is the only thing checked; the figures are sent as given, zero and negative ones
    // included.
    if (day.empty())
        EventTrackingError(fmt::format("EventEndDay error a:{}, b:{}, c:{}, d:{}, e:{}", day, skipticketCurrent,
                                       moneyCurrent, totalCus, totalProduct));
    Send("EndDay", Params()
                       .AddParam("day_id", day)
                       .AddParam("current_skipticket", skipticketCurrent)
                       .AddParam("current_money", moneyCurrent)
                       .AddParam("total_customers", totalCus)
                       .AddParam("total_products", totalProduct)
                       .AddParam("total_earn", totalEarn)
                       .AddParam("total_license", totalLicense)
                       .AddParam("level_id", std::to_string(level)));
    Say("[ETracking]EventEndDay: {}, {}, {}, {}, {},{},{},{}", day, skipticketCurrent, moneyCurrent, totalCus,
        totalProduct, totalEarn, totalLicense, level);
}

void AnalyticsManager::SkipTicketAdReward(const std::string& nameEvent) {
    // The name is both the key and the value of the single parameter, so each name produces a
    // parameter of its own.
    Send("SkipTicketAdReward", Params().AddParam(nameEvent, nameEvent));
    Say("[ETracking]EventSkipTicketAdReward: {}", nameEvent);
}

void AnalyticsManager::EventEarnMoney(float cashEarn) {
    const std::string day = GetDayId();
    if (day.empty()) EventTrackingError(fmt::format("EventEarnMoney error a:{}, b:{}", day, cashEarn));
    const int quantity = ProductScanCheckOut();
    Send("EarnMoney",
         Params().AddParam("day_id", day).AddParam("money_value", cashEarn).AddParam("product_quantity", quantity));
    Say("[ETracking]EventEarnMoney: {}, {}, {}", day, cashEarn, quantity);
}

void AnalyticsManager::EventLevelUp(int level) {
    const std::string day = GetDayId();
    // The message carries only the level, since the day is known to be empty here.
    if (day.empty()) EventTrackingError(fmt::format("EventLevelUp error a:{}", level));
    Send("LevelUp", Params().AddParam("level_id", std::to_string(level)).AddParam("day_id", day));
    Say("[ETracking]EventLevelUp: {}, {}", level, day);
}

void AnalyticsManager::EventOpenBanking() {
    Send("OpenTabBanking");
    Say("[ETracking]EventOpenBanking");
}

void AnalyticsManager::EventBuyOrder(std::optional<Domain::Money> money) {
    const std::string day = GetDayId();
    const std::string buyId = std::to_string(GetBuyId());
    // The two conditions share a report but not an outcome: an empty day is reported and the order
    // still goes out, while a missing amount ends the operation on the next line, before money is
    // dereferenced.
    if (!money || day.empty()) EventTrackingError(fmt::format("EventBuyOrder error a:{}, b:{}", buyId, day));
    if (!money) return;
    const float total = money->GetMoneyFloatValue();
    Send("BuyOrder", Params().AddParam("day_id", day).AddParam("buy_id", buyId).AddParam("buy_value", total));
    Say("[ETracking]EventBuyOrder: {}, {}, {}", day, total, buyId);
}

void AnalyticsManager::EventTapSign(const std::string& statusSign) {
    const std::string day = GetDayId();
    if (day.empty() || statusSign.empty()) EventTrackingError("EventTapSign error a:" + statusSign + ", b:" + day);
    Send("TapSign", Params().AddParam("day_id", day).AddParam("sign_status", statusSign));
    Say("[ETracking]EventTapSign: {}, {}", day, statusSign);
}

namespace {
// Shared body of the three unlock events. The first text is the event name, the second starts the
// error message and the third starts the log line; the day is appended to the last two, so both
// should end ready for it.
void SendDayOnly(const char* event, const char* check, const char* line) {
    const std::string day = AnalyticsManager::GetDayId();
    if (day.empty()) AnalyticsManager::EventTrackingError(std::string(check) + day);
    Send(event, Params().AddParam("day_id", day));
    Say("[ETracking]{}{}", line, day);
}
}  // namespace

void AnalyticsManager::EventUnLockMachine() {
    SendDayOnly("UnLockMachine", "EventUnLockMachine error a:", "EventUnLockMachine: ");
}
// The log line says "EventUnLockCashier" where the event is "UnLockHiringCashier", so a search by
// event name does not find it. The restocker event differs in the same way.
void AnalyticsManager::EventUnLockHiringCashier() {
    SendDayOnly("UnLockHiringCashier", "EventUnLockHiringCashier error a:", "EventUnLockCashier: ");
}
void AnalyticsManager::EventUnLockHiringRestocker() {
    SendDayOnly("UnLockHiringRestocker", "EventUnLockHiringRestocker error a:", "EventUnLockRestocker: ");
}

void AnalyticsManager::EvenImpressionReward(const std::string& placement) {
    Send("Impression", Params().AddParam("placement", placement));
    Say("[ETracking]EvenImpressionReward: {}", placement);
}

// Reports one measured stretch of play: startFrame and startTime mark its beginning, and the
// engine's current frame count and time mark its end. The averages have a meaning only when
// dataFrame.count and startTime are above zero and time has moved on since startTime.
void AnalyticsManager::EventFrameRate(const FrameRateData& dataFrame, float duration, int startFrame, float startTime) {
    engine::Engine* engine = engine::Engine::Current();
    const float frame = engine ? float(engine->GetTime().frameCount) : 0.f;
    const float now = engine ? float(engine->GetTime().time) : 0.f;
    const float count = float(dataFrame.count);
    const float frameStart = Round2(float(startFrame) / startTime);
    // These two are averages since the engine's counters began, not over the stretch. From frame
    // 600 at time 10 to frame 1400 at time 30, the start gives 60 and the end 46.67; u_avg_frame
    // is then 13.33, positive when the average fell. fps_cal_user covers the stretch alone: 800
    // frames over 20 gives 40.
    const float frameEnd = Round2(frame / now);
    Params params;
    params.AddParam("frame_data_count", dataFrame.count)
        .AddParam("frame_duration", Round2(duration))
        .AddParam("fps_min", Round2(dataFrame.minFps))
        .AddParam("fps_avg", Round2(dataFrame.sumFps / count))
        .AddParam("fps_max", Round2(dataFrame.maxFps))
        .AddParam("msec_min", Round2(dataFrame.minMsec))
        .AddParam("msec_avg", Round2(dataFrame.sumMsec / count))
        .AddParam("msec_max", Round2(dataFrame.maxMsec))
        .AddParam("u_avg_frame_start", frameStart)
        .AddParam("u_avg_frame_end", frameEnd)
        .AddParam("u_avg_frame", Round2(frameStart - frameEnd))
        .AddParam("fps_cal_user", Round2((frame - float(startFrame)) / (now - startTime)));
    Send("FrameRateFPS", params);
    // Logs the echo kept by params, so the line shows the same rounded values, in the same order,
    // as the event.
    Say("[ETracking]EventFrameRate: {}", params.GetDataShow());
}

void AnalyticsManager::EventTakeProduct(bool result) {
    Params params;
    // The bool overload sends the result as the text "True" or "False". The day is not checked
    // here, so an empty one goes out without a TrackingError.
    params.AddParam("day_id", GetDayId()).AddParam("result", result);
    Send("ClickTakeProduct", params);
    Say("[ETracking]EventTakeProduct: {}", params.GetDataShow());
}

void AnalyticsManager::EventLootBoxStrore() {
    Send("LootBoxStore");
    Say("[ETracking]EventLootBoxStrore:");
}

void AnalyticsManager::EventRollLootBox(float loot_box_cost) {
    Send("RollLootBox", Params().AddParam("loot_box_cost", loot_box_cost));
    Say("[ETracking]EventRollLootBox:");
}

void AnalyticsManager::ScreenView(TypeScreen typeScreen) {
    if (Core::IsRunning()) {
        ScreenSlots& slots = Core::PerRun<ScreenSlots>();
        // Showing the same screen again leaves both slots alone; otherwise last would become equal
        // to current and the way back would be lost. The event below is still sent for a repeated
        // view.
        if (typeScreen != slots.current) {
            // The old current must be saved before it is replaced. Going from A to B leaves last =
            // A and current = B.
            slots.last = slots.current;
            slots.current = typeScreen;
        }
    }
    const std::string name = Core::EnumUtils::GetName(typeScreen);
    Send(kScreenViewEvent, Params().AddParam("screen_name", name).AddParam("screen_class", name));
    Say("[ETracking]EventScreenView: {}", name);
}

void AnalyticsManager::BackToScreenViewPrevious() {
    // Going back passes through ScreenView, which swaps the slots: with last = A and current = B,
    // the first call shows A and a second one shows B again. There is one step of memory, not a
    // history.
    ScreenView(Core::IsRunning() ? Core::PerRun<ScreenSlots>().last : TypeScreen::none);
}

void AnalyticsManager::EventTrackingRating(const std::string& mess) {
    Send("UserReview", Params().AddParam("feedback_messger", mess));
    Say("[ETracking]TrackingRating: {}", mess);
}

void AnalyticsManager::EventFinishQuest(const std::string& IdKeyQuest) {
    // The quest name is part of the event name, so each quest has its own event: "Quest_Sell10"
    // sends "f_sell10". EventClaimQuest uses "cq_" to keep claiming apart from finishing.
    const std::string name = "f_" + QuestName(IdKeyQuest);
    Send(name);
    Say("[ETracking]EventFinishQuest: {}", name);
}

void AnalyticsManager::EventClaimQuest(const std::string& IdKeyQuest) {
    const std::string name = "cq_" + QuestName(IdKeyQuest);
    Send(name);
    Say("[ETracking]EventClaimQuest: {}", name);
}

void AnalyticsManager::EventSeeAdReward(ActionSeeAd actionSeeAd) {
    const std::string day = GetDayId();
    const std::string reason = Core::EnumUtils::GetName(actionSeeAd);
    if (day.empty()) EventTrackingError(fmt::format("EventSeeAdReward error a:{}, b:{}", day, reason));
    Params params;
    params.AddParam("day_id", day).AddParam("action", reason);
    // Only a delivery carries a duration. It is added before Send, so it travels in the same
    // event, and it also gets a log line of its own ahead of the main one.
    if (actionSeeAd == ActionSeeAd::delivery) {
        const std::string duration = DurationDelivery();
        params.AddParam("duration", duration);
        Say("[ETracking]DurationDelivery: {}", duration);
    }
    Send("SeeAdReward", params);
    Say("[ETracking]EventSeeAdReward: {} {}", day, reason);
}

void AnalyticsManager::EventDeliverTicket(int ticketAmount) {
    const std::string day = GetDayId();
    if (day.empty()) EventTrackingError(fmt::format("EventDeliverTicket error a:{}, b:{}", day, ticketAmount));
    Send("DeliverTicket", Params().AddParam("day_id", day).AddParam("ticket_amount", ticketAmount));
    Say("[ETracking]EventDeliverTicket: {}, {}", day, ticketAmount);
}

// ---- conversion data of the attribution service

void AnalyticsManager::AttributiononConversionDataSuccessEvent(const ConversionData* conversionData) {
    if (!conversionData) return;
    // The only fields passed on; other keys in the conversion data are ignored. The match is
    // exact, including case.
    static constexpr std::array kFields{"ad_set", "campaign",      "cost_value",  "channel",
                                        "ad",     "cost_currency", "media_source"};
    Params params;
    for (auto& [key, value] : *conversionData)
        if (std::find(kFields.begin(), kFields.end(), key) != kFields.end()) params.AddParam(key, value);
    // Data with none of the listed fields sends no event at all, rather than an empty one.
    if (!params.GetParameters().empty()) Send(kConversionDataEvent, params);
}

void AnalyticsManager::AttributionOnConversionDataSuccessUserProperty(const ConversionData* conversionData) {
    if (!conversionData) return;
    // Goes straight to the analytics service instead of through Send. Without a service no
    // property is set, but the log lines are still written.
    auto* service = Services::FindService<engine::online::Analytics>();
    for (auto& [key, value] : *conversionData) {
        // A narrower choice than the event's fields: ad_set, campaign and channel become p_ad_set,
        // p_campaign and p_channel.
        if (key != "ad_set" && key != "campaign" && key != "channel") continue;
        const std::string property = "p_" + key;
        if (service) service->SetUserProperty(property, value);
        Say("{}: {}", property, value);
    }
}

}  // namespace Game::Analytics
