// The mystery box by its buttons: the roll button's price doubles through the day and an exact cash is enough,
// each roll reports the price it cost, the first roll ever gives the first-open decoration, a unique roll never
// gives what is owned and falls back to the quantity list once the unique list is used up, the ad button keeps its
// count and saved cooldown, and the strip locks the controls until the prize shows.
#include <chrono>

#include "engine/core/random.h"
#include "foundation/core/utilities/utilities_helper.h"
#include "gacha_fixture.h"
#include "hud/gacha/gacha_roll.h"

namespace Game::UI::Hud {
namespace {

using Config::DecorationItemType;

// The GachaRollRules tests call GachaRoll's static functions on hand-made values, while the
// GachaHud tests work the opened screen through the fixture. A screen test writes the saved data
// it needs, opens the box, taps, runs the strip or ends the ad, then reads both the widgets and
// the saved data back. The order matters: starting data goes in before OpenGacha, and RunStrip
// comes before the next tap, because the controls stay disabled until the strip ends.
TEST(GachaRollRules, PriceDoublesAfterTheFreeFirstRollAndTheCooldownReadsInMinutes) {
    const std::pair<int, float> prices[] = {{0, 0}, {1, 80}, {2, 160}, {3, 320}, {4, 640}};
    // Count 0 costs nothing, then the base doubles with each earlier roll: count 4 gives 80 * 2 *
    // 2 * 2 = 640.
    for (auto [count, price] : prices) EXPECT_FLOAT_EQ(GachaRoll::Price(count, 80), price) << count;
    EXPECT_EQ(GachaRoll::PriceText(0), "FREE");
    EXPECT_EQ(GachaRoll::PriceText(80), "$80");
    EXPECT_EQ(GachaRoll::PriceText(320), "$320");
    // Minutes never fold into hours, so 3600 reads 60:00, and both parts are padded to two digits:
    // 545 is 9 * 60 + 5, read as 09:05.
    const std::pair<int, const char*> times[] = {{545, "09:05"}, {3600, "60:00"}, {5, "00:05"}, {600, "10:00"}};
    for (auto [seconds, text] : times) EXPECT_EQ(GachaRoll::ConvertSecondtoString(seconds), text) << seconds;
}

TEST(GachaRollRules, AUniqueDrawStrikesOneCandidatePerOwnedKeyAndWeightZeroIsNeverDrawn) {
    Config::GachaDecorationList list;
    list.Set(DecorationItemType::Floor_DD2, {"Floor_DD2", 10});
    list.Set(DecorationItemType::Wall_DD1, {"Wall_DD1", 0});
    // A fixed seed keeps the draws the same on every run.
    engine::Random random(7);
    const std::vector<std::string> owned{"Floor_DD2"};
    // Striking the owned key leaves only the row of weight 0, so the result is empty rather than a
    // key.
    EXPECT_FALSE(GachaRoll::RandomReward(list, &owned, random)) << "the only weighted one is owned";
    // A null owned list strikes nothing. The whole weight then lies on one row, so all 50 draws
    // must agree.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(GachaRoll::RandomReward(list, nullptr, random), "Floor_DD2");
}

// Adds nothing to the fixture; TEST_F takes its suite name from the class.
struct GachaHud : GachaFixture {};

TEST_F(GachaHud, ThePriceDoublesAnExactCashPaysAndEachRollReportsWhatItCost) {
    // 240 is 80 + 160: it pays for the second and third rolls to the last dollar and leaves
    // nothing for the fourth.
    Data().Cash = 240;
    OpenGacha();
    EXPECT_EQ(Price(), "FREE");
    EXPECT_TRUE(Shown(gachaView->IndicatorViewFree)) << "a free roll waits";
    // Clears what opening the box recorded, so that the costs read later come from the rolls
    // alone.
    analytics.Take();

    EXPECT_EQ(gachaView->BGNomalGacha->GetColor(), GachaHudMediator::kRollColor);
    Tap(gachaView->GachaButton);
    EXPECT_FALSE(Enabled(gachaView->GachaButton)) << "locked while the strip runs";
    EXPECT_FALSE(Enabled(gachaView->CloseButton));
    EXPECT_EQ(gachaView->BGNomalGacha->GetColor(), GachaHudMediator::kLockedColor) << "and greyed";
    // The prize stays hidden until the strip has run out.
    EXPECT_FALSE(PopupShown());
    RunStrip();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Price(), "$80");
    EXPECT_FALSE(Shown(gachaView->IndicatorViewFree));
    EXPECT_TRUE(Enabled(gachaView->GachaButton));
    EXPECT_EQ(gachaView->BGNomalGacha->GetColor(), GachaHudMediator::kRollColor);

    Tap(gachaView->GachaButton);
    RunStrip();
    EXPECT_FLOAT_EQ(Data().Cash, 160);
    EXPECT_EQ(Price(), "$160");
    Tap(gachaView->GachaButton);  // exactly the cash left
    RunStrip();
    EXPECT_FLOAT_EQ(Data().Cash, 0);
    // The free roll counts too, which is why the next price is 80 * 2 * 2 = 320.
    EXPECT_EQ(Data().GachaCount, 3);
    EXPECT_EQ(Price(), "$320");
    EXPECT_EQ(RollCosts(), (std::vector<std::string>{"loot_box_cost=0", "loot_box_cost=80", "loot_box_cost=160"}));

    // The fourth roll asks 320 of an empty till. The button is still enabled, so the refusal comes
    // from the tap itself, as a notice.
    Tap(gachaView->GachaButton);
    EXPECT_EQ(Notice(), "Not enough money");
    EXPECT_EQ(Data().GachaCount, 3) << "nothing paid or counted";
    // The three costs were already read above, so an empty list here means that the refused tap
    // reported none.
    EXPECT_TRUE(RollCosts().empty());
    EXPECT_TRUE(Enabled(gachaView->GachaButton));
}

TEST_F(GachaHud, TheFirstRollGivesTheFirstOpenStyleThenUniqueOnesUntilOwnedThenTheQuantityList) {
    // Enough that money never decides: the five rolls below cost 0 + 80 + 160 + 320 + 640 = 1200.
    Data().Cash = 100000;
    OpenGacha();
    Tap(gachaView->GachaButton);
    RunStrip();
    // The flag is true once the first prize has been given, not while it is still waiting.
    EXPECT_TRUE(Data().IsFirstGacha);
    // Has to stop the test when there is no prize, since the next line dereferences it.
    ASSERT_TRUE(mediator->CurrentDecorationItemData());
    EXPECT_EQ(mediator->CurrentDecorationItemData()->KeyCode, "Floor_DD1");
    EXPECT_EQ(gachaView->NameDecoration->Text(), "Cream Tiles");
    EXPECT_EQ(gachaView->TextMoTa->Text(), "+2% income");
    EXPECT_EQ(gachaView->RewardImage->GetSprite()->name, "Floor_DD1");
    EXPECT_EQ(gachaView->RealRewardImage->GetSprite()->name, "Floor_DD1");
    EXPECT_EQ(Data().TutDecorKeyCode.value_or(""), "Floor_DD1");
    // The result is a bool, so a list that was never created and a key that is not in it both
    // compare equal to 0.
    auto owns = [&](const Domain::TextList& list, const std::string& key) {
        return list && std::count(list->begin(), list->end(), key);
    };
    // The first style is looked up in DecorationsTextureActive, the later unique prizes in
    // DecorationsActived.
    EXPECT_EQ(owns(Data().DecorationsTextureActive, "Floor_DD1"), 1);

    // Unique rolls (the rate is 100) give ones not owned yet while fewer than the unique rows and the three
    // first styles are owned: the first prize counts too, so two more here.
    std::vector<std::string> won;
    for (int i = 0; i < 2; ++i) {
        Tap(gachaView->GachaButton);
        RunStrip();
        // The key is copied out at once, because the next roll replaces the current prize.
        won.push_back(mediator->CurrentDecorationItemData()->KeyCode);
    }
    EXPECT_NE(won[0], won[1]);
    for (const auto& key : won) EXPECT_EQ(owns(Data().DecorationsActived, key), 1) << key;
    // Then the quantity list.
    for (int i = 0; i < 2; ++i) {
        Tap(gachaView->GachaButton);
        RunStrip();
        EXPECT_EQ(mediator->CurrentDecorationItemData()->KeyCode, "Wall_Sign");
    }
    EXPECT_EQ(owns(Data().DecorationsActived, "Wall_Sign"), 0) << "a quantity prize only counts pieces";
    ASSERT_TRUE(Data().DecorationsItemCount);
    for (const auto& count : *Data().DecorationsItemCount)
        if (count->Key == "Wall_Sign") {
            // Both wins add up in one row; two rows of 1 would fail here.
            EXPECT_EQ(count->CountCurrent, 2);
            EXPECT_EQ(count->CountOwned, 2);
        }
}

TEST_F(GachaHud, AUniqueRollWithEverythingOwnedFallsBackToTheQuantityListAndAUniquePlaceableJoinsTheOwned) {
    // With the first prize marked as given, the very first tap goes to the unique list.
    Data().IsFirstGacha = true;
    Data().Cash = 1000;
    // Starting at count 1 skips the free roll, so the two taps cost 80 and 160.
    Data().GachaCount = 1;
    Data().DecorationsActived = std::vector<std::string>{"Floor_DD2", "Wall_DD1"};
    OpenGacha();
    Tap(gachaView->GachaButton);
    RunStrip();
    EXPECT_EQ(mediator->CurrentDecorationItemData()->KeyCode, "Floor_Table") << "the one unique left";
    // Counts entries instead of testing for presence, so a prize appended twice would fail.
    EXPECT_EQ(std::count(Data().DecorationsActived->begin(), Data().DecorationsActived->end(), "Floor_Table"), 1);
    Tap(gachaView->GachaButton);
    RunStrip();
    EXPECT_EQ(mediator->CurrentDecorationItemData()->KeyCode, "Wall_Sign") << "paid, and given something";
    // The roll that fell back is charged in full: 1000 - 240 leaves 760.
    EXPECT_FLOAT_EQ(Data().Cash, 1000 - 80 - 160);
}

TEST_F(GachaHud, WithOptionOneTheAdButtonStaysGreyAndItsDotOff) {
    Remote(R"({"RemoteGachaConfig": {"Option": 1}})");
    // An ad is ready, so it is the option that keeps the button grey and not a missing ad.
    AdsReady();
    OpenGacha();
    EXPECT_FALSE(Enabled(gachaView->GachaWatchAdsButtonMain));
    EXPECT_FALSE(Shown(gachaView->IndicatorViewReward));
    EXPECT_EQ(gachaView->BGFreeGacha->GetColor(), GachaHudMediator::kLockedColor);
    Tap(gachaView->GachaWatchAdsButtonMain);
    EXPECT_TRUE(ads.shows.empty());
    // Sets the option back to 0 so that it does not carry over into the tests that run after this
    // one.
    Remote(R"({"RemoteGachaConfig": {"Option": 0}})");
}

TEST_F(GachaHud, AnAdRollCountsDownItsSavedCooldownAlsoWhenReopenedAndTheLastOneStartsNone) {
    AdsReady();
    OpenGacha();
    EXPECT_EQ(AdLabel(), "<sprite name=\"WatchAd\"> FREE(2)");
    EXPECT_TRUE(Enabled(gachaView->GachaWatchAdsButtonMain));
    EXPECT_EQ(gachaView->BGFreeGacha->GetColor(), GachaHudMediator::kAdColor);
    Tap(gachaView->GachaWatchAdsButtonMain);
    ASSERT_EQ(ads.shows.size(), 1u);
    EndAd(true);
    EXPECT_EQ(Data().FreeGachaCount, 1);
    EXPECT_TRUE(Data().IsFirstGacha) << "the ad roll gave the first prize";
    // The two buttons count apart: FreeGachaCount falls with ad rolls, GachaCount sets the cash
    // price.
    EXPECT_EQ(Data().GachaCount, 0) << "an ad roll leaves the price alone";
    ASSERT_TRUE(Data().NextTimeGacha);
    // The time is saved as text, so it is parsed back before it is compared with the clock.
    const auto next = Core::UtilitiesHelper::ConverStringToDateTime(*Data().NextTimeGacha);
    const auto saved =
        std::chrono::duration_cast<std::chrono::milliseconds>(next - Core::UtilitiesHelper::GetDateTimeNow());
    EXPECT_NEAR(double(saved.count()), 65000, 100) << "the interval after the ad's end, on the UTC clock";
    // A second may have ticked in the frames the ad took to close.
    EXPECT_TRUE(Countdown() == "01:05" || Countdown() == "01:04") << Countdown();
    EXPECT_TRUE(CountdownShown());
    RunStrip();
    // The strip has ended, so only the countdown can be holding the button now.
    EXPECT_FALSE(Enabled(gachaView->GachaWatchAdsButtonMain)) << "cooling down";
    EXPECT_TRUE(Shown(gachaView->IndicatorViewReward)) << "the dot stays while it cools down";

    // Reopened, the countdown goes on from the saved time.
    CloseGacha();
    for (int i = 0; i < 10 * 60; ++i) Frame();
    OpenGacha();
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(next - Core::UtilitiesHelper::GetDateTimeNow());
    // The expected text is worked out from the saved time, so a countdown restarted at 65 on
    // opening would fail.
    EXPECT_EQ(Countdown(), GachaRoll::ConvertSecondtoString(int(left.count())));
    // Less than 50 must be left: ten seconds passed with the box closed, and the ad and the strip
    // took more than five.
    EXPECT_LT(left.count(), 65 - 10 - 5);
    // 56 seconds of frames outlast the less than 50 that were left, so the countdown ends within
    // them.
    for (int i = 0; i < 56 * 60; ++i) Frame();
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(Enabled(gachaView->GachaWatchAdsButtonMain));
    EXPECT_EQ(gachaView->BGFreeGacha->GetColor(), GachaHudMediator::kAdColor);

    // The last ad roll of the day starts no countdown; the button reads 0 and turns grey.
    ads.ready = true;
    Tap(gachaView->GachaWatchAdsButtonMain);
    EndAd(true);
    RunStrip();
    EXPECT_EQ(Data().FreeGachaCount, 0);
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(AdLabel(), "<sprite name=\"WatchAd\"> FREE(0)");
    EXPECT_FALSE(Enabled(gachaView->GachaWatchAdsButtonMain));
    EXPECT_FALSE(Shown(gachaView->IndicatorViewReward));
}

TEST_F(GachaHud, AnAdClosedEarlyGivesNothing) {
    AdsReady();
    OpenGacha();
    Tap(gachaView->GachaWatchAdsButtonMain);
    EndAd(false);
    // Nothing is used up: both ad rolls remain, the first prize still waits and no strip has
    // started.
    EXPECT_EQ(Data().FreeGachaCount, 2);
    EXPECT_FALSE(Data().IsFirstGacha);
    EXPECT_FALSE(mediator->IsRolling());
}

}  // namespace
}  // namespace Game::UI::Hud
