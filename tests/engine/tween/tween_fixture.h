// An engine on a simulated clock with routines and tweens, a scene and a node to move.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine::testing {

struct TweenTest : ::testing::Test {
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    Routines& routines = engine.AddSystem(std::make_unique<Routines>(engine));
    Tweens& tweens = engine.AddSystem(std::make_unique<Tweens>(engine));
    Scene& scene = engine.GetWorld().CreateScene("s", 0);
    Node& node = scene.CreateNode("n");

    // Quarter-second frames: exact in binary and under the engine's longest frame.
    void Frame(double seconds = 0.25) {
        static_cast<SimulatedClock&>(engine.GetClock()).Advance(seconds);
        engine.Frame();
    }
    void Frames(int n, double seconds = 0.25) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
