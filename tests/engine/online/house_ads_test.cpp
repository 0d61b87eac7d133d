// The house ad: five seconds with the game standing still; a reward only for watching to the end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/online/house_ads.h"

using namespace engine;
using namespace engine::online;

namespace {

// Stands in for the on-screen card. The ads own the card once it is set, so it writes through
// pointers into the fixture, where the tests can read what happened. The close callback is kept so
// that a test can play the player's tap.
struct Card final : HouseAdCard {
    std::vector<int>* seconds;
    std::function<void()>* close;
    bool* open;
    Card(std::vector<int>* s, std::function<void()>* c, bool* o) : seconds(s), close(c), open(o) {}
    void Open(std::function<void()> onClose) override {
        *close = std::move(onClose);
        *open = true;
    }
    void SetSecondsLeft(int s) override {
        // Repeats are dropped, so the list shows the changes of the number and not how often the
        // ads report it.
        if (seconds->empty() || seconds->back() != s) seconds->push_back(s);
    }
    void Close() override { *open = false; }
};

struct HouseAdsTest : ::testing::Test {
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    HouseAds& ads = engine.AddSystem(std::make_unique<HouseAds>(engine));
    std::vector<std::string> events;
    std::vector<int> seconds;
    std::function<void()> close;
    bool open = false;

    // Every callback adds a line to one list, so a single comparison checks which events came, how
    // often and in what order.
    void SetUp() override {
        RewardedAdListener listener;
        listener.onLoaded = [this](const std::string& u) { events.push_back("loaded " + u); };
        listener.onLoadFailed = [this](const std::string&, const std::string& e) {
            events.push_back("load failed " + e);
        };
        listener.onDisplayed = [this](const std::string&) { events.push_back("displayed"); };
        listener.onDisplayFailed = [this](const std::string&, const std::string&) {
            events.push_back("display failed");
        };
        listener.onHidden = [this](const std::string&) { events.push_back("hidden"); };
        listener.onReward = [this](const std::string&) { events.push_back("reward"); };
        listener.onRevenuePaid = [this](const std::string&, const AdImpression& i) {
            events.push_back(i.revenue == 0 ? "revenue 0" : "revenue");
        };
        ads.SetListener(listener);
    }
    // A load needs both a card and a started service, so those come first. The events so far are
    // then cleared, and tests see only what follows from showing the ad.
    void Ready() {
        ads.SetCard(std::make_unique<Card>(&seconds, &close, &open));
        ads.Start("key", false, {});
        ads.Load("unit");
        events.clear();
    }
    void Run(double secondsOfFrames) {
        for (int i = 0; i < int(secondsOfFrames * 64); ++i) {
            // A frame of 1/64 s is exact in binary, so no rounding error builds up. Part frames
            // are cut off: 4.9 s gives 313 frames (4.89 s), and 0.2 s more gives 12, or 5.08 s in
            // all, just past the end of the ad.
            static_cast<SimulatedClock&>(engine.GetClock()).Advance(1.0 / 64);
            engine.Frame();
        }
    }
};

TEST_F(HouseAdsTest, LoadsOnlyOnceStartedAndWithACard) {
    ads.Load("unit");
    // No frame runs in this test, yet "started" comes before the second load's failure, so the
    // callback is made within Start.
    ads.Start("key", false, [this] { events.push_back("started"); });
    ads.Load("unit");
    EXPECT_FALSE(ads.IsReady("unit"));
    ads.Show("unit");
    EXPECT_EQ(events, (std::vector<std::string>{"load failed not started", "started", "load failed no card to show",
                                                "display failed"}));
}

TEST_F(HouseAdsTest, WatchedToTheEndRewardsOnceWithTheGameStandingStill) {
    Ready();
    // A scale other than 1, so that the check after closing proves the earlier value is put back
    // and not a fixed 1.
    engine.GetTime().timeScale = 0.5f;
    ASSERT_TRUE(ads.IsReady("unit"));
    ads.Show("unit");
    EXPECT_TRUE(open);
    EXPECT_EQ(engine.GetTime().timeScale, 0);
    EXPECT_FALSE(ads.IsReady("unit"));  // one ad at a time
    // The countdown must go on while the time scale is 0, so it cannot run on scaled game time.
    Run(4.9);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "revenue 0"}));
    Run(0.2);
    Run(3);  // the card waits for the player to close it
    EXPECT_EQ(seconds, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(engine.GetTime().timeScale, 0);
    close();
    close();  // a second tap changes nothing
    EXPECT_FALSE(open);
    EXPECT_EQ(engine.GetTime().timeScale, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "revenue 0", "reward", "hidden"}));
    EXPECT_FALSE(ads.IsReady("unit"));  // the next ad must be loaded
    ads.Load("unit");
    EXPECT_TRUE(ads.IsReady("unit"));
}

TEST_F(HouseAdsTest, ClosedEarlyEarnsNothing) {
    Ready();
    ads.Show("unit");
    Run(2);
    close();
    // Long enough to pass the five seconds had the countdown gone on after closing, so a late
    // reward would show up here.
    Run(5);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "revenue 0", "hidden"}));
    EXPECT_EQ(engine.GetTime().timeScale, 1);
}

}  // namespace
