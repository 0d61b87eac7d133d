// The player's body on a floor, walked by the on-screen joystick and turned by fingers on free screen space.
#include "body_fixture.h"

namespace {

using namespace Game::Level::Player;
using namespace play;

TEST_F(BodyTest, ADragOnFreeScreenTurnsTheBodyAndPitchesThePivot) {
    // A drag turns by the distance from the finger's last position, so the landing itself gives no
    // turn. Dragging right raises the yaw and dragging up lowers the pitch, which means that a
    // negative pitch looks up.
    Press(1, kFree);
    EXPECT_EQ(Yaw(), 0) << "landing turns nothing";
    DragTo(1, kFree + Vec2(60, 0));  // 60 px in a frame: 60 × 1 °/px/s × 1/60 s
    EXPECT_NEAR(Yaw(), 1, 1e-3f);
    EXPECT_NEAR(PivotPitch(), 0, 1e-4f);
    DragTo(1, kFree + Vec2(60, 30));  // up 30 px: 30 × 4 × 1/60 lower
    EXPECT_NEAR(PivotPitch(), -2, 1e-3f);
    EXPECT_NEAR(look.CameraPitch(), -2, 1e-3f);
    EXPECT_NEAR(Signed(body.EulerAngles().x), 0, 1e-4f) << "the body only yaws";
    Frame(5);  // a resting finger turns nothing
    EXPECT_NEAR(Yaw(), 1, 1e-3f);
    // Different speeds on the two axes show that each uses its own. The finger goes from (60, 30)
    // to (0, 90), so yaw changes by 60 × 9 / 60 = 9 to the left and pitch by 60 × 7 / 60 = 7
    // upwards.
    look.RotationSpeed = 9;
    look.RotationSpeedY = 7;
    DragTo(1, kFree + Vec2(0, 90));  // 60 px left and 60 up
    EXPECT_NEAR(Yaw(), 1 - 9, 1e-3f);
    EXPECT_NEAR(PivotPitch(), -2 - 7, 1e-3f);
    Lift(1);
}

TEST_F(BodyTest, PitchStopsAtTheLimits) {
    // Lifting after a swipe lets the next one start elsewhere without the jump between them
    // turning the view.
    auto swipe = [this](float fromY, float toY) {  // 600 px: 40° a swipe
        Press(1, {900, fromY});
        DragTo(1, {900, toY});
        Lift(1);
    };
    // Three swipes up ask for 120 degrees and stop at -90. Five swipes down ask for 200, more than
    // the 180 between the limits.
    for (int i = 0; i < 3; ++i) swipe(60, 660);
    EXPECT_FLOAT_EQ(look.CameraPitch(), -90);
    EXPECT_NEAR(player.pivot.Forward().y, 1, 1e-4f) << "looks straight up";
    for (int i = 0; i < 5; ++i) swipe(660, 60);
    EXPECT_FLOAT_EQ(look.CameraPitch(), 90);
    EXPECT_NEAR(player.pivot.Forward().y, -1, 1e-4f) << "looks straight down";
    look.TopClamp = 80;
    look.BottomClamp = -80;
    // The pitch is still 90 when the limits narrow, and the next turn brings it to 80 even though
    // the swipe pushes further down. Five swipes back would reach -120 and stop at -80.
    swipe(660, 60);
    EXPECT_FLOAT_EQ(look.CameraPitch(), 80);
    for (int i = 0; i < 5; ++i) swipe(60, 660);
    EXPECT_FLOAT_EQ(look.CameraPitch(), -80);
    EXPECT_NEAR(PivotPitch(), -80, 1e-3f);
}

TEST_F(BodyTest, AFingerThatLandsOnTheJoystickNeverTurnsTheView) {
    // What a finger does is decided where it lands, so dragging it across the free area later does
    // not give it the look.
    Press(1, ring);
    for (Vec2 p : {Vec2(500, 300), kFree, Vec2(1100, 650), Vec2(700, 100)}) DragTo(1, p);
    EXPECT_EQ(Yaw(), 0);
    EXPECT_EQ(PivotPitch(), 0);
    // A second finger on free space turns it, while the first still walks.
    Press(2, kFree);
    DragTo(2, kFree + Vec2(120, 0));
    EXPECT_NEAR(Yaw(), 2, 1e-3f);
    Lift(2);
    Lift(1);
}

TEST_F(BodyTest, OfTwoFingersOnFreeScreenTheFirstToLandOwnsTheLook) {
    // Both fingers go down before a single frame runs, so the order of landing decides the owner
    // even within one frame.
    Down(1, kFree);
    Down(2, kFree2);
    Frame();
    DragTo(2, kFree2 + Vec2(120, 0));
    EXPECT_EQ(Yaw(), 0);
    DragTo(1, kFree + Vec2(60, 0));
    EXPECT_NEAR(Yaw(), 1, 1e-3f);
    Lift(1);
    // With the owner gone, a new finger takes the look even while the ignored one stays down.
    Press(3, kFree);
    // Finger 2 has stayed down since before the owner left and still does not inherit the look; it
    // takes a new landing to claim it.
    DragTo(3, kFree + Vec2(60, 0));
    EXPECT_NEAR(Yaw(), 2, 1e-3f);
    Lift(3);
    Lift(2);
}

// An owner that goes without a normal lift still lets go, so the next finger can turn the view at once.
TEST_F(BodyTest, AFingerThatGoesWithoutALiftReleasesTheLook) {
    // Three ways in which the owner can end without the usual lift being handled: a cancel, a lift
    // while the controller is off, and a lift while the guided aim runs the view.
    enum class Loss { Cancelled, LiftedWhileTheControllerWasOff, LiftedDuringTheGuidedAim };
    engine::Node& target = level.AddChild("AimPoint");
    target.SetPosition({0, 1.98f, 6});  // straight ahead at eye height
    for (Loss loss : {Loss::Cancelled, Loss::LiftedWhileTheControllerWasOff, Loss::LiftedDuringTheGuidedAim}) {
        SCOPED_TRACE(int(loss));
        Press(1, kFree);
        DragTo(1, kFree + Vec2(60, 0));
        float yaw = Yaw();
        switch (loss) {
            // A cancel must release the finger without adding a last turn.
            case Loss::Cancelled:
                Cancel(1);
                Frame();
                EXPECT_EQ(Yaw(), yaw);
                break;
            case Loss::LiftedWhileTheControllerWasOff:
                // The controller is off for the whole lift, so it has to notice the missing finger
                // once it is on again.
                look.SetEnabled(false);
                Lift(1);
                Frame();
                look.SetEnabled(true);
                break;
            case Loss::LiftedDuringTheGuidedAim:
                look.ON_ACTIVE_3DTUT(true, &target);
                // After 1.1 seconds the guided aim must still be running, or the lift below would
                // be an ordinary one.
                Seconds(1.1f);
                ASSERT_TRUE(look.IsCamRotateTutorial);
                Lift(1);
                // Waits for the aim to end, but for 600 frames at most, so that an aim that never
                // finishes fails the check instead of hanging the test.
                for (int i = 0; i < 600 && look.IsCamRotateTutorial; ++i) Frame();
                ASSERT_FALSE(look.IsCamRotateTutorial);
                break;
        }
        // Read again because the guided aim may have turned the body; the new finger's 60 pixels
        // must add exactly one degree to this.
        yaw = Yaw();
        Press(2, kFree2);
        DragTo(2, kFree2 + Vec2(60, 0));
        EXPECT_NEAR(Yaw(), yaw + 1, 1e-3f);
        Lift(2);
    }
}

// The mouse is always the same finger: after its owner went unseen, a press on the joystick must not turn the view.
TEST_F(BodyTest, AFingerLandingWithTheVanishedOwnersIdIsANewFinger) {
    Press(engine::kMouseFinger, kFree);
    DragTo(engine::kMouseFinger, kFree + Vec2(60, 0));
    // The lift goes unseen while the controller is off, and the next press brings the same id
    // back. If the id alone kept ownership, the drag from the joystick to the free area would turn
    // the view, so the yaw must stay at 1.
    look.SetEnabled(false);
    Lift(engine::kMouseFinger);
    look.SetEnabled(true);
    Press(engine::kMouseFinger, ring);
    DragTo(engine::kMouseFinger, kFree);
    EXPECT_NEAR(Yaw(), 1, 1e-3f);
    Lift(engine::kMouseFinger);
    Press(engine::kMouseFinger, kFree);
    DragTo(engine::kMouseFinger, kFree + Vec2(60, 0));
    EXPECT_NEAR(Yaw(), 2, 1e-3f);
    Lift(engine::kMouseFinger);
}

TEST_F(BodyTest, ADisabledBodyNeitherWalksNorTurnsAndADragDoesNotCarryOver) {
    Press(1, kFree);
    DragTo(1, kFree + Vec2(60, 0));
    // Controls go off in the middle of a drag, with the finger still down. A joystick push by a
    // second finger is held for half a second too, so turning and walking are both tested.
    look.DisableControll(true);
    Vec3 at = body.Position();
    DragTo(1, kFree + Vec2(120, 0));
    Push({0, 1}, 2);
    Frame(30);
    EXPECT_NEAR(Yaw(), 1, 1e-3f);
    EXPECT_LT(glm::distance(at, body.Position()), 1e-4f);
    Lift(2);
    look.DisableControll(false);
    // The finger has not been lifted since before the pause, and its drag stays dropped. A fresh
    // landing is what turns the view again, from 1 to 2 degrees.
    DragTo(1, kFree + Vec2(180, 0));
    EXPECT_NEAR(Yaw(), 1, 1e-3f) << "the old drag was dropped";
    Lift(1);
    Press(3, kFree);
    DragTo(3, kFree + Vec2(60, 0));
    EXPECT_NEAR(Yaw(), 2, 1e-3f);
    Lift(3);
}

TEST_F(BodyTest, TheJoystickWalksTheBodyAtItsSpeedAndReleasingStopsIt) {
    // One walk and what it should give. The push is in the joystick's own axes, while the heading
    // is in world axes, so the case turned by 90 degrees shows that forward follows the body.
    struct Case {
        const char* what;
        Vec2 push;  // ring radii
        float yaw;  // the body's heading, degrees
        bool sprint, analog;
        float speed;
        Vec2 heading;  // world x, z
    };
    const Case cases[] = {
        {"forward", {0, 1}, 0, false, false, 4, {0, 1}},
        {"a light push walks at full speed", {0, 0.4f}, 0, false, false, 4, {0, 1}},
        {"an analogue light push walks slower", {0, 0.5f}, 0, false, true, 2, {0, 1}},
        {"sprinting", {0, 1}, 0, true, false, 6, {0, 1}},
        {"sideways", {-1, 0}, 0, false, false, 4, {-1, 0}},
        {"forward after turning right", {0, 1}, 90, false, false, 4, {1, 0}},
        {"diagonal", {0.6f, 0.6f}, 0, false, false, 4, {0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body.SetEulerAngles({0, c.yaw, 0});
        player.inputs.analogMovement = c.analog;
        if (c.sprint) input->KeyDown("left shift");
        Push(c.push);
        // One second lets the speed settle, so the half second measured next contains no build-up.
        Seconds(1);
        Vec3 from = body.Position();
        Seconds(0.5f);
        Vec2 step = Flat(body.Position() - from);
        EXPECT_NEAR(glm::length(step) / 0.5f, c.speed, 0.05f);
        // The direction is compared apart from the speed, so a wrong heading cannot hide behind
        // the right distance.
        EXPECT_NEAR(glm::distance(glm::normalize(step), c.heading), 0, 1e-3f);
        Lift(9);
        EXPECT_EQ(player.inputs.move, Vec2(0));
        Vec3 stopped = body.Position();
        Frame(10);
        EXPECT_LT(glm::length(Flat(body.Position() - stopped)), 1e-4f);
        // A sprint key left down would speed up the following cases as well.
        if (c.sprint) input->KeyUp("left shift");
        Frame(20);
    }
}

TEST_F(BodyTest, WalkingSpeedBuildsUpFromRest) {
    // The finger lands in the middle of the ring, which is no push, so the body is at rest until
    // the drag. The speed then closes a sixth of the gap to 4 in one frame.
    Press(9, ring);
    Vec3 from = body.Position();
    DragTo(9, ring + Vec2(0, radius));
    // One frame from rest: 4 × (1/60 × 10) = 0.667 m/s.
    EXPECT_NEAR(glm::length(Flat(body.Position() - from)), 0.667f / 60, 2e-4f);
    Lift(9);
}

TEST_F(BodyTest, AJumpRisesAboutTheJumpHeightAndLands) {
    float ground = body.Position().y;
    input->KeyDown("space");
    Frame();
    input->KeyUp("space");
    float peak = ground;
    // 120 frames are two seconds, enough for the rise, the fall and the landing.
    for (int i = 0; i < 120; ++i) {
        Frame();
        peak = std::max(peak, body.Position().y);
    }
    // The jump keeps its push while the ground check still touches the floor, so it goes a little higher.
    EXPECT_GT(peak - ground, 1.15f);
    EXPECT_LT(peak - ground, 1.6f);
    EXPECT_NEAR(body.Position().y, ground, 0.02f);
    EXPECT_TRUE(look.Grounded);
    EXPECT_FALSE(player.inputs.jump);
}

TEST_F(BodyTest, AJumpPressedInTheAirIsDroppedNotSavedForTheLanding) {
    float ground = body.Position().y;
    // Dropped from above, with two frames for the ground check to notice before the key is
    // pressed.
    body.SetPosition({0, 2.5f, 0});
    Frame(2);
    ASSERT_FALSE(look.Grounded);
    input->KeyDown("space");
    Frame();
    input->KeyUp("space");
    Frame();
    // The request is cleared while the body is still falling, so none is left when it lands.
    EXPECT_FALSE(player.inputs.jump);
    int frames = 0;
    while (!look.Grounded && frames++ < 180) Frame();
    // The fall was given at most 180 frames, and this reports a body that did not land in that
    // time.
    ASSERT_TRUE(look.Grounded);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        highest = std::max(highest, body.Position().y);
    }
    // A jump rises by more than 1.15, so staying under 0.3 rules one out and leaves room for a
    // small settling movement.
    EXPECT_LT(highest - ground, 0.3f) << "no jump on landing";
    EXPECT_NEAR(body.Position().y, ground, 0.02f);
}

TEST_F(BodyTest, KeysWalkAndTheJoystickValueStandsWhileNoKeyChanges) {
    FirstPersonInputs& inputs = player.inputs;
    input->KeyDown("w");
    Frame();
    EXPECT_EQ(inputs.move, Vec2(0, 1));
    input->KeyDown("right");
    Frame();
    // Two keys together are scaled to length 1, and 1/√2 is 0.7071, so walking diagonally is no
    // faster.
    EXPECT_NEAR(inputs.move.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(inputs.move.y, 0.7071f, 1e-4f);
    input->KeyUp("w");
    input->KeyUp("right");
    input->KeyDown("left shift");
    Frame();
    EXPECT_EQ(inputs.move, Vec2(0));
    EXPECT_TRUE(inputs.sprint);
    input->KeyUp("left shift");
    // No key changes during these ten frames. Were the keys written anew on every frame, their
    // zero would overwrite the joystick's value.
    Push({1, 0});
    Frame(10);
    EXPECT_NEAR(inputs.move.x, 1, 1e-4f);
    EXPECT_FALSE(inputs.sprint);
    Lift(9);
    EXPECT_EQ(inputs.move, Vec2(0));
}

}  // namespace
