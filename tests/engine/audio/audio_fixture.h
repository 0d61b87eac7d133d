// An engine with an Audio system on a chosen SDL driver, and clips made in code.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"

namespace engine::testing {

// A clip holding one level throughout: its mix is easy to measure. At 48 kHz, the device's own rate.
inline std::shared_ptr<const AudioClip> Level(float seconds, float level) {
    return std::make_shared<AudioClip>(std::vector<float>(std::size_t(seconds * 48000), level), 1, 48000, "level");
}

// Runs real time until `done` holds; false after `limit`.
template <class F>
bool WaitFor(F done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The loudest sample of a raw signed 16-bit capture, as the disk driver writes one.
inline int CapturedPeak(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, &bytes[i], 2);
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak;
}

struct AudioTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    Audio* audio = nullptr;

    // Makes the engine and opens the sound on `driver` ("dummy", "disk", ...).
    void Open(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        engine = std::make_unique<Engine>(std::make_unique<SimulatedClock>(0), 1);
        engine->GetLog().SetEcho(false);
        audio = &engine->AddSystem(std::make_unique<Audio>(*engine));
    }
    void Close() {
        audio = nullptr;
        engine.reset();
    }
    void TearDown() override {
        Close();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void Frame(double seconds = 0.25) {
        static_cast<SimulatedClock&>(engine->GetClock()).Advance(seconds);
        engine->Frame();
    }
};

}  // namespace engine::testing
