// The box-holding HUD over a box in the hands: which buttons it offers for the box's kind, lid and contents and for
// the rack under the crosshair, the message line, and its buttons reaching the box's in-hand state.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/collider.h"
#include "hud/holding/holding_fixture.h"

namespace Game::UI::Hud {
namespace {

using Config::ProductBoxType;
using Config::StorageType;

// Runs the box-holding HUD against a working box controller, rack and hub, and reads back which
// widgets show. Held builds a record and a view, joins them in a controller and puts the box in
// the hands, which brings up the HUD; LookAt then picks the rack the HUD answers for. Presses
// travel from a button through the mediator's events to the box, and the outcome is read from the
// box and rack models. Tests that loop over cases throw the box and look away at the end of a
// case, so the next box starts from empty hands.
struct BoxHudTest : HoldingFixture {
    // A box of `type` held in the hands, its HUD shown.
    std::shared_ptr<Level::Entity::ProductBoxController> Held(ProductType type, int remain, int max, bool open,
                                                              ProductBoxType kind = ProductBoxType::Box,
                                                              int points = 12, bool picture = false) {
        auto model = Record(type, remain, open);
        model->ProductMax = max;
        auto& view = MakeBoxView(kind, points);
        // A printed picture ties even an empty box to its product. The take-back cases rely on it:
        // at 0 left, Rice_1 is refused with the picture and accepted without it.
        if (picture) PrintPicture(view);
        Frame();
        auto box = Level::Entity::ProductBoxController::Create(view, model, *root);
        injector->Inject(*box);
        hub->AddProductBox(box);
        boxes.push_back(box);
        Hold(*box);
        return box;
    }
};

// The rack holds 2 of Bread_1 and the box 3 of 8, so the contents permit both placing and taking
// back, and the cases differ just in kind and lid. A tray has no lid to work: its open flag is
// false, yet Place shows and neither Open nor Close does.
TEST_F(BoxHudTest, TheButtonsFollowTheBoxKindAndItsLid) {
    struct Case {
        const char* what;
        ProductBoxType kind;
        bool open;
        bool place, open_, close;
    };
    const Case cases[] = {
        {"closed carton", ProductBoxType::Box, false, false, true, false},
        {"open carton", ProductBoxType::Box, true, true, false, true},
        {"tray", ProductBoxType::Rack, false, true, false, false},
    };
    auto rack = MakeShelfRack(StorageType::Shelf, 8, ProductType::Bread_1, 2);
    for (const Case& c : cases) {
        auto box = Held(ProductType::Bread_1, 3, 8, c.open, c.kind);
        LookAt(rack);
        Frame();
        EXPECT_EQ(Shown(boxHud->ButtonPlace()), c.place) << c.what;
        EXPECT_NE(Shown(boxHud->ButtonNone()), Shown(boxHud->ButtonPlace())) << c.what << ": the stand-in or Place";
        EXPECT_EQ(Shown(boxHud->ButtonOpen()), c.open_) << c.what;
        EXPECT_EQ(Shown(boxHud->ButtonClose()), c.close) << c.what;
        EXPECT_TRUE(Shown(boxHud->ButtonTakeBack())) << c.what << ": take back follows its own rule, lid or not";
        Press(boxHud->ButtonThrow());
        LookAt(nullptr);
        EXPECT_FALSE(hudManager->IsHUDShowing<HoldingProductBoxMediator>()) << c.what;
    }
}

// The rack has 1 product and the open box 3 of 8, so Place and Take back are both on offer at
// first, and their going can be put down to the look alone.
TEST_F(BoxHudTest, LookingAwayHidesPlaceTakeBackAndTheMessageAtOnceAndLookingBackHintsAgain) {
    auto rack = MakeShelfRack(StorageType::Shelf, 8, ProductType::Bread_1, 1);
    Held(ProductType::Bread_1, 3, 8, true);
    LookAt(rack);
    EXPECT_TRUE(Shown(boxHud->ButtonPlace()));
    EXPECT_TRUE(Shown(boxHud->ButtonTakeBack()));
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Place products on the Shelf");

    LookAt(nullptr);  // one frame
    EXPECT_FALSE(Shown(boxHud->ButtonPlace()));
    EXPECT_TRUE(Shown(boxHud->ButtonNone()));
    EXPECT_FALSE(Shown(boxHud->ButtonTakeBack()));
    EXPECT_FALSE(MessageShown());
    Press(boxHud->ButtonNone());  // the stand-in does nothing
    EXPECT_EQ(rack->Model().ProductCount, 1);

    LookAt(rack);
    EXPECT_TRUE(Shown(boxHud->ButtonPlace()));
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Place products on the Shelf");
}

TEST_F(BoxHudTest, PlacingTheLastProductTellsToBinTheBoxAndTakingOneBackHintsAgain) {
    auto rack = MakeShelfRack(StorageType::Shelf);
    auto box = Held(ProductType::Bread_1, 1, 8, true);
    LookAt(rack);
    Press(boxHud->ButtonPlace());
    Frame();
    EXPECT_EQ(box->Model().ProductRemain, 0);
    EXPECT_EQ(rack->Model().ProductCount, 1);
    EXPECT_EQ(Message(), HoldingProductBoxMediator::kMessageEmpty);
    EXPECT_FALSE(Shown(boxHud->ButtonPlace()));
    EXPECT_TRUE(Shown(boxHud->ButtonNone()));
    Frame(5);
    EXPECT_EQ(Message(), HoldingProductBoxMediator::kMessageEmpty) << "it stays while the rack is looked at";

    Press(boxHud->ButtonTakeBack());
    // The return is given half a second before the counts are read, where placing was given a
    // single frame.
    Seconds(0.5f);
    EXPECT_EQ(box->Model().ProductRemain, 1);
    EXPECT_EQ(rack->Model().ProductCount, 0);
    EXPECT_TRUE(Shown(boxHud->ButtonPlace()));
    EXPECT_EQ(Message(), "Place products on the Shelf") << "the box is no longer empty";
}

// The box is recorded for Bread_1 throughout. Room comes first: 8 of 8 is refused even for the
// same bread. With products left, the rack's product must match. At 0 without a picture another
// product will do if its storage is the same, so Rice_1 on a Shelf passes and Milk_brick in a
// Fridge does not.
TEST_F(BoxHudTest, TakeBackIsOfferedOnlyWhereTheBoxCanReceiveTheRacksProduct) {
    struct Case {
        const char* what;
        int remain;
        bool picture;
        StorageType storage;
        ProductType onRack;
        bool offered;
    };
    const Case cases[] = {
        {"a full box", 8, false, StorageType::Shelf, ProductType::Bread_1, false},
        {"room for the same product", 5, false, StorageType::Shelf, ProductType::Bread_1, true},
        {"room, but another product", 5, false, StorageType::Shelf, ProductType::Rice_1, false},
        {"an empty box without picture, same storage", 0, false, StorageType::Shelf, ProductType::Rice_1, true},
        {"an empty box with its picture, another product", 0, true, StorageType::Shelf, ProductType::Rice_1, false},
        {"an empty box without picture, another storage", 0, false, StorageType::Fridge, ProductType::Milk_brick,
         false},
        {"an empty rack", 0, false, StorageType::Shelf, ProductType::None, false},
    };
    for (const Case& c : cases) {
        // A rack of None gets 0 products and the others get 2, so in those others a refusal comes
        // from the rule and not from a lack of stock.
        auto rack = MakeShelfRack(c.storage, 8, c.onRack, c.onRack == ProductType::None ? 0 : 2);
        auto box = Held(ProductType::Bread_1, c.remain, 8, true, ProductBoxType::Box, 12, c.picture);
        LookAt(rack);
        EXPECT_EQ(Shown(boxHud->ButtonTakeBack()), c.offered) << c.what;
        Press(boxHud->ButtonThrow());
        LookAt(nullptr);
    }
}

// Milk_brick belongs in the Fridge and the rack is a Shelf, so the hint names another storage even
// before the press. The refusal then replaces the hint, and ten more frames of looking at the rack
// must not bring the hint back over it.
TEST_F(BoxHudTest, TheRacksRefusalShowsOnTheMessageLineAndStays) {
    auto rack = MakeShelfRack(StorageType::Shelf);
    auto box = Held(ProductType::Milk_brick, 4, 10, true);
    LookAt(rack);
    EXPECT_EQ(Message(), "Place products on the Fridge");
    Press(boxHud->ButtonPlace());
    EXPECT_EQ(Message(), "Cannot place products here. Use Fridge for it");
    Frame(10);
    EXPECT_EQ(Message(), "Cannot place products here. Use Fridge for it");
    // The record and the slots are counted separately, and both must still read 4 after the
    // refusal.
    EXPECT_EQ(box->Model().ProductRemain, 4);
    EXPECT_EQ(box->ProductSlotController().ProductCount(), 4) << "the refused product is back in the box";
}

// The wall is a collider moved onto the box and then far away. Three frames pass after both moves,
// because the contact is found by the running scene and not set by the test.
TEST_F(BoxHudTest, AWallContactHidesThrowUntilTheBoxIsClear) {
    auto box = Held(ProductType::Bread_1, 3, 8, true);
    Frame();
    EXPECT_TRUE(Shown(boxHud->ButtonThrow()));
    engine::Node& wall = scene.CreateNode("Wall");
    wall.SetTag("Wall");
    wall.SetLayer(8);
    wall.AddComponent<engine::BoxCollider>(engine::Vec3(2, 2, 0.1f));
    wall.SetPosition(box->View()->GetNode().Position());
    Frame(3);
    EXPECT_TRUE(box->View()->IsCollidedWithWall());
    EXPECT_FALSE(Shown(boxHud->ButtonThrow()));
    wall.SetPosition({40, 0, 40});
    Frame(3);
    EXPECT_TRUE(Shown(boxHud->ButtonThrow()));
}

TEST_F(BoxHudTest, TheButtonsReachTheBoxAndTheHudGoesWithTheThrow) {
    // Empty until the event first fires, so an event that was not raised cannot pass for one
    // raised with false.
    std::optional<bool> mainPad;
    hub->CHANGE_STATE_MAIN_GAME_PAD.Add(engine::Delegate<bool>::From([&](bool on) { mainPad = on; }));
    auto box = Held(ProductType::Bread_1, 3, 8, false);
    // Kept in a local past the throw, so the listeners left on its events can still be counted
    // once the HUD is hidden.
    auto hud = BoxHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->ProductBoxController(), box);
    EXPECT_EQ(mainPad, false) << "the gameplay HUD's action button makes way";

    Press(boxHud->ButtonOpen());
    EXPECT_TRUE(box->Model().IsOpen);
    EXPECT_TRUE(Shown(boxHud->ButtonClose()));
    EXPECT_FALSE(Shown(boxHud->ButtonOpen()));
    Press(boxHud->ButtonClose());
    EXPECT_FALSE(box->Model().IsOpen);
    EXPECT_FALSE(Shown(boxHud->ButtonPlace()));

    hub->ChangeStateHoldingBoxGamePad(false);
    EXPECT_FALSE(boxHud->GamePadGroup()->ActiveSelf());
    hub->ChangeStateHoldingBoxGamePad(true);
    EXPECT_TRUE(boxHud->GamePadGroup()->ActiveSelf());

    Press(boxHud->ButtonThrow());
    EXPECT_TRUE(dynamic_cast<Level::Entity::ProductBoxIdleState*>(box->CurrentState()));
    EXPECT_FALSE(hudManager->IsHUDShowing<HoldingProductBoxMediator>());
    EXPECT_FALSE(boxHud->GetNode().ActiveSelf());
    EXPECT_EQ(mainPad, true);
    // A listener left behind would still be called the next time its event is raised, so the
    // counts must fall to 0 when the box leaves the hands.
    for (auto* event : {&hud->THROW_PRODUCT_BOX, &hud->OPEN_BOX, &hud->CLOSE_BOX})
        EXPECT_EQ(event->Count(), 0) << "the in-hand state let go of the HUD";
    EXPECT_EQ(hud->PLACE_PRODUCT_ON_SHELF_RACK.Count() + hud->TAKE_BACK_PRODUCT_FROM_SHELF_RACK.Count(), 0);
    // The hub and the timer outlast the showing of the HUD, so its listeners on them must be gone
    // after the hide as well.
    EXPECT_EQ(hub->CHANGE_STATE_HOLDING_BOX_GAME_PAD.Count(), 0);
    EXPECT_EQ(timer->TICK.Count(), 0);
}

}  // namespace
}  // namespace Game::UI::Hud
