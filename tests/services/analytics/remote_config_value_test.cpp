// Remote values read as the kind asked for, whatever the text; and the analytics layer's own optional fetch.
#include <cmath>

#include "engine/online/local_services.h"
#include "engine/online/remote_config.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/remote_config_value.h"
#include "services/analytics/scripted_services.h"

using Game::Analytics::AnalyticsManager;
using Game::Analytics::RemoteConfigFetchFailReason;
using Game::Analytics::RemoteConfigValue;

namespace {

// Checks how one stored text reads as a boolean, an integer and a double, and then how the manager
// runs its fetch of remote values. The first test goes through a table of texts; the fetch tests
// install a local config and a chosen network in the world, and note the success and fail
// callbacks in a list whose exact content is compared. Install has to come before the fetch, since
// it supplies both systems and the callbacks.
TEST(RemoteConfigValue, ReadsBooleansAndNumbersInTheInvariantForm) {
    struct Case {
        const char* text;
        int boolean;  // -1: not a boolean
        int integer;
        double number;
    };
    // Integers are not cut down from fractions: "12.5" reads as 12.5 but as integer 0, and "1e3"
    // as 1000 but as integer 0. A comma is no decimal point, so "12,5" gives 0 for both. Blanks
    // around " 7 " are ignored. Numbers fall back to 0, whereas a text that is no boolean throws;
    // the empty text counts as false.
    const Case cases[] = {
        {"", 0, 0, 0},         {"ON", 1, 0, 0},    {"off", 0, 0, 0}, {"2", -1, 2, 2},
        {"12.5", -1, 0, 12.5}, {" 7 ", -1, 7, 7},  {"1", 1, 1, 1},   {"-3", -1, -3, -3},
        {"1e3", -1, 0, 1000},  {"12,5", -1, 0, 0}, {"Yes", 1, 0, 0}, {"inf", -1, 0, 0},
    };
    for (const Case& c : cases) {
        RemoteConfigValue value;
        value.SetStringValue(c.text);
        if (c.boolean < 0)
            EXPECT_THROW(value.BooleanValue(), std::invalid_argument) << c.text;
        else
            EXPECT_EQ(value.BooleanValue(), c.boolean == 1) << c.text;
        EXPECT_EQ(value.IntegerValue(), c.integer) << c.text;
        EXPECT_EQ(value.LongValue(), c.integer) << c.text;
        EXPECT_EQ(value.DoubleValue(), c.number) << c.text;
        EXPECT_FALSE(value.isNAN()) << c.text;
    }
    RemoteConfigValue nan;
    nan.SetStringValue("NaN");
    EXPECT_TRUE(nan.isNAN());
}

struct RemoteFetchTest : scripted::ServicesTest {
    engine::online::LocalReachability online;
    struct Offline final : engine::online::Reachability {
        bool IsReachable() const override { return false; }
    } offline;
    std::unique_ptr<engine::online::LocalRemoteConfig> remote;
    std::vector<std::string> seen;

    void OnSuccess() { seen.push_back("success"); }
    void OnFail(RemoteConfigFetchFailReason reason) { seen.push_back("fail " + std::to_string(int(reason))); }
    // The world gets plain pointers, so the config and the network are members of the fixture and
    // outlive this call.
    void Install(engine::online::Reachability& network) {
        remote = std::make_unique<engine::online::LocalRemoteConfig>(dir / "remote-config.json", "Remote_Configs");
        engine->GetWorld().SetSystem<engine::online::RemoteConfig>(remote.get());
        engine->GetWorld().SetSystem<engine::online::Reachability>(&network);
        auto& manager = AnalyticsManager::Instance();
        manager.OnFetchValuesSuccess.push_back(engine::Delegate<>::From([this] { OnSuccess(); }));
        manager.OnFetchValuesFail.push_back(
            engine::Delegate<RemoteConfigFetchFailReason>::From([this](RemoteConfigFetchFailReason r) { OnFail(r); }));
    }
};

TEST_F(RemoteFetchTest, StartUpWithTheFetchOnFinishesAfterIt) {
    Install(online);
    auto& manager = AnalyticsManager::Instance();
    // Must be set before Init, because start-up is what sets off the fetch in this test.
    manager.AnalyticsRemoteconfig = true;
    int started = 0;
    manager.AddOnInitSuccess(engine::Delegate<>::From([&] { ++started; }));
    manager.Init();
    analytics.starts.back()(true);
    Frame();
    EXPECT_TRUE(AnalyticsManager::IsInitProcessFinished());
    // One frame delivers the service's answer and a second the fetch's, so the list is compared
    // after both. A single "success" also shows that the fail callback stayed silent.
    Frame();  // the fetch answers on the frame loop
    EXPECT_EQ(seen, std::vector<std::string>{"success"});
    EXPECT_TRUE(manager.IsFetchRemoteConfigFinish());
    EXPECT_EQ(started, 1);
    manager.SetRemoteConfigValue("test", "on");
    EXPECT_TRUE(manager.GetRemoteConfigValue("test").BooleanValue());
}

TEST_F(RemoteFetchTest, WithoutANetworkTheFetchFailsAndStaysUnfinished) {
    Install(offline);
    // The fetch is called directly, without Init. The failure is noted before the call returns, so
    // no Frame follows, and the 0 is the reason's enum value cast to int.
    AnalyticsManager::Instance().FecthRemoteConfigValues();
    EXPECT_EQ(seen, std::vector<std::string>{"fail 0"});
    EXPECT_FALSE(AnalyticsManager::Instance().IsFetchRemoteConfigFinish());
}

}  // namespace
