// An engine on a simulated clock with a routine scheduler, and a journal that routines write to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"

namespace engine::testing {

// Counts destructions, to show that a routine's frame was unwound.
struct Guard {
    int* count;
    explicit Guard(int* c) : count(c) {}
    Guard(const Guard&) = delete;
    ~Guard() { ++*count; }
};

struct RoutineTest : ::testing::Test {
    std::vector<std::string> journal;  // first: routines writing to it are destroyed after it otherwise
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    Routines& routines = engine.AddSystem(std::make_unique<Routines>(engine));

    // Frames of 1/64 s: exact in binary, so time comparisons are exact too.
    static constexpr double kFrame = 1.0 / 64;
    void Frame(double seconds = kFrame) {
        static_cast<SimulatedClock&>(engine.GetClock()).Advance(seconds);
        engine.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

}  // namespace engine::testing
