// The install is reported once, the conversion data reaches analytics, and revenue records carry their extras.
#include "services/attribution/attribution_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/scripted_services.h"

using Game::Analytics::AnalyticsManager;
using Game::Analytics::AttributionManager;
using Game::Analytics::DataRevenueAttribution;

namespace {

struct AttributionTest : scripted::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        AnalyticsManager::Instance().Init();
        analytics.starts.back()(true);
        Frame();
        // Drops whatever start-up sent, so the tests can begin from an empty event list.
        analytics.Take();
    }
};

TEST_F(AttributionTest, TheFirstOpenIsSentOncePerInstallWithTheUserId) {
    AttributionManager::Instance()->Init();
    // A second Init in the same run must not send the event again; the size check below covers
    // both calls.
    AttributionManager::Instance()->Init();
    const std::string user = AnalyticsManager::UserID();
    EXPECT_EQ(attribution.customerUserId, user);
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].first, AttributionManager::kFirstOpenEvent);
    EXPECT_EQ(attribution.events[0].second,
              (engine::online::TextParameters{{AttributionManager::kDeviceIdParameter, user}}));
    // The new engine keeps the stored settings and the scripted service keeps its list, so a size
    // of one afterwards means the second run added nothing.
    Start();  // the next run
    AttributionManager::Instance()->Init();
    EXPECT_EQ(attribution.events.size(), 1u);
}

TEST_F(AttributionTest, ConversionDataReachesAnalyticsOnTheFrameLoopUnlessNotAskedFor) {
    AttributionManager::Instance()->Init();
    // Stops the test before a callback that was not set would be called.
    ASSERT_TRUE(attribution.listener.onConversionDataSuccess);
    attribution.listener.onConversionDataSuccess(R"({"media_source":"shop_window","campaign":"spring","n":3})");
    // Text that cannot be parsed is dropped without an event, and so is the field n of the first
    // answer: one event with two parameters comes out.
    attribution.listener.onConversionDataSuccess("not json");
    // Nothing is sent from inside the callback; the event appears with the next frame.
    EXPECT_TRUE(analytics.events.empty());
    Frame();
    EXPECT_EQ(analytics.Take(), (std::vector<scripted::Event>{{AnalyticsManager::kConversionDataEvent,
                                                               {"media_source=shop_window", "campaign=spring"}}}));

    Start();
    // Has to be set before Init, which hands over the listener.
    AttributionManager::Instance()->getConversionData = false;
    AttributionManager::Instance()->Init();
    EXPECT_TRUE(attribution.initialized);
    // The service still held the listener of the first run, so an empty callback shows that this
    // Init replaced it.
    EXPECT_FALSE(attribution.listener.onConversionDataSuccess);
}

TEST_F(AttributionTest, RevenueRecordsCarryOnlyTheExtrasTheyHave) {
    // Empty texts are left out, while the ad type and a quantity of 1 are present: two entries.
    // Filling in country, unit and placement below brings the count to five.
    DataRevenueAttribution record{"net", "house_mediation", 0.01, "USD", "", "", "Reward", ""};
    EXPECT_EQ(record.GetAdditionalParameters(),
              (engine::online::TextParameters{{"ad_type", "Reward"}, {AttributionManager::kQuantityParameter, "1"}}));
    record.Country = "US";
    record.AdUnit = "unit";
    record.Placement = "shop";
    EXPECT_EQ(record.GetAdditionalParameters().size(), 5u);
    AttributionManager::Instance()->OnAdRevenue(record);
    ASSERT_EQ(attribution.revenues.size(), 1u);
    EXPECT_EQ(attribution.revenues[0].revenue, 0.01);
    // The country leads the list even though it was added to the record later.
    EXPECT_EQ(attribution.revenues[0].parameters.front(), (std::pair<std::string, std::string>{"country", "US"}));
}

}  // namespace
