// Past the opening steps, with a level-up seen: the tutorial's later steps lead from the shop button through a
// free mystery-box roll to wearing the won style, done only where the hands point, also when the game is quit and
// started again at each step.
#include <algorithm>

#include "hud/base/hud_manager.h"
#include "hud/tutorial/tutorial_hud_view.h"
#include "progression/stats/store_stat_data.h"
#include "tutorial_journey.h"

namespace journeys {
namespace {

class ExtraTutorialJourney : public TutorialJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        TutorialJourney::PrepareFolder(dir);
        Game::Domain::GameData data = OpenStoreData();
        data.IsSignOpen = false;
        data.Level = 3;  // the mystery box's level
        data.IsFirstShowLevelUp = true;
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    // The extra step running now, by number; 0 when none.
    int Current() {
        if (!Tut().IsTutorial) return 0;
        const std::string& key = Tut().KeyTutCurrent;
        const int n = std::stoi(key.substr(0, 2));
        return n >= 15 ? n : 0;
    }
    void ExpectExtraStep(int n) {
        ASSERT_EQ(Current(), n) << "running: " << Tut().KeyTutCurrent;
        const auto& table = Game::Config::TutSystemConfig::Load()->GetTutExtraDataDict();
        for (auto& [key, row] : table)
            if (key == Tut().KeyTutCurrent) {
                EXPECT_TRUE(Visible(row.Content)) << key << " shows no text";
            }
    }
    // Does the running extra step where its hand points.
    void DoExtraStep() {
        const int n = Current();
        ASSERT_NE(n, 0) << "no extra step runs";
        ExpectExtraStep(n);
        Shot(fmt::format("tutorial-{:02}.png", n));
        const std::string key = Tut().KeyTutCurrent;
        switch (n) {
            case 16:
                FollowTheHand();  // the shop's own hand, on the mystery box
                break;
            case 17:
                FollowTheScreenHand();
                Play("wait 1");
                Shot("tutorial-17b.png");
                Play("wait 5.5");  // the strip runs, then the prize shows
                break;
            default:
                FollowTheScreenHand();
                Play("wait 0.6");
                break;
        }
        EXPECT_TRUE(Data().TutExtra && std::count(Data().TutExtra->begin(), Data().TutExtra->end(), key) == 1)
            << key << " is finished once";
    }
    bool Done() { return Tut().IsFinishTutExtra(23) && Data().StyleSan == WonStyle() && !Hub().IsPreviewDecor(); }
    // The style of the decoration the first roll always gives.
    static std::string WonStyle() { return "StyleFloor_01"; }
};

TEST_F(ExtraTutorialJourney, LeadsFromTheShopButtonToWearingTheFirstStyleWon) {
    Play("wait 1");
    for (int i = 0; i < 9 && !HasFatalFailure() && Current() != 0; ++i) DoExtraStep();
    EXPECT_TRUE(Done());
    ASSERT_TRUE(Data().DecorationsTextureActive);
    EXPECT_EQ(std::count(Data().DecorationsTextureActive->begin(), Data().DecorationsTextureActive->end(), "Floor_DD1"),
              1);
    EXPECT_FLOAT_EQ(Hub().StoreStatData->BonusIncomePercent, 101) << "the cream tiles' bonus is on";
    Shot("tutorial-24.png");
    Restart();
    EXPECT_EQ(Current(), 0) << "the tutorial is over";
    EXPECT_EQ(Data().StyleSan, WonStyle());
}

// A restart at every step goes on from where it was: before the roll from the shop button again, after it through
// the steps that bring the player back to the list.
TEST_F(ExtraTutorialJourney, QuittingAtEveryStepStillEndsWearingTheStyle) {
    for (int step = 15; step <= 23 && !HasFatalFailure(); ++step) {
        Restart();
        Play("wait 1");
        for (int i = 0; i < 6 && !HasFatalFailure() && !Tut().IsFinishTutExtra(step) && Current() != 0; ++i)
            DoExtraStep();
        EXPECT_TRUE(Tut().IsFinishTutExtra(step)) << step;
    }
    EXPECT_TRUE(Done());
    EXPECT_EQ(Data().GachaCount, 1) << "one roll, paid once";
    EXPECT_FLOAT_EQ(Data().Cash, 400) << "the tutorial's roll is the free one";
}

}  // namespace
}  // namespace journeys
