// The box preview panel: what it says about a box lying in the store and about the box in the player's hands,
// and how it follows the camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "world/box/box_fixture.h"

namespace Game::Level::Entity {
namespace {

using Config::ProductBoxType;

// The tests write through a box view or its controller and read the result back from one shared
// panel, so each ShowInfo call overwrites what the previous one left there. The accessors
// dereference the panel's pointers unchecked; a part that is not wired up would crash the test
// instead of failing an expectation.
struct PreviewBoxTest : BoxFixture {
    engine::Node& Info() { return *panel->parentInfo.Get(); }
    engine::Node& HoldPanel() { return *panel->parentInfoHold.Get(); }
    std::string Name() { return panel->txtProductName.Get()->Text(); }
    std::string Remain() { return panel->txtProductBoxRemain.Get()->Text(); }
    const engine::Sprite* Icon() { return panel->productIcon.Get()->GetSprite().get(); }

    // Icon() dereferences productIcon, so the image has to be attached before a test body runs.
    PreviewBoxTest() {
        panel->productIcon = &Info().AddChild("Icon").AddComponent<engine::Image>();
        Frame();
    }
};

TEST_F(PreviewBoxTest, TheInformationPanelNamesTheContent) {
    EXPECT_FALSE(Info().ActiveSelf()) << "hidden at start";
    ProductBoxView& view = MakeBoxView(ProductBoxType::Box, 2);
    Frame();

    auto apples = Record(ProductType::Apple, 12);
    view.ShowInfo(true, *apples, *levelView);
    EXPECT_TRUE(Info().ActiveSelf());
    EXPECT_EQ(Name(), products->GetProductData(ProductType::Apple)->Name);
    EXPECT_EQ(Remain(), "12");
    EXPECT_EQ(Icon()->name, products->GetProductData(ProductType::Apple)->Icon);

    // The record is changed in place and stays an apple record: a count of zero alone turns the
    // name into "Empty", while the product type still picks which empty picture is shown.
    apples->ProductRemain = 0;
    view.ShowInfo(true, *apples, *levelView);
    EXPECT_EQ(Name(), "Empty");
    EXPECT_EQ(Remain(), "0");
    EXPECT_EQ(Icon(), panel->spriteEmptyTray.get()) << "apples are kept on vegetable racks";

    // The view is the same one as for the apples, so the switch from the tray picture to the box
    // picture comes from the product in the record and not from the view.
    auto milk = Record(ProductType::Milk_brick, 0);
    view.ShowInfo(true, *milk, *levelView);
    EXPECT_EQ(Icon(), panel->spriteEmptyBox.get());

    // The product is None and the count zero, yet the panel stays open because a furniture type is
    // set.
    auto furniture = Record(ProductType::None, 0);
    furniture->FurnitureType = Config::FurnitureType::Shelf;
    view.ShowInfo(true, *furniture, *levelView);
    EXPECT_EQ(Name(), "Empty");
    EXPECT_EQ(Icon(), panel->spriteEmptyBox.get());

    view.ShowInfo(false, *furniture, *levelView);
    EXPECT_FALSE(Info().ActiveSelf());

    // The panel is already hidden here, so this checks that a true does not open it when the
    // record names neither a product nor furniture, even with 3 remaining.
    view.ShowInfo(true, *Record(ProductType::None, 3), *levelView);
    EXPECT_FALSE(Info().ActiveSelf()) << "a box of nothing shows no panel";
}

TEST_F(PreviewBoxTest, LookingAtALooseBoxShowsItsPanelWhileTheLookLasts) {
    auto box = MakeBox(Record(ProductType::Apple, 2));
    ItemView& item = *box->View()->itemView.Get();
    item.PlayerLookAtItem(true);
    EXPECT_TRUE(Info().ActiveSelf());
    EXPECT_EQ(Remain(), "2");
    item.PlayerLookAtItem(false);
    EXPECT_FALSE(Info().ActiveSelf());
    // The second look reopens the panel so that the long hold has something to close; without it
    // the last check would pass on a panel that was hidden anyway.
    item.PlayerLookAtItem(true);
    item.PlayerLongHoldItem();
    EXPECT_FALSE(Info().ActiveSelf());
}

TEST_F(PreviewBoxTest, TheHoldingPanelCountsTheItemsLeft) {
    // Zero takes the singular like one does: "0 item", not "0 items".
    for (auto [remain, text] : {std::pair{2, "Box: 2 items"}, std::pair{1, "Box: 1 item"}, std::pair{0, "Box: 0 item"}})
        EXPECT_EQ(PreviewBoxView::HoldText(remain), text);

    auto box = MakeBox(Record(ProductType::Apple, 2));
    ProductBoxView& view = *box->View();
    view.ShowInfoHold(true, box->Model(), *levelView);
    EXPECT_FALSE(HoldPanel().ActiveSelf()) << "only a held box shows it";

    Hold(*box);
    view.ShowInfoHold(true, box->Model(), *levelView);
    EXPECT_TRUE(HoldPanel().ActiveSelf());
    // The panel becomes a child of the held box, so its position is an offset from the box and it
    // travels along. The throw has to hand it back to the level view, or it would fly off with the
    // box.
    EXPECT_EQ(HoldPanel().Parent(), &view.GetNode());
    ExpectNear(HoldPanel().LocalPosition(), {0, 0.15f, 0.15f});
    EXPECT_EQ(panel->txtProductBoxHoldRemain.Get()->Text(), "Box: 2 items");

    dynamic_cast<ProductBoxOnPlayerHandState&>(*box->CurrentState()).Throw();
    EXPECT_FALSE(HoldPanel().ActiveSelf());
    EXPECT_EQ(HoldPanel().Parent(), &levelView->GetNode());
}

TEST_F(PreviewBoxTest, ThePanelGrowsWithDistanceAndFloatsAboveTheBox) {
    // Between 2 m and 4 m the scale is a quarter of the distance, 3 / 4 = 0.75. At 1.5 m it is
    // held at 0.5 instead of 0.375, and past 4 m it stays at 1. The points at 1 m and 0.5 m follow
    // another rule, giving 1 and 0.2, so the curve does not rise steadily.
    for (auto [distance, scale] :
         {std::pair{0.5f, 0.2f}, std::pair{1.f, 1.f}, std::pair{1.5f, 0.5f}, std::pair{2.f, 0.5f},
          std::pair{3.f, 0.75f}, std::pair{4.f, 1.f}, std::pair{6.f, 1.f}})
        EXPECT_FLOAT_EQ(PreviewBoxView::ScaleForDistance(distance), scale) << distance;

    ProductBoxView& view = MakeBoxView(ProductBoxType::Box, 2, {0, 5, 0});
    // A kinematic body does not fall during the frames below, which keeps the box at height 5 and
    // the panel at 5.3.
    view.rigidbody.Get()->SetKinematic(true);
    // The camera stands at the panel's own height, so the distance is purely along z: 0 - (-3) =
    // 3.
    camera->GetNode().SetPosition({0, 5.3f, -3});
    Frame();
    view.ShowInfo(true, *Record(ProductType::Apple, 1), *levelView);
    Frame(2);  // the first frame scales by where the panel stood before
    ExpectNear(Info().Position(), {0, 5.3f, 0}, 1e-3f);
    const float scale = panel->canvasInfo.Get()->LocalScale().x;
    EXPECT_FLOAT_EQ(scale, 0.75f) << "3 m from the camera";
}

TEST_F(PreviewBoxTest, TheBoxIconFitsInThreeByThree) {
    // A side longer than 3 shrinks both sides by the same factor: 6 × 3 is halved, 2 × 4 is
    // multiplied by 0.75. A picture that already fits, like 2 × 1, is not enlarged.
    for (auto [size, fitted] :
         {std::pair{engine::Vec2(6, 3), engine::Vec2(3, 1.5f)}, std::pair{engine::Vec2(2, 4), engine::Vec2(1.5f, 3)},
          std::pair{engine::Vec2(4, 4), engine::Vec2(3, 3)}, std::pair{engine::Vec2(2, 1), engine::Vec2(2, 1)}}) {
        const engine::Vec2 got = ProductBoxView::GetSize(size);
        EXPECT_FLOAT_EQ(got.x, fitted.x);
        EXPECT_FLOAT_EQ(got.y, fitted.y);
    }
}

TEST_F(PreviewBoxTest, ThePrintedIconIsFittedAtItsAuthoredScale) {
    ProductBoxView& view = MakeBoxView(ProductBoxType::Box, 2);
    engine::Node& printed = view.GetNode().AddChild("Icon");
    // Only x is authored at 2, yet 1 is expected on every axis. That agrees with x's 2 times the
    // fit factor 0.5 being used for all of them; y's own 1 would have given 0.5.
    printed.SetLocalScale(engine::Vec3(2, 1, 1));
    view.spriteRendererAvt = &printed.AddComponent<engine::SpriteRenderer>();
    Frame();
    auto wide = std::make_shared<engine::Sprite>();
    wide->size = {600, 300};  // 6 × 3 at 100 pixels a unit
    view.ActiveAvt(true, wide);
    EXPECT_EQ(view.spriteRendererAvt.Get()->sprite, wide);
    ExpectNear(printed.LocalScale(), engine::Vec3(1));  // 6 wide fitted to 3, at the authored 2
    view.ActiveAvt(true, wide);
    ExpectNear(printed.LocalScale(), engine::Vec3(1));  // the fit does not compound
    view.ActiveAvt(false, nullptr);
    EXPECT_FALSE(printed.ActiveSelf());
}

}  // namespace
}  // namespace Game::Level::Entity
