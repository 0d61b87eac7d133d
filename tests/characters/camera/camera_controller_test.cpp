// The follow camera on a simulated clock: smoothing toward its target, zooming along the camera's depth axis, and
// the automatic return after a zoom-in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "characters/camera/camera_controller.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace Game::Level {
namespace {

// Builds a small scene with a camera rig and two targets, then drives it by hand: Frames()
// advances the simulated clock and runs the engine once per step, so no real time passes. The
// tests give the controller targets and zooms, step some frames, and compare the rig's position
// and the camera's local z with the expected values. Zooms run as tweens, so the constructor adds
// the tween system before anything else.
class CameraControllerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kDepth = -8;

    CameraControllerTest() {
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        a.SetPosition({4, 0, 0});
        b.SetPosition({-3, 0, 6});
        // The rig stays inactive until its camera is attached, so that enabling finds the camera
        // and can record its depth. The odd position set just before activation makes the move to
        // the origin visible.
        rig.SetActive(false);
        engine::Node& lens = rig.AddChild("Camera");
        lens.SetLocalPosition({0, 6, kDepth});
        auto& camera = lens.AddComponent<engine::Camera>();
        camera.SetEnabled(false);
        follow = &rig.AddComponent<CameraController>();
        follow->_camera = &camera;
        rig.SetPosition({50, 50, 50});
        rig.SetActive(true);
    }

    // Rounds to whole frames: 1.05 s at 1/60 s is 63 steps. The clock moves before the engine
    // runs, so the frame sees the new time.
    void Frames(float seconds, float frame = kFrame) {
        for (int i = 0, n = int(std::lround(seconds / frame)); i < n; ++i) {
            clock->Advance(frame);
            engine.Frame();
        }
    }
    float Depth() const { return follow->Camera()->GetNode().LocalPosition().z; }

    std::unique_ptr<engine::SimulatedClock> owned = std::make_unique<engine::SimulatedClock>(0);
    // Taken before the engine member moves the owner away, so these three must keep their order.
    // The engine then owns the clock.
    engine::SimulatedClock* clock = owned.get();
    engine::Engine engine{std::move(owned), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("level");
    engine::Node& rig = scene.CreateNode("CameraRig");
    engine::Node& a = scene.CreateNode("A");
    engine::Node& b = scene.CreateNode("B");
    CameraController* follow = nullptr;
};

TEST_F(CameraControllerTest, EnablingPutsTheRigAtTheOriginAndRemembersTheDepth) {
    EXPECT_EQ(rig.Position(), engine::Vec3(0));
    EXPECT_FLOAT_EQ(follow->InitialDepth(), kDepth);
}

TEST_F(CameraControllerTest, AZoomInThatAsksReturnsToThePreviousTargetAndDepthTwoSecondsLater) {
    follow->SetTarget(&a);
    follow->SetTarget(&b);
    EXPECT_EQ(follow->PrevTarget(), &a);
    follow->ZoomIn(true);
    Frames(1.05f);
    EXPECT_NEAR(Depth(), kDepth + CameraController::kZoomOffset, 1e-4) << "zoomed in within a second";
    EXPECT_EQ(follow->Target(), &b);
    // 63 and 54 frames make 1.95 s since the zoom; the next 6 bring it to 2.05 s, past the return.
    Frames(0.9f);
    EXPECT_EQ(follow->Target(), &b) << "still waiting just before 2 s";
    Frames(0.1f);
    EXPECT_EQ(follow->Target(), &a) << "back to the previous target at 2 s";
    EXPECT_FALSE(follow->IsAutoZoomOut());
    Frames(1.05f);
    EXPECT_NEAR(Depth(), kDepth, 1e-4) << "and back to the initial depth";
    // At 1/60 s a frame leaves 11/12 of the distance, so 120 frames shrink the 9.2 between the
    // targets to below 0.001.
    Frames(2);
    EXPECT_NEAR(glm::length(rig.Position() - a.Position()), 0, 0.01f) << "the rig has caught up with it";

    // Without asking, it stays.
    follow->ZoomIn(false);
    Frames(3);
    EXPECT_EQ(follow->Target(), &a);
    EXPECT_NEAR(Depth(), kDepth + CameraController::kZoomOffset, 1e-4);
}

TEST_F(CameraControllerTest, ZoomInDuringAZoomOutStopsTheZoomOutFirst) {
    follow->ZoomIn(false);
    Frames(1.1f);
    follow->ZoomOut();
    Frames(0.3f);
    const float partWay = Depth();
    // Both bounds prove that the zoom out is under way but unfinished when the next zoom in
    // interrupts it.
    ASSERT_LT(partWay, kDepth + CameraController::kZoomOffset - 0.1f);
    ASSERT_GT(partWay, kDepth + 0.1f);
    follow->ZoomIn(false);
    // One zoom left on the camera, and it only ever moves in.
    float last = Depth();
    for (int i = 0; i < 70; ++i) {
        Frames(kFrame);
        // A zoom out still running would pull the depth back in some frame; the slack is for float
        // rounding.
        EXPECT_GE(Depth(), last - 1e-5f) << "frame " << i;
        last = Depth();
    }
    EXPECT_NEAR(Depth(), kDepth + CameraController::kZoomOffset, 1e-4);
    follow->ZoomOut();
    EXPECT_EQ(engine::KillTweensOf(follow->Camera()->GetNode()), 1) << "one zoom at a time";
}

// The rig moves 5 x the frame time of the way to its target each frame, all of it from 0.2 s on.
TEST_F(CameraControllerTest, SmoothingTakesAShareOfTheWayAndJumpsOnLongFrames) {
    struct Case {
        float frame, share;
    };
    // The target is at x = 4, so 0.05 s gives a share of 0.25 and x = 1. At 0.3 s the product is
    // 1.5, held at 1, so the rig stops at 4 instead of overshooting to 6.
    for (Case c : {Case{0.05f, 0.25f}, Case{0.1f, 0.5f}, Case{0.2f, 1}, Case{0.3f, 1}}) {
        rig.SetPosition(engine::Vec3(0));
        follow->SetTarget(&a);
        // Length and step are equal, so exactly one frame runs.
        Frames(c.frame, c.frame);
        EXPECT_NEAR(rig.Position().x, 4 * c.share, 1e-4) << "frame of " << c.frame << " s";
    }
}

}  // namespace
}  // namespace Game::Level
