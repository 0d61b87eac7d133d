// The quest panel over the shop at every window shape: closed, and open with four rows one of which can be claimed.
// Texts read and fit (rewards with their icons too), buttons are big enough, and the panel keeps clear of the
// money, the clock, the menu buttons, the staff countdowns and the action button. With QV_LOOK_DIR set, a picture
// of each is written there.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/rect_transform.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"
#include "hud/quest/quest_container.h"
#include "look_checks.h"
#include "support/game_fixture.h"
#include "world/hub/game_manager.h"

namespace {

using engine::Vec2;

struct QuestPanelLook : play::GameFixture {
    // A player past the tutorial at level 2 with the first discovery quest done but not claimed.
    void StartAt(engine::IVec2 size) {
        PrivacyAnsweredBefore();
        Game::Domain::GameData data;
        data.Cash = 400;
        data.Level = 2;
        data.TuTFinishs = {{"01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                            "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
                            "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"}};
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
        StartGame(size);
        ReachTheShop();
        Frames(60);
    }
    engine::Node& Hud() { return *World().FindNode("GamePlayHud"); }
    Game::UI::Hud::QuestContainer& Panel() {
        return *Hud().GetComponentInChildren<Game::UI::Hud::QuestContainer>(true);
    }
    void ExpectClear(const std::vector<std::string>& names, const std::string& what) {
        looks::ExpectApart(Hud(), names, {{0, 0}, Vec2(game->GetScreen().size)}, what);
    }
};

TEST_F(QuestPanelLook, ClosedAndOpenAtEveryWindowShape) {
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1280, 576}, "20x9"}, {{960, 720}, "4x3"}};
    for (auto [size, name] : shapes) {
        StartAt(size);
        auto& panel = Panel();
        ASSERT_TRUE(panel.IsShow) << name << ": shown after the tutorial";
        ASSERT_EQ(panel.QuestsStateCurrentShow().size(), 4u) << name;
        EXPECT_TRUE(panel._notification->ActiveInHierarchy()) << name << ": the tutorial quest can be claimed";
        looks::ExpectReadableAndTouchable(panel.GetNode(), std::string(name) + " closed");
        // Two staff hired: their countdowns stand over the panel.
        Game::Managers::GameManager::Instance()->ActiveEventCashierRented();
        Game::Managers::GameManager::Instance()->ActiveEventRestockerRented();
        Frames(2);
        ExpectClear({"QuestInfo", "BtnQuestList", "TopLeft", "DayClock", "ExperienceContainer", "ShopButton",
                     "CashierCountDown", "RestockerCountDown", "GroupButtonPad"},
                    std::string(name) + " closed");
        WriteLook(std::string("quest-panel-closed-") + name + ".png");

        Tap("BtnQuestList");
        Frames(40);
        ASSERT_TRUE(panel.IsListQuestShow) << name;
        EXPECT_FALSE(Hud().FindDescendant("QuestInfo")->ActiveSelf()) << name << ": the list takes its place";
        const auto counted = looks::ExpectReadableAndTouchable(panel.GetNode(), std::string(name) + " open");
        EXPECT_GE(counted.buttons, 5) << name << ": four claim buttons and the list button";
        ExpectClear({"QuestRow1", "QuestRow2", "QuestRow3", "QuestRow4", "BtnQuestList"}, std::string(name) + " rows");
        ExpectClear({"ListArea", "TopLeft", "DayClock", "ShopButton", "RestockerCountDown", "GroupButtonPad"},
                    std::string(name) + " open");
        WriteLook(std::string("quest-panel-open-") + name + ".png");
    }
}

}  // namespace
