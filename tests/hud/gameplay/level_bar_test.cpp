// The level bar on the gameplay HUD: experience from the hub into the bar and the save, one level-up per threshold
// with the saved level raised, and the level-up popup only for a level that unlocks something.
#include <gtest/gtest.h>

#include "foundation/domain/game_model.h"
#include "hud/gameplay/game_play_hud_fixture.h"
#include "hud/levelup/level_up_hud_mediator.h"

namespace Game::UI::Hud {
namespace {

// Feeds experience through the hub and follows it into the level bar, the save and the level-up
// popup. The fixture leaves the HUD hidden at first, so a test can adjust the saved level and
// experience before Show() reads them. The popup is built beside the gameplay HUD and listed in
// the game view, where the HUD manager can find it. One licence needing level 3 is registered,
// which makes that level the one that opens the popup.
class LevelBarTest : public GamePlayHudTest {
protected:
    LevelBarTest() : GamePlayHudTest(false) {
        engine::Node& node = screensNode->AddChild("LevelUpHud");
        node.SetActive(false);
        popup = &node.AddComponent<LevelUpHudView>();
        popup->_txtLevelUp = &node.AddChild("Title").AddComponent<engine::Label>();
        engine::Node& root = node.AddChild("Root");
        popup->_root = &root;
        engine::Node& line = root.AddChild("Line");
        auto& item = line.AddComponent<ItemLevelUp>();
        item._txtDescription = &line.AddChild("Text").AddComponent<engine::Label>();
        // The line is a template for the popup's items and stays inactive itself; the test reads
        // the created lines through Items().
        line.SetActive(false);
        popup->_itemLevelUp = &item;
        gameViewPtr->Huds.push_back(popup);
        Config::LicenseData dairy;
        dairy.Name = "Dairy";
        dairy.RequiredStoreLevel = 3;
        licences->licenseDataDict.Set(Config::LicenseKey::License_1, dairy);
        // Level 1 with 90 experience sits just short of the first threshold of 100.
        Data().Level = 1;
        Data().Experience = 90;
    }
    ExperienceContainer& Bar() { return *view->_experienceContainer.Get(); }

    LevelUpHudView* popup = nullptr;
};

TEST_F(LevelBarTest, AGainPastTwoThresholdsRaisesTwoLevelsAndShowsThePopupForTheOneThatUnlocks) {
    Show();
    EXPECT_EQ(Bar().experienceText->Text(), "90 / 100 exp");
    // Experience is a running total and is not spent on levels: 90 + 200 = 290 passes both
    // thresholds in one event and stays 290 in the save.
    hub->AddExperienceEvent.Invoke(200);
    EXPECT_EQ(Data().Level, 3);
    EXPECT_EQ(Data().Experience, 290);
    EXPECT_EQ(Bar().levelText->Text(), "Level 3");
    EXPECT_EQ(Bar().experienceText->Text(), "290 / 450 exp");
    // The bar measures progress inside the current level: from 250 to 450, that is (290 - 250) /
    // (450 - 250) = 0.2.
    EXPECT_FLOAT_EQ(Bar().Progress(), 0.2f);
    auto shown = hudManager->GetHUD<LevelUpHudMediator>();
    ASSERT_TRUE(shown) << "level 3 unlocks the licence";
    EXPECT_EQ(hudManager->OpenCount(), 2u) << "level 2 unlocked nothing: one popup only";
    EXPECT_EQ(popup->_txtLevelUp->Text(), "Level 3");
    ASSERT_EQ(popup->Items().size(), 1u);
    EXPECT_EQ(popup->Items()[0]->_txtDescription->Text(), "Dairy Unlocked");
    EXPECT_TRUE(Data().IsFirstShowLevelUp);
}

TEST_F(LevelBarTest, TheHighestLevelStaysFullAndALoadedSaveRisesAtOnce) {
    Data().Level = 1;
    // Written before Show(), so the levels are gained while the bar loads, without an experience
    // event.
    Data().Experience = 260;  // past two thresholds already
    Show();
    EXPECT_EQ(Data().Level, 3) << "risen at load, a callback per level";
    hub->AddExperienceEvent.Invoke(1000);
    EXPECT_EQ(Data().Level, 4);
    // Past the last level experience still adds up, 260 + 1000 + 1000 = 2260, while the level and
    // the 450 in the text stay put. Progress may therefore exceed 1.
    hub->AddExperienceEvent.Invoke(1000);
    EXPECT_EQ(Data().Level, 4) << "the table's last level";
    EXPECT_EQ(Bar().experienceText->Text(), "2260 / 450 exp");
    EXPECT_GE(Bar().Progress(), 1.f);
}

}  // namespace
}  // namespace Game::UI::Hud
