// The empty-handed player in a small store: what the crosshair highlights, which taps reach an item, and the long
// hold that starts moving furniture, driven by real touches through the engine's input and the HUD's hit-testing.
#include <gtest/gtest.h>

#include "characters/player/store_fixture.h"

namespace play {
namespace {

using Game::Level::Player::PlayerIdleState;
using Game::Managers::GameManager;

// Puts the player in play with empty hands and offers the two things the tests need: a tap of
// known length, and a check of which item the idle state is looking at.
class FindItemTest : public StoreFixture {
protected:
    static constexpr std::int32_t kFinger = 3;

    FindItemTest() { StartPlay(); }
    // NOLINTNEXTLINE(bugprone-exception-escape): the fixture's game runs until the base class ends it
    ~FindItemTest() override { GameManager::SetStoreUI(false); }

    // Finger down at `at`, released `seconds` later in one frame.
    void Tap(engine::Vec2 at, double seconds = 0.1) {
        // The release is handed over before the time step, and one frame then processes both, so
        // the length of the tap is set by the given seconds and not by a number of frames.
        Press(kFinger, at);
        Up(kFinger);
        Step(seconds);
        Frame();
    }
    // Compares addresses, so looking at nothing gives false.
    bool Highlighted(const Item& item) { return FindState().ItemLookingAt() == &item.view; }
};

TEST_F(FindItemTest, ATapCountsOnlyWhenReleasedWithinTheTapLimit) {
    Item box = MakeItem(EntityType::ProductBox, {1.0f, 1.2f, 3}, "ProductBox");
    // The box stands a metre to the side, away from the crosshair, so it is being pickable that
    // lets a tap reach it directly.
    box.controller.Model().IsPickable = true;
    const engine::Vec2 at = OnScreen(box.node.Position() + engine::Vec3(0, 0.25f, 0));

    // The limit itself is excluded: 0.2 s is too long and 0.19 s still counts.
    Tap(at, 0.2);
    EXPECT_EQ(box.counts.touched, 0) << "released at the limit";
    Tap(at, 0.19);
    EXPECT_EQ(box.counts.touched, 1);
    EXPECT_TRUE(FindState().IsHasProductBox());
}

TEST_F(FindItemTest, AnItemOutOfReachIsTouchedOnlyUnderTheCrosshair) {
    Item aside = MakeItem(EntityType::ProductBox, {1.0f, 1.2f, 3}, "ProductBox");
    Item ahead = ItemAhead(EntityType::Computer, 3);
    Frame(2);
    ASSERT_TRUE(Highlighted(ahead));

    // The box was not made pickable, so a tap right on it does nothing. The computer is not
    // pickable either, yet a tap at the crosshair reaches it through the highlight.
    Tap(OnScreen(aside.node.Position() + engine::Vec3(0, 0.25f, 0)));
    EXPECT_EQ(aside.counts.touched, 0);
    Tap(Crosshair());
    EXPECT_EQ(ahead.counts.touched, 1) << "not pickable, but highlighted";
}

TEST_F(FindItemTest, OnceABoxIsTouchedNothingElseIsUntilTheStateIsMadeAgain) {
    Item first = MakeItem(EntityType::ProductBox, {1.0f, 1.2f, 3}, "ProductBox");
    Item second = MakeItem(EntityType::ProductBox, {-1.0f, 1.2f, 3}, "ProductBox");
    // The laptop is under the crosshair, so without the earlier box the third tap would touch it,
    // as the previous test shows.
    Item laptop = ItemAhead(EntityType::Computer, 3);
    for (const Item* item : {&first, &second}) item->controller.Model().IsPickable = true;
    const engine::Vec2 atFirst = OnScreen(first.node.Position() + engine::Vec3(0, 0.25f, 0));
    const engine::Vec2 atSecond = OnScreen(second.node.Position() + engine::Vec3(0, 0.25f, 0));

    Tap(atFirst);
    Tap(atSecond);
    Tap(Crosshair());
    Tap(atFirst);
    EXPECT_EQ(first.counts.touched, 1);
    EXPECT_EQ(second.counts.touched, 0);
    EXPECT_EQ(laptop.counts.touched, 0);

    // Switching to the idle state again starts with no box remembered, and the second box can be
    // touched.
    Controller().SwitchToState<PlayerIdleState>();
    Tap(atSecond);
    EXPECT_EQ(second.counts.touched, 1);
}

TEST_F(FindItemTest, AHoldStartsAMoveOnlyOnFurnitureWithinReach) {
    Item far = ItemAhead(EntityType::Shelf, 2.5f, "Shelf", ItemType::LongHold);
    Press(kFinger, Crosshair());
    // One and a half seconds is longer than a complete hold, so distance is what refuses this
    // shelf. It is destroyed afterwards so that it does not stand behind the nearer one.
    Seconds(1.5f);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(far.counts.held, 0);
    Lift(kFinger);
    far.node.Destroy();

    Item near = ItemAhead(EntityType::Shelf, 1.9f, "Shelf", ItemType::LongHold);
    Frame(2);
    Press(kFinger, Crosshair());
    // The ring stays hidden at 0.05 s and is visible by 0.15 s, so a short tap does not flash it.
    // Its fill counts from the press and not from its appearance: 0.15 s of a one second hold
    // gives 0.15.
    Frame(3);  // 0.05 s
    EXPECT_FALSE(RingShown());
    Frame(6);  // 0.15 s
    EXPECT_TRUE(RingShown());
    EXPECT_NEAR(RingFill(), 0.15f, 0.02f);
    Frame(48);  // 0.95 s
    EXPECT_EQ(near.counts.held, 0);
    Frame(6);  // 1.05 s
    EXPECT_EQ(near.counts.held, 1);
    EXPECT_FALSE(RingShown());
    // The finger rests for another full second, enough for a second move if the hold were to start
    // over.
    Frame(60);
    EXPECT_EQ(near.counts.held, 1) << "one hold, one move";
    Lift(kFinger);

    // Nothing moved the player on (a stand-in shelf): looking and tapping must go on.
    Item laptop = MakeItem(EntityType::Computer, {1.0f, 1.2f, 3});
    laptop.controller.Model().IsPickable = true;
    Tap(OnScreen(laptop.node.Position() + engine::Vec3(0, 0.25f, 0)));
    EXPECT_EQ(laptop.counts.touched, 1);
}

TEST_F(FindItemTest, SlidingTheFingerPastTenPixelsCancelsTheHold) {
    struct Case {
        float slide;
        int held;
    };
    // The two slides sit on either side of the 10 pixel limit: 9 keeps the hold running and 11
    // ends it.
    for (Case c : {Case{9, 1}, Case{11, 0}}) {
        SCOPED_TRACE(c.slide);
        Item shelf = ItemAhead(EntityType::Shelf, 1.9f, "Shelf", ItemType::LongHold);
        Frame(2);
        Press(kFinger, Crosshair());
        Seconds(0.3f);
        ASSERT_TRUE(RingShown());
        DragTo(kFinger, Crosshair() + engine::Vec2(c.slide, 0));
        EXPECT_EQ(RingShown(), c.held == 1);
        DragTo(kFinger, Crosshair());  // back on the spot: a cancelled hold does not resume
        // Together with the first 0.3 s this makes 1.5 s, so the hold that was kept completes
        // while the cancelled one stays at zero.
        Seconds(1.2f);
        EXPECT_EQ(shelf.counts.held, c.held);
        EXPECT_FALSE(RingShown());
        Lift(kFinger);
        shelf.node.Destroy();
        // Sets the heading back to 0 before the next shelf is placed ahead.
        Face(0);
    }
}

TEST_F(FindItemTest, TheHighlightSkipsLockedItemsAndLeavesAtAWall) {
    // The three targets lie in different directions: the computer ahead at 0 degrees, the locked
    // item to the right at 90 and the wall behind at 180.
    Item ahead = ItemAhead(EntityType::Computer, 3);
    Item locked = MakeItem(EntityType::Computer, {3, 0.08f, 0}, "", ItemType::Touchable, {0.5f, 3.4f, 0.5f});
    locked.controller.Model().IsLocked = true;
    MakeWall({0, 1.5f, -3}, {4, 3, 0.2f});

    Face(0);
    EXPECT_TRUE(Highlighted(ahead));
    EXPECT_EQ(hub->ItemBeingLookAt(), &ahead.view);
    Face(90);
    EXPECT_TRUE(Highlighted(ahead)) << "a locked item keeps the earlier highlight";
    EXPECT_TRUE(ahead.controller.Model().IsBeingLookedAt);
    Face(180);
    // Losing the highlight has to show in three places, the state, the item's model and the hub,
    // or one of them would still name an item nobody looks at.
    EXPECT_EQ(FindState().ItemLookingAt(), nullptr);
    EXPECT_FALSE(ahead.controller.Model().IsBeingLookedAt);
    EXPECT_EQ(hub->ItemBeingLookAt(), nullptr);
}

TEST_F(FindItemTest, ProductsAndCashAreNeitherAimedAtNorTapped) {
    for (const char* tag : {"Product", "CashPayment"}) {
        SCOPED_TRACE(tag);
        Item item = ItemAhead(EntityType::Product, 3, tag);
        // Being pickable would normally let a tap through, so this rules out the flag as the
        // reason for the refusal.
        item.controller.Model().IsPickable = true;
        Frame(2);
        EXPECT_FALSE(Highlighted(item));
        Tap(Crosshair());
        EXPECT_EQ(item.counts.touched, 0);
        item.node.Destroy();
        // A frame passes after the item is destroyed, so the next one is not tested with the old
        // one still ahead.
        Frame();
    }
}

TEST_F(FindItemTest, WhileAStoreWindowIsOpenTouchesAreIgnoredButTheLookFollows) {
    // The flag is static and outlasts the test, which is why the fixture's destructor clears it.
    GameManager::SetStoreUI(true);
    Item box = ItemAhead(EntityType::ProductBox, 3, "ProductBox");
    box.controller.Model().IsPickable = true;
    Frame(2);
    EXPECT_TRUE(Highlighted(box));
    Tap(Crosshair());
    EXPECT_EQ(box.counts.touched, 0);

    GameManager::SetStoreUI(false);
    Tap(Crosshair());
    EXPECT_EQ(box.counts.touched, 1);
}

TEST_F(FindItemTest, TheActionButtonAimsWithTheCrosshairAndTouchesOnce) {
    Item laptop = ItemAhead(EntityType::Computer, 3);
    Frame(2);
    // The finger lands on the button and not on the laptop, so the touch has to come from the
    // crosshair. A count of 1 shows that the button and the ordinary tap do not both touch the
    // item.
    Tap(Centre(*actionButton));
    EXPECT_EQ(laptop.counts.touched, 1);
    laptop.node.Destroy();

    // Held on furniture within reach, the button's finger runs the long hold.
    Item shelf = ItemAhead(EntityType::Shelf, 1.9f, "Shelf", ItemType::LongHold);
    Frame(2);
    // The hold is checked at 0.5 s, while the ring is filling, and again at 1.1 s, just after the
    // one second it takes.
    Press(kFinger, Centre(*actionButton));
    Seconds(0.5f);
    EXPECT_TRUE(RingShown());
    Seconds(0.6f);
    EXPECT_EQ(shelf.counts.held, 1);
    Lift(kFinger);
}

}  // namespace
}  // namespace play
