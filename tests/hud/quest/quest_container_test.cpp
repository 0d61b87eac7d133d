// The quest panel's filling and claims: progress capped at the target, an empty bar at no progress, a complete
// quest struck through with its claim button live, a locked claim doing nothing, a fourth row hidden with three
// quests, a top line that keeps its text without a single description, and "BySortQuest" turned by the top row.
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
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/quest/item_quest_info_ui.h"
#include "hud/quest/quest_container.h"
#include "progression/quest/quest_system.h"

namespace Game::UI::Hud {
namespace {

using Quest::KeyQuestInfo;
using Quest::KeyQuestTracking;
using Quest::QuestData;
using Quest::QuestState;
using Quest::QuestStatePtr;
using Quest::StateQuest;

// Builds a real QuestContainer with four rows and a top line, bound to a recording listener and to
// settings kept in a temporary folder. Tests make quest states over `data`, hand them to
// ShowQuestUI, click the rows, then read the labels, the `claims` list and the stored sort value.
class QuestPanelTest : public ::testing::Test {
protected:
    // The folder carries the running test's name, so two tests of this class do not share a
    // settings file even when they run at the same time.
    std::filesystem::path folderPath =
        std::filesystem::temp_directory_path() /
        ("quorvel-quest-panel-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    // Initialised from `engine`, so it has to stay declared after it.
    engine::Scene& scene = engine.GetWorld().CreateScene("Hud", 0);
    QuestContainer* panel = nullptr;
    ItemQuestInfoShowUI* top = nullptr;
    std::vector<QuestData> data;
    std::vector<std::string> claims;

    // Records the key of each claim the panel raises, in order. Its pointer is set in the
    // constructor before the delegate is bound.
    struct Listener : engine::Object {
        std::vector<std::string>* claims;
        void OnClaim(const std::string& key) { claims->push_back(key); }
    } listener;

    engine::Label& AddLabel(engine::Node& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<engine::Label>();
    }

    QuestPanelTest() {
        // Clears what an aborted earlier run may have left, so stored values start out unset.
        std::filesystem::remove_all(folderPath);
        folder = std::make_unique<engine::DataFolder>(folderPath);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        engine.GetWorld().SetSystem<engine::Settings>(settings.get());
        engine::Node& root = scene.CreateNode("QuestContainer");
        panel = &root.AddComponent<QuestContainer>();
        engine::Node& line = root.AddChild("QuestInfo");
        top = &line.AddComponent<ItemQuestInfoShowUI>();
        top->_textContentQuest = &AddLabel(line, "Text");
        top->_textProgessQuest = &AddLabel(line, "Value");
        top->sliderProgessQuest = &line.AddChild("Fill").AddComponent<engine::Image>();
        panel->_itemQuestInfoShowUI = top;
        // Four rows are made although the tests show three quests, which leaves one row to prove
        // the hiding.
        for (int i = 0; i < 4; ++i) {
            engine::Node& node = root.AddChild("Row" + std::to_string(i));
            auto& row = node.AddComponent<ItemQuestInfoUI>();
            row._textDescription = &AddLabel(node, "Description");
            row._textReward = &AddLabel(node, "Reward");
            row._textValue = &AddLabel(node, "Value");
            // One node serves twice: the row sets the image's amount for progress and switches the
            // node off when there is none.
            engine::Node& fill = node.AddChild("Fill");
            row._sliderValue = &fill.AddComponent<engine::Image>();
            row._fillObject = &fill;
            row._lockClaim = &node.AddChild("Lock");
            panel->_itemQuestsInfo.push_back(&row);
        }
        listener.claims = &claims;
        panel->EventClickClaim.Add(engine::Delegate<const std::string&>::Bind(&listener, &Listener::OnClaim));
        // Comes after the rows are in the list and the listener is bound. ResetInitLoad undoes it,
        // after which row clicks no longer reach the listener.
        panel->InitLoad();
        // Sized once, up front: State() keeps raw pointers to these elements, so growing or
        // shrinking `data` later would leave them dangling.
        data.resize(4);
        for (int i = 0; i < 4; ++i) {
            data[std::size_t(i)].KeyQuest = "Discovery";
            data[std::size_t(i)].IdQuest = i;
            Quest::RequirementQuest need;
            // Consecutive enum values from Unique_SetPrice on, so each quest has its own tracking
            // key and a report for quest 0 cannot match another.
            need.Key = KeyQuestTracking(int(KeyQuestTracking::Unique_SetPrice) + i);
            need.Value = 5;
            need.DisplayQuest = "Quest " + std::to_string(i);
            data[std::size_t(i)].RequirementQuests = {need};
            data[std::size_t(i)].RewardQuests = {{Quest::TypeRewardQuest::Exp, "3"}};
        }
    }
    // The engine is declared before `settings` and so outlives it; the world must drop its pointer
    // first. The folder object is released before its directory is deleted.
    ~QuestPanelTest() override {
        engine.GetWorld().SetSystem<engine::Settings>(nullptr);
        folder.reset();
        std::filesystem::remove_all(folderPath);
    }

    // Makes the state of quest `i`, with `i` from 0 to 3. The key comes from KeySave, for example
    // "Quest_Discovery_2" for quest 2, and is also what a claim reports. The state points into
    // `data`, so later edits there show through it.
    QuestStatePtr State(int i, StateQuest state) {
        auto s = std::make_shared<QuestState>();
        s->IdKeyQuest = data[std::size_t(i)].KeySave();
        s->StateQuest = state;
        s->Data = &data[std::size_t(i)];
        s->TypeData = Quest::QuestStageData::Discovery;
        return s;
    }
    ItemQuestInfoUI& Row(int i) { return *panel->_itemQuestsInfo[std::size_t(i)].Get(); }
    std::string Text(const engine::Weak<engine::Label>& label) { return label->Text(); }
};

TEST_F(QuestPanelTest, RowsShowCappedProgressStrikeCompleteQuestsAndHideTheRest) {
    std::vector<QuestStatePtr> shown = {State(0, StateQuest::InProgess), State(1, StateQuest::Finish),
                                        State(2, StateQuest::InProgess)};
    // Progress is looked up by the state's IdKeyQuest; each entry lists a requirement's key with
    // the value reached.
    QuestContainer::Pairs pairs;
    pairs[shown[0]->IdKeyQuest] = {{data[0].RequirementQuests[0].Key, 2.9}};
    pairs[shown[1]->IdKeyQuest] = {{data[1].RequirementQuests[0].Key, 17}};
    pairs[shown[2]->IdKeyQuest] = {{data[2].RequirementQuests[0].Key, 0}};
    panel->ShowQuestUI(shown, pairs);

    EXPECT_EQ(Text(Row(0)._textValue), "2/5") << "truncated";
    // The bar follows the truncated number: 2.9 becomes 2, and 2 / 5 is 0.4, not 0.58.
    EXPECT_FLOAT_EQ(Row(0)._sliderValue->FillAmount(), 0.4f);
    EXPECT_EQ(Text(Row(1)._textValue), "5/5") << "capped at the target";
    EXPECT_FLOAT_EQ(Row(1)._sliderValue->FillAmount(), 1.f);
    EXPECT_FALSE(Row(2)._fillObject->ActiveSelf()) << "no fill at no progress";
    EXPECT_TRUE(Row(0)._fillObject->ActiveSelf());
    EXPECT_EQ(Text(Row(1)._textDescription), "<s>Quest 1</s>");
    EXPECT_EQ(Text(Row(0)._textDescription), "Quest 0");
    EXPECT_TRUE(Row(1).isClaim);
    EXPECT_FALSE(Row(1)._lockClaim->ActiveSelf());
    EXPECT_FALSE(Row(0).isClaim);
    EXPECT_TRUE(Row(0)._lockClaim->ActiveSelf());
    EXPECT_EQ(Text(Row(0)._textReward), "<sprite name=Exp> 3 ");
    EXPECT_FALSE(Row(3).GetNode().ActiveSelf()) << "three quests: the fourth row hides";
    // The top line mirrors the first quest of the list, with the same truncated progress as its
    // row.
    EXPECT_EQ(Text(top->_textContentQuest), "Quest 0");
    EXPECT_EQ(Text(top->_textProgessQuest), "2/5");

    // A report moves the progress; a quest that completed meanwhile turns claimable on the same states.
    shown[0]->StateQuest = StateQuest::Finish;
    // Only a key and a value are passed. The panel still holds the states from ShowQuestUI, and as
    // they are shared pointers it sees the new Finish set above.
    panel->UpdateInfoQuestUI(std::vector<KeyQuestInfo>{{data[0].RequirementQuests[0].Key, 5}});
    EXPECT_EQ(Text(Row(0)._textValue), "5/5");
    EXPECT_TRUE(Row(0).isClaim);
    EXPECT_EQ(Text(Row(0)._textReward), "<sprite name=Exp> 3 ") << "rewards are not re-filled";

    // A top quest without a single description leaves the top line's text.
    data[0].RequirementQuests.push_back(data[0].RequirementQuests[0]);
    panel->ShowQuestUI(shown, pairs);
    EXPECT_EQ(Text(top->_textContentQuest), "Quest 0");
}

TEST_F(QuestPanelTest, OnlyACompleteQuestCanBeClaimedAndTheTopRowTurnsThePanel) {
    std::vector<QuestStatePtr> shown = {State(0, StateQuest::Finish), State(1, StateQuest::InProgess),
                                        State(2, StateQuest::Finish)};
    // No progress is given at all: whether a row can be claimed rests on its state, not on its
    // numbers.
    panel->ShowQuestUI(shown, {});
    Row(1).OnClickClaim();
    EXPECT_TRUE(claims.empty()) << "a quest not done: the lock lies over its button";
    Row(2).OnClickClaim();
    EXPECT_EQ(claims, (std::vector<std::string>{"Quest_Discovery_2"}));
    // The default of 0 also passes when the key was never written, which is the expected case
    // here.
    EXPECT_EQ(settings->GetInt(Quest::QuestSystem::kBySortQuest, 0), 0) << "only the top row turns";
    settings->SetInt(Quest::QuestSystem::kBySortQuest, 3);
    Row(0).OnClickClaim();
    EXPECT_EQ(claims.back(), "Quest_Discovery_0");
    // The default of -1 differs from the expected 0, so a missing key would fail instead of
    // looking like a wrap.
    EXPECT_EQ(settings->GetInt(Quest::QuestSystem::kBySortQuest, -1), 0) << "3 wraps to 0";
    // The state is still Finish, because the panel only reports a claim and leaves the quest as it
    // is. The same row can therefore report again, and the sort value moves from 0 to 1.
    Row(0).OnClickClaim();
    EXPECT_EQ(settings->GetInt(Quest::QuestSystem::kBySortQuest, -1), 1);
    panel->OnClickClaim(3);  // no fourth quest
    // One claim from row 2 and two from row 0; the locked row and index 3 added none.
    EXPECT_EQ(claims.size(), 3u);

    // Unbound, the rows call no one.
    panel->ResetInitLoad();
    // Row 2 was claimable above, so silence now can only come from the unbinding.
    Row(2).OnClickClaim();
    EXPECT_EQ(claims.size(), 3u);
}

}  // namespace
}  // namespace Game::UI::Hud
