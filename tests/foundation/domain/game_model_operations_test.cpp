// The game model's typed operations: what each changes, and which tell the observers.
#include <limits>

#include "foundation/config/asset_loader.h"
#include "foundation/domain/game_model_fixture.h"

namespace {

using namespace Game::Domain;
using Game::Level::Entity::ProductType;
using Game::Quest::KeyQuestTracking;
using Game::Quest::ParamUpdateQuest;
using Game::Quest::QuestStageData;

// Counts every call whichever object sent it, so an operation that announces itself twice adds
// two.
class Counting : public Game::Core::IObserver {
public:
    void OnObjectChanged(Game::Core::Observable&) override { ++count; }
    int count = 0;
};

class GameModelOperationsTest : public GameModelTest {
protected:
    // The observer is added only after the load, so anything announced while loading stays out of
    // the counts.
    GameModelOperationsTest() : model(Load()) { model->AddObserver(observer); }
    // Members die in reverse order, so observer goes before model lets go of its pointer; taking
    // it off here keeps the model from holding a dead observer. The asset folder belongs to no
    // fixture object and would stay set for the next test.
    ~GameModelOperationsTest() override {
        model->RemoveObserver(observer);
        Game::Config::Assets::UseFolder({});
    }
    // How many notifications `change` made.
    template <class F>
    int Notifications(F change) {
        int before = observer.count;
        change();
        return observer.count - before;
    }
    // Gives the live record: a write through it bypasses the model's operations, which is how the
    // tests set up states directly.
    GameData& Data() { return model->GameData(); }
    // A configuration asset of this test's own, read instead of the built-in one.
    void WriteAsset(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the calling test, which would then run on
        // without the new asset folder.
        ASSERT_TRUE(engine::WriteFileAtomic(folder->File(name + ".json"), text));
        Game::Config::Assets::UseFolder(folder->Path());
    }

    std::shared_ptr<GameModel> model;
    Counting observer;
};

TEST_F(GameModelOperationsTest, OnlyTheNotifyingOperationsTellTheObservers) {
    GameModel& m = *model;
    struct Case {
        const char* what;
        std::function<void()> change;
        int notifications;
    };
    // The rows run in order on one model and build on each other: "more of it" is silent because
    // the row before created the entry, and "restocker, then both" makes two notifications only
    // because the cashier is already unlocked. Moving a row changes the expected counts.
    const Case cases[] = {
        {"cash", [&] { m.AddCash(-300); }, 1},
        {"next free roll", [&] { m.SetNextTimeGachaFreeAds(60); }, 0},
        {"daily quests", [&] { m.ResetDataDailyQuest(); }, 0},
        {"new decoration", [&] { m.AddCountDecorationItem("Wall_Sign"); }, 1},
        {"more of it", [&] { m.AddCountDecorationItem("Wall_Sign"); }, 0},
        {"unknown back to storage", [&] { m.PuttoStorageDecorationItem("Floor_Table"); }, 1},
        {"known back to storage", [&] { m.PuttoStorageDecorationItem("Wall_Sign"); }, 0},
        {"extra step", [&] { m.FinishTutExtra("17_RewardGacha"); }, 1},
        {"extra step again", [&] { m.FinishTutExtra("17_RewardGacha"); }, 0},
        {"quiet extra step", [&] { m.AddTutExtra("18_GotoDecor"); }, 0},
        {"decor code", [&] { m.SetDecorTutKeycode("Wall_Sign"); }, 1},
        {"another decor code", [&] { m.SetDecorTutKeycode("Floor_Table"); }, 0},
        {"cashier", [&] { m.UnLockEmployeeCashier(); }, 1},
        {"restocker, then both", [&] { m.UnLockEmployeeRestocker(); }, 2},
        {"first level-up panel", [&] { m.CheckFirstShowLevelUp(); }, 1},
        {"again", [&] { m.CheckFirstShowLevelUp(); }, 0},
        {"quest reports",
         [&] {
             // Three empty reports in one call make a single notification: the batch is announced,
             // not each report.
             m.UpdateValueKeyQuest({{}, {}, {}});
         },
         1},
        {"quest claim", [&] { m.SaveQuestFinish("Q1"); }, 1},
        {"claimed again", [&] { m.SaveQuestFinish("Q1"); }, 0},
        {"daily reset", [&] { m.RefreshDataLimitAd(3, 2); }, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Notifications(c.change), c.notifications) << c.what;
    EXPECT_EQ(Data().Cash, -50.f);  // nothing stops a balance going below zero
    // Only Wall_Sign has an entry. Returning the unknown Floor_Table told the observers but added
    // nothing to the list.
    EXPECT_EQ(Data().DecorationsItemCount->size(), 1u);
    // Two additions and one return to storage: 1 + 1 + 1 = 3 at hand. The return does not count as
    // a new purchase, so CountOwned stays at 2.
    EXPECT_EQ(Data().DecorationsItemCount->front()->CountCurrent, 3);
    EXPECT_EQ(Data().DecorationsItemCount->front()->CountOwned, 2);
    // The first code stays; the later Floor_Table was ignored, which is why its row expects no
    // notification.
    EXPECT_EQ(*Data().TutDecorKeyCode, "Wall_Sign");
    EXPECT_TRUE(Data().UnLockEmployee);
    EXPECT_EQ(Data().QuestFinishClaim->size(), 1u);
    // Packs both limits into one number, 3 * 10 + 2 = 32, so swapped arguments would show up as
    // 23.
    EXPECT_EQ(Data().LimitAdCash * 10 + Data().LimitAdEnegy, 32);
}

TEST_F(GameModelOperationsTest, QuestCountersGoToTheTableOfTheirStage) {
    // LevelStore is reported under Daily but its total is kept in LstKeyQuestTracking, so the
    // stage alone does not pick the table. The two Daily_CheckOut reports in the same batch add
    // up: 1 + 2.5 = 3.5.
    model->UpdateValueKeyQuest({{KeyQuestTracking::LevelStore, 2, QuestStageData::Daily},
                                {KeyQuestTracking::Daily_CheckOut, 1, QuestStageData::Daily},
                                {KeyQuestTracking::Daily_CheckOut, 2.5, QuestStageData::Daily},
                                {KeyQuestTracking::Unique_CheckOut, 4, QuestStageData::Achievement}});
    EXPECT_EQ(*Data().LstKeyQuestTracking->Find("LevelStore"), 3.0);  // 1 from the load, 2 reported
    EXPECT_EQ(*Data().LstKeyQuestTrackingDaily->Find("Daily_CheckOut"), 3.5);
    // Reported under Achievement and read under Discovery: these two stages share their counters.
    EXPECT_EQ(model->GetValueKeyQuest(KeyQuestTracking::Unique_CheckOut, QuestStageData::Discovery), 4.0);
    EXPECT_EQ(model->GetValueKeyQuest(KeyQuestTracking::LevelStore, QuestStageData::Daily), 3.0);
    EXPECT_FALSE(model->GetValueKeyQuest(KeyQuestTracking::Unique_SetPrice, QuestStageData::Discovery));
    // The reset clears the daily counters, while LevelStore keeps its 3 even though it was
    // reported as Daily.
    model->ResetDataDailyQuest();
    EXPECT_FALSE(model->GetValueKeyQuest(KeyQuestTracking::Daily_CheckOut, QuestStageData::Daily));
    EXPECT_EQ(model->GetValueKeyQuest(KeyQuestTracking::LevelStore, QuestStageData::Discovery), 3.0);
}

TEST_F(GameModelOperationsTest, TheAdLimitsAreNewOnAnotherUtcDay) {
    struct Case {
        std::optional<std::string> stamp;
        bool isNew;
    };
    // What counts is the date, not the time passed: one second past midnight on the same date is
    // not new, while any other date is, whether earlier or later than the current one.
    const Case cases[] = {
        {std::nullopt, true},          {"03/05/2024 00:00:01", false}, {"03/04/2024 23:59:59", true},
        {"03/06/2024 00:00:00", true}, {"yesterday", false},  // reads as now
    };
    for (const Case& c : cases) {
        Data().DateWatchAd = c.stamp;
        EXPECT_EQ(model->IsNewDateAd(), c.isNew) << c.stamp.value_or("none");
    }
    // With no stamp the limits count as new; refreshing them writes the current time, which turns
    // the answer to false.
    Data().DateWatchAd.reset();
    model->RefreshDataLimitAd(1, 1);
    EXPECT_EQ(*Data().DateWatchAd, "03/05/2024 14:07:09");
    EXPECT_FALSE(model->IsNewDateAd());
}

TEST_F(GameModelOperationsTest, TheNextFreeRollIsSavedAsAStamp) {
    // Without a saved stamp the next free roll is due now, so a new player need not wait.
    EXPECT_EQ(model->GetNextTimeGachaFreeAds(), Game::Core::UtilitiesHelper::GetDateTimeNow());
    model->SetNextTimeGachaFreeAds(90);
    // 14:07:09 plus 90 seconds. The stamp holds whole seconds, and the difference below reads it
    // back through the parser.
    EXPECT_EQ(*Data().NextTimeGacha, "03/05/2024 14:08:39");
    EXPECT_EQ(Game::Core::UtilitiesHelper::GetSecondsTime(Game::Core::UtilitiesHelper::GetDateTimeNow(),
                                                          model->GetNextTimeGachaFreeAds()),
              90);
}

TEST_F(GameModelOperationsTest, TutorialStepsAndEmployees) {
    // Thirteen finished steps leave the base tutorial open; the fourteenth completes it.
    for (int i = 1; i <= 13; ++i) model->FinishTut("step " + std::to_string(i));
    EXPECT_FALSE(model->IsFinishAllTutorialBase());
    model->FinishTut("14_Last");
    EXPECT_TRUE(model->IsFinishAllTutorialBase());
    EXPECT_TRUE(model->IsFinishTut("14_Last"));
    // Base and extra steps are kept apart: finishing a name in one does not finish it in the
    // other.
    EXPECT_FALSE(model->IsFinishTutExtra("14_Last"));
    model->AddTutExtra("17_RewardGacha");
    model->RemoveTutExtra("17_RewardGacha");
    // Removing a step that is no longer there must do no harm.
    model->RemoveTutExtra("17_RewardGacha");
    EXPECT_FALSE(model->IsFinishTutExtra("17_RewardGacha"));

    model->UnLockEmployeeCashier();
    // The shared flag needs both employees; the cashier alone leaves it false.
    EXPECT_FALSE(Data().UnLockEmployee);
    Data().UnLockEmployee = true;  // a save from before the two single flags
    // Carries the shared flag over to the single ones. The restocker is the telling check, since
    // the cashier was already unlocked above.
    model->CheckAndSetUnlookEmployee();
    EXPECT_TRUE(Data().UnLockEmployeeRestocker);
}

TEST_F(GameModelOperationsTest, FinishedStepsAndLevelUpsAreAnnouncedForTheLayersAbove) {
    std::vector<std::string> steps;
    int levelUps = 0;
    // The step arrives as a view, so it is copied into a string to outlast the call. Both handlers
    // refer to locals of this test while the model lives until the fixture ends, so nothing may
    // raise these signals after the body returns.
    model->TutorialStepFinished.Connect([&](std::string_view step) { steps.emplace_back(step); });
    model->LeveledUp.Connect([&] { ++levelUps; });
    model->FinishTut("01_Walk");
    model->FinishTutExtra("18_GotoDecor");
    model->FinishTutExtra("18_GotoDecor");  // already finished: nothing new
    model->AddTutExtra("17_RewardGacha");   // noted quietly
    model->LevelUp();
    EXPECT_EQ(steps, (std::vector<std::string>{"01_Walk", "18_GotoDecor"}));
    EXPECT_EQ(levelUps, 1);
}

TEST_F(GameModelOperationsTest, CountersSaturateInsteadOfWrapping) {
    Data().Level = std::numeric_limits<int>::max();
    model->LevelUp();
    model->AddTicket(std::numeric_limits<int>::min());
    // The loaded save has 3 tickets, so the first addition still fits, at -2147483645. Only the
    // second would pass the lower limit and has to stop there.
    model->AddTicket(std::numeric_limits<int>::min());
    EXPECT_EQ(Data().Level, std::numeric_limits<int>::max());
    EXPECT_EQ(Data().Ticket, std::numeric_limits<int>::min());
}

TEST_F(GameModelOperationsTest, InstantDeliveryAndStyles) {
    EXPECT_TRUE(model->IsHasInstanceDeliver());
    model->AddInstanceDeliver(-3);
    EXPECT_FALSE(model->IsHasInstanceDeliver());
    model->SetInstanceDeliver(3);
    // InstantDelivery decides the answer: clearing it is enough, even right after
    // SetInstanceDeliver(3).
    Data().InstantDelivery = 0;
    EXPECT_FALSE(model->IsHasInstanceDeliver());

    EXPECT_FALSE(model->IsNullStyleDecor());
    // One empty style is enough for IsNullStyleDecor to be true, but that does not mean
    // InitDefaultStyle will fill it.
    model->SaveStyleTuong("");
    EXPECT_TRUE(model->IsNullStyleDecor());
    model->InitDefaultStyle(config);  // a floor style is set: the others stay as they are
    EXPECT_EQ(model->GetStyleTuong(), "");
}

TEST_F(GameModelOperationsTest, AProductWithoutAMarketPriceGetsTheMiddleOfItsBandOnce) {
    // The band is given here so that its middle is known: (2.0 + 4.0) / 2 = 3. The first question
    // stores that price, and the second must find it without adding another entry.
    WriteAsset("ProductConfig", R"({"ProductDataDict": {"Apple": {"MinPrice": 2.0, "MaxPrice": 4.0}}})");
    EXPECT_EQ(model->GetMarketPrice(ProductType::Apple), 3.f);
    EXPECT_EQ(model->GetMarketPrice(ProductType::Apple), 3.f);
    ASSERT_EQ(model->GetProductMarketPriceChanged()->size(), 1u);
    EXPECT_EQ(Data().marketPriceModels->front()->OldPrice, 0.f);
    // 9.5 lies outside the band of 2 to 4, so getting it back shows that the saved price is
    // neither worked out again nor clamped.
    Data().marketPriceModels->front()->Price = 9.5f;  // the day change moves it; the saved one counts
    EXPECT_EQ(model->GetMarketPrice(ProductType::Apple), 9.5f);
    EXPECT_EQ(model->GetMarketPrice(ProductType::Kiwi), 0.f);  // not in the catalogue: no entry
    EXPECT_EQ(model->GetProductMarketPriceChanged()->size(), 1u);
}

TEST_F(GameModelOperationsTest, CashTexts) {
    // The cash text rounds up to a whole number, 1000.2 to 1001, whereas the balance after a cost
    // keeps two decimals: 1000.2 - 0.7 = 999.50.
    Data().Cash = 1000.2f;
    EXPECT_EQ(model->GetCashToString(), "1001");
    EXPECT_EQ(model->GetBalanceToString(0.7f), "999.50");
    EXPECT_EQ(model->GetTicketToString(), "3");
}

}  // namespace
