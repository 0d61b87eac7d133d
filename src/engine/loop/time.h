// The frame clock. Scaled time stops at time scale 0; frames, unscaled time and real time go on.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;               // scaled seconds of this frame (or of this physics step inside one)
    float unscaledDeltaTime = 0;       // seconds of this frame
    double time = 0;                   // scaled seconds since start
    double unscaledTime = 0;           // seconds since start
    float timeScale = 1;               // 0 or more
    float fixedDeltaTime = 0.02f;      // physics step, scaled seconds
    double fixedTime = 0;              // scaled time of the last physics step
    float maximumDeltaTime = 1.f / 3;  // a longer frame (a stall, a minimised window) counts as this long
    bool inFixedStep = false;
    std::int64_t frameCount = 0;
    double realtimeSinceStartup = 0;
};

}  // namespace engine
