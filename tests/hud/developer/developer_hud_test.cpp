// The developer HUD over a running object-pool module: the drop-down's rows are the decorations in catalogue order,
// a chosen row is added as one free box of that decoration, and the HUD does nothing on a player's device.
#include <gtest/gtest.h>

#include <memory>

#include "engine/online/device.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/developer/developer_hud_mediator.h"
#include "world/pool/pool_fixture.h"

namespace Game::UI::Hud {
namespace {

using Config::DecorationItemType;

// Drives the developer HUD from its drop-down to the boxes in the save. A chosen row sets the
// mediator's selected decoration, the add button asks the pool for a box of it, and after the pool
// has settled the new box is counted among the saved ones. The world's DeviceInfo decides whether
// the HUD works at all, so each test sets it before showing the HUD and takes it away at the end.
class DeveloperHudTest : public Level::Modules::PoolFixture {
protected:
    DeveloperHudTest() {
        // The pool is running and at rest before the HUD is built, so boxes counted later come
        // from the test's own clicks.
        Start();
        Settle();
        engine::Node& screens = scene.CreateNode("GameView");
        screens.SetActive(false);
        engine::Node& node = screens.AddChild("DeveloperHud");
        view = &node.AddComponent<DeveloperHudView>();
        auto button = [&](const char* name) {
            engine::Node& b = node.AddChild(name);
            auto& press = b.AddComponent<ItemIPointBtn>();
            press.button = &b.AddComponent<engine::Button>();
            return &press;
        };
        view->_closeButton = button("BtnClose");
        view->_addProductBoxButton = button("BtnAddProductBox");
        view->_decorationDropdown = &node.AddChild("DecorationDropdown").AddComponent<engine::Dropdown>();
        auto& gameView = screens.AddComponent<GameView>();
        gameView.Huds = {view};
        // The tree is switched on only when the view's buttons, its drop-down and the list of HUDs
        // are filled in.
        screens.SetActive(true);
        root->Install(hudManager);
        root->Install(gameView);
        injector->Inject(*hudManager);
    }

    // Calls the handlers directly, whether or not the button can be seen, so a hidden view alone
    // does not stop a click.
    void Click(const engine::Weak<ItemIPointBtn>& button) { button->button->onClick(); }
    // Counts the boxes in the save, not the objects in the scene; the first test compares this
    // with the hub's own list.
    std::size_t Boxes() { return SavedBoxes().size(); }
    engine::Dropdown& Dropdown() { return *view->_decorationDropdown; }

    std::shared_ptr<HudManager> hudManager = std::make_shared<HudManager>();
    DeveloperHudView* view = nullptr;
    // The world is given only this object's address. A test must set the system back to null
    // before it ends, because this member is destroyed before the engine in the base fixture.
    engine::online::DeviceInfo device{"5f0c9a3e7b21d48e6a90c3f17d2b8e45a1c06f93"};
};

TEST_F(DeveloperHudTest, RowsAreDecorationsInCatalogueOrderAndAChosenRowArrivesAsAFreeBox) {
    engine.GetWorld().SetSystem<engine::online::DeviceInfo>(&device);
    auto hud = hudManager->ShowAdditional<DeveloperHudMediator>();
    ASSERT_TRUE(view->IsActive());
    ASSERT_EQ(Dropdown().options.size(), 3u);
    EXPECT_EQ(Dropdown().options[0].text, "Sign");
    EXPECT_EQ(Dropdown().options[1].text, "Table");
    EXPECT_EQ(hud->SelectedDecorationItemType(), DecorationItemType::Wall_Sign) << "the row shown to begin with";

    // Chosen by row: the name "Table" is no key code, the row's key is.
    Dropdown().SetValue(1);
    EXPECT_EQ(hud->SelectedDecorationItemType(), DecorationItemType::Floor_Table);
    EXPECT_EQ(hud->SelectedDecorationItemName(), "Table");
    // Cash is noted to show that the box is free: it must be the same after the delivery.
    const float cash = Data().Cash;
    const std::size_t before = Boxes();
    Click(view->_addProductBoxButton);
    // The delivery need not be finished when the click returns, so the boxes are counted only
    // after the pool has settled.
    Settle();
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(SavedBoxes().back()->DecorationItemType, DecorationItemType::Floor_Table);
    EXPECT_EQ(SavedBoxes().back()->ProductMax, 1);
    EXPECT_FLOAT_EQ(Data().Cash, cash);
    EXPECT_EQ(hub->ProductBoxes().size(), Boxes());

    // A decoration without a box delivers nothing.
    Dropdown().SetValue(2);
    Click(view->_addProductBoxButton);
    Settle();
    EXPECT_EQ(Boxes(), before + 1);

    // Closed, it is gone and its buttons are let go.
    Click(view->_closeButton);
    EXPECT_FALSE(hudManager->IsHUDShowing<DeveloperHudMediator>());
    EXPECT_FALSE(view->IsActive());
    Click(view->_addProductBoxButton);
    Dropdown().SetValue(0);
    Settle();
    EXPECT_EQ(Boxes(), before + 1);
    engine.GetWorld().SetSystem<engine::online::DeviceInfo>(nullptr);
}

#ifdef NDEBUG
// Built only with NDEBUG defined. The mediator is still returned for a player's device, but its
// view stays off.
TEST_F(DeveloperHudTest, OnAPlayersDeviceNothingOfItShowsAndNothingIsAdded) {
    engine::online::DeviceInfo player{"0123456789abcdef0123456789abcdef01234567"};
    engine.GetWorld().SetSystem<engine::online::DeviceInfo>(&player);
    auto hud = hudManager->ShowAdditional<DeveloperHudMediator>();
    EXPECT_FALSE(view->IsActive());
    const std::size_t before = Boxes();
    // The handlers are called on the mediator itself, past the hidden view, so it has to refuse on
    // its own. Row 1 is the table, which does deliver a box in the test above, so an unchanged
    // count cannot come from a row without one.
    hud->OnDecorationSelected(1);
    hud->OnAddProductBox();
    Settle();
    EXPECT_EQ(Boxes(), before);
    // The device info is a local, so the world must drop its address before the function returns.
    engine.GetWorld().SetSystem<engine::online::DeviceInfo>(nullptr);
}
#endif

}  // namespace
}  // namespace Game::UI::Hud
