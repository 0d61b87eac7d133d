// The game's tracking events: names, parameters in order, the error event for empty arguments, and the slots
// and counters they read.
#include <algorithm>

#include "engine/core/log.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/scripted_services.h"

using Game::Analytics::ActionSeeAd;
using Game::Analytics::AnalyticsManager;
using Game::Analytics::TypeScreen;
using scripted::Event;

namespace {

struct TrackingTest : scripted::ServicesTest {
    // Init has to come first, since it makes the start request answered on the next line; the
    // frame then lets queued main-thread work run. The event list is not emptied here, so the
    // tests also rely on start-up sending no event.
    void SetUp() override {
        ServicesTest::SetUp();
        AnalyticsManager::Instance().Init();
        analytics.starts.back()(true);
        Frame();
    }
};

TEST_F(TrackingTest, EventsCarryTheirParametersInOrder) {
    // Neither value is passed to an event below. They come back from the stored slots as buy_id=7
    // in BuyProduct and BuyOrder, and as product_quantity=#4 in EarnMoney.
    AnalyticsManager::SetBuyId(7);
    AnalyticsManager::SetProductScanCheckOut(4);
    struct Case {
        std::function<void()> send;
        Event expected;
    };
    // Some rows fix more than the order. A price ratio of 0.125 lies exactly between two
    // hundredths and is expected as 0.12. The float 10.6f must read 10.6, although widened to a
    // double it would show more digits. Tutorial and quest keys become lower-case event names:
    // 03_Buy_Box gives buy, and Quest_Daily_3 gives cq_daily_3 when claimed. SkipTicketAdReward
    // uses its argument as both key and value, and LevelUp puts the level before the day.
    const Case cases[] = {
        {[] { AnalyticsManager::EventBuyLicense("License_2", 3, 40, 150.5f); },
         {"BuyLicense",
          {"day_id=day_0", "license_id=License_2", "level_id=3", "total_client=#40", "license_value=150.5"}}},
        {[] { AnalyticsManager::EventBuyGrowth("2", 3, 99.f, 5); },
         {"BuyGrowth", {"day_id=day_0", "growth_id=2", "total_license=#3", "growth_value=99", "level_id=5"}}},
        {[] { AnalyticsManager::EventBuyProduct("Apple", 12); },
         {"BuyProduct", {"day_id=day_0", "product_id=Apple", "quantity_p=#12", "buy_id=7"}}},
        {[] { AnalyticsManager::EventBuyOrder(Game::Domain::Money::Money100()); },
         {"BuyOrder", {"day_id=day_0", "buy_id=7", "buy_value=100"}}},
        {[] { AnalyticsManager::EventEarnMoney(12.5f); },
         {"EarnMoney", {"day_id=day_0", "money_value=12.5", "product_quantity=#4"}}},
        {[] { AnalyticsManager::EventEndDay(2, 310.25f, 9, 30, 84.5f, 1, 3); },
         {"EndDay",
          {"day_id=day_0", "current_skipticket=#2", "current_money=310.25", "total_customers=#9", "total_products=#30",
           "total_earn=84.5", "total_license=#1", "level_id=3"}}},
        {[] { AnalyticsManager::EventSetPrice(1, "Milk", 2.5f, 0.125f); },
         {"SetPrice", {"day_id=day_0", "energy_amount=#1", "product_id=Milk", "price_value=2.5", "price_ratio=0.12"}}},
        {[] { AnalyticsManager::SkipTicketAdReward("skipticket_free_box"); },
         {"SkipTicketAdReward", {"skipticket_free_box=skipticket_free_box"}}},
        {[] { AnalyticsManager::EventTapSign("Open"); }, {"TapSign", {"day_id=day_0", "sign_status=Open"}}},
        {[] { AnalyticsManager::EventLevelUp(4); }, {"LevelUp", {"level_id=4", "day_id=day_0"}}},
        {[] { AnalyticsManager::EventTakeProduct(false); }, {"ClickTakeProduct", {"day_id=day_0", "result=False"}}},
        {[] { AnalyticsManager::EventUnLockHiringCashier(); }, {"UnLockHiringCashier", {"day_id=day_0"}}},
        {[] { AnalyticsManager::EventRollLootBox(10.6f); }, {"RollLootBox", {"loot_box_cost=10.6"}}},
        {[] { AnalyticsManager::EventTutFinish("0_ViewCart"); }, {"viewcart", {}}},
        {[] { AnalyticsManager::EventTutFinish("03_Buy_Box"); }, {"buy", {}}},
        {[] { AnalyticsManager::EventFinishQuest("Quest_Discovery_0"); }, {"f_discovery_0", {}}},
        {[] { AnalyticsManager::EventClaimQuest("Quest_Daily_3"); }, {"cq_daily_3", {}}},
        {[] { AnalyticsManager::EventTrackingRating("great"); }, {"UserReview", {"feedback_messger=great"}}},
    };
    for (const Case& c : cases) {
        c.send();
        // Take empties the list on each pass, so every row is compared with its own event alone,
        // and an additional TrackingError would fail the row as well.
        EXPECT_EQ(analytics.Take(), std::vector<Event>{c.expected});
    }
}

TEST_F(TrackingTest, ATutorialStepIsNamedByItsSecondPieceAndLoggedByItsWholeKey) {
    std::vector<std::string> lines;
    engine::Log& log = engine::CurrentLog();
    // The subscriber holds a reference to the local lines, so it must be removed before the test
    // ends. No assertion that could return early may stand between here and Unsubscribe.
    const int id = log.Subscribe([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    AnalyticsManager::EventTutFinish("03_ClickBuy");
    log.Unsubscribe(id);
    EXPECT_EQ(analytics.Take(), (std::vector<Event>{{"clickbuy", {}}}));
    // The event name drops the number, but the log line keeps the whole key in lower case:
    // 03_ClickBuy is sent as clickbuy and logged as 03_clickbuy. The search wants the full line,
    // not a part of it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[ETracking]EventTutFinish: 03_clickbuy"), lines.end());
}

// The day is read when an event is sent. The second event says day_1 because of the one step made
// by hand, which also shows that ending a day does not move the counter itself.
TEST_F(TrackingTest, DayIdFollowsTheStoredCounter) {
    AnalyticsManager::EventEndDay(0, 0, 0, 0, 0, 0, 1);
    AnalyticsManager::SetDayIdSave(AnalyticsManager::DayIdSave() + 1);
    AnalyticsManager::EventEndDay(0, 0, 0, 0, 0, 0, 1);
    auto events = analytics.Take();
    // Stops the test here if an event is missing, before the list is indexed.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].params[0], "day_id=day_0");
    EXPECT_EQ(events[1].params[0], "day_id=day_1");
}

TEST_F(TrackingTest, AnEmptyArgumentSendsTheErrorFirstAndTheEventStill) {
    // Only the empty text counts as an error: the client total of 0 in the same call adds no
    // second one.
    AnalyticsManager::EventBuyLicense("", 1, 0, 10);
    auto events = analytics.Take();
    ASSERT_EQ(events.size(), 2u);
    // The message names the call and lists the two texts it checked, so the empty license shows as
    // nothing after "b:".
    EXPECT_EQ(events[0], (Event{"TrackingError", {"error_messger=EventBuyLicense error a:day_0, b:"}}));
    EXPECT_EQ(events[1].name, "BuyLicense");
    // Without an amount there is no order to report; a key without "_" names no tutorial step.
    AnalyticsManager::EventBuyOrder(std::nullopt);
    AnalyticsManager::EventTutFinish("broken");
    // The list was emptied above, so these two names belong to the last two calls. Unlike the
    // license, neither error is followed by its event.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"TrackingError", "TrackingError"}));
}

TEST_F(TrackingTest, ScreenViewsRememberThePreviousScreen) {
    AnalyticsManager::ScreenView(TypeScreen::normal);
    AnalyticsManager::ScreenView(TypeScreen::store);
    // After normal and then store, the remembered screen is normal, so stepping back sends a
    // screen view for normal, just as a direct call would.
    AnalyticsManager::BackToScreenViewPrevious();
    AnalyticsManager::ScreenView(TypeScreen::normal);  // repeated: still sent
    std::vector<std::string> screens;
    for (auto& e : analytics.Take()) {
        EXPECT_EQ(e.name, AnalyticsManager::kScreenViewEvent);
        screens.push_back(e.params.at(0));
    }
    // Four calls give four events: the step back sends the third, and the repeat of normal sends
    // the fourth.
    EXPECT_EQ(screens, (std::vector<std::string>{"screen_name=normal", "screen_name=store", "screen_name=normal",
                                                 "screen_name=normal"}));
}

TEST_F(TrackingTest, ASeenAdCarriesTheDeliveryDurationOnlyForADelivery) {
    // The slot still holds 42 when the cart delivery is sent, so the missing duration there comes
    // from the action and not from an empty slot.
    AnalyticsManager::SetDurationDelivery("42");
    AnalyticsManager::EventSeeAdReward(ActionSeeAd::delivery);
    AnalyticsManager::EventSeeAdReward(ActionSeeAd::cart_delivery);
    EXPECT_EQ(analytics.Take(), (std::vector<Event>{{"SeeAdReward", {"day_id=day_0", "action=delivery", "duration=42"}},
                                                    {"SeeAdReward", {"day_id=day_0", "action=cart_delivery"}}}));
}

TEST_F(TrackingTest, ConversionDataKeepsTheCampaignFieldsInTheirOrder) {
    // Status is not among the campaign fields and must be left out, while the other three are
    // expected in the order media_source, campaign, ad_set, which is not alphabetical.
    const Game::Analytics::ConversionData data{
        {"status", "organic"}, {"media_source", "shop_window"}, {"campaign", "spring"}, {"ad_set", "a"}};
    AnalyticsManager::AttributiononConversionDataSuccessEvent(&data);
    // Null data, and below it data with no campaign field, send nothing at all, not even an event
    // without parameters. That is why one event is expected after three calls.
    AnalyticsManager::AttributiononConversionDataSuccessEvent(nullptr);
    const Game::Analytics::ConversionData unknown{{"status", "organic"}};
    AnalyticsManager::AttributiononConversionDataSuccessEvent(&unknown);
    EXPECT_EQ(analytics.Take(), (std::vector<Event>{{AnalyticsManager::kConversionDataEvent,
                                                     {"media_source=shop_window", "campaign=spring", "ad_set=a"}}}));
    // User properties take a "p_" prefix and leave out the media source, so the three campaign
    // fields give two properties.
    AnalyticsManager::AttributionOnConversionDataSuccessUserProperty(&data);
    EXPECT_EQ(analytics.properties,
              (std::vector<std::pair<std::string, std::string>>{{"p_campaign", "spring"}, {"p_ad_set", "a"}}));
}

}  // namespace
