// The store bonus totals: counting by identity, style swaps and timed boosts that run on play time.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"
#include "progression/stats/store_stat_data.h"

namespace Game::Managers {
namespace {

using Config::DecorationItemType;
using Config::Stat;
using Config::StatType;

// Each test gets an engine on a simulated clock, a timer built on that engine and a decoration
// table with one row, Wall_Sign at 5 income. Time moves through Frames, so the length of a boost
// is counted in frames and does not depend on the speed of the machine.
class StoreStatDataTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64;  // exact in binary: 45 s is exactly 2880 frames

    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Config::DecorationItemConfig> decorations = std::make_shared<Config::DecorationItemConfig>();
    std::shared_ptr<StoreStatData> stats = std::make_shared<StoreStatData>();

    StoreStatDataTest() {
        Config::DecorationItemData sign;
        sign.KeyCode = "Wall_Sign";
        sign.Stats = {{StatType::Increase_Income, 5, "+{value}% income"}};
        decorations->decorationItemDict.Set(DecorationItemType::Wall_Sign, sign);
        root->Install(std::make_shared<Injection::Injector>(root), timer, decorations, stats);
        root->ApplyInstall();
        // Init comes last, once the context holds the timer and the decoration table that boosts
        // and decoration bonuses draw on.
        stats->Init();
    }
    // The clock moves first, so the engine's frame sees the new time, and the timer is stepped by
    // hand after it. At time scale 1, 64 turns make one second of play.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(kFrame);
            engine.Frame();
            timer->FrameStep();
        }
    }
};

TEST_F(StoreStatDataTest, ADecorationTypeAddsItsBonusOnceHoweverManyArePlaced) {
    stats->AddStatFromDecoration(DecorationItemType::Wall_Sign);
    stats->AddStatFromDecoration(DecorationItemType::Wall_Sign);
    // The income total rests at 100, so one sign gives 100 + 5. Counting the second call too would
    // give 110.
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 105);
    EXPECT_EQ(stats->Stats().size(), 1u);
    stats->AddStatFromDecoration(DecorationItemType::Floor_Table);  // not in the table: nothing
    EXPECT_EQ(stats->Stats().size(), 1u);
    // The text comes from the row's own pattern, with 5 put in place of {value} and no decimals.
    EXPECT_EQ(GetDescription(*stats->Stats()[0]), "+5% income");
}

TEST_F(StoreStatDataTest, SwappingAStyleMovesTheTotalFromTheOldBonusToTheNew) {
    std::vector<Stat> oldStyle{{StatType::Increase_CustomerBrowsing, 2, ""}};
    std::vector<Stat> newStyle{{StatType::Increase_CustomerBrowsing, 3, ""},
                               {StatType::Decrease_SpawnCustomerInterval, 1.5f, ""}};
    stats->AddStatFromList(&oldStyle);
    EXPECT_FLOAT_EQ(stats->BonusCustomerBrowsingCount, 2);
    // The old list has to be taken out by the same object that was added, because stats are told
    // apart by address. Without this step the total would be 2 + 3 = 5 instead of 3.
    stats->RemoveStatList(&oldStyle);
    stats->AddStatFromList(&newStyle);
    EXPECT_FLOAT_EQ(stats->BonusCustomerBrowsingCount, 3);
    EXPECT_FLOAT_EQ(stats->BonusSpawnCustomerIntervalReduce, 1.5f);
    // A null list is accepted in both directions and leaves the two stats of the new style in
    // place.
    stats->AddStatFromList(nullptr);
    stats->RemoveStatList(nullptr);
    EXPECT_EQ(stats->Stats().size(), 2u);
}

TEST_F(StoreStatDataTest, StatsThatBringNothingAreRefused) {
    // None carries a good value of 4, so its type alone gets it refused. NaN needs a case of its
    // own because every ordered comparison with it is false, and a plain "value <= 0" test would
    // let it through.
    Stat zero{StatType::Increase_Income, 0, ""}, negative{StatType::Increase_CustomerBuyItemCount, -2, ""},
        none{StatType::None, 4, ""}, notANumber{StatType::Increase_Income, std::numeric_limits<float>::quiet_NaN(), ""};
    for (const Stat* stat : std::vector<const Stat*>{&zero, &negative, &none, &notANumber, nullptr}) {
        EXPECT_FALSE(stats->AddStat(stat));
        EXPECT_FALSE(stats->RemoveStat(stat));
    }
    EXPECT_TRUE(stats->Stats().empty());
    // The two totals rest at different values: income is a percentage starting from 100, the item
    // count starts from 0.
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 100);
    EXPECT_FLOAT_EQ(stats->BonusCustomerBuyItemCount, 0);
}

TEST_F(StoreStatDataTest, OneObjectCountsOnceThroughAnyListWhileEqualCopiesCountApart) {
    std::vector<Stat> style{{StatType::Increase_CustomerBuyItemCount, 1, ""}};
    // The copy has equal fields but its own address, which makes it a separate stat.
    Stat copy = style[0];
    EXPECT_TRUE(stats->AddStat(&style[0]));
    // The list holds the very object added one line above, so the total stays at 1.
    stats->AddStatFromList(&style);
    EXPECT_FLOAT_EQ(stats->BonusCustomerBuyItemCount, 1);
    EXPECT_TRUE(stats->AddStat(&copy));
    EXPECT_FLOAT_EQ(stats->BonusCustomerBuyItemCount, 2);
    EXPECT_TRUE(stats->RemoveStat(&style[0]));
    // The first removal already took this object out. The refusal matters because a second
    // subtraction would also eat the copy's share, leaving 0 instead of 1.
    EXPECT_FALSE(stats->RemoveStat(&style[0]));
    EXPECT_FLOAT_EQ(stats->BonusCustomerBuyItemCount, 1);
}

TEST_F(StoreStatDataTest, AnIncomeBoostRunsForItsPlayTimeAndOverlappingBoostsAddUp) {
    auto boost = std::make_shared<StatEffect>(StatEffect{{StatType::Increase_Income, 10, ""}, 45});
    ASSERT_TRUE(stats->AddEffectStat(boost));
    EXPECT_FALSE(stats->AddEffectStat(boost)) << "already running";
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 110);
    // 30 s are 1920 frames, so the first boost has 15 s left when the second one starts.
    Frames(64 * 30);
    auto second = std::make_shared<StatEffect>(StatEffect{{StatType::Increase_Income, 10, ""}, 45});
    ASSERT_TRUE(stats->AddEffectStat(second));
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 120);
    // This stops at frame 2879 of the first boost's 2880, one short of its end, so both boosts
    // still count.
    Frames(64 * 15 - 1);
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 120);
    Frames(1);  // 45 s of play for the first
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 110);
    EXPECT_EQ(stats->StatEffects().size(), 1u);
    EXPECT_EQ(stats->StatEffects()[0], second);
    // The second boost had run 15 s, and these 1920 frames bring it to exactly 45 s.
    Frames(64 * 30);
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 100);
    EXPECT_TRUE(stats->StatEffects().empty());
    // An ended boost leaves the stat list as well as the effect list, and the total is back at its
    // base.
    EXPECT_TRUE(stats->Stats().empty());
}

TEST_F(StoreStatDataTest, TimedStatsCountScaledFrameTimeOnlyAndRefuseEmptyDurations) {
    auto boost = std::make_shared<StatEffect>(StatEffect{{StatType::Increase_Income, 10, ""}, 1});
    EXPECT_FALSE(
        stats->AddEffectStat(std::make_shared<StatEffect>(StatEffect{{StatType::Increase_Income, 10, ""}, 0})));
    EXPECT_FALSE(stats->AddEffectStat(std::make_shared<StatEffect>(StatEffect{{StatType::None, 10, ""}, 5})));
    EXPECT_FALSE(stats->AddEffectStat(nullptr));
    ASSERT_TRUE(stats->AddEffectStat(boost));
    engine.GetTime().timeScale = 0;
    // 200 frames are 3.125 s by the clock, over three times the boost's one second, so a countdown
    // on unscaled time would have ended it.
    Frames(200);
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 110) << "time scale 0 stops the countdown";
    engine.GetTime().timeScale = 1;
    // Dispose stops the countdown but keeps the bonus in the total. Only the following Init clears
    // the effects and puts income back to 100.
    stats->Dispose();
    Frames(200);
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 110) << "disposed: nothing counts down";
    stats->Init();
    EXPECT_FLOAT_EQ(stats->BonusIncomePercent, 100);
    EXPECT_TRUE(stats->StatEffects().empty());
}

TEST(StatTexts, FormsForLogsAndDescriptions) {
    Stat stat{StatType::Increase_CustomerBrowsing, 2.5f, "{value} more browsing, {value}!"};
    EXPECT_EQ(GetDescription(stat), "2.5 more browsing, 2.5!");
    // The log form keeps the pattern as written, while GetDescription fills in both places.
    EXPECT_EQ(ToString(stat),
              "StatType: Increase_CustomerBrowsing, Value: 2.5, Description: {value} more browsing, {value}!");
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ((StatEffect{stat, 3}.ToString()),
              "Stat: StatType: Increase_CustomerBrowsing, Value: 2.5, Description: {value} more browsing, {value}!, "
              "Duration: 3");
}

}  // namespace
}  // namespace Game::Managers
