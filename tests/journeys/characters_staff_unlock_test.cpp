// A store that has reached the staff's levels: each role is unlocked once, tracked once, announced once and its
// hiring board offered at once; a restart does not unlock or announce them again.
#include <fmt/core.h>

#include <fstream>
#include <string>

#include "engine/storage/json.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/utilities/game_stattics.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "progression/quest/quest_tracking.h"
#include "store_journey.h"

namespace journeys {
namespace {

using Game::Core::GameStattics;

// Both tests start from the same save, past the staff levels and holding one ticket. The first
// follows the unlocks across a restart, the second spends the ticket on a hire. What the game
// reports is read from outside, through its analytics file and the text of its notification label.
class StaffUnlockJourney : public StoreJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data = OpenStoreData();
        data.Level = 8;  // past both staff levels of the shipped settings
        // Exactly one ticket, so a single hire must bring the count to 0.
        data.Ticket = 1;
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    // Reads the whole analytics file afresh on each call and counts the lines whose `event` field
    // equals `name`. With exceptions turned off, a line that does not parse comes back as
    // discarded and is skipped; an absent file gives 0.
    int Sent(const std::string& name) const {
        int count = 0;
        std::ifstream in(DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            engine::Json event = engine::Json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("event", "") == name) ++count;
        }
        return count;
    }
    // The notification line's last text, shown or already faded.
    std::string Notice() {
        // With no view or no label the result is an empty string, so callers can compare or search
        // it without a null check.
        auto* view = World().FindObjectOfType<Game::UI::Hud::GamePlayHudView>();
        engine::Label* text = view ? view->_notificationText.Get() : nullptr;
        return text ? text->Text() : "";
    }
};

TEST_F(StaffUnlockJourney, BothRolesUnlockOnceAndTheirBoardsAreOfferedAtOnce) {
    Play("wait 0.5");
    EXPECT_EQ(Sent("UnLockHiringCashier"), 1);
    EXPECT_EQ(Sent("UnLockHiringRestocker"), 1);
    EXPECT_TRUE(Data().UnLockEmployeeCashier);
    EXPECT_TRUE(Data().UnLockEmployeeRestocker);
    EXPECT_TRUE(Data().UnLockEmployee);
    EXPECT_TRUE(GameStattics::CashierBannerIsShowing()) << "offered on the frame of the unlock";
    EXPECT_TRUE(GameStattics::ReStockerBannerIsShowing());
    // Both notices go to one label and the later text replaces the earlier, so only the
    // restocker's can be read here.
    EXPECT_EQ(Notice(), "Restocker is unlocked! You can now hire Restocker.") << "the later of the two notices";

    Play("wait 1");
    // The second session starts from the files the first one left; `PrepareFolder` is not called
    // in between, which would put the original save back and lose the unlock flags.
    QuitGame();
    StartGame();
    Boot();
    Play("wait 1");
    EXPECT_EQ(Sent("UnLockHiringCashier"), 1) << "not again after a restart";
    EXPECT_EQ(Sent("UnLockHiringRestocker"), 1);
    EXPECT_EQ(Notice().find("is unlocked!"), std::string::npos) << Notice();
}

TEST_F(StaffUnlockJourney, ARestockerHiredForATicketFromTheListIsCountedByTheQuests) {
    using Game::Quest::KeyQuestTracking;
    using Game::Quest::QuestStageData;
    Play("wait 0.5\ntap \"Shop\"\nwait 1\ntap \"TabManager\"\nwait 0.8\ntap \"TagHiring\"\nwait 1");
    // The name `BtnHireTicket` does not tell which role it hires, so the button is looked up
    // beneath the `HiringRestocker` card and then tapped by its screen position instead of by
    // name.
    engine::Node* button = nullptr;
    for (auto* rect : World().FindObjectsOfType<engine::RectTransform>())
        if (rect->GetNode().Name() == "HiringRestocker") button = rect->GetNode().FindDescendant("BtnHireTicket");
    ASSERT_NE(button, nullptr) << "the restocker's card offers a ticket";
    const engine::Vec2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    Play(fmt::format("tap {:.1f} {:.1f}\nwait 1", at.x, at.y));
    EXPECT_EQ(Data().Ticket, 0);
    auto* quests = Game::Quest::QuestTracking::Instance();
    // One hire has to reach two counters kept at different stages: the daily one under Daily and
    // the unique one under Discovery. The cashier's daily counter must stay at 0, which shows that
    // the hire was booked to the right role.
    EXPECT_EQ(quests->GetInfoKeyQuest(KeyQuestTracking::Daily_HireRestocker, QuestStageData::Daily).Value, 1);
    EXPECT_EQ(quests->GetInfoKeyQuest(KeyQuestTracking::Unique_HireRestocker, QuestStageData::Discovery).Value, 1);
    EXPECT_EQ(quests->GetInfoKeyQuest(KeyQuestTracking::Daily_HireCashier, QuestStageData::Daily).Value, 0);
    EXPECT_EQ(Sent("SkipTicketAdReward"), 1) << "the ticket spent on the hire is tracked";
}

}  // namespace
}  // namespace journeys
