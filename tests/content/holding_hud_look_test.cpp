// The holding HUDs in the running game: a delivered box carried by the player, its buttons tapped with a finger,
// and what shows over the shop at every window shape: big enough to touch and read, inside the window, clear of
// each other, of the crosshair, the joystick, the look-at line and the staff countdowns. With QV_LOOK_DIR set, a
// picture of each case is written there.
#include <gtest/gtest.h>

#include "characters/player/player_controller.h"
#include "characters/player/player_view.h"
#include "characters/player/states/player_holding_states.h"
#include "content/ui/theme.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/domain/item_buy_in_store.h"
#include "foundation/domain/save_records.h"
#include "foundation/startup/game_start_behaviour.h"
#include "hud/base/hud_manager.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "support/game_fixture.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"
#include "world/shelf/shelf_controller.h"

namespace {

using engine::Vec2;
using Game::Domain::ItemBuyInStore;
using Game::Domain::TypeItemBuy;
using Game::Level::Entity::ProductBoxController;
using Game::UI::Hud::HoldingProductBoxMediator;
using Game::UI::Hud::HoldingShelfMediator;
namespace Player = Game::Level::Player;

struct HoldingHudLook : play::GameFixture {
    void StartAt(engine::IVec2 size) {
        StartGame(size);
        ReachTheShop();
        Frames(10);
    }

    Injection::Context& Root() {
        return *World().FindNode("GameStart")->GetComponent<Game::States::GameStartBehaviour>()->Context();
    }
    Game::Managers::GameManager& Hub() { return *Game::Managers::GameManager::Instance(); }
    Game::UI::Hud::HudManager& Huds() { return Root().Get<Game::UI::Hud::HudManager>(); }
    engine::Node* BoxHud(const char* part) {
        return World().FindNode("GameStart")->FindDescendant("HoldingProductBoxHud")->FindDescendant(part);
    }

    // One box of the order line, delivered at the drop point and then carried by the player.
    std::shared_ptr<ProductBoxController> CarryNewBox(ItemBuyInStore line) {
        const std::size_t before = Hub().ProductBoxes().size();
        line.AmountItem = 1;
        Root().Get<Game::Level::Modules::GOPoolModule>().SpawnProductBox(line);
        for (int i = 0; i < 120 && Hub().ProductBoxes().size() == before; ++i) Frames(1);
        EXPECT_GT(Hub().ProductBoxes().size(), before) << line.KeyCodeItem;
        if (Hub().ProductBoxes().size() == before) return nullptr;
        auto box = Hub().ProductBoxes().back();
        box->OnPlayerTouchedItem(*box->ItemController());
        Frames(40);
        EXPECT_TRUE(dynamic_cast<Game::Level::Entity::ProductBoxOnPlayerHandState*>(box->CurrentState()));
        EXPECT_TRUE(Huds().IsHUDShowing<HoldingProductBoxMediator>());
        return box;
    }
    // Out of the hands and gone, so the next case starts with empty hands.
    void Drop(const std::shared_ptr<ProductBoxController>& box) {
        Hub().ShelfRackControllerLookingAt.reset();
        Frames(1);
        if (Shows("Throw"))
            Tap("Throw");
        else if (auto* hands = dynamic_cast<Game::Level::Entity::ProductBoxOnPlayerHandState*>(box->CurrentState()))
            hands->Throw();  // the drop point may stand against a wall
        EXPECT_FALSE(Huds().IsHUDShowing<HoldingProductBoxMediator>());
        Root().Get<Game::Level::Modules::GOPoolModule>().RemoveProductBox(box);
        Frames(2);
    }

    std::shared_ptr<Game::Level::Entity::ShelfRackController> SomeRack() {
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) return rack;
        return nullptr;
    }

    // The gameplay HUD's look-at line and the staff countdowns show too: the holding HUDs must leave them be.
    void ShowNeighbours() {
        Hub().SetMessage("Place on Floor Only");
        Hub().ActiveEventCashierRented();
        Hub().ActiveEventRestockerRented();
        Frames(2);
    }

    // Every shown button of both holding HUDs with its label pill, the box HUD's message line and the neighbours:
    // inside the window and apart; touch targets and text big enough; no text cut.
    void ExpectTidy(const std::string& what) {
        const engine::Rect window{{0, 0}, Vec2(game->GetScreen().size)};
        std::vector<std::pair<std::string, engine::Rect>> boxes;
        auto add = [&](const std::string& name, engine::Node* node) {
            ASSERT_NE(node, nullptr) << name;
            if (!node->ActiveInHierarchy()) return;
            boxes.emplace_back(name, node->GetComponent<engine::RectTransform>()->ScreenRect());
        };
        for (const char* hud : {"HoldingProductBoxHud", "HoldingShelfHud"}) {
            engine::Node* root = World().FindNode("GameStart")->FindDescendant(hud);
            ASSERT_NE(root, nullptr) << hud;
            if (!root->ActiveInHierarchy()) continue;
            for (auto* button : root->GetComponentsInChildren<engine::Selectable>()) {
                if (!button->IsActiveAndEnabled()) continue;
                engine::Node& node = button->GetNode();
                const Vec2 size = node.GetComponent<engine::RectTransform>()->Size();
                EXPECT_GE(std::min(size.x, size.y), content::ui::kMinTouch) << what << ": " << node.Name();
                add(std::string(hud) + "/" + node.Name(), &node);
                add(std::string(hud) + "/" + node.Name() + "/Label", node.Find("Label"));
            }
            for (auto* label : root->GetComponentsInChildren<engine::Label>()) {
                if (!label->IsActiveAndEnabled() || label->PlainText().empty()) continue;
                EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->PlainText();
                EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
                Vec2 box = label->GetNode().GetComponent<engine::RectTransform>()->Size();
                EXPECT_LE(label->Layout().size.x, box.x + 0.5f) << what << ": " << label->PlainText();
            }
            if (engine::Node* message = root->Find("MessageGroup")) add(std::string(hud) + "/Message", message);
        }
        engine::Node* gameplay = World().FindNode("GamePlayHud");
        for (const char* name : {"CenterPoint", "MessageContainer", "CountDown", "TopLeft", "FpsGroup"})
            add(name, gameplay->FindDescendant(name));
        add("Joystick", World().FindNode("UiVirtualJoystick")->Find("Background"));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].second.Intersect(window), boxes[i].second) << what << ": " << boxes[i].first;
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // A button and its own label touch by design.
                if (boxes[j].first.rfind(boxes[i].first + "/", 0) == 0) continue;
                EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second))
                    << what << ": " << boxes[i].first << " and " << boxes[j].first;
            }
        }
    }
};

TEST_F(HoldingHudLook, ACarriedBoxAndAPieceTakenOutOfOneFitEveryWindowShape) {
    PrivacyAnsweredBefore();
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1280, 576}, "20x9"}, {{960, 720}, "4x3"}};
    for (auto [size, shape] : shapes) {
        StartAt(size);
        const std::string name = shape;
        auto& player = *Hub().Player;

        // A carton of bread at the produce stand: opened by a tap, the place hint, and the stand's refusal.
        auto rack = SomeRack();
        ASSERT_TRUE(rack) << "a new store has a produce stand";
        ASSERT_EQ(rack->StorageType(), Game::Config::StorageType::Vegetables_Rack);
        auto box = CarryNewBox({TypeItemBuy::Product, "Bread", 1, {}, "Bread_1"});
        ASSERT_TRUE(box);
        EXPECT_TRUE(player.IsInState<Player::PlayerHoldingProductBoxState>()) << name;
        Tap("Open");
        EXPECT_TRUE(box->Model().IsOpen) << name;
        Hub().ShelfRackControllerLookingAt = rack;
        Frames(2);
        EXPECT_TRUE(Shows("Place products on the Shelf")) << name;
        EXPECT_TRUE(Shows("Place") && Shows("Close") && !Shows("Open")) << name;
        Tap("Place");
        EXPECT_TRUE(Shows("Cannot place products here. Use Shelf for it")) << name;
        EXPECT_EQ(box->Model().ProductRemain, box->Model().ProductMax) << name;
        Drop(box);

        // A tray of apples: one placed on the stand by a tap, so Take back is offered too.
        box = CarryNewBox({TypeItemBuy::Product, "Apples", 1, {}, "Apple"});
        ASSERT_TRUE(box);
        Hub().ShelfRackControllerLookingAt = rack;
        Frames(2);
        EXPECT_FALSE(Shows("Open") || Shows("Close")) << name << ": a tray has no lid";
        EXPECT_TRUE(Shows("Place products on the Vegetables Rack")) << name;
        Tap("Place");
        EXPECT_EQ(rack->Model().ProductCount, 1) << name;
        EXPECT_TRUE(Shows("Take back")) << name;
        ShowNeighbours();
        ExpectTidy(name + " box");
        WriteLook("holding-box-" + name + ".png");
        Tap("Take back");
        Frames(30);
        EXPECT_EQ(rack->Model().ProductCount, 0) << name;
        EXPECT_EQ(box->Model().ProductRemain, box->Model().ProductMax) << name;
        Drop(box);

        // A shelf out of its box: the player places it with the furniture HUD, and closing the box puts it back.
        const std::size_t shelves = Hub().Shelves().size();
        box = CarryNewBox({TypeItemBuy::Furniture, "Small Shelf", 1, {}, "Small_Shelf"});
        ASSERT_TRUE(box);
        EXPECT_TRUE(Shows("Open")) << name;
        WriteLook("holding-furniture-box-" + name + ".png");
        EXPECT_FALSE(BoxHud("ButtonPlace")->ActiveSelf()) << name << ": a furniture box places nothing by itself";
        Tap("Open");
        EXPECT_TRUE(player.IsInState<Player::PlayerHoldingReplaceableItemState>()) << name;
        EXPECT_TRUE(Huds().IsHUDShowing<HoldingShelfMediator>()) << name;
        EXPECT_FALSE(Shows("Cancel")) << name << ": the box's Close takes its place";
        EXPECT_FALSE(Shows("Throw")) << name;
        EXPECT_TRUE(Shows("Close")) << name;
        ShowNeighbours();
        ExpectTidy(name + " furniture from a box");
        WriteLook("holding-furniture-" + name + ".png");
        auto* moving = dynamic_cast<Player::PlayerHoldingReplaceableItemState*>(player.CurrentState());
        ASSERT_TRUE(moving);
        auto piece = moving->Item();
        Tap("Close");
        EXPECT_TRUE(player.IsInState<Player::PlayerHoldingProductBoxState>()) << name;
        EXPECT_FALSE(Huds().IsHUDShowing<HoldingShelfMediator>()) << name;
        EXPECT_FALSE(piece->View()->GetNode().ActiveInHierarchy()) << name << ": the piece is back in its pool";
        EXPECT_EQ(Hub().Shelves().size(), shelves) << name;
        EXPECT_TRUE(Shows("Open") && Shows("Throw")) << name;
        Drop(box);

        // Every furniture button at once, as for a decoration standing in the store.
        auto hud = Huds().ShowAdditional<HoldingShelfMediator>();
        hud->View().ButtonCancel()->GetNode().SetActive(true);
        hud->View().BottomGroup()->SetActive(true);
        Frames(2);
        ShowNeighbours();
        ExpectTidy(name + " all furniture buttons");
        WriteLook("holding-furniture-all-" + name + ".png");
        Huds().HideAdditional<HoldingShelfMediator>();
    }
}

}  // namespace
