// The player's body as play starts: the wall detector on its trigger, the carry points, and the state it names.
#include <gtest/gtest.h>

#include "characters/player/store_fixture.h"

namespace play {
namespace {

class PlayerViewTest : public StoreFixture {
protected:
    PlayerViewTest() { StartPlay(); }

    bool TouchesWall() const { return playerView->GetPlayerDetectCollideHelper()->IsCollidedWithWall(); }
    // A wall (or a plain block with another tag) standing clear of the body until moved.
    engine::Node& Block(const char* tag) {
        engine::Node& node = MakeWall({0, 1, 10}, {1, 2, 0.2f});
        node.SetTag(tag);
        return node;
    }
    void MoveTo(engine::Node& node, engine::Vec3 at) {
        node.SetPosition(at);
        Frame(3);
    }
};

TEST_F(PlayerViewTest, TheBodyTouchesAWallWhileAnyWallOverlapsIt) {
    engine::Node& left = Block("Wall");
    engine::Node& right = Block("Wall");
    engine::Node& crate = Block("Untagged");
    Frame(3);
    EXPECT_FALSE(TouchesWall());

    MoveTo(crate, {0, 1, 0.3f});
    EXPECT_FALSE(TouchesWall()) << "only walls count";
    MoveTo(left, {-0.4f, 1, 0});
    MoveTo(right, {0.4f, 1, 0});
    EXPECT_TRUE(TouchesWall());
    MoveTo(left, {-0.4f, 1, 10});
    EXPECT_TRUE(TouchesWall()) << "the other wall still touches";
    MoveTo(left, {-0.4f, 1, 0});  // back while the other is listed: one entry each
    MoveTo(left, {-0.4f, 1, 10});
    MoveTo(right, {0.4f, 1, 10});
    EXPECT_FALSE(TouchesWall());

    MoveTo(right, {0.4f, 1, 0});
    ASSERT_TRUE(TouchesWall());
    wallSensor->SetActive(false);
    MoveTo(right, {0.4f, 1, 10});
    wallSensor->SetActive(true);
    EXPECT_FALSE(TouchesWall()) << "a body enabled again has forgotten its walls";
}

TEST_F(PlayerViewTest, CarryPointsStackAboveTheHands) {
    const engine::Vec3 hands = playerView->InventoryPosition();
    EXPECT_EQ(Controller().GetInventoryPosition(0), hands);
    const engine::Vec3 third = Controller().GetInventoryPosition(2);
    EXPECT_NEAR(third.y - hands.y, 0.9f, 1e-5f);
    EXPECT_EQ(third.x, hands.x);
    EXPECT_EQ(playerView->CurrentStateName(), "PlayerIdleState");
}

}  // namespace
}  // namespace play
