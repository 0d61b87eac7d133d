// The game's only source of chance. Seeded once per run, so that the same seed and touches replay the same game.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // Integer in [min, max) like the usual engine convention; min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();
    std::uint64_t Next() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
