// Quests played by touches: one licence bought in the shop completes a daily, a discovery and an achievement quest;
// each is claimed from the quest list once (cash, tickets, experience and a box between them), the box and its
// claim reach the save together, and claiming the last open daily quest starts the daily quests again.
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/storage/files.h"
#include "foundation/domain/save_file.h"
#include "grow_journey.h"
#include "hud/quest/quest_container.h"

namespace journeys {
namespace {

class QuestJourney : public GrowJourney {
protected:
    // Earlier days: three daily quests claimed (the others wait for higher levels), the first discovery quests done.
    Game::Domain::GameData Save() override {
        auto data = OpenStoreData();
        data.Level = 2;
        data.Cash = 200;
        data.Ticket = 0;
        data.LicenseKeysActive = std::vector<std::string>{"License_0"};
        data.QuestDailyFinishClaim = std::vector<std::string>{"Quest_Daily_0", "Quest_Daily_1", "Quest_Daily_2"};
        data.QuestFinishClaim = std::vector<std::string>{"Quest_Discovery_0", "Quest_Discovery_1", "Quest_Discovery_2",
                                                         "Quest_Discovery_3"};
        return data;
    }
    // Days at their full length: the quests must not roll over mid-journey.
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(Save());
    }

    Game::UI::Hud::QuestContainer& Panel() { return *World().FindObjectOfType<Game::UI::Hud::QuestContainer>(true); }
    std::vector<std::string> Shown() {
        std::vector<std::string> keys;
        for (const auto& state : Panel().QuestsStateCurrentShow()) keys.push_back(state->IdKeyQuest);
        return keys;
    }
    bool Says(const std::string& text, double seconds = 1) {
        std::string error;
        return TryPlay(fmt::format("until \"{}\" {}", text, seconds), error);
    }
    Game::Domain::GameData SavedNow() {
        // engine::ReadFile waits for the saves handed to the writer.
        auto read = Game::Domain::ReadGameData(
            engine::ReadFile(DataDir() / Game::Domain::GameModel::kSaveFileName).value_or(""));
        EXPECT_TRUE(read.data) << "the save reads";
        return read.data ? *read.data : Game::Domain::GameData{};
    }
    static bool Has(const std::optional<std::vector<std::string>>& list, const std::string& key) {
        return list && std::find(list->begin(), list->end(), key) != list->end();
    }
};

TEST_F(QuestJourney, ALicenceCompletesAQuestOfEachStageEachClaimedOnceAndTheDailiesStartAgain) {
    // The panel slides in after the tutorial with the one open daily quest first.
    ASSERT_TRUE(Says("Spend $60 in the shop", 3));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Quest_Daily_3", "Quest_Discovery_4", "Quest_Achievement_0",
                                                 "Quest_Achievement_1"}));
    EXPECT_FALSE(Panel()._notification->ActiveInHierarchy()) << "nothing to claim yet";

    // One licence: $120 spent, a second licence owned, the bakery's licence got.
    Play("tap \"Shop\"\nwait 0.6\ntap \"Manager\"\nwait 0.6");
    TapOnCard("Bakery & Pantry", "BtnPurchase");
    ASSERT_TRUE(Says("New products unlocked!"));
    Play("tap \"BtnClose\"\nwait 0.8");
    EXPECT_TRUE(Panel()._notification->ActiveInHierarchy()) << "the claim dot";

    Play("tap \"BtnQuestList\"\nwait 0.8");
    EXPECT_TRUE(Says("Get Bakery & Pantry"));
    EXPECT_TRUE(Says("Penne Pasta")) << "the box reward by its name";
    Shot("quest-journey-claimable.png");

    // The achievement's box: the save written in the claim's frame holds the claim and the box together.
    const std::size_t boxes = Data().ProductBoxModels ? Data().ProductBoxModels->size() : 0;
    Play("tap \"BtnClaimQuest3\"");
    {
        const Game::Domain::GameData saved = SavedNow();
        EXPECT_TRUE(Has(saved.QuestFinishClaim, "Quest_Achievement_0"));
        ASSERT_TRUE(saved.ProductBoxModels);
        ASSERT_EQ(saved.ProductBoxModels->size(), boxes + 1) << "the box is in the same save";
        EXPECT_EQ(saved.ProductBoxModels->back()->ProductType, ProductType::Pasta_1);
    }
    EXPECT_TRUE(Says("Your delivery is at the front door", 2)) << "the box arrives like a delivery";
    Play("wait 1");
    EXPECT_TRUE(BoxOf(ProductType::Pasta_1)) << "it lies at the drop point";

    // The discovery quest: tickets and cash. The next discovery quest takes its row, not done yet.
    const float cash = Data().Cash;
    Play("tap \"BtnClaimQuest2\"\nwait 0.3");
    EXPECT_EQ(Data().Ticket, 2);
    EXPECT_FLOAT_EQ(Data().Cash, cash + 30);
    EXPECT_TRUE(Has(Data().QuestFinishClaim, "Quest_Discovery_4"));
    ASSERT_EQ(Shown().at(1), "Quest_Discovery_5");
    Play("tap \"BtnClaimQuest2\"\nwait 0.3");  // locked: nothing
    Play("tap \"BtnClaimQuest3\"\nwait 0.3");  // the next achievement, not done either
    EXPECT_EQ(Data().Ticket, 2) << "each quest pays once";
    EXPECT_FLOAT_EQ(Data().Cash, cash + 30);

    // The daily quest: cash and experience, and with it the last open daily quest is gone: all start again.
    const int experience = Data().Experience, level = Data().Level;
    Play("tap \"BtnClaimQuest1\"\nwait 1.5");
    EXPECT_FLOAT_EQ(Data().Cash, cash + 30 + 25);
    EXPECT_TRUE(Data().Experience == experience + 15 || Data().Level > level) << Data().Experience;
    EXPECT_TRUE(Data().QuestDailyFinishClaim->empty()) << "the claimed dailies are open again";
    EXPECT_FALSE(Data().LstKeyQuestTrackingDaily->Find("Daily_SpendMoney")) << "the daily counters start at 0";
    // Claiming the top row turned the panel by one: the daily quest drawn anew comes last.
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"Quest_Discovery_5", "Quest_Achievement_1", "Quest_Achievement_2"}));
    EXPECT_TRUE(shown[3].starts_with("Quest_Daily_")) << shown[3];
    EXPECT_FALSE(Panel()._notification->ActiveInHierarchy());
    Shot("quest-journey-restarted.png");

    // After a restart the claims hold: nothing claimed comes back, and the dailies stay open.
    QuitGame();
    StartGame();
    Boot();
    ASSERT_TRUE(Says("Buy a decoration", 3));
    for (const auto& key : Shown()) {
        EXPECT_NE(key, "Quest_Achievement_0");
        EXPECT_NE(key, "Quest_Discovery_4");
    }
}

// The developer keys: while M is held the discovery counter Demo grows by one a frame, while L is held the daily
// counter Daily_Demo; both stop on release.
TEST_F(QuestJourney, HoldingTheDeveloperKeysCountsTheDemoCountersFrameByFrame) {
    ASSERT_TRUE(Says("Spend $60 in the shop", 3));
    auto counter = [this](const std::optional<Game::Domain::CounterTable>& table, const char* name) {
        const double* value = table ? table->Find(name) : nullptr;
        return value ? *value : 0.0;
    };
    Play("key m down\nwait 0.5\nkey m up\nkey l down\nwait 0.25\nkey l up");
    const double demo = counter(Data().LstKeyQuestTracking, "Demo");
    const double daily = counter(Data().LstKeyQuestTrackingDaily, "Daily_Demo");
    EXPECT_GE(demo, 25) << "about one a frame for half a second at 60 frames";
    EXPECT_LE(demo, 35);
    EXPECT_GE(daily, 12);
    EXPECT_LE(daily, 18);
    EXPECT_EQ(counter(Data().LstKeyQuestTracking, "Daily_Demo"), 0) << "the daily key counts in the daily table";
    Play("wait 0.5");
    EXPECT_EQ(counter(Data().LstKeyQuestTracking, "Demo"), demo) << "released, nothing more";
    EXPECT_EQ(counter(Data().LstKeyQuestTrackingDaily, "Daily_Demo"), daily);
}

}  // namespace
}  // namespace journeys
