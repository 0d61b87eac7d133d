// The item view: what it sets up at creation, how its model drives its collider and outline, the tutorial's hold
// on the outline, and the lock sign.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/label.h"
#include "world/entity/entity_fixture.h"
#include "world/entity/item_controller.h"

namespace Game::Level::Entity {
namespace {

using ItemViewTest = ItemFixture;

// Checks an item view by its effect on the engine parts around it: outline, collider, layer and
// lock sign. Model changes reach the view when a test writes the fields and calls SetChanged on
// the model of a controller created on that view, while tutorial, trigger and lock sign calls go
// to the view directly. Where a view needs its sign assigned before it sets itself up, the node
// stays inactive until the fields are filled in.
TEST_F(ItemViewTest, AtCreationItFindsItsPartsJoinsTheItemLayerAndHidesOutlineAndLockSign) {
    engine::Node& node = scene.CreateNode("Box");
    node.SetActive(false);
    engine::Node& sign = node.AddChild("Lock");
    auto& outline = node.AddComponent<engine::Outline>();
    auto& collider = node.AddComponent<engine::BoxCollider>();
    auto& view = node.AddComponent<ItemView>();
    view.objectLock = &sign;
    node.SetActive(true);
    EXPECT_EQ(view.outline.Get(), &outline);
    EXPECT_EQ(view.collider.Get(), &collider);
    EXPECT_EQ(node.Layer(), kItemLayer);
    EXPECT_FALSE(outline.IsVisible());
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_EQ(&view.CenterPoint(), &node) << "no centre point: the view's own object";
}

TEST_F(ItemViewTest, TheModelSwitchesColliderAndOutline) {
    ItemView& view = MakeItem(ItemType::Touchable);
    auto item = ItemController::Create(view, EntityType::ProductBox);
    engine.Frame();
    ItemModel& model = item->Model();
    struct Case {
        bool locked, outline, pickable;
        bool colliderOn, outlineOn;
    };
    // The lock beats everything: the last row asks for the outline twice over and still gets
    // neither outline nor collider. Unlocked, either IsOutline or IsPickable is enough to light
    // the outline.
    const Case cases[] = {
        {false, false, false, true, false},
        {false, false, true, true, true},  // within reach, nobody looking
        {false, true, false, true, true},
        {true, true, true, false, false},
    };
    for (const Case& c : cases) {
        // Packs the three inputs into one number as bits, so the locked row traces as 4 + 2 + 1 =
        // 7 and the row that is only pickable as 1.
        SCOPED_TRACE(c.locked * 4 + c.outline * 2 + c.pickable);
        model.IsLocked = c.locked;
        model.IsOutline = c.outline;
        model.IsPickable = c.pickable;
        model.SetChanged();
        EXPECT_EQ(ColliderOf(view).Enabled(), c.colliderOn);
        EXPECT_EQ(OutlineOf(view).IsVisible(), c.outlineOn);
    }
}

TEST_F(ItemViewTest, WhileTheTutorialHoldsTheOutlineOnlyTheColliderFollowsTheModel) {
    ItemView& view = MakeItem(ItemType::Touchable);
    auto item = ItemController::Create(view, EntityType::CheckoutDesk);
    engine.Frame();
    ItemModel& model = item->Model();
    view.ActiveOutLine(true);
    EXPECT_TRUE(view.IsTutorial());
    model.IsLocked = true;
    model.SetChanged();
    // Without the tutorial this lock would put the outline out; the collider below does obey it.
    EXPECT_TRUE(OutlineOf(view).IsVisible());
    EXPECT_FALSE(ColliderOf(view).Enabled());
    view.FinishTutorial(true);
    EXPECT_FALSE(view.IsTutorial());
    EXPECT_FALSE(OutlineOf(view).IsVisible());
    model.IsLocked = false;
    model.IsPickable = true;
    model.SetChanged();
    // The model drives the outline again once the tutorial is over: being pickable is enough, with
    // nobody looking.
    EXPECT_TRUE(OutlineOf(view).IsVisible());
}

TEST_F(ItemViewTest, TheLockSignShowsItsTextAndAViewWithoutOneIgnoresIt) {
    ItemView& bare = MakeItem(ItemType::Touchable, "Bare");
    // No sign or label was assigned to this view, so both calls must return without touching one.
    bare.ShowRequireUnlock("Level 3");
    bare.HidenRequireUnlock();

    engine::Node& node = scene.CreateNode("Board");
    // Keeps the view from setting itself up before objectLock and txtRequire point at the sign and
    // its label.
    node.SetActive(false);
    engine::Node& sign = node.AddChild("Lock");
    auto& label = sign.AddComponent<engine::Label>();
    auto& view = node.AddComponent<ItemView>();
    view.objectLock = &sign;
    view.txtRequire = &label;
    node.SetActive(true);
    view.ShowRequireUnlock("00:59");
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_EQ(label.Text(), "00:59");
    view.ShowRequireUnlock("00:58");
    EXPECT_EQ(label.Text(), "00:58");
    view.HidenRequireUnlock();
    EXPECT_FALSE(sign.ActiveSelf());
    view.ShowRequireUnlock("00:58");  // the same text on a hidden sign shows it again
    EXPECT_TRUE(sign.ActiveSelf());
}

TEST_F(ItemViewTest, MakingTheColliderATriggerWakesADisabledOne) {
    ItemView& view = MakeItem(ItemType::Touchable);
    engine::Collider& collider = ColliderOf(view);
    // Starts from a disabled collider, so that the two trigger calls can be told apart: false
    // leaves it disabled, true enables it as well as making it a trigger.
    view.TurnOnCollider(false);
    view.SetTriggerCollide(false);
    EXPECT_FALSE(collider.Enabled());
    EXPECT_FALSE(collider.IsTrigger());
    view.SetTriggerCollide(true);
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(collider.IsTrigger());

    engine::Node& bare = scene.CreateNode("NoCollider");
    auto& lone = bare.AddComponent<ItemView>();
    lone.SetTriggerCollide(true);  // finds none: nothing to do
    bare.AddComponent<engine::BoxCollider>();
    // The earlier miss is not remembered: the view searches its node again and finds the collider
    // added since.
    lone.SetTriggerCollide(true);  // found now
    EXPECT_TRUE(bare.GetComponent<engine::Collider>()->IsTrigger());
}

}  // namespace
}  // namespace Game::Level::Entity
