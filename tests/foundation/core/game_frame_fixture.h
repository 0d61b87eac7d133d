// An engine on a simulated clock with a known UTC start and the routine scheduler, a loaded level scene, and a
// frame step: enough for the foundation's scene, routine and clock helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Game::Testing {

class GameFrameTest : public ::testing::Test {
protected:
    // 2024-03-05 14:07:09.250 UTC.
    static constexpr std::int64_t kStartUtcMs = 1709647629250;
    static constexpr std::uint64_t kSeed = 7;
    static constexpr double kFrame = 1.0 / 64;  // exact in binary, so time comparisons are exact

    engine::Engine engine{std::make_unique<engine::SimulatedClock>(kStartUtcMs), kSeed};
    engine::Routines& routines = engine.AddSystem(std::make_unique<engine::Routines>(engine));
    engine::World& world = engine.GetWorld();
    engine::Scene& level = world.CreateScene("Level", 1);

    void Frame(double seconds = kFrame) {
        static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(seconds);
        engine.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace Game::Testing
