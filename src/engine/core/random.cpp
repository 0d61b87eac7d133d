#include "engine/core/random.h"

namespace engine {

// The distributions are written out by hand: std's are not the same on every standard library.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = std::uint64_t(std::int64_t(max) - min);
    return int(std::int64_t(min) + std::int64_t(_engine() % span));
}

float Random::Value() { return float(double(_engine() >> 11) / double(1ull << 53)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
