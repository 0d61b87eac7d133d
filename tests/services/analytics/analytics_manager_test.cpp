// Start-up of the analytics layer, its queue of waiting actions and the player's identifiers.
#include <regex>

#include "services/analytics/analytics_manager.h"
#include "services/analytics/scripted_services.h"

using Game::Analytics::AnalyticsManager;
using Game::Analytics::DataParameterTracking;

namespace {

// Drives the analytics manager against a scripted service whose start-up answers the test gives by
// hand, so the moments before, during and after the check can be looked at one by one. An answer
// takes effect when Frame runs, so the tests answer, call Frame and then look at the state.
// Counter is the target of bound actions and shows how often they ran. The later tests cover the
// stored identifiers, the parameter list and the static calls with no game present.
struct Counter final : std::enable_shared_from_this<Counter> {
    int runs = 0;
    void Run() { ++runs; }
};

using AnalyticsTest = scripted::ServicesTest;

TEST_F(AnalyticsTest, StartIsFinishedOnlyOnceTheAnswerReachesTheFrameLoop) {
    AnalyticsManager& manager = AnalyticsManager::Instance();
    EXPECT_FALSE(AnalyticsManager::IsInitProcessFinished());
    manager.Init();
    manager.LogEvent("early");
    ASSERT_EQ(analytics.starts.size(), 1u);
    analytics.AnswerFromWorker(true);
    EXPECT_FALSE(AnalyticsManager::IsInitProcessFinished());  // answered, but not yet on the main thread
    Frame();
    EXPECT_TRUE(AnalyticsManager::IsInitProcessFinished());
    EXPECT_TRUE(manager.IsInitSuccess());
    EXPECT_EQ(analytics.userId, "device0123456789");  // the bare device id, not UserID
    manager.LogEvent("late", "placement", std::string("free_box"));
    manager.LogEvent("");
    // Of the four events logged or attempted in this test, counting none twice, "early" came
    // before the service was available and "" has no name, so "late" is the one that arrives.
    EXPECT_EQ(analytics.Take(), (std::vector<scripted::Event>{{"late", {"placement=free_box"}}}));
    manager.Init();  // available: no second check
    EXPECT_EQ(analytics.starts.size(), 1u);
}

TEST_F(AnalyticsTest, AFailedCheckFinishesStartUpAndALaterInitChecksAgain) {
    AnalyticsManager& manager = AnalyticsManager::Instance();
    auto failures = std::make_shared<Counter>();
    // The action is bound to a raw pointer, so the shared pointer is kept in the test for as long
    // as the action may run.
    manager.AddOnInitFail(AnalyticsManager::Action::Bind(failures.get(), &Counter::Run));
    manager.Init();
    analytics.starts.back()(false);
    Frame();
    EXPECT_TRUE(AnalyticsManager::IsInitProcessFinished());
    EXPECT_FALSE(manager.IsInitSuccess());
    EXPECT_EQ(failures->runs, 1);
    manager.LogEvent("dropped");
    EXPECT_TRUE(analytics.events.empty());
    manager.Init();
    EXPECT_EQ(analytics.starts.size(), 2u);
    // The second Init puts start-up back to unfinished until its own answer comes, even though the
    // first check had already ended.
    EXPECT_FALSE(AnalyticsManager::IsInitProcessFinished());
}

TEST_F(AnalyticsTest, AnActionWaitingForStartUpIsQueuedOnceAndRunsOnce) {
    AnalyticsManager& manager = AnalyticsManager::Instance();
    auto counter = std::make_shared<Counter>();
    const auto action = AnalyticsManager::Action::Bind(counter.get(), &Counter::Run);
    // The same action is handed over twice before any answer. Both calls start a check, but the
    // queue keeps one entry, so the count goes from 0 to 1 and not to 2.
    manager.CheckInitAndExecute(action);
    manager.CheckInitAndExecute(action);
    EXPECT_EQ(counter->runs, 0);
    ASSERT_EQ(analytics.starts.size(), 2u);  // each call checks again while unavailable
    // The newer check is answered first, which leaves the older one open to arrive late.
    analytics.starts.back()(true);
    Frame();
    EXPECT_EQ(counter->runs, 1);
    analytics.starts.front()(true);  // a late answer of the older check starts nothing again
    Frame();
    EXPECT_EQ(counter->runs, 1);
    manager.CheckInitAndExecute(action);  // available: runs at once
    EXPECT_EQ(counter->runs, 2);
}

TEST_F(AnalyticsTest, WithoutAServiceStartUpStillFinishes) {
    Start(false);
    AnalyticsManager::Instance().Init();
    // No Frame is needed here: with no service there is no answer to wait for, and Init finishes
    // start-up itself, as a failure.
    EXPECT_TRUE(AnalyticsManager::IsInitProcessFinished());
    EXPECT_FALSE(AnalyticsManager::Instance().IsInitSuccess());
    AnalyticsManager::EventOpenBanking();  // dropped quietly
}

TEST_F(AnalyticsTest, UserIdIsStoredOnceAndKeepsTheDevicePartWhenTheGuidIsCleared) {
    EXPECT_EQ(AnalyticsManager::DeviceID(), "device0123456789");
    EXPECT_FALSE(settings->HasKey("DeviceID"));  // reading the device id alone stores nothing
    const std::string first = AnalyticsManager::UserID();
    // The pattern asks for a version 4 GUID: a 4 opens the third group and one of 8, 9, a or b the
    // fourth. The device id follows after an underscore.
    EXPECT_TRUE(std::regex_match(
        first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}_device0123456789")))
        << first;
    EXPECT_EQ(AnalyticsManager::UserID(), first);
    device.uniqueIdentifier = "another";
    EXPECT_EQ(AnalyticsManager::UserID(), first);  // the stored device id stands
    // The two parts are stored under separate keys, so deleting this one renews the GUID and
    // leaves the device part, although the device now reports "another".
    settings->DeleteKey("IdGuid");
    const std::string second = AnalyticsManager::UserID();
    // A GUID in this form is 32 hex digits and 4 hyphens, so the first 36 characters are the GUID
    // and the rest is the device part.
    EXPECT_NE(second.substr(0, 36), first.substr(0, 36));
    EXPECT_EQ(second.substr(36), "_device0123456789");
}

TEST(DataParameterTracking, KeepsKindsAndOrderAndEchoesThem) {
    EXPECT_EQ(DataParameterTracking().GetDataShow(), "{}");
    DataParameterTracking params;
    params.AddParam("count", 3).AddParam("ok", true).AddParam("ratio", 0.5f).AddParam("name", "x");
    // Each entry is followed by ", ", the last one too, which is why the text ends in ", }" while
    // the empty list gives "{}".
    EXPECT_EQ(params.GetDataShow(), "{[count: 3], [ok: True], [ratio: 0.5], [name: x], }");
    const auto& p = params.GetParameters();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(std::get<std::int64_t>(p[0].value), 3);
    // A boolean is kept as the text "True", not as a number, while the int is widened to 64 bits
    // and the float to a double. 0.5 is exact in both float and double, so plain equality holds.
    EXPECT_EQ(std::get<std::string>(p[1].value), "True");
    EXPECT_EQ(std::get<double>(p[2].value), 0.5);
}

TEST(AnalyticsWithoutGame, StaticsAreSafeWithNoGameRunning) {
    EXPECT_FALSE(AnalyticsManager::IsInitProcessFinished());
    AnalyticsManager::EventLevelUp(2);
    AnalyticsManager::SetRewardCurrent(Game::Analytics::ActionSeeAd::gacha);
    // With no game to hold it, the reward just set is not kept, and reading it back gives none.
    EXPECT_EQ(AnalyticsManager::RewardCurrent(), Game::Analytics::ActionSeeAd::none);
    EXPECT_EQ(AnalyticsManager::GetDayId(), "day_0");
}

}  // namespace
