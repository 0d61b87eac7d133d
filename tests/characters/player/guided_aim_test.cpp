// The guided aim: a second of game time after a 3D tutorial step starts, the view swings toward its point and
// then hands control back, whatever the point does.
#include <cmath>
#include <string>

#include "body_fixture.h"

namespace {

using namespace play;

constexpr float kEye = 0.08f + 1.6f;  // the pivot's height above the floor

class AimTest : public BodyTest {
protected:
    // Runs frames until the aim lets go (at most `limit` seconds), calling `each` before every frame; returns
    // the seconds it took.
    template <class F>
    float RunAim(float limit, F&& each) {
        int frames = 0;
        while (look.IsCamRotateTutorial && frames < int(limit * 60)) {
            each(frames);
            Frame();
            ++frames;
        }
        return float(frames) / 60;
    }
    engine::Node& Target(Vec3 at) {
        engine::Node& t = level.AddChild("TutorialPoint");
        t.SetPosition(at);
        return t;
    }
};

TEST_F(AimTest, WaitsOneSecondOfGameTimeAndOnlyWhenAsked) {
    engine::Node& point = Target({3, 2, 3});
    look.ON_ACTIVE_3DTUT(false, &point);
    Seconds(2);
    EXPECT_FALSE(look.IsCamRotateTutorial);
    EXPECT_EQ(Yaw(), 0);

    engine.GetTime().timeScale = 0.5f;
    look.ON_ACTIVE_3DTUT(true, &point);
    Seconds(1.9f);
    EXPECT_FALSE(look.IsCamRotateTutorial) << "1.9 s of frames is under a second of game time";
    Seconds(0.2f);
    EXPECT_TRUE(look.IsCamRotateTutorial);
}

// Still, moving, out of the pitch range or destroyed: the aim ends, and the joystick walks again after it.
enum class Point { Still, Moving, BeyondThePitchLimits, DestroyedWhileAiming, DestroyedBeforeTheAim };

class AimEndTest : public AimTest, public ::testing::WithParamInterface<Point> {};

TEST_P(AimEndTest, AlwaysHandsTheViewBack) {
    const Point kind = GetParam();
    // The aim point sits 0.3 m below the target.
    Vec3 at{4, kEye + 0.3f + 1.02f, 4};  // 45° right, about 10° up
    if (kind == Point::BeyondThePitchLimits) {
        look.TopClamp = 20;
        look.BottomClamp = -20;
        at = {0, 8, 2};  // about 72° up
    }
    if (kind == Point::Moving) at = {5, kEye + 0.3f, 0};
    engine::Node* point = &Target(at);
    look.ON_ACTIVE_3DTUT(true, point);
    Seconds(0.5f);
    if (kind == Point::DestroyedBeforeTheAim) {
        point->Destroy();
        point = nullptr;
    }
    Seconds(0.55f);
    if (kind != Point::DestroyedBeforeTheAim) {
        ASSERT_TRUE(look.IsCamRotateTutorial);
    }
    Vec3 held = body.Position();
    Push({0, 1});  // the thumb stays on the joystick from here on
    float took = RunAim(8, [&](int frame) {
        EXPECT_LT(glm::length(Flat(body.Position() - held)), 1e-4f) << "walked while aiming, frame " << frame;
        if (kind == Point::Moving) {  // circles the player at a quarter turn a second
            float a = glm::radians(90.f + 90.f * float(frame) / 60);
            point->SetPosition({5 * std::sin(a), kEye + 0.3f, 5 * std::cos(a)});
        }
        if (kind == Point::DestroyedWhileAiming && frame == 20) {
            point->Destroy();
            point = nullptr;
        }
    });
    EXPECT_FALSE(look.IsCamRotateTutorial);
    EXPECT_LT(took, 4.5f);
    if (kind == Point::Still) {
        EXPECT_NEAR(Yaw(), 45, 0.02f);
        EXPECT_NEAR(PivotPitch(), -10.2f, 0.1f);
    }
    if (kind == Point::BeyondThePitchLimits) {
        EXPECT_NEAR(PivotPitch(), -20, 0.03f);
    }
    // A drag carries on from the aimed pitch.
    EXPECT_NEAR(look.CameraPitch(), PivotPitch(), 1e-3f);
    float aimed = PivotPitch();
    Press(1, kFree);
    DragTo(1, kFree + Vec2(0, 15));  // 1° up
    EXPECT_NEAR(look.CameraPitch(), std::max(look.BottomClamp, aimed - 1), 1e-3f);
    Lift(1);
    // Walking again: the held joystick moves the body.
    Vec3 from = body.Position();
    Seconds(0.5f);
    EXPECT_GT(glm::length(Flat(body.Position() - from)), 0.5f);
    Lift(9);
}

std::string PointName(const ::testing::TestParamInfo<Point>& info) {
    const char* names[] = {"Still", "Moving", "BeyondThePitchLimits", "DestroyedWhileAiming", "DestroyedBeforeTheAim"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Points, AimEndTest,
                         ::testing::Values(Point::Still, Point::Moving, Point::BeyondThePitchLimits,
                                           Point::DestroyedWhileAiming, Point::DestroyedBeforeTheAim),
                         PointName);

}  // namespace
