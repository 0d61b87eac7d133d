// Boxes within the player's reach: marked pickable (and so outlined) each frame while loose; boxes in someone's
// hands keep what they had; at the desk every box lets go of its outline.
#include "box_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"

namespace Game::Level::Entity {
namespace {

struct BoxReachTest : BoxFixture {
    static ItemModel& ItemOf(ProductBoxController& box) { return box.ItemController()->Model(); }
    // Box views get an outline on their item, as the content's boxes have.
    static engine::Outline& OutlineOf(ProductBoxController& box) {
        ItemView& item = *box.View()->itemView.Get();
        if (!item.outline) item.outline = &item.GetNode().AddComponent<engine::Outline>();
        return *item.outline;
    }
};

TEST_F(BoxReachTest, LooseBoxesAreOutlinedExactlyWhileWithinReach) {
    ASSERT_EQ(config.PlayerPickableRange, 3);
    const engine::Vec3 player{0, 0.5f, 0};
    struct Case {
        float x;
        bool pickable;
    } cases[] = {{1, true}, {3, true}, {3.01f, false}, {8, false}};
    std::vector<std::shared_ptr<ProductBoxController>> made;
    for (const Case& c : cases) {
        made.push_back(MakeBox(Record(ProductType::Apple, 1), Config::ProductBoxType::Box, 4, {c.x, 0.5f, 0}));
        OutlineOf(*made.back());
    }
    // Held where they were made: the frames since have let them fall a little.
    for (std::size_t i = 0; i < made.size(); ++i) made[i]->View()->GetNode().SetPosition({cases[i].x, 0.5f, 0});
    hub->CheckPickable(player);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(ItemOf(*made[i]).IsPickable, cases[i].pickable) << "box at x " << cases[i].x;
        EXPECT_EQ(OutlineOf(*made[i]).IsVisible(), cases[i].pickable) << "box at x " << cases[i].x;
    }

    // Walking away takes the outline off; nobody needs to look at a box for it to come back.
    hub->CheckPickable(player + engine::Vec3(0, 0, 20));
    EXPECT_FALSE(ItemOf(*made[0]).IsPickable);
    EXPECT_FALSE(OutlineOf(*made[0]).IsVisible());
    hub->CheckPickable(player);
    EXPECT_TRUE(OutlineOf(*made[0]).IsVisible());

    // Standing still, the next check still puts back what was switched behind the model's back.
    made[0]->View()->itemView->FinishTutorial(true);
    OutlineOf(*made[1]).SetVisible(false);
    ItemView& far = *made[2]->View()->itemView.Get();
    auto& collider = far.GetNode().AddComponent<engine::BoxCollider>(engine::Vec3(0.1f));
    far.collider = &collider;
    collider.SetEnabled(false);
    hub->CheckPickable(player);
    EXPECT_TRUE(OutlineOf(*made[0]).IsVisible());
    EXPECT_TRUE(OutlineOf(*made[1]).IsVisible());
    EXPECT_TRUE(collider.Enabled()) << "a loose box out of reach still has its collider";
}

TEST_F(BoxReachTest, ABoxInTheHandsKeepsItsFlagAndTheDeskTakesEveryOutlineOff) {
    auto held = MakeBox(Record(ProductType::Apple, 1));
    auto loose = MakeBox(Record(ProductType::Apple, 1), Config::ProductBoxType::Box, 4, {1, 0.5f, 0});
    OutlineOf(*loose);
    Hold(*held);
    ASSERT_TRUE(ItemOf(*held).IsLocked);
    ItemOf(*held).IsPickable = true;
    hub->CheckPickable({1, 0.5f, 0.5f});
    EXPECT_TRUE(ItemOf(*held).IsPickable) << "a locked box is left alone, though it is out of reach";
    EXPECT_TRUE(ItemOf(*loose).IsPickable);

    ItemOf(*loose).IsOutline = true;
    hub->DisableOutlineItems(true);
    EXPECT_FALSE(ItemOf(*loose).IsPickable);
    EXPECT_FALSE(ItemOf(*loose).IsOutline);
    EXPECT_FALSE(OutlineOf(*loose).IsVisible());
}

}  // namespace
}  // namespace Game::Level::Entity
