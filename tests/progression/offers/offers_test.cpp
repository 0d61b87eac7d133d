// The free-box and income-boost offers on a simulated clock: when they come, that their time runs only while
// their panel is on screen, claims by ad and by tickets (with too few tickets, a failed ad and an ad that ends
// after the offer), the box drawn from the dearest licensed products, and the boost on the store's income.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/domain/save_file.h"
#include "offers_fixture.h"

namespace Game::Level::Modules {
namespace {

// Plays the free-box and income-boost offers with short intervals, so whole cycles fit in little
// simulated time. A module raises its panel through the fixture's probe; the test then acts as the
// queue with PutOn and PushOut, and as the player with the ticket and ad handlers. Results are
// read from the boxes, the income, the tickets and the recorded shows and hides. Settings are
// applied before a module is started. Many waits stop just short of a limit and then step just
// over it.
constexpr const char* kShort =
    R"({"RemoteRewardFreeConfig": {"RewardFreeInterval": 10, "RewardFreeDurationOffer": 5, "ProductCount": 3},
        "RemoteOfferAdsConfig": {"OfferAdsIntervalDoneAds": 60, "OfferAdsIntervalFailAds": 15,
          "OfferAdsDurationOffer": 30, "Option": 2, "AmoutUp": 10, "DurationBuffPrice": 45}})";

struct FreeBoxTest : OffersFixture {
    FreeBoxTest() { Remote(kShort); }
    // Waits for the offer, then lets the queue put it on screen.
    void OfferOnScreen() {
        const int before = freePanel.Shows();
        // Gives up after 1800 frames, which is 30 seconds at 60 frames a second and three times
        // the interval of 10, so an offer that does not come fails the assertion instead of
        // hanging the test.
        for (int i = 0; i < 60 * 30 && freePanel.Shows() == before; ++i) Frame();
        ASSERT_GT(freePanel.Shows(), before) << "the offer came";
        freePanel.PutOn();
    }
    // Reads the file on disk, not the live model. If that yields no data, the result is a default
    // GameData.
    Domain::GameData Saved() {
        auto text = engine::ReadFile(folder->File(Domain::GameModel::kSaveFileName));
        auto read = Domain::ReadGameData(text ? *text : std::string());
        return read.data ? *read.data : Domain::GameData();
    }
};

TEST_F(FreeBoxTest, ComesAfterItsIntervalOfPlayAndItsTimeRunsOnlyWhileItsPanelIsOnScreen) {
    RewardFreeModule& m = StartFree();
    Seconds(9.9f);
    EXPECT_TRUE(freePanel.raised.empty());
    // 9.9 + 0.2 is 10.1, just past the interval of 10.
    Seconds(0.2f);
    ASSERT_EQ(freePanel.raised, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(freePanel.duration, 5);
    Seconds(8);
    EXPECT_EQ(freePanel.Hides(), 0) << "waiting for a place in the queue costs none of its time";

    freePanel.PutOn();
    EXPECT_FALSE(m.IsInterval());
    Seconds(2);
    ASSERT_FALSE(freeSeconds.empty());
    EXPECT_EQ(freeSeconds.front(), 5);
    // Two of the five seconds are used. The same 3 must still be the last value after twenty
    // seconds off screen.
    EXPECT_EQ(freeSeconds.back(), 3);
    freePanel.PushOut();
    Seconds(20);
    EXPECT_EQ(freePanel.Hides(), 0) << "pushed out, it keeps its time";
    EXPECT_EQ(freeSeconds.back(), 3);
    freePanel.PutOn();
    // With the 2 seconds used before the push this makes 4.9 of 5, and the next 0.2 crosses the
    // limit.
    Seconds(2.9f);
    EXPECT_EQ(freePanel.Hides(), 0);
    Seconds(0.2f);
    EXPECT_EQ(freePanel.raised, (std::vector<bool>{true, false})) << "it ran out after its five seconds on screen";
    EXPECT_TRUE(BoxTypes().empty()) << "missed, it gives nothing";

    // The next offer after a whole interval again.
    Seconds(9.8f);
    EXPECT_EQ(freePanel.Shows(), 1);
    // The offer ended about 0.1 seconds before the wait above began, so that wait reached roughly
    // 9.9 of 10 and this one crosses it.
    Seconds(0.3f);
    EXPECT_EQ(freePanel.Shows(), 2);
}

TEST_F(FreeBoxTest, TicketsTakeTheBoxWhichReachesTheSaveWithTheTicketsSpentAndTooFewTakeNothing) {
    RewardFreeModule& m = StartFree();
    OfferOnScreen();
    // The fixture starts with no tickets, and the box costs one.
    m.HandleSkipAdTicketClick();
    EXPECT_TRUE(BoxTypes().empty());
    EXPECT_EQ(Data().Ticket, 0);
    EXPECT_EQ(freePanel.Hides(), 0) << "too few tickets leave the offer running";

    Data().Ticket = 3;
    m.HandleSkipAdTicketClick();
    EXPECT_EQ(Data().Ticket, 2);
    ASSERT_EQ(BoxTypes().size(), 1u);
    EXPECT_EQ(freePanel.raised, (std::vector<bool>{true, false})) << "claimed, the panel goes";
    // Read straight after the claim with no frame in between, so the claim itself must have saved
    // both the box and the spent ticket.
    const Domain::GameData saved = Saved();
    EXPECT_EQ(saved.Ticket, 2);
    ASSERT_TRUE(saved.ProductBoxModels);
    ASSERT_EQ(saved.ProductBoxModels->size(), 1u);
    EXPECT_EQ(saved.ProductBoxModels->front()->ProductType, BoxTypes().front());
    EXPECT_EQ(saved.ProductBoxModels->front()->ProductRemain, products->GetProductData(BoxTypes().front())->CountItem)
        << "a full box";

    // The next offer counts a whole interval from the claim.
    Seconds(9.8f);
    EXPECT_EQ(freePanel.Shows(), 1);
    Seconds(0.3f);
    EXPECT_EQ(freePanel.Shows(), 2);
}

TEST_F(FreeBoxTest, AnAdGivesTheBoxOnlyWhenWatchedToItsEndEvenAfterTheOfferRanOut) {
    RewardFreeModule& m = StartFree();
    OfferOnScreen();
    m.HandleRewardFreeClick();
    EXPECT_TRUE(ads.shows.empty()) << "no ad ready: nothing happens";

    AdsReady();
    m.HandleRewardFreeClick();
    ASSERT_EQ(ads.shows.size(), 1u);
    EndAd(false);
    EXPECT_TRUE(BoxTypes().empty()) << "closed early, nothing";
    EXPECT_EQ(freePanel.Hides(), 0) << "and the offer stays";

    ads.ready = true;
    m.HandleRewardFreeClick();
    Seconds(6);  // the offer runs out while the ad plays
    ASSERT_EQ(freePanel.Hides(), 1);
    EndAd(true);
    EXPECT_EQ(BoxTypes().size(), 1u) << "the ad was watched: the box comes all the same";
}

TEST_F(FreeBoxTest, TheBoxIsDrawnFromTheFirstProductCountOfTheDearestLicensedProducts) {
    RewardFreeModule& m = StartFree();
    auto types = [](const std::vector<const Config::ProductData*>& rows) {
        std::vector<std::string> names;
        for (auto* row : rows) names.push_back(row->KeyCode);
        return names;
    };
    // By licence first, then by piece cost, dearest first; equal costs keep the licence order.
    EXPECT_EQ(types(m.Candidates()), (std::vector<std::string>{"Apple", "Banana", "Milk_brick", "Lemon"}));
    // The licences are read at each call, so the running module follows the change without a
    // restart.
    Data().LicenseKeysActive = std::vector<std::string>{"License_1"};
    EXPECT_EQ(types(m.Candidates()), std::vector<std::string>{"Milk_brick"});
    Data().LicenseKeysActive = std::vector<std::string>{"License_0", "License_1"};

    // ProductCount 3: only the first three ever come, and each of them does.
    Data().Ticket = 60;
    std::set<ProductType> seen;
    // A claim costs one ticket, so 60 cover the 40 rounds. If the three products are equally
    // likely, the chance that one of them never turns up is about 3 times (2/3) to the 40th, less
    // than one in a million.
    for (int i = 0; i < 40; ++i) {
        freePanel.PutOn();
        m.HandleSkipAdTicketClick();
    }
    for (ProductType type : BoxTypes()) seen.insert(type);
    EXPECT_EQ(BoxTypes().size(), 40u);
    EXPECT_EQ(seen, (std::set<ProductType>{ProductType::Apple, ProductType::Banana, ProductType::Milk_brick}));
}

struct BoostTest : OffersFixture {
    BoostTest() { Remote(kShort); }
    void OfferOnScreen() {
        const int before = offerPanel.Shows();
        // Allows 120 seconds, twice the longest interval of 60.
        for (int i = 0; i < 60 * 120 && offerPanel.Shows() == before; ++i) Frame();
        ASSERT_GT(offerPanel.Shows(), before) << "the offer came";
        offerPanel.PutOn();
    }
    // Seconds from now until the next offer is raised.
    float UntilNextOffer() {
        const int before = offerPanel.Shows();
        // Counting stops on the frame that raises the offer, so the answer is good to a sixtieth
        // of a second. If none comes the result is 200, which the caller's comparison then
        // rejects.
        int frames = 0;
        for (; frames < 60 * 200 && offerPanel.Shows() == before; ++frames) Frame();
        return float(frames) / 60;
    }
};

TEST_F(BoostTest, FirstAfterTheFailIntervalThenSixtySecondsAfterAClaimAndFifteenAfterAMiss) {
    OfferAdsModule& m = StartOffer();
    // A newly started module uses the short wait, the same as after a missed offer.
    EXPECT_NEAR(UntilNextOffer(), 15, 0.05f);
    EXPECT_EQ(texts, (std::vector<std::string>{"percent 10", "seconds 45"})) << "its texts come first";
    EXPECT_FLOAT_EQ(offerPanel.duration, 30);
    offerPanel.PutOn();
    Seconds(29.9f);
    EXPECT_EQ(offerPanel.Hides(), 0);
    Seconds(0.2f);
    EXPECT_EQ(offerPanel.Hides(), 1) << "thirty seconds on screen";

    // The offer ended near 30 seconds while the waits above ran to 30.1, so about 0.1 of the new
    // interval is already gone and roughly 14.9 is measured. That is why the tolerance is wider
    // here.
    EXPECT_NEAR(UntilNextOffer(), 15, 0.15f) << "after a miss";
    offerPanel.PutOn();
    Data().Ticket = 1;
    m.HandleSkipAdTicketClick();
    EXPECT_EQ(offerPanel.Hides(), 2);
    EXPECT_EQ(boosts, std::vector<float>{45});
    EXPECT_NEAR(UntilNextOffer(), 60, 0.05f) << "after a claim";
    offerPanel.PutOn();
    // Steps frame by frame and stops on the hide itself, so the next wait is measured from its
    // start. The limit of 40 seconds lies past the offer's 30.
    for (int i = 0; i < 60 * 40 && offerPanel.Hides() < 3; ++i) Frame();
    ASSERT_EQ(offerPanel.Hides(), 3);
    EXPECT_NEAR(UntilNextOffer(), 15, 0.05f) << "a miss after a claim is followed by the short wait";
}

TEST_F(BoostTest, AClaimRaisesTheIncomeForItsDurationOfPlayAndOverlappingBoostsAddUp) {
    OfferAdsModule& m = StartOffer();
    OfferOnScreen();
    Data().Ticket = 1;
    m.HandleSkipAdTicketClick();
    EXPECT_EQ(Data().Ticket, 0);
    // The income is a percentage with 100 as its plain value, and AmoutUp adds 10 to it.
    EXPECT_FLOAT_EQ(Income(), 110);
    Seconds(20);
    AdsReady();
    OfferOnScreen();  // 60 s after the claim
    m.HandleOfferAdsClick();
    EndAd(true);
    // The first boost lasted 45 seconds and about 60 have passed. Were it still counting, the two
    // together would read 120.
    EXPECT_FLOAT_EQ(Income(), 110) << "the first boost ran out while waiting";
    Seconds(30);
    EXPECT_FLOAT_EQ(Income(), 110);
    // 30 + 15.2 is 45.2, just past the boost's 45.
    Seconds(15.2f);
    EXPECT_FLOAT_EQ(Income(), 100) << "forty-five seconds of play";

    // Two claims close together: both count until each runs out.
    m.ShowOfferPopup();
    // ShowOfferPopup raises the offer at once, which brings the two claims closer together than
    // the interval of 60 would allow.
    offerPanel.PutOn();
    Data().Ticket = 1;
    m.HandleSkipAdTicketClick();
    Seconds(10);
    m.ShowOfferPopup();
    offerPanel.PutOn();
    ads.ready = true;
    m.HandleOfferAdsClick();
    EndAd(true);
    EXPECT_FLOAT_EQ(Income(), 120);
    // The first of the two boosts is now over 45 seconds old and gone, while the second, about
    // 35.5 seconds old, still adds its 10. Ten seconds more end that one too.
    Seconds(35.5f);
    EXPECT_FLOAT_EQ(Income(), 110);
    Seconds(10);
    EXPECT_FLOAT_EQ(Income(), 100);
    // Counts the whole test: two claims far apart and two overlapping, by ticket and by ad alike.
    EXPECT_EQ(boosts.size(), 4u);
}

TEST_F(BoostTest, TooFewTicketsAFailedAdAndALateAdCompletion) {
    OfferAdsModule& m = StartOffer();
    OfferOnScreen();
    m.HandleSkipAdTicketClick();
    EXPECT_FLOAT_EQ(Income(), 100);
    EXPECT_EQ(offerPanel.Hides(), 0) << "too few tickets leave the offer on screen";
    AdsReady();
    m.HandleOfferAdsClick();
    EndAd(false);
    EXPECT_FLOAT_EQ(Income(), 100);
    EXPECT_EQ(offerPanel.Hides(), 0) << "a failed ad leaves the offer as it was";
    EXPECT_TRUE(m.IsOfferShow());

    ads.ready = true;
    m.HandleOfferAdsClick();
    // 31 seconds outlast the offer's 30 while the ad is still open.
    Seconds(31);
    ASSERT_EQ(offerPanel.Hides(), 1) << "the offer ran out while the ad played";
    EndAd(true);
    EXPECT_FLOAT_EQ(Income(), 110) << "the watched ad still gives the boost";
    EXPECT_EQ(boosts, std::vector<float>{45});
}

TEST_F(BoostTest, WithOptionOneOnlyANewDayOffersAndTheTextsAreWrittenFirst) {
    // Replaces the settings from the constructor, and does so before the module is started.
    Remote(R"({"RemoteOfferAdsConfig": {"OfferAdsIntervalDoneAds": 60, "OfferAdsIntervalFailAds": 15,
               "OfferAdsDurationOffer": 30, "Option": 1, "AmoutUp": 25, "DurationBuffPrice": 120}})");
    OfferAdsModule& m = StartOffer();
    EXPECT_EQ(m.Option(), 1);
    // Thirteen waits of 15 seconds would fit in this time.
    Seconds(200);
    EXPECT_TRUE(offerPanel.raised.empty()) << "no interval offers";
    m.EventActiveOfferAdsNewDay.Invoke();
    ASSERT_EQ(offerPanel.raised, std::vector<bool>{true});
    EXPECT_EQ(texts, (std::vector<std::string>{"percent 25", "seconds 120"}));

    // A second new day while it waits or shows does not stall it.
    m.EventActiveOfferAdsNewDay.Invoke();
    EXPECT_EQ(offerPanel.Shows(), 1);
    offerPanel.PutOn();
    m.EventActiveOfferAdsNewDay.Invoke();
    // Counted from PutOn. The new day raised in between neither restarts the thirty seconds nor
    // raises a second panel.
    Seconds(30.2f);
    EXPECT_EQ(offerPanel.raised, (std::vector<bool>{true, false})) << "it ran its thirty seconds";
    Seconds(200);
    EXPECT_EQ(offerPanel.Shows(), 1);
    // The earlier offer is gone by now, so a new day can raise the next one.
    m.EventActiveOfferAdsNewDay.Invoke();
    EXPECT_EQ(offerPanel.Shows(), 2);
}

}  // namespace
}  // namespace Game::Level::Modules
