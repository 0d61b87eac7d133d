// Rewarded ads: one start, one loaded ad, retries that wait longer each time, and exactly one callback per show,
// on the frame loop.
#include "services/mediation/mediation_manager.h"

#include <cmath>

#include "services/analytics/analytics_manager.h"
#include "services/analytics/scripted_services.h"

using Game::Analytics::AnalyticsManager;
using Game::Mediation::MediationManager;

namespace {

struct MediationTest : scripted::ServicesTest {
    std::vector<std::string> calls;
    MediationManager* manager = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        // Analytics is started and answered first, and the frame delivers that answer, so the
        // events sent by the mediation later are recorded.
        AnalyticsManager::Instance().Init();
        analytics.starts.back()(true);
        Frame();
        manager = &MediationManager::Instance();
    }
    // Brings the manager to the state most tests need: started, with an ad ready. The events of
    // the start are taken away at the end, so a test sees only its own.
    void Started() {
        manager->Init();
        ads.starts.back()();
        Frame();
        ads.ready = true;
        analytics.Take();
    }
    // Each callback leaves its own word in the list, so comparing the whole list shows which one
    // ran and that no other did.
    void Show() {
        manager->ShowRewardedVideo([this] { calls.push_back("complete"); }, [this] { calls.push_back("fail"); },
                                   [this] { calls.push_back("not ready"); });
    }
    const std::string& Unit() const { return manager->RewardedID(); }
};

TEST_F(MediationTest, StartsOnceAndIsFinishedWhenTheServiceAnswers) {
    manager->Init();
    manager->Init();
    ASSERT_EQ(ads.starts.size(), 1u);
    EXPECT_FALSE(MediationManager::IsInitFinished());
    // The service answers from another thread. The join proves the answer was given, yet the
    // manager counts as started only after the next frame, which also requests the first ad.
    std::thread([start = ads.starts.back()] { start(); }).join();
    EXPECT_FALSE(MediationManager::IsInitFinished());
    Frame();
    EXPECT_TRUE(MediationManager::IsInitFinished());
    EXPECT_EQ(ads.loads, std::vector<std::string>{Unit()});
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"videoads_request"});
}

TEST_F(MediationTest, WithoutAServiceStartUpDoesNotWait) {
    Start(false);
    // The instance is asked for again because the one in manager was taken before this new start.
    MediationManager::Instance().Init();
    EXPECT_TRUE(MediationManager::IsInitFinished());
    EXPECT_FALSE(MediationManager::Instance().IsRewardedReady());
}

TEST_F(MediationTest, NoAdReadyRunsOnlyNotReadyAtOnce) {
    Started();
    ads.ready = false;
    Show();
    // No frame has run since Show, so the callback came from within the call.
    EXPECT_EQ(calls, std::vector<std::string>{"not ready"});
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"videoads_show_called", "videoads_show_notready"}));
    analytics.Take();
    // With rewarded ads switched off, a ready ad does not count as ready. The show then ends
    // before "videoads_show_called" is sent, and the service is not asked to show anything.
    manager->Configs().hasRewarded = false;
    ads.ready = true;
    EXPECT_FALSE(manager->IsRewardedReady());
    Show();
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"videoads_show_notready"});
    EXPECT_TRUE(ads.shows.empty());
}

// The reward report only marks the ad as earned; the close decides the outcome. A close after a
// reward completes, a close without one fails, and the callback runs once however often either is
// reported.
TEST_F(MediationTest, AnAdWatchedToItsEndRewardsOnceAndOneClosedEarlyDoesNot) {
    Started();
    Show();
    ASSERT_EQ(ads.shows.size(), 1u);
    auto& l = ads.listener;
    l.onDisplayed(Unit());
    l.onReward(Unit());
    l.onReward(Unit());  // a repeated reward report changes nothing
    Frames(30);          // the close may come much later
    EXPECT_TRUE(calls.empty());
    std::thread([hidden = l.onHidden, unit = Unit()] { hidden(unit); }).join();
    l.onHidden(Unit());          // and a stray second close neither
    EXPECT_TRUE(calls.empty());  // only on the frame loop
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(ads.loads.size(), 3u);  // the first ad, then the next after each close

    calls.clear();
    ads.ready = true;
    Show();
    l.onDisplayed(Unit());
    // This ad had no reward report, so a mark left over from the first ad would wrongly turn
    // "fail" into "complete".
    l.onHidden(Unit());
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
}

TEST_F(MediationTest, AnAdThatCannotBeDisplayedGrantsNothingButSaysSo) {
    Started();
    Show();
    ads.listener.onDisplayFailed(Unit(), "broken");
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_FALSE(manager->IsAdsShown());
    // One load from the start and one after the failed display: a broken ad is replaced just like
    // a closed one.
    EXPECT_EQ(ads.loads.size(), 2u);
}

TEST_F(MediationTest, FailedLoadsAreRetriedAfterGrowingWaits) {
    Started();
    std::vector<int> waits;
    for (int failure = 0; failure < 7; ++failure) {
        const std::size_t before = ads.loads.size();
        ads.listener.onLoadFailed(Unit(), "no fill");
        int frames = 0;
        // The limit ends the loop if no retry ever comes, so the test fails on the waits instead
        // of hanging.
        while (ads.loads.size() == before && frames < 64 * 70) {
            Frame();
            ++frames;
        }
        // Retries happen on whole frames, so the measured time can be slightly off and is rounded
        // to seconds.
        waits.push_back(int(std::lround(frames * kFrame)));
    }
    // The wait doubles with each failure in a row and stops growing at 64 s, so the seventh equals
    // the sixth.
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    // A successful load ends the row of failures and sets the count back to 0.
    ads.listener.onLoaded(Unit());
    Frame();
    EXPECT_EQ(manager->RetryAttempt(), 0);
}

TEST_F(MediationTest, RevenueIsRecordedOnlyWhenItCanBeTrusted) {
    Started();
    AnalyticsManager::SetRewardCurrent(Game::Analytics::ActionSeeAd::free_box);
    const engine::online::AdImpression impression{Unit(), "net", "net-place", "shop", "REWARDED", 0.02};
    ads.listener.onRevenuePaid(Unit(), impression);
    Frame();
    auto events = analytics.Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (scripted::Event{"paid_ad_impression",
                                          {"value=0.02", "countryCode=US", "ad_source=net", "ad_unit_name=" + Unit(),
                                           "placement=shop", "ad_platform=android", "currency=USD",
                                           "ad_format=REWARDED", "network_placement=net-place"}}));
    EXPECT_EQ(events[1].name, "SeeAdReward");
    EXPECT_EQ(events[1].params[1], "action=free_box");

    // Revenue of 1.5 and revenue that is not a number are both refused. NaN needs its own case
    // because every ordered comparison with it is false.
    for (double revenue : {1.5, std::nan("")}) {
        auto bad = impression;
        bad.revenue = revenue;
        ads.listener.onRevenuePaid(Unit(), bad);
    }
    // Here the revenue is good and only the country is unknown, which is enough to drop the paid
    // event. All three reports still send SeeAdReward, since the ad was seen.
    ads.country.reset();
    ads.listener.onRevenuePaid(Unit(), impression);
    Frame();
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"SeeAdReward", "SeeAdReward", "SeeAdReward"}));
}

}  // namespace
