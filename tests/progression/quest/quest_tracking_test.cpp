// Quest progress counters: immediate and batched reports, the two tables, and the products ever ordered.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "foundation/config/game_config.h"
#include "foundation/domain/game_model.h"
#include "progression/quest/quest_tracking.h"

namespace Game::Quest {
namespace {

using K = KeyQuestTracking;
using S = QuestStageData;

// Records what the tracker raises.
struct QuestListener {
    // One entry for each immediate report, with the stage it was made under.
    std::vector<std::pair<KeyQuestInfo, QuestStageData>> single;
    // One inner list for each batch sent, which shows both how many batches were raised and what
    // they held.
    std::vector<std::vector<KeyQuestInfo>> batches;
    void OnOne(KeyQuestInfo info, QuestStageData stage) { single.emplace_back(info, stage); }
    // Keeps a copy, so the checks still work after the tracker has emptied its queue.
    void OnBatch(const std::vector<KeyQuestInfo>& infos) { batches.push_back(infos); }
};

// Gives each test a tracker bound to a new model in its own data folder, with a listener on both
// events. Tests compare what the events carried with what the model's tables hold.
class QuestTrackingTest : public ::testing::Test {
protected:
    std::filesystem::path folderPath =
        std::filesystem::temp_directory_path() /
        ("quorvel-quest-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(1709647629000), 1};
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    std::shared_ptr<Domain::GameModel> model;
    engine::Scene& level = engine.GetWorld().CreateScene("Level", 1);
    QuestTracking& tracker = level.CreateNode("QuestTracking").AddComponent<QuestTracking>();
    QuestListener listener;

    QuestTrackingTest() {
        std::filesystem::remove_all(folderPath);
        folder = std::make_unique<engine::DataFolder>(folderPath);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        engine.GetWorld().SetSystem<engine::DataFolder>(folder.get());
        engine.GetWorld().SetSystem<engine::Settings>(settings.get());
        model = Domain::GameModel::Load(Config::GameConfig());
        tracker.LoadGameModel(model);
        // The listener is attached after the model is handed over, so its records start with the
        // reports a test makes.
        tracker.EventUpdateInfoTrackingQuest.Add(
            engine::Delegate<KeyQuestInfo, QuestStageData>::Bind(&listener, &QuestListener::OnOne));
        tracker.EventUpdateInfoTrackingQuests.Add(
            engine::Delegate<const std::vector<KeyQuestInfo>&>::Bind(&listener, &QuestListener::OnBatch));
    }
    // The world holds plain pointers to both systems, so they are taken out before the objects go,
    // and the directory is removed last.
    ~QuestTrackingTest() override {
        engine.GetWorld().SetSystem<engine::Settings>(nullptr);
        engine.GetWorld().SetSystem<engine::DataFolder>(nullptr);
        folder.reset();
        std::filesystem::remove_all(folderPath);
    }
    // Looks straight into the daily table. It gives -1 for a counter that does not exist, which
    // the tracker itself would report as 0, so a test can tell the two apart.
    double Daily(const char* name) const {
        const double* v = model->GameData().LstKeyQuestTrackingDaily->Find(name);
        return v ? *v : -1;
    }
    // The same lookup in the main table, which serves the discovery and achievement stages.
    double Main(const char* name) const {
        const double* v = model->GameData().LstKeyQuestTracking->Find(name);
        return v ? *v : -1;
    }
};

TEST_F(QuestTrackingTest, ACounterReadsZeroUntilItsFirstReportCreatesIt) {
    EXPECT_EQ(tracker.GetInfoKeyQuest(K::Unique_SetPrice, S::Discovery), (KeyQuestInfo{K::Unique_SetPrice, 0}));
    // Asking for a counter must not create it, so reading progress leaves the save data as it was.
    EXPECT_FALSE(model->GetValueKeyQuest(K::Unique_SetPrice, S::Discovery));
    tracker.UpdateKeyQuestTracking(K::Unique_SetPrice, 1, S::Discovery);
    tracker.UpdateKeyQuestTracking(K::Unique_SetPrice, 2, S::Discovery);
    // Reports are added up, not stored as the latest value: 1 + 2 = 3.
    EXPECT_EQ(Main("Unique_SetPrice"), 3);
    ASSERT_EQ(listener.single.size(), 2u);
    EXPECT_EQ(listener.single[0].first, (KeyQuestInfo{K::Unique_SetPrice, 1}));
    EXPECT_EQ(listener.single[1].first, (KeyQuestInfo{K::Unique_SetPrice, 3})) << "carries the new total";
    EXPECT_EQ(listener.single[1].second, S::Discovery);
    // An immediate report raises the single event and no batch.
    EXPECT_TRUE(listener.batches.empty());
}

TEST_F(QuestTrackingTest, ACheckoutQueuesItsReportsAndRaisesOneBatch) {
    tracker.UpdateKeyQuestTrackingCache(K::Daily_CheckOut, 1, S::Daily);
    tracker.UpdateKeyQuestTrackingCache(K::Daily_EarnMoney, 12.5, S::Daily);
    tracker.UpdateKeyQuestTrackingCache(K::Daily_PlayerCheckOut, 1, S::Daily);
    tracker.UpdateKeyQuestTrackingCache(K::Unique_CheckOut, 1, S::Discovery);
    tracker.UpdateKeyQuestTrackingCache(K::Unique_EarnMoney, 12.5, S::Discovery);
    tracker.UpdateKeyQuestTrackingCache(K::Unique_PlayerCheckOut, 1, S::Discovery);
    EXPECT_EQ(Daily("Daily_CheckOut"), -1) << "nothing applied while queued";
    tracker.SendCacheUpdateKeyQuestsTracking();
    ASSERT_EQ(listener.batches.size(), 1u);
    // The pairs keep the order in which they were queued, and daily and discovery reports travel
    // together in one batch.
    EXPECT_EQ(listener.batches[0], (std::vector<KeyQuestInfo>{{K::Daily_CheckOut, 1},
                                                              {K::Daily_EarnMoney, 12.5},
                                                              {K::Daily_PlayerCheckOut, 1},
                                                              {K::Unique_CheckOut, 1},
                                                              {K::Unique_EarnMoney, 12.5},
                                                              {K::Unique_PlayerCheckOut, 1}}));
    EXPECT_TRUE(listener.single.empty());
    // The queue is emptied by sending, so a second send would not count the same checkout again.
    EXPECT_TRUE(tracker.ParamUpdateQuests.empty());
    EXPECT_EQ(Daily("Daily_EarnMoney"), 12.5);
    EXPECT_EQ(Main("Daily_EarnMoney"), -1) << "daily reports stay in the daily table";
    // The stage picks the table. The same key read under the discovery stage finds nothing there
    // and gives 0.
    EXPECT_EQ(tracker.GetInfoKeyQuest(K::Daily_EarnMoney, S::Discovery).Value, 0);
    EXPECT_EQ(Main("Unique_EarnMoney"), 12.5);
}

TEST_F(QuestTrackingTest, EveryPairOfABatchCarriesTheValueAfterTheWholeBatch) {
    tracker.UpdateKeyQuestTrackingCache(K::Unique_BuyProduct, 2, S::Discovery);
    tracker.UpdateKeyQuestTrackingCache(K::Unique_BuyProduct, 3, S::Discovery);
    tracker.UpdateKeyQuestTrackingCache(K::I_Furniture_Fridge, 1, S::Achievement);
    tracker.SendCacheUpdateKeyQuestsTracking();
    ASSERT_EQ(listener.batches.size(), 1u);
    // Both reports of 2 and 3 show the total 5, not 2 and then 5, because the whole batch is
    // applied before the values are read. A repeated key is not merged: it keeps one pair for each
    // report.
    EXPECT_EQ(
        listener.batches[0],
        (std::vector<KeyQuestInfo>{{K::Unique_BuyProduct, 5}, {K::Unique_BuyProduct, 5}, {K::I_Furniture_Fridge, 1}}));
    EXPECT_EQ(Main("I_Furniture_Fridge"), 1) << "achievement counters share the main table";
}

TEST_F(QuestTrackingTest, AnEmptyFlushRaisesNothing) {
    tracker.SendCacheUpdateKeyQuestsTracking();
    // With nothing queued, listeners are not woken with an empty batch.
    EXPECT_TRUE(listener.batches.empty());
}

TEST_F(QuestTrackingTest, LevelStoreLandsInTheMainTableWhateverTheStage) {
    // The starting value comes from the loaded model, so the test compares against it instead of
    // assuming a number.
    double before = tracker.GetInfoKeyQuest(K::LevelStore, S::Discovery).Value;
    tracker.UpdateKeyQuestTracking(K::LevelStore, 1, S::Daily);
    EXPECT_EQ(Main("LevelStore"), before + 1);
    EXPECT_EQ(Daily("LevelStore"), -1);
    // Reading is redirected just like writing, so a daily quest locked by the store level sees the
    // same value.
    EXPECT_EQ(tracker.GetInfoKeyQuest(K::LevelStore, S::Daily).Value, before + 1);
    EXPECT_EQ(listener.single.back().first.Value, before + 1);
}

TEST_F(QuestTrackingTest, EachLevelUpOfTheModelCountsOnceTowardsLevelStore) {
    double before = Main("LevelStore");
    model->LevelUp();
    // If this call added a second listener for level-ups, the next level-up would count twice and
    // the total would be 3 higher instead of 2.
    tracker.LoadGameModel(model);  // handed the model again: still one count a level-up
    model->LevelUp();
    EXPECT_EQ(Main("LevelStore"), before + 2);
    ASSERT_EQ(listener.single.size(), 2U);
    // A level-up is reported at once, on its own, under the discovery stage.
    EXPECT_EQ(listener.single.back(), std::make_pair(KeyQuestInfo{K::LevelStore, before + 2}, S::Discovery));
}

TEST_F(QuestTrackingTest, AProductTypeIsNewOnlyOnItsFirstOrderInTheWholeGame) {
    // IsHasTypeProduct just asks. SaveTypeProduct records the type and tells whether it was new,
    // so the first save after this question still returns true.
    EXPECT_FALSE(tracker.IsHasTypeProduct("Apple"));
    EXPECT_TRUE(tracker.SaveTypeProduct("Apple"));
    EXPECT_FALSE(tracker.SaveTypeProduct("Apple"));
    EXPECT_TRUE(tracker.SaveTypeProduct("Banana"));
    EXPECT_TRUE(tracker.IsHasTypeProduct("Apple"));
    model->ResetDataDailyQuest();  // a new day of daily quests keeps the list
    EXPECT_FALSE(tracker.SaveTypeProduct("Banana"));
    // Kept in the order of first purchase and without duplicates.
    EXPECT_EQ(*model->GameData().KeyTypeProductCaches, (std::vector<std::string>{"Apple", "Banana"}));
}

TEST_F(QuestTrackingTest, AReportMadeWhileABatchIsRaisedWaitsForTheNextBatch) {
    struct Echo {
        QuestTracking* tracker;
        // A listener that queues a new report from inside the event, while the tracker is still
        // sending.
        void OnBatch(const std::vector<KeyQuestInfo>&) {
            tracker->UpdateKeyQuestTrackingCache(K::Demo, 1, S::Discovery);
        }
    } echo{&tracker};
    tracker.EventUpdateInfoTrackingQuests.Add(
        engine::Delegate<const std::vector<KeyQuestInfo>&>::Bind(&echo, &Echo::OnBatch));
    tracker.UpdateKeyQuestTrackingCache(K::Unique_BuyGrowth, 1, S::Discovery);
    tracker.SendCacheUpdateKeyQuestsTracking();
    // If the queue were cleared after the event was raised, the report queued by the listener
    // would vanish with the old ones. It has to survive as the one entry left.
    ASSERT_EQ(tracker.ParamUpdateQuests.size(), 1u) << "not lost with the batch just sent";
    EXPECT_EQ(tracker.ParamUpdateQuests[0].KeyQuestTracking, K::Demo);
    // Without this the echo would answer the second batch too and queue yet another report.
    tracker.EventUpdateInfoTrackingQuests.RemoveAll();
    tracker.SendCacheUpdateKeyQuestsTracking();
    EXPECT_EQ(Main("Demo"), 1);
}

TEST_F(QuestTrackingTest, AllKeysComeInValueOrder) {
    tracker.UpdateKeyQuestTracking(K::I_Furniture_Glasses_Stand, 4, S::Achievement);
    auto all = tracker.GetAllInfoKeyQuest(S::Achievement);
    // The count includes None, so adding a key to the enum means updating this number, and a key
    // added at the end also changes the last entry checked below.
    ASSERT_EQ(all.size(), 44u);
    EXPECT_EQ(all.front().Key, K::None);
    EXPECT_EQ(all.back(), (KeyQuestInfo{K::I_Furniture_Glasses_Stand, 4}));
    auto some = tracker.GetInfoKeyQuest({K::Unique_SetPrice, K::I_Furniture_Glasses_Stand}, S::Discovery);
    // The answer follows the order of the keys asked for, and a counter never reported reads 0.
    // The 4 was reported under the achievement stage and is found under discovery because the two
    // share a table.
    EXPECT_EQ(some, (std::vector<KeyQuestInfo>{{K::Unique_SetPrice, 0}, {K::I_Furniture_Glasses_Stand, 4}}));
}

TEST_F(QuestTrackingTest, TheFirstTrackerRegistersAndAnotherIsFoundOnceItIsGone) {
    EXPECT_EQ(QuestTracking::Instance(), &tracker);
    QuestTracking& second = level.CreateNode("Second").AddComponent<QuestTracking>();
    // A second tracker does not replace the one already registered.
    EXPECT_EQ(QuestTracking::Instance(), &tracker);
    tracker.GetNode().Destroy();
    // The frame is run before looking again, to let the destruction take effect.
    engine.Frame();
    // The remaining tracker takes over although it was created while the first was still
    // registered.
    EXPECT_EQ(QuestTracking::Instance(), &second);
    second.GetNode().Destroy();
    engine.Frame();
    EXPECT_EQ(QuestTracking::Instance(), nullptr);
}

TEST(QuestTrackingWithoutModel, AReportBeforeTheModelIsAnError) {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    auto& tracker = engine.GetWorld().CreateScene("Level", 1).CreateNode("Q").AddComponent<QuestTracking>();
    // An immediate report needs the model's tables at once, so it throws.
    EXPECT_THROW(tracker.UpdateKeyQuestTracking(K::Demo, 1, S::Discovery), std::logic_error);
    // Queuing needs no model, since nothing is applied until the batch is sent.
    tracker.UpdateKeyQuestTrackingCache(K::Demo, 1, S::Discovery);
    EXPECT_THROW(tracker.SendCacheUpdateKeyQuestsTracking(), std::logic_error);
    // The failed send does not drop the report, so it can still be sent once a model has been
    // handed over.
    EXPECT_EQ(tracker.ParamUpdateQuests.size(), 1u) << "the queue is kept";
}

}  // namespace
}  // namespace Game::Quest
