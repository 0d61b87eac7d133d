/*
 * Moves a character controller through small physics scenes and checks where it ends up, which
 * collisions it reports and how fast it really went. The fixture puts a player on a flat floor,
 * and its walk loop plays the game's part: every frame it works out gravity, asks the controller
 * for one move and then steps the engine. The tests add walls, steps, ramps or a falling box and
 * compare positions with values worked out from the shapes, allowing for the skin width the
 * controller keeps from what it touches.
 */
#include <cmath>

#include "engine/physics/character_controller.h"
#include "physics_fixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// A player of the usual build (2 m tall, 0.5 m radius) with its node at its feet, on a floor whose top is 0.
struct ControllerTest : PhysicsTest {
    Node& floor = Floor();
    Node& player = MakePlayer();
    // Initialized after the player, whose component it refers to, so the declaration order must
    // stay.
    CharacterController& cc = *player.GetComponent<CharacterController>();
    float verticalSpeed = 0;

    Node& MakePlayer() {
        Node& node = scene.CreateNode("player");
        // Starts 0.1 m above the floor, so tests first let it fall and settle. The centre at
        // height 1 puts the bottom of the 2 m shape at the node.
        node.SetPosition(Vec3(0, 0.1f, 0));
        node.AddComponent<CharacterController>().SetCenter(Vec3(0, 1, 0));
        return node;
    }
    // Walks as a first-person controller does: gravity, held down while grounded, `speed` along `direction`.
    // `each` runs after every frame.
    template <class F>
    void Walk(Vec3 direction, float speed, int frames, F&& each) {
        const float dt = 1.f / 60;
        for (int i = 0; i < frames; ++i) {
            // While standing, the fall speed must not build up, yet some downward push is needed
            // to find the floor again in the next move. After gravity it is -2.25 m/s, or 0.0375 m
            // down per frame.
            if (cc.IsGrounded() && verticalSpeed < 0) verticalSpeed = -2;
            verticalSpeed -= 15 * dt;
            // A zero direction is kept away from normalize, which would divide by zero and turn
            // the move into NaN.
            Vec3 step = direction == Vec3(0) ? Vec3(0) : glm::normalize(direction) * speed * dt;
            cc.Move(step + Vec3(0, verticalSpeed * dt, 0));
            Frames(1);
            each();
        }
    }
    void Walk(Vec3 direction, float speed, int frames) {
        Walk(direction, speed, frames, [] {});
    }
    float Feet() const { return player.Position().y; }
};

TEST_F(ControllerTest, StandsGroundedOnTheFloorAndWalksAtItsSpeed) {
    Walk(Vec3(0), 0, 30);
    EXPECT_TRUE(cc.IsGrounded());
    // At rest the feet float a skin width above the floor and do not touch it.
    EXPECT_NEAR(Feet(), cc.SkinWidth(), 0.01f);
    Walk(Vec3(1, 0, 0), 4, 30);
    EXPECT_TRUE(cc.IsGrounded());
    Vec3 v = cc.Velocity();
    EXPECT_NEAR(std::hypot(v.x, v.z), 4.f, 0.01f);
    // 30 frames at 4 m/s make 0.5 s and 2 m.
    EXPECT_NEAR(player.Position().x, 2.f, 0.05f);
    EXPECT_NEAR(Feet(), cc.SkinWidth(), 0.01f);
}

TEST_F(ControllerTest, StopsAtAWallWithoutEverPassingItAndSlidesAlongIt) {
    StaticBox("wall", Vec3(0, 1.5f, 3), Vec3(20, 3, 0.2f));
    // The wall is 0.2 m thick with its centre at z 3.
    const float face = 2.9f;
    float furthest = -1e9f;
    // Tracks the front of the player over all frames, so passing the face for a single frame and
    // being pushed back would still fail.
    Walk(Vec3(0, 0, 1), 6, 90, [&] { furthest = std::max(furthest, player.Position().z + cc.Radius()); });
    EXPECT_LE(furthest, face);
    EXPECT_NEAR(player.Position().z + cc.Radius(), face - cc.SkinWidth(), 0.03f);
    EXPECT_TRUE(cc.Flags() & kCollidedSides);
    EXPECT_TRUE(cc.IsGrounded());
    // The velocity is the motion that took place, not the one asked for: the player still pushes
    // at 6 m/s.
    EXPECT_NEAR(glm::length(cc.Velocity()), 0.f, 0.05f);

    // Pressing on at 45 degrees: along the wall at the part of the speed that lies along it.
    float z = player.Position().z;
    Walk(Vec3(1, 0, 1), 6, 60, [&] { furthest = std::max(furthest, player.Position().z + cc.Radius()); });
    // Half a right angle leaves 6 * 0.707, about 4.24 m/s, along the wall for one second.
    EXPECT_NEAR(player.Position().x, 6 * std::sqrt(0.5f), 0.15f);
    EXPECT_NEAR(player.Position().z, z, 0.01f);
    EXPECT_LE(furthest, face);
}

TEST_F(ControllerTest, NeitherFastWalksNorLongMovesTunnelThroughAThinWall) {
    // The sheet is 0.01 m thick and a frame at 6 m/s covers 0.1 m, so checking only the end
    // position of each move could miss it.
    StaticBox("sheet", Vec3(0, 1.5f, 3), Vec3(20, 3, 0.01f));
    Walk(Vec3(0, 0, 1), 6, 120);
    EXPECT_LT(player.Position().z, 3.f);
    // A whole second's walk in one frame, as after a stall.
    cc.Move(Vec3(0, 0, 20));
    EXPECT_LT(player.Position().z + cc.Radius(), 3.f);
    cc.Move(Vec3(0.5f, 0, 20));
    EXPECT_LT(player.Position().z + cc.Radius(), 3.f);
}

TEST_F(ControllerTest, StaysOutOfACornerItWalksInto) {
    StaticBox("north", Vec3(0, 1.5f, 3), Vec3(20, 3, 0.2f));
    StaticBox("east", Vec3(3, 1.5f, 0), Vec3(0.2f, 3, 20));
    float maxX = -1e9f, maxZ = -1e9f;
    Walk(Vec3(1, 0, 0.6f), 6, 120, [&] {
        maxX = std::max(maxX, player.Position().x);
        maxZ = std::max(maxZ, player.Position().z);
    });
    // Taken over all frames: sliding off one wall must not push the player into the other.
    EXPECT_LE(maxX + cc.Radius(), 2.9f);
    EXPECT_LE(maxZ + cc.Radius(), 2.9f);
    EXPECT_NEAR(player.Position().x + cc.Radius(), 2.9f - cc.SkinWidth(), 0.05f);
    EXPECT_NEAR(player.Position().z + cc.Radius(), 2.9f - cc.SkinWidth(), 0.05f);
}

TEST_F(ControllerTest, WalksUpASmallStepButNotAHighOne) {
    struct Case {
        float height;
        bool climbs;
    } const cases[] = {{0.1f, true}, {0.2f, true}, {0.28f, true}, {0.35f, false}, {0.6f, false}};
    for (const Case& c : cases) {
        // Half the height as centre puts the top at exactly c.height.
        Node& step = StaticBox("step", Vec3(0, c.height / 2, 6), Vec3(4, c.height, 10));  // near edge at z 1
        player.SetPosition(Vec3(0, 0.1f, 0));
        verticalSpeed = 0;
        // Settles on the floor first, so that the walk begins grounded.
        Walk(Vec3(0), 0, 10);
        Walk(Vec3(0, 0, 1), 4, 60);
        if (c.climbs) {
            EXPECT_NEAR(Feet(), c.height + cc.SkinWidth(), 0.02f) << c.height;
            EXPECT_GT(player.Position().z, 3.5f) << c.height;
            EXPECT_TRUE(cc.IsGrounded()) << c.height;
        } else {
            EXPECT_NEAR(Feet(), cc.SkinWidth(), 0.02f) << c.height;
            EXPECT_LT(player.Position().z, 1.f) << c.height;  // the round bottom may reach over the edge
        }
        // Takes this step away before the next one is built in the same place.
        step.SetActive(false);
    }
}

TEST_F(ControllerTest, ClimbsGentleSlopesAndNotSteepOnes) {
    for (float degrees : {20.f, 60.f}) {
        // A ramp rising toward +Z from z 1.
        Node& ramp = StaticBox("ramp", Vec3(0), Vec3(4, 0.2f, 10));
        // Turning by a negative angle about x lifts the +Z end.
        ramp.SetEulerAngles(Vec3(-degrees, 0, 0));
        // Places the slab's centre half its 10 m length up the slope from the low end, which
        // therefore lies near z 1 at floor height. For 20 degrees the centre is at about y 1.61, z
        // 5.70.
        ramp.SetPosition(Vec3(0, std::sin(glm::radians(degrees)) * 5 - 0.1f, 1 + std::cos(glm::radians(degrees)) * 5));
        player.SetPosition(Vec3(0, 0.1f, 0));
        verticalSpeed = 0;
        Walk(Vec3(0), 0, 10);
        Walk(Vec3(0, 0, 1), 4, 60);
        if (degrees < cc.SlopeLimit()) {
            EXPECT_GT(player.Position().z, 3.f);
            // The height of the slope below the player; the slack covers the round bottom, the
            // skin and the slab's thickness.
            EXPECT_NEAR(Feet(), (player.Position().z - 1) * std::tan(glm::radians(degrees)), 0.25f);
        } else {
            EXPECT_LT(player.Position().z, 1.f);
            EXPECT_LT(Feet(), 0.4f);
        }
        ramp.SetActive(false);
    }
}

TEST_F(ControllerTest, BodiesLandOnItUnlessTheyIgnoreIt) {
    Node& box = DynamicBox("box", Vec3(0, 3, 0));
    Walk(Vec3(0), 0, 90);
    // The skin width, the player's 2 m and half of the 0.5 m box.
    EXPECT_NEAR(box.Position().y, cc.SkinWidth() + 2 + 0.25f, 0.1f);  // on the player's head
    // Ignoring each other, the box falls through the player and the player walks through the box.
    physics.IgnoreCollision(*box.GetComponent<BoxCollider>(), cc);
    Walk(Vec3(0), 0, 90);
    EXPECT_NEAR(box.Position().y, 0.25f, 0.02f);
    Walk(Vec3(1, 0, 0), 4, 30);
    // The walk would cover 2 m, so getting past 1.5 shows the box did not hold the player up.
    EXPECT_GT(player.Position().x, 1.5f);
}

TEST_F(ControllerTest, ADisabledControllerDoesNotMoveAndIsNotHit) {
    Walk(Vec3(0), 0, 10);
    cc.SetEnabled(false);
    Vec3 at = player.Position();
    EXPECT_EQ(cc.Move(Vec3(1, 0, 0)), kCollidedNone);
    EXPECT_EQ(player.Position(), at);
    // The ray crosses x 0 at height 1, through the middle of the player, and still finds nothing
    // while the controller is off.
    EXPECT_FALSE(physics.Raycast(Vec3(-3, 1, 0), Vec3(1, 0, 0), 10, 1u));
    cc.SetEnabled(true);
    auto hit = physics.Raycast(Vec3(-3, 1, 0), Vec3(1, 0, 0), 10, 1u);
    ASSERT_TRUE(hit);
    // The controller is itself the collider that queries report.
    EXPECT_EQ(hit->collider, &cc);
}

}  // namespace
