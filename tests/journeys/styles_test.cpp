// A wall style played by touches: a player who owns "Red Brick" opens it from the shop's decoration list, looks at
// it on the walls, cancels back to the shop, opens it again and equips it; after a restart the walls still wear it
// and its bonus still counts.
#include <cstdlib>
#include <fstream>

#include "checkout_journey.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/domain/game_model.h"
#include "foundation/startup/game_start_behaviour.h"
#include "hud/base/hud_manager.h"
#include "hud/decor/decor_tex_container_hud_mediator.h"
#include "journey.h"
#include "progression/stats/store_stat_data.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"
#include "world/hub/game_manager.h"

namespace journeys {
namespace {

// Material names, as Walls() reads them off the renderers. The save data uses other keys for the
// same look: the decoration "Wall_DD1" and the style "StyleWall_01".
constexpr const char* kPlainWall = "wall/plain/cream";
constexpr const char* kBrick = "wall/brick/sand";  // "Red Brick"

class StylesJourney : public Journey {
protected:
    // "Wall_DD1" in the active list is what makes Red Brick owned, so its row offers "Use". No
    // style is named here, and the test checks that the walls then start out plain.
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 3, "DecorationsTextureActive": ["Floor_Free", "Wall_Free", "Ceiling_Free", "Wall_DD1"],
                 "TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                 "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
                 "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
    }
    // Without QV_LOOK_DIR in the environment this does nothing, so the test's result does not
    // depend on pictures being taken.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    // TryPlay hands back the failure instead of failing the test, so a text's absence can be
    // checked too. It waits only 0.1, so let the screen settle with a "wait" before asking.
    bool Shows(const std::string& text) {
        std::string error;
        return TryPlay("until \"" + text + "\" 0.1", error);
    }
    // Looked up on each call and never kept, so Hub() and Data() still reach the running game
    // after the restart.
    Game::Managers::GameManager& Hub() { return *Game::Managers::GameManager::Instance(); }
    Game::Domain::GameData& Data() { return Hub().Model->GameData(); }
    // The material every wall of the first room wears; "(mixed)" when they differ.
    std::string Walls() {
        auto* decor = Game::Level::Decor::MoskDecorManager::Instance();
        if (!decor || decor->Tuongs().empty()) return "(no walls)";
        std::string worn;
        for (auto& wall : decor->Tuongs()) {
            const auto& material = wall->MeshRenderer.Get()->SharedMaterial();
            const std::string name = material ? material->Name() : "(none)";
            // The first wall only sets `worn`; each later one must match it. With cream, cream,
            // brick the third wall ends the loop with "(mixed)", which equals neither constant, so
            // a half-changed room fails both comparisons.
            if (!worn.empty() && worn != name) return "(mixed)";
            worn = name;
        }
        return worn;
    }
    // Expects the shop to be closed and its button on screen. "Use" is tapped by label alone, so
    // the caller's check for "Use Red Brick?" is what proves the right row was opened.
    void OpenRedBrick() {
        Play("tap \"Shop\"\nwait 0.8\ntap \"Manager\"\nwait 0.5\ntap \"Decorations\"\nwait 0.5");
        ASSERT_TRUE(Shows("Red Brick"));
        Play("tap \"Use\"\nwait 0.8");
    }
};

TEST_F(StylesJourney, PreviewCancelPreviewEquipAndTheStyleAndItsBonusOutlastARestart) {
    Play("walk-to 5 0 6\nlook-at 0.5 1.2 13");
    // Fixes the starting point: had the walls worn brick already, the preview check below would
    // prove nothing.
    ASSERT_EQ(Walls(), kPlainWall);
    // The income is a percentage with 100 as its base, so a +1% style reads 101.
    ASSERT_FLOAT_EQ(Hub().StoreStatData->BonusIncomePercent, 100);

    OpenRedBrick();
    EXPECT_TRUE(Shows("Use Red Brick?"));
    EXPECT_EQ(Walls(), kBrick) << "the style shows at once";
    EXPECT_FALSE(Game::Managers::GameManager::IsStoreUI()) << "the shop made way";
    Shot("styles-preview.png");

    Play("tap \"Cancel\"\nwait 0.8");
    EXPECT_EQ(Walls(), kPlainWall);
    // Data and walls are checked apart, since cancelling must leave the stored style alone as well
    // as repaint the walls.
    EXPECT_EQ(Data().StyleTuong, "StyleWall_00");
    EXPECT_TRUE(Game::Managers::GameManager::IsStoreUI()) << "back in the shop";
    EXPECT_TRUE(Shows("Decorations")) << "on the manager tab";
    EXPECT_FALSE(Shows("Use Red Brick?"));
    EXPECT_FLOAT_EQ(Hub().StoreStatData->BonusIncomePercent, 100);

    // Cancel led back to the decoration list, so "Use" is in reach without going through the
    // shop's tabs again.
    Play("tap \"Use\"\nwait 0.8");
    ASSERT_TRUE(Shows("Use Red Brick?"));
    Play("tap \"Equip\"\nwait 0.8");
    EXPECT_FALSE(Shows("Use Red Brick?"));
    EXPECT_FALSE(Game::Managers::GameManager::IsStoreUI()) << "equipping does not reopen the shop";
    EXPECT_EQ(Walls(), kBrick);
    EXPECT_EQ(Data().StyleTuong, "StyleWall_01");
    EXPECT_FLOAT_EQ(Hub().StoreStatData->BonusIncomePercent, 101);
    Shot("styles-equipped.png");

    // The second run starts from what the first one saved. Style, walls and bonus are then checked
    // separately, because a style can be loaded without being applied.
    QuitGame();
    StartGame();
    Boot();
    EXPECT_EQ(Data().StyleTuong, "StyleWall_01");
    EXPECT_EQ(Walls(), kBrick);
    EXPECT_FLOAT_EQ(Hub().StoreStatData->BonusIncomePercent, 101) << "the style's +1% income counts again";
}

// The shop opened from behind the desk: the desk's Leave button gives way to the confirm box and comes back.
class StylesAtTheDesk : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data = OpenStoreData();
        data.Level = 3;
        data.IsSignOpen = false;
        data.DecorationsTextureActive = {{"Floor_Free", "Wall_Free", "Ceiling_Free", "Floor_DD2"}};
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }
    // Only Visible counts: a button that is hidden, or Covered by another widget, reads as not
    // shown.
    bool LeaveShown() {
        return World().GetSystem<engine::UiSystem>()->FindWidget("BtnLeave").visibility ==
               engine::WidgetVisibility::Visible;
    }
};

TEST_F(StylesAtTheDesk, TheDesksLeaveButtonMakesWayForTheConfirmBox) {
    GoToDesk();
    ASSERT_TRUE(AtDesk());
    ASSERT_TRUE(LeaveShown());
    // Behind the desk the shop button is off, so the preview opens as the shop's decoration list opens it.
    auto* start = World().FindObjectOfType<Game::States::GameStartBehaviour>();
    auto& huds = start->Context()->Get<Game::UI::Hud::HudManager>();
    auto decorations = Game::Config::DecorationItemConfig::Load();
    const auto* oak = decorations->GetDecorationItemData(Game::Config::DecorationItemType::Floor_DD2);
    ASSERT_NE(oak, nullptr);
    huds.ShowAdditional<Game::UI::Hud::DecorTexContainerHudMediator>()->InitLoadDataConfirm(*oak, nullptr);
    Play("wait 0.5");
    // Must hold before the Leave button is checked, or its absence could have another cause than
    // the box.
    ASSERT_TRUE(Visible("Use Oak Planks?"));
    EXPECT_FALSE(LeaveShown());
    Shot("styles-at-desk.png");
    Play("tap \"Equip\"\nwait 0.8");
    EXPECT_TRUE(LeaveShown());
    EXPECT_TRUE(AtDesk());
    // The floor's style has its own field, StyleSan, beside the walls' StyleTuong; equipping
    // "Floor_DD2" stores "StyleFloor_02" there.
    EXPECT_EQ(Hub().Model->GameData().StyleSan, "StyleFloor_02");
    EXPECT_FLOAT_EQ(Hub().StoreStatData->BonusIncomePercent, 101);
}

}  // namespace
}  // namespace journeys
