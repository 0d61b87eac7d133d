/*
 * Builds the lookup tables that the inline oscillators read, and gives finished clips their clean
 * edges and peak. Both tables carry one extra sample, since ReadCycle reads index i + 1, up to
 * 4096.
 */
#include "content/sound/synth.h"

#include <algorithm>

namespace content::sound {

const float* detail::SineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i) t[std::size_t(i)] = float(std::sin(2 * kPi * i / kTableSize));
        return t;
    }();
    return table.data();
}

// The levels are summed without normalising, so a cycle may exceed 1.
Wavetable::Wavetable(std::initializer_list<float> harmonics) : _table(detail::kTableSize + 1) {
    for (int i = 0; i <= detail::kTableSize; ++i) {
        double s = 0;
        int n = 1;
        for (float level : harmonics) s += level * std::sin(2 * kPi * n++ * i / detail::kTableSize);
        _table[std::size_t(i)] = float(s);
    }
}

// The order matters: removing the mean after the fades would lift the ends off 0, and scaling
// comes last because both steps change the peak. A silent buffer stays silent.
void Finish(std::vector<float>& samples, int rate, double fadeIn, double fadeOut, float peak) {
    if (samples.empty()) return;
    double mean = 0;
    for (float s : samples) mean += s;
    mean /= double(samples.size());
    std::size_t n = samples.size();
    // The added 1 keeps the divisor above zero when a fade is 0 seconds.
    std::size_t in = std::min(n, std::size_t(fadeIn * rate) + 1);
    std::size_t out = std::min(n, std::size_t(fadeOut * rate) + 1);
    for (std::size_t i = 0; i < n; ++i) {
        float s = float(samples[i] - mean);
        if (i < in) s *= Smooth(double(i) / double(in));
        if (n - 1 - i < out) s *= Smooth(double(n - 1 - i) / double(out));
        samples[i] = s;
    }
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
}

}  // namespace content::sound
