// The quest system over a small catalogue: which quests the panel gets and in what turn, quests opening and
// completing on reports, a claim paid once with the claim recorded before its box is spawned, and the daily
// quests starting again once the last open one is claimed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "foundation/config/game_config.h"
#include "foundation/domain/game_model.h"
#include "progression/quest/quest_system.h"
#include "progression/quest/quest_tracking.h"

namespace Game::Quest {
namespace {

using K = KeyQuestTracking;
using S = QuestStageData;

// Daily 0 and 1 open; daily 2 locked until level 5. Discovery 0 locked until level 3, discovery 1 open, discovery
// 2 pays a box. Achievements 0, 1, 2 open.
constexpr const char* kCatalogue = R"({
  "QuestDailyDataDict": {
    "0": {"RequirementQuests": [{"Key": "Daily_CheckOut", "Value": 2, "DisplayQuest": "Serve 2"}],
          "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "10"}]},
    "1": {"RequirementQuests": [{"Key": "Daily_SpendMoney", "Value": 50, "DisplayQuest": "Spend $50"}],
          "RewardQuests": [{"TypeRewardQuest": "Energy", "Value": "1"}]},
    "2": {"LockQuests": [{"Key": "LevelStore", "Value": 5}],
          "RequirementQuests": [{"Key": "Daily_CheckOut", "Value": 9, "DisplayQuest": "Serve 9"}],
          "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "90"}]}
  },
  "QuestDiscoveryDataDict": {
    "0": {"LockQuests": [{"Key": "LevelStore", "Value": 3}],
          "RequirementQuests": [{"Key": "Unique_SetPrice", "Value": 1, "DisplayQuest": "Set a price"}],
          "RewardQuests": [{"TypeRewardQuest": "Exp", "Value": "5"}]},
    "1": {"RequirementQuests": [{"Key": "Unique_BuyLicense", "Value": 2, "DisplayQuest": "Own 2 licences"}],
          "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "12.5"}, {"TypeRewardQuest": "Energy", "Value": "2"}]},
    "2": {"RequirementQuests": [{"Key": "Unique_CheckOut", "Value": 1, "DisplayQuest": "Serve 1"}],
          "RewardQuests": [{"TypeRewardQuest": "ProductBox", "Value": "Furniture_Small_Shelf"},
                           {"TypeRewardQuest": "Money", "Value": "7"}]}
  },
  "QuestAchievementDataDict": {
    "0": {"RequirementQuests": [{"Key": "I_BuyLicense_1", "Value": 1, "DisplayQuest": "Bakery"}],
          "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "20"}]},
    "1": {"RequirementQuests": [{"Key": "I_BuyLicense_2", "Value": 1, "DisplayQuest": "Dairy"}],
          "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "30"}]},
    "2": {"RequirementQuests": [{"Key": "I_BuyLicense_3", "Value": 1, "DisplayQuest": "Drinks"}],
          "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "40"}]}
  }
})";

// Runs a real tracker and quest system on a fresh model and the small catalogue above. A test
// first shapes the model, then calls Bind, then reports progress or claims, and reads the outcome
// through StateOf and Picked.
class QuestSystemTest : public ::testing::Test {
protected:
    std::filesystem::path folderPath =
        std::filesystem::temp_directory_path() /
        ("quorvel-quest-system-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(1709647629000), 7};
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    std::shared_ptr<Domain::GameModel> model;
    // The scene, tracker and quest system are references into the engine's world, so the engine
    // must be declared above them: members are initialised in the order they are declared.
    engine::Scene& level = engine.GetWorld().CreateScene("Level", 1);
    QuestTracking& tracker = level.CreateNode("QuestTracking").AddComponent<QuestTracking>();
    QuestSystem& quests = level.CreateNode("QuestSystem").AddComponent<QuestSystem>();

    QuestSystemTest() {
        std::filesystem::remove_all(folderPath);
        folder = std::make_unique<engine::DataFolder>(folderPath);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        engine.GetWorld().SetSystem<engine::DataFolder>(folder.get());
        engine.GetWorld().SetSystem<engine::Settings>(settings.get());
        model = Domain::GameModel::Load(Config::GameConfig());
        model->GameData().Level = 1;
        // Brings the LevelStore counter in line with the level just set, so it starts at 1. The
        // tests below count on that: a report of 2 more makes 3 and opens Quest_Discovery_0.
        model->UpdateKeyQuestLevelStore();
        // Put in place before Bind, so that the quest lists are built from this catalogue.
        quests._questConfig = QuestConfig::Read(kCatalogue);
    }
    ~QuestSystemTest() override {
        engine.GetWorld().SetSystem<engine::Settings>(nullptr);
        engine.GetWorld().SetSystem<engine::DataFolder>(nullptr);
        folder.reset();
        std::filesystem::remove_all(folderPath);
    }
    // Kept out of the constructor so that a test can record claims and progress first. Binding
    // again rebuilds the lists from the model as it then stands.
    void Bind() { quests.LoadGameModel(model); }
    // The keys of the quests offered to the panel, in the order offered.
    std::vector<std::string> Picked() {
        std::vector<std::string> keys;
        for (const auto& state : quests.GetQuestsStateShow()) keys.push_back(state->IdKeyQuest);
        return keys;
    }
    // Searches the three lists. None means the quest is in no list, which is how a claimed quest
    // looks, since a claim removes it.
    StateQuest StateOf(const std::string& key) {
        for (auto* list :
             {&quests.QuestStatesDaily(), &quests.QuestStatesDiscovery(), &quests.QuestStatesAchievement()})
            for (const auto& state : *list)
                if (state->IdKeyQuest == key) return state->StateQuest;
        return StateQuest::None;
    }
};

TEST_F(QuestSystemTest, ThePanelGetsADailyTheFirstDiscoveryAndTwoAchievementsTurnedByBySortQuest) {
    model->SaveQuestFinish("Quest_Achievement_0");  // claimed: never offered again
    Bind();
    EXPECT_EQ(StateOf("Quest_Discovery_0"), StateQuest::Lock);
    EXPECT_EQ(StateOf("Quest_Achievement_0"), StateQuest::None);
    for (int bySort : {0, 1, 2, 3}) {
        settings->SetInt(QuestSystem::kBySortQuest, bySort);
        const auto picked = Picked();
        // Asserted before the indexing below, which needs all four places filled.
        ASSERT_EQ(picked.size(), 4u) << bySort;
        // The order before the turn: a daily, the first open discovery (1, as 0 is locked), two achievements.
        std::vector<std::string> base = {picked[std::size_t((4 - bySort) % 4)], "Quest_Discovery_1",
                                         "Quest_Achievement_1", "Quest_Achievement_2"};
        // Two daily quests are open and either may be picked, so the test finds where the daily
        // ended up instead of naming it. With a turn of 1 it sits at index (4 - 1) % 4 = 3.
        EXPECT_TRUE(base[0] == "Quest_Daily_0" || base[0] == "Quest_Daily_1") << base[0];
        // The turn moves the list to the left. For bySort 1, picked[0] is base[1], the discovery
        // quest, and picked[3] is base[0], the daily.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(picked[std::size_t(i)], base[std::size_t((i + bySort) % 4)]) << bySort;
    }
    settings->SetInt(QuestSystem::kBySortQuest, 1);
    const auto turned = Picked();
    // The fourth place holds the daily, which may be either open one, so three are compared.
    EXPECT_EQ(std::vector<std::string>(turned.begin(), turned.begin() + 3),
              (std::vector<std::string>{"Quest_Discovery_1", "Quest_Achievement_1", "Quest_Achievement_2"}));
}

TEST_F(QuestSystemTest, FewerAchievementsTurnLessAndAnEmptyDailySlotIsDropped) {
    model->SaveQuestFinish("Quest_Achievement_0");
    // Two of the three achievements are claimed, which leaves one for the panel's two achievement
    // places and a list of three.
    model->SaveQuestFinish("Quest_Achievement_1");
    Bind();
    settings->SetInt(QuestSystem::kBySortQuest, 0);  // one achievement: t = -1, no turn
    auto picked = Picked();
    ASSERT_EQ(picked.size(), 3u);
    // The comparison skips the first entry because the daily quest may be either open one.
    EXPECT_EQ(std::vector<std::string>(picked.begin() + 1, picked.end()),
              (std::vector<std::string>{"Quest_Discovery_1", "Quest_Achievement_2"}));

    // No open daily quest: the empty first slot is dropped by the turn.
    model->SaveDailyQuestFinish("Quest_Daily_0");
    // The third daily quest is still locked by the store level, so none is left to offer.
    model->SaveDailyQuestFinish("Quest_Daily_1");
    // Makes all three achievements open again. The panel takes the first two of them.
    model->GameData().QuestFinishClaim->clear();
    Bind();
    settings->SetInt(QuestSystem::kBySortQuest, 1);
    // Before the turn the list is an empty place, the discovery quest and two achievements. Turned
    // by 1 the empty place comes last, and three real quests remain.
    EXPECT_EQ(Picked(), (std::vector<std::string>{"Quest_Discovery_1", "Quest_Achievement_0", "Quest_Achievement_1"}));
}

TEST_F(QuestSystemTest, ReportsOpenAndCompleteQuestsOneAtATimeAndInBatches) {
    // Binding the quest system is enough for the tracker too: the reports below work without
    // handing it the model separately.
    Bind();
    // Two queued reports of 1 add up to the 2 that Quest_Daily_0 asks for. Queued reports change
    // nothing until they are sent.
    tracker.UpdateKeyQuestTrackingCache(K::Daily_CheckOut, 1, S::Daily);
    tracker.UpdateKeyQuestTrackingCache(K::Daily_CheckOut, 1, S::Daily);
    tracker.UpdateKeyQuestTrackingCache(K::Unique_CheckOut, 1, S::Discovery);
    tracker.SendCacheUpdateKeyQuestsTracking();
    EXPECT_EQ(StateOf("Quest_Daily_0"), StateQuest::Finish);
    EXPECT_EQ(StateOf("Quest_Discovery_2"), StateQuest::Finish);
    // A locked quest stays locked although its own counter, Daily_CheckOut, is already moving.
    EXPECT_EQ(StateOf("Quest_Daily_2"), StateQuest::Lock);

    // Level 3 opens the first discovery quest, whose price was set before: open and complete at once.
    tracker.UpdateKeyQuestTracking(K::Unique_SetPrice, 1, S::Discovery);
    EXPECT_EQ(StateOf("Quest_Discovery_0"), StateQuest::Lock);
    // The counter is what opens the quest: it goes from 1 to 3 with the report below. The level is
    // set as well so that the model agrees with it.
    model->GameData().Level = 3;
    tracker.UpdateKeyQuestTracking(K::LevelStore, 2, S::Discovery);
    EXPECT_EQ(StateOf("Quest_Discovery_0"), StateQuest::Finish);
    // Level 5 opens the locked daily quest, which has more to do.
    tracker.UpdateKeyQuestTracking(K::LevelStore, 2, S::Discovery);
    // Its lock is met at 5, but its goal is 9 checkouts and the daily counter stands at 2. The
    // report was made under the discovery stage and still opened a daily quest.
    EXPECT_EQ(StateOf("Quest_Daily_2"), StateQuest::InProgess);
}

TEST_F(QuestSystemTest, AClaimPaysOnceAndIsRecordedBeforeItsBoxSpawns) {
    // Needed here because the reports come before Bind, and a tracker without a model throws on a
    // report.
    tracker.LoadGameModel(model);
    tracker.UpdateKeyQuestTracking(K::Unique_CheckOut, 1, S::Discovery);
    tracker.UpdateKeyQuestTracking(K::Unique_BuyLicense, 2, S::Discovery);
    // The counters already stand in the model, so the quest is built as finished without any
    // further report.
    Bind();
    ASSERT_EQ(StateOf("Quest_Discovery_1"), StateQuest::Finish);
    const float cash = model->GameData().Cash;
    const int tickets = model->GameData().Ticket;
    quests.OnClickClaim("Quest_Discovery_1");
    EXPECT_FLOAT_EQ(model->GameData().Cash, cash + 12.5f);
    // Energy is paid in tickets. Both rewards of the quest are paid by the one claim.
    EXPECT_EQ(model->GameData().Ticket, tickets + 2);
    EXPECT_TRUE(model->IsFinishQuest("Quest_Discovery_1"));
    EXPECT_EQ(StateOf("Quest_Discovery_1"), StateQuest::None) << "left its list";
    // A second click finds the quest gone from its list, and the next key belongs to no quest.
    // Both are ignored without paying.
    quests.OnClickClaim("Quest_Discovery_1");
    quests.OnClickClaim("Quest_Nothing_9");
    EXPECT_FLOAT_EQ(model->GameData().Cash, cash + 12.5f) << "paid once";
    // The repeated click did not record the claim twice.
    EXPECT_EQ(model->GameData().QuestFinishClaim->size(), 1u);

    // The box is spawned last, with the claim and the cash already in the model it saves.
    struct Spawned {
        Domain::GameModel* model;
        float cashThen = 0;
        bool claimedThen = false;
        std::vector<Domain::ItemBuyInStore> lines;
        // Copies the model's cash and claim state at the moment the box is raised, because
        // checking them after the claim would not show the order.
        void OnBox(const Domain::ItemBuyInStore& line) {
            lines.push_back(line);
            cashThen = model->GameData().Cash;
            claimedThen = model->IsFinishQuest("Quest_Discovery_2");
        }
    } spawned{model.get(), 0, false, {}};
    struct Holder : engine::Object {
        Spawned* s;
        void On(const Domain::ItemBuyInStore& line) { s->OnBox(line); }
    } holder;
    holder.s = &spawned;
    quests.EventSpawnProductBox.Add(engine::Delegate<const Domain::ItemBuyInStore&>::Bind(&holder, &Holder::On));
    quests.OnClickClaim("Quest_Discovery_2");
    ASSERT_EQ(spawned.lines.size(), 1u);
    EXPECT_EQ(spawned.lines[0].TypeItemBuy, Domain::TypeItemBuy::Furniture);
    EXPECT_EQ(spawned.lines[0].KeyCodeItem, "Small_Shelf");
    EXPECT_TRUE(spawned.claimedThen);
    // 12.5 from the earlier claim and 7 from this one. The catalogue lists the box before the
    // money, so paying strictly in that order would show 12.5 alone here.
    EXPECT_FLOAT_EQ(spawned.cashThen, cash + 12.5f + 7);
}

TEST_F(QuestSystemTest, ClaimingTheLastOpenDailyQuestStartsEveryDailyQuestAgain) {
    Bind();
    tracker.UpdateKeyQuestTracking(K::Daily_CheckOut, 2, S::Daily);
    // Going past the goal also completes a quest: 60 against the 50 asked for.
    tracker.UpdateKeyQuestTracking(K::Daily_SpendMoney, 60, S::Daily);
    quests.OnClickClaim("Quest_Daily_0");
    EXPECT_TRUE(model->IsFinishQuestDaily("Quest_Daily_0")) << "one of two: no restart";
    // The claimed quest has left the list. The other open one and the locked one remain.
    EXPECT_EQ(quests.QuestStatesDaily().size(), 2u);

    quests.OnClickClaim("Quest_Daily_1");  // the other one is locked: this was the last open one
    EXPECT_TRUE(model->GameData().QuestDailyFinishClaim->empty());
    // The two checkouts are forgotten, otherwise Quest_Daily_0 would come back already finished.
    EXPECT_FALSE(model->GetValueKeyQuest(K::Daily_CheckOut, S::Daily)) << "daily counters at 0";
    EXPECT_EQ(quests.QuestStatesDaily().size(), 3u);
    EXPECT_EQ(StateOf("Quest_Daily_0"), StateQuest::InProgess);
    EXPECT_EQ(StateOf("Quest_Daily_1"), StateQuest::InProgess);
    // Starting again does not unlock anything: the store level is still below 5.
    EXPECT_EQ(StateOf("Quest_Daily_2"), StateQuest::Lock);
    // The energy of the last claim survives the restart. A lower bound, as the starting number of
    // tickets is not set by this test.
    EXPECT_GE(model->GameData().Ticket, 1);
}

TEST_F(QuestSystemTest, HoldingTheDeveloperKeysCountsOncePerFrame) {
    auto& input = engine.AddSystem(std::make_unique<engine::Input>());
    Bind();
    // Held over three frames, so it counts three times. The other key is held for one frame, and
    // the final frame with no key down adds nothing.
    input.KeyDown("m");
    for (int i = 0; i < 3; ++i) engine.Frame();
    input.KeyUp("m");
    input.KeyDown("l");
    engine.Frame();
    input.KeyUp("l");
    engine.Frame();
    EXPECT_EQ(model->GetValueKeyQuest(K::Demo, S::Discovery), 3);
    EXPECT_EQ(model->GetValueKeyQuest(K::Daily_Demo, S::Daily), 1);
}

}  // namespace
}  // namespace Game::Quest
