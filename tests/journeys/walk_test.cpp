// The player walks from the street into the shop and around it, by the joystick and the look drag alone.
#include <cmath>

#include "content/level/layout.h"
#include "journey.h"

namespace journeys {
namespace {

using namespace content::level::layout;

bool InsideOpenRoom(engine::Vec3 p) {
    return p.z > kWall && p.z < kShopDepth - kWall && p.x > kWall && p.x < kFirstRoomEnd - kPartition / 2;
}

TEST_F(Journey, WalksFromTheStreetIntoTheShop) {
    EXPECT_LT(Position().z, 0) << "starts in the street";
    Play("walk-to 6.5 0 2.5\nwalk-to \"ShopLamp5\"");
    EXPECT_TRUE(InsideOpenRoom(Position())) << Position().x << ", " << Position().z;
}

TEST_F(Journey, WallsStopThePlayer) {
    Play("walk-to 6.5 0 2.5\nwalk-to \"ShopLamp4\"");
    ASSERT_TRUE(InsideOpenRoom(Position()));
    // Face the back wall and push on for longer than it takes to cross the room.
    Play("look-at \"BackWall_0\"\ndown 3 207 180\nmove 3 207 280\nwait 6\nup 3");
    EXPECT_TRUE(InsideOpenRoom(Position())) << Position().x << ", " << Position().z;
    EXPECT_GT(Position().z, kShopDepth - kWall - 0.6f) << "reached the wall";
    // And the wall to the first closed section.
    Play("look-at \"SectionWall_0\"\ndown 3 207 180\nmove 3 207 280\nwait 6\nup 3");
    EXPECT_TRUE(InsideOpenRoom(Position())) << Position().x << ", " << Position().z;
    EXPECT_GT(Position().x, kFirstRoomEnd - kPartition / 2 - 0.6f) << "reached the section wall";
}

TEST_F(Journey, OneFingerWalksWhileAnotherLooks) {
    engine::Vec3 start = Position();
    float yaw = Yaw();
    // Finger 3 holds the joystick forward; finger 2 drags on free screen space meanwhile.
    Play(
        "down 3 207 180\nmove 3 207 280\ndown 2 800 400\nmove 2 840 400\nmove 2 880 400\nmove 2 920 400\n"
        "wait 0.5\nup 2\nup 3");
    EXPECT_GT(glm::distance(start, Position()), 0.5f) << "walked";
    EXPECT_GT(std::abs(Yaw() - yaw), 1.0f) << "turned";
}

TEST_F(Journey, AFingerOnTheJoystickNeverTurnsTheView) {
    float yaw = Yaw();
    Play("down 3 207 180\nmove 3 600 180\nmove 3 900 300\nwait 0.3\nup 3");
    EXPECT_NEAR(Yaw(), yaw, 1e-3);
}

TEST_F(Journey, PrintsTheVisibleTexts) {
    Play("texts");
    EXPECT_NE(Printed().find("\"Quorvel Market\""), std::string::npos) << Printed();
}

TEST_F(Journey, BadCommandsFailWithAReason) {
    std::string error;
    EXPECT_FALSE(TryPlay("jump 3", error));
    EXPECT_NE(error.find("unknown command"), std::string::npos);
    EXPECT_FALSE(TryPlay("tap \"No Such Button\"", error));
    EXPECT_FALSE(TryPlay("until \"Never shown\" 0.5", error));
    EXPECT_FALSE(TryPlay("walk-to \"Nowhere\"", error));
}

}  // namespace
}  // namespace journeys
