// Which of an item's looks, taps and long holds reach its owner, by the item's kind and lock.
#include <gtest/gtest.h>

#include <memory>

#include "world/entity/entity_fixture.h"
#include "world/entity/item_controller.h"

namespace Game::Level::Entity {
namespace {

// Feeds looks, taps and long holds into an item's view and counts how many come out of the
// controller created on it. Each test gets a started view from MakeItem, creates the controller
// and, where it counts events, attaches a shared Owner before calling the view. A call travels
// from view to controller to owner, and the controller's model sits in between: its lock can stop
// the call, and its look flag records a look that got through.
struct Owner : std::enable_shared_from_this<Owner> {
    int looks = 0, touches = 0, holds = 0;
    bool lastLookBegan = false;
    // Serves both the start and the end of a look and tells them apart by the model's flag, which
    // works because the controller updates the flag before it raises the event.
    void OnLook(ItemController& item) {
        ++looks;
        lastLookBegan = item.Model().IsBeingLookedAt;
    }
    void OnTouch(ItemController&) { ++touches; }
    void OnHold(ItemController&) { ++holds; }
    void Listen(ItemController& item) {
        item.PLAYER_LOOK_AT_ITEM.Add(this, &Owner::OnLook);
        item.PLAYER_TOUCHED_ITEM.Add(this, &Owner::OnTouch);
        item.PLAYER_LONGHOLD_ITEM.Add(this, &Owner::OnHold);
    }
};

using ItemControllerTest = ItemFixture;

TEST_F(ItemControllerTest, TheItemsKindDecidesWhichEventsPassOn) {
    struct Case {
        ItemType item;
        EntityType entity;
        bool look, touch, hold;
    };
    // The entity counts as well as the item type: with LongHold, a Shelf holds the look back while
    // a DecorationItem lets it through. A long hold passes in every row, even with the type None.
    const Case cases[] = {
        {ItemType::Touchable, EntityType::Product, true, true, true},
        {ItemType::LongHold, EntityType::Shelf, false, false, true},
        {ItemType::LongHold, EntityType::DecorationItem, true, false, true},
        {ItemType::None, EntityType::Computer, false, false, true},
        {ItemType::None, EntityType::DecorationItem, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.item) * 100 + int(c.entity));
        ItemView& view = MakeItem(c.item);
        auto item = ItemController::Create(view, c.entity);
        EXPECT_EQ(item->Type(), c.item);
        EXPECT_EQ(item->Model().EntityType, c.entity);
        auto owner = std::make_shared<Owner>();
        owner->Listen(*item);
        view.PlayerLookAtItem(true);
        view.PlayerTouchedItem();
        view.PlayerLongHoldItem();
        EXPECT_EQ(owner->looks, c.look ? 1 : 0);
        EXPECT_EQ(owner->touches, c.touch ? 1 : 0);
        EXPECT_EQ(owner->holds, c.hold ? 1 : 0);
        // A look that is held back must leave no mark on the model either.
        EXPECT_EQ(item->Model().IsBeingLookedAt, c.look);
    }
}

TEST_F(ItemControllerTest, ALockedItemRaisesNothingAndKeepsItsLookUntilUnlocked) {
    ItemView& view = MakeItem(ItemType::Touchable);
    auto item = ItemController::Create(view, EntityType::ProductBox);
    auto owner = std::make_shared<Owner>();
    owner->Listen(*item);
    ItemModel& model = item->Model();
    model.IsLocked = true;
    // Writing a field tells nobody; SetChanged is what carries the new lock to the model's
    // observers.
    model.SetChanged();
    view.PlayerLookAtItem(true);
    view.PlayerTouchedItem();
    view.PlayerLongHoldItem();
    // This touch enters at the controller instead of the view and must meet the same lock.
    item->ManualTouchItem();
    EXPECT_EQ(owner->looks + owner->touches + owner->holds, 0);
    EXPECT_FALSE(model.IsBeingLookedAt);
    EXPECT_FALSE(model.IsOutline);
    EXPECT_FALSE(OutlineOf(view).IsVisible());

    model.IsLocked = false;
    model.SetChanged();
    view.PlayerTouchedItem();
    item->ManualTouchItem();
    // One touch through the view and one manual touch make 2. The two tried under the lock were
    // dropped, not saved up, or the count would be 4.
    EXPECT_EQ(owner->touches, 2);
}

TEST_F(ItemControllerTest, ALookRaisesOnceWhenItBeginsAndOnceWhenItEnds) {
    ItemView& view = MakeItem(ItemType::Touchable);
    auto item = ItemController::Create(view, EntityType::Computer);
    auto owner = std::make_shared<Owner>();
    owner->Listen(*item);
    view.PlayerLookAtItem(true);
    // Repeating a look that is already on is not a new start, so the count stays at 1 until the
    // look ends.
    view.PlayerLookAtItem(true);
    EXPECT_EQ(owner->looks, 1);
    EXPECT_TRUE(owner->lastLookBegan);
    EXPECT_TRUE(item->Model().IsOutline);
    EXPECT_TRUE(OutlineOf(view).IsVisible());
    view.PlayerLookAtItem(false);
    EXPECT_EQ(owner->looks, 2);
    EXPECT_FALSE(owner->lastLookBegan);
    EXPECT_FALSE(OutlineOf(view).IsVisible());
}

TEST_F(ItemControllerTest, DisposedOrGoneControllersAreNoLongerReached) {
    ItemView& view = MakeItem(ItemType::Touchable);
    auto kept = ItemController::Create(view, EntityType::TrashCan);
    auto owner = std::make_shared<Owner>();
    owner->Listen(*kept);
    kept->Dispose();
    kept->Dispose();  // twice changes nothing
    view.PlayerTouchedItem();
    view.PlayerLongHoldItem();
    EXPECT_EQ(owner->touches + owner->holds, 0);
    // Dispose takes the controller's entry off the view's event instead of leaving one behind that
    // does nothing.
    EXPECT_EQ(view.PLAYER_TOUCHED_ITEM.Count(), 0);

    ItemView& other = MakeItem(ItemType::Touchable, "Other");
    auto dropped = ItemController::Create(other, EntityType::TrashCan);
    dropped.reset();  // never disposed: the view's events skip it
    other.PlayerTouchedItem();
    other.PlayerLookAtItem(true);
    EXPECT_EQ(other.PLAYER_TOUCHED_ITEM.Count(), 0);
}

TEST_F(ItemControllerTest, AControllerOutlivingItsViewDisposesQuietly) {
    ItemView& view = MakeItem(ItemType::Touchable);
    auto item = ItemController::Create(view, EntityType::LightSwitch);
    view.GetNode().Destroy();
    engine.Frame();
    EXPECT_EQ(item->View(), nullptr);
    // With the view gone there is nothing to detach from or to touch; the test passes if both
    // calls simply return.
    item->Dispose();
    item->ManualTouchItem();
}

}  // namespace
}  // namespace Game::Level::Entity
