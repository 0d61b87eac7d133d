// A saved store played by touches: the player carries a box, stocks a rack, meets each of the racks' three
// refusals, takes a product back, prices it by the slider and by the numpad, bins the emptied box, unpacks a
// fridge, moves a shelf, cancels a move and puts one of two equal tables into storage; after a restart the store
// is as it was left.
#include <algorithm>

#include "engine/ui/ui_system.h"

#include "store_journey.h"
#include "world/level/level_view.h"
#include "world/shelf/shelf_view.h"

namespace journeys {
namespace {

using Game::Level::Entity::ShelfRackController;

TEST_F(StoreJourney, StockPriceAndRearrangeThenFindItAllAgainAfterARestart) {
    ASSERT_EQ(Hub().Shelves().size(), 3u);
    ASSERT_EQ(Hub().DecorationItems().size(), 2u);
    Play("wait 1");
    ASSERT_EQ(Hub().ProductBoxes().size(), 3u);

    // In through the door, to the bread box, and up it comes.
    WalkTo({4.25f, 0, 1.5f});
    auto bread = BoxOf(ProductType::Bread_1);
    ASSERT_TRUE(bread);
    WalkTo(bread->View()->GetNode().Position() + engine::Vec3(0, 0, 1.2f));
    Aim(CentreOf(bread->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held(), bread) << "the tapped box is in the player's hands";
    Play("tap \"Open\"\nwait 0.5");
    EXPECT_TRUE(bread->Model().IsOpen);

    // Three loaves onto the empty top rack of the tall shelf.
    ShelfRackController& empty = RackOf(FurnitureType::Shelf, 0);
    WalkTo({2.0f, 0, 5.0f});
    Aim(RackCentre(empty));
    for (int i = 0; i < 3; ++i) Play("tap \"Place\"\nwait 0.4");
    EXPECT_EQ(empty.Model().ProductType, ProductType::Bread_1);
    EXPECT_EQ(empty.Model().ProductCount, 3);
    EXPECT_EQ(bread->Model().ProductRemain, 5);

    // The pasta rack takes no bread, nor does the full bread rack.
    Aim(RackCentre(RackOf(FurnitureType::Shelf, 1)));
    Play("tap \"Place\"\nwait 0.2");
    EXPECT_TRUE(Shows("Products on one shelf must be the same"));
    Aim(RackCentre(RackOf(FurnitureType::Shelf, 2)));
    Play("tap \"Place\"\nwait 0.2");
    EXPECT_TRUE(Shows("Shelf is full, cannot place more products"));
    EXPECT_EQ(RackOf(FurnitureType::Shelf, 1).Model().ProductCount, 3);
    EXPECT_EQ(RackOf(FurnitureType::Shelf, 2).Model().ProductCount, 8);
    EXPECT_EQ(bread->Model().ProductRemain, 5);

    // One loaf back into the box.
    Aim(RackCentre(empty));
    Play("tap \"Take back\"\nwait 0.4");
    EXPECT_EQ(empty.Model().ProductCount, 2);
    EXPECT_EQ(bread->Model().ProductRemain, 6);

    // The milk goes in a fridge: thrown down, the milk box picked up, the shelf refuses it.
    Play("tap \"Throw\"\nwait 1.5");
    EXPECT_FALSE(Held());
    auto milk = BoxOf(ProductType::Milk_brick);
    ASSERT_TRUE(milk);
    WalkTo(milk->View()->GetNode().Position() + engine::Vec3(-1.0f, 0, 0.6f));
    Aim(CentreOf(milk->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held(), milk);
    Play("tap \"Open\"\nwait 0.5");
    WalkTo({2.0f, 0, 5.0f});
    Aim(RackCentre(RackOf(FurnitureType::Shelf, 3)));
    Play("tap \"Place\"\nwait 0.2");
    EXPECT_TRUE(Shows("Cannot place products here. Use Fridge for it"));
    EXPECT_EQ(RackOf(FurnitureType::Shelf, 3).Model().ProductCount, 0);
    EXPECT_EQ(milk->Model().ProductRemain, 10);
    // Thrown at the shelf by the wall, it stays in the room, on the floor.
    Play("tap \"Throw\"\nwait 2");
    const engine::Vec3 landed = milk->View()->GetNode().Position();
    EXPECT_GT(landed.x, 0.25f);
    EXPECT_GT(landed.y, -0.05f);
    EXPECT_LT(landed.y, 2.5f);

    // The bread's price, first by the slider, then typed on the numpad.
    Aim(RackCentre(empty));
    TapCrosshair();
    ASSERT_TRUE(Shows("OK")) << "the price card is open";
    const float opening = Data().GetProductPrice(ProductType::Bread_1);
    auto* ui = World().GetSystem<engine::UiSystem>();
    engine::WidgetLookup knob = ui->FindWidget("Handle");
    ASSERT_EQ(knob.visibility, engine::WidgetVisibility::Visible);
    Play(fmt::format(
        "down 4 {0:.0f} {1:.0f}\nmove 4 {2:.0f} {1:.0f}\nmove 4 {3:.0f} {1:.0f}\nup 4\ntap \"OK\"\nwait 0.3",
        knob.tapPoint.x, knob.tapPoint.y, knob.tapPoint.x + 40, knob.tapPoint.x + 80));
    const float bySlider = Data().GetProductPrice(ProductType::Bread_1);
    EXPECT_GT(bySlider, opening) << "dragging right raised the price";
    EXPECT_FALSE(Shows("OK")) << "the card closed";
    Aim(RackCentre(empty) + engine::Vec3(0, 0.01f, 0));
    TapCrosshair();
    Play("tap \"2\"\ntap \".\"\ntap \"2\"\ntap \"5\"\ntap \"OK\"\nwait 0.3");
    EXPECT_FLOAT_EQ(Data().GetProductPrice(ProductType::Bread_1), 2.25f);

    // The rest of the bread onto its rack, and the empty box into the bin out front.
    WalkTo(bread->View()->GetNode().Position() + engine::Vec3(0.8f, 0, 0.8f));
    Aim(CentreOf(bread->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held(), bread);
    WalkTo({2.0f, 0, 5.0f});
    Aim(RackCentre(empty));
    for (int i = 0; i < 6; ++i) Play("tap \"Place\"\nwait 0.4");
    EXPECT_EQ(bread->Model().ProductRemain, 0);
    EXPECT_EQ(empty.Model().ProductCount, 8);
    engine::Node& bin = *World().FindNode("TrashCan");
    WalkTo({4.25f, 0, 1.0f});
    WalkTo(bin.Position() + engine::Vec3(-0.2f, 0, -1.6f));
    Aim(CentreOf(bin) + engine::Vec3(0, 0.4f, 0));
    Play("tap \"Throw\"\nwait 2");
    EXPECT_EQ(BoxOf(ProductType::Bread_1), nullptr) << "the empty box went into the bin";
    bread.reset();

    // The fridge out of its box: red over the produce stand, green on free floor, and placed there.
    auto fridgeBox = BoxOf(ProductType::None, FurnitureType::Fridge);
    ASSERT_TRUE(fridgeBox);
    WalkTo({4.25f, 0, 1.5f});
    WalkTo(fridgeBox->View()->GetNode().Position() + engine::Vec3(0, 0, -1.3f));
    Aim(CentreOf(fridgeBox->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held(), fridgeBox);
    Play("tap \"Open\"\nwait 0.5");
    ASSERT_EQ(Hub().Shelves().size(), 3u) << "an unpacked piece is not in the store until it is placed";
    WalkTo({6.0f, 0, 5.2f});
    Aim({4.4f, 0, 5.2f});
    Play("wait 0.5");
    EXPECT_TRUE(Shows("Place on Floor Only")) << "blocked by the produce stand";
    Aim({7.4f, 0, 8.2f});
    Play("wait 0.5");
    EXPECT_FALSE(Shows("Place on Floor Only")) << "free floor";
    Play("tap \"Place\"\nwait 0.5");
    ASSERT_EQ(Hub().Shelves().size(), 4u);
    EXPECT_EQ(BoxOf(ProductType::None, FurnitureType::Fridge), nullptr) << "its box is gone";
    const engine::Vec3 fridgeAt = ShelfOf(FurnitureType::Fridge).View()->GetNode().Position();

    // The small shelf moved by a long hold; then a move of the produce stand cancelled.
    auto& small = ShelfOf(FurnitureType::Small_Shelf);
    const engine::Vec3 smallFrom = small.View()->GetNode().Position();
    WalkTo({1.2f, 0, 6.6f});
    Aim(CentreOf(small.View()->GetNode()));
    HoldCrosshair();
    ASSERT_TRUE(Shows("Rotate left")) << "the furniture is in the player's hands";
    Aim({3.0f, 0, 10.6f});
    Play("wait 0.5\ntap \"Place\"\nwait 0.5");
    const engine::Vec3 smallTo = small.View()->GetNode().Position();
    EXPECT_GT(glm::distance(smallFrom, smallTo), 1.0f);
    auto& stand = ShelfOf(FurnitureType::Vegetables_Rack);
    const engine::Vec3 standAt = stand.View()->GetNode().Position();
    WalkTo({4.25f, 0, 4.3f});
    Aim(CentreOf(stand.View()->GetNode()));
    HoldCrosshair();
    Aim({6.5f, 0, 4.0f});
    Play("wait 0.5\ntap \"Cancel\"\nwait 0.5");
    EXPECT_LT(glm::distance(stand.View()->GetNode().Position(), standAt), 0.01f);

    // One of the two tables into storage.
    auto table = Hub().DecorationItems().front();
    WalkTo(table->View()->GetNode().Position() + engine::Vec3(0, 0, -0.9f));
    Aim(CentreOf(table->View()->GetNode()));
    HoldCrosshair();
    Play("tap \"Put to storage\"\nwait 0.5");
    ASSERT_EQ(Hub().DecorationItems().size(), 1u);
    const engine::Vec3 tableLeft = Hub().DecorationItems().front()->View()->GetNode().Position();
    table.reset();

    // Closed and started again: everything where it was left.
    Play("wait 1");
    QuitGame();
    StartGame();
    Boot();
    Play("wait 1");
    EXPECT_EQ(Hub().Shelves().size(), 4u);
    EXPECT_EQ(RackOf(FurnitureType::Shelf, 0).Model().ProductType, ProductType::Bread_1);
    EXPECT_EQ(RackOf(FurnitureType::Shelf, 0).ProductSlotController().ProductCount(), 8);
    EXPECT_EQ(RackOf(FurnitureType::Shelf, 1).ProductSlotController().ProductCount(), 3);
    EXPECT_FLOAT_EQ(Data().GetProductPrice(ProductType::Bread_1), 2.25f);
    EXPECT_LT(glm::distance(ShelfOf(FurnitureType::Fridge).View()->GetNode().Position(), fridgeAt), 0.02f);
    EXPECT_LT(glm::distance(ShelfOf(FurnitureType::Small_Shelf).View()->GetNode().Position(), smallTo), 0.02f);
    EXPECT_LT(glm::distance(ShelfOf(FurnitureType::Vegetables_Rack).View()->GetNode().Position(), standAt), 0.02f);
    ASSERT_EQ(Hub().DecorationItems().size(), 1u);
    EXPECT_LT(glm::distance(Hub().DecorationItems().front()->View()->GetNode().Position(), tableLeft), 0.02f);
    EXPECT_EQ(BoxOf(ProductType::Bread_1), nullptr);
    EXPECT_TRUE(BoxOf(ProductType::Milk_brick));
    EXPECT_EQ(Hub().ProductBoxes().size(), 1u);
}

}  // namespace
}  // namespace journeys

namespace journeys {
namespace {

// The door sign and the light switch answer a tap on the crosshair, through the sign's lettering too.
TEST_F(Journey, TheSignAndTheLightSwitchFlipByATap) {
    auto* hub = Game::Managers::GameManager::Instance();
    ASSERT_FALSE(hub->Model->IsOpenStore());
    engine::Node& sign = *World().FindNode("OpenCloseSign");
    const engine::Vec3 board = sign.GetComponent<engine::Collider>()->GetBounds().center;
    // A new game's first tutorial step turns the view to the laptop a second in; the walk starts after that.
    Play(fmt::format("wait 4\nwalk-to 4.25 0 -2.2\nlook-at {:.3f} {:.3f} {:.3f}\nwait 0.3\ntap 640 360\nwait 0.3",
                     board.x, board.y, board.z));
    EXPECT_TRUE(hub->Model->IsOpenStore());
    Play("tap 640 360\nwait 0.3");
    EXPECT_FALSE(hub->Model->IsOpenStore());

    auto* level = World().FindObjectOfType<Game::Level::LevelView>();
    const bool lit = level->IsLightOn();
    engine::Node& lightSwitch = *World().FindNode("LightSwitch");
    const engine::Vec3 plate = lightSwitch.GetComponent<engine::Collider>()->GetBounds().center;
    Play(fmt::format(
        "walk-to 4.25 0 1.5\nwalk-to 5.0 0 1.6\nlook-at {:.3f} {:.3f} {:.3f}\nwait 0.3\ntap 640 360\nwait 0.3", plate.x,
        plate.y, plate.z));
    EXPECT_NE(level->IsLightOn(), lit);
}

}  // namespace
}  // namespace journeys
