/*
 * Runs a trail on a simulated clock: the node moves in steps, is nudged a little, then stops
 * emitting. The clock advances before the engine runs a frame, so the age of a point depends on
 * the number of frames and not on real time.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

TEST(TrailTest, PointsFollowTheNodeAndFadeWithTime) {
    Engine engine(std::make_unique<SimulatedClock>(0), 1);
    Scene& scene = engine.GetWorld().CreateScene("t", 0);
    Node& n = scene.CreateNode("coin");
    TrailRenderer& trail = n.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 0.2f;
    trail.endWidth = 0;
    trail.minVertexDistance = 0.1f;
    auto frame = [&] {
        static_cast<SimulatedClock&>(engine.GetClock()).Advance(0.1);
        engine.Frame();
    };
    // Steps of 0.2 exceed the minimum distance of 0.1, so every frame lays a point, and after five
    // the oldest is only 0.4 s old.
    for (int i = 0; i < 5; ++i) {
        n.SetPosition(Vec3(float(i) * 0.2f, 0, 0));
        frame();
    }
    ASSERT_EQ(trail.Points().size(), 5u);
    EXPECT_EQ(trail.Points().back().position, Vec3(0.8f, 0, 0));
    // Small moves drag the newest point along instead of laying new ones.
    n.SetPosition(Vec3(0.83f, 0, 0));
    frame();
    EXPECT_EQ(trail.Points().size(), 5u);
    EXPECT_EQ(trail.Points().back().position, Vec3(0.83f, 0, 0));

    auto strip = trail.BuildStrip(Vec3(0, 0, -5), engine.GetTime().time);
    // Two vertices per point, oldest first: 8 and 9 sit at the node, 0 and 1 at the tail.
    ASSERT_EQ(strip.size(), 10u);
    EXPECT_NEAR(glm::distance(strip[8].position, strip[9].position), 0.2f, 1e-4f) << "full width at the node";
    EXPECT_LT(glm::distance(strip[0].position, strip[1].position), 0.1f) << "narrower toward the tail";
    EXPECT_GT(strip[8].color.a, strip[0].color.a);

    trail.emitting = false;
    // Six frames make 0.6 s, past the 0.5 s that even the newest point may live.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(trail.Points().empty()) << "every point outlives its time and goes";
}

}  // namespace
}  // namespace engine
