// The small synthesiser behind the game's sounds: oscillators on a sine table, envelopes, noise, filters, and the
// finishing touches every clip gets (edge fades, a peak below full scale). Mono buffers of float samples in -1..1.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace content::sound {

constexpr double kPi = 3.14159265358979323846;

namespace detail {
constexpr int kTableSize = 4096;
// One cycle of a sine, plus its first sample again so that interpolation never wraps.
const float* SineTable();
// Linear interpolation in a table of kTableSize + 1 samples, for 0 <= phase < 1.
inline float ReadCycle(const float* table, double phase) {
    double x = phase * kTableSize;
    int i = int(x);
    i = i < 0 ? 0 : i >= kTableSize ? kTableSize - 1 : i;
    float frac = float(x - i);
    return table[i] + frac * (table[i + 1] - table[i]);
}
}  // namespace detail

// sin(2π·phase) for a phase in cycles, 0 <= phase < 1, from a table (fast enough to run per sample per voice).
inline float SineCycle(double phase) {
    static const float* const table = detail::SineTable();
    return detail::ReadCycle(table, phase);
}
// The same for any phase.
inline float Sine(double cycles) {
    double f = cycles - double(static_cast<long long>(cycles));  // truncation is cheaper than floor
    return SineCycle(f < 0 ? f + 1 : f);
}

// An equal-tempered note: MIDI number to hertz (69 is A4, 440 Hz).
inline double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A sine oscillator whose pitch may change every sample.
struct Osc {
    double phase = 0;
    float Next(double hz, double rate) {
        float s = SineCycle(phase);
        phase += hz / rate;  // less than a cycle a sample
        if (phase >= 1) phase -= 1;
        return s;
    }
};

// One cycle of a waveform made of harmonics (level of the 1st, 2nd, ...), read like SineCycle.
class Wavetable {
public:
    explicit Wavetable(std::initializer_list<float> harmonics);
    float Cycle(double phase) const { return detail::ReadCycle(_table.data(), phase); }

private:
    std::vector<float> _table;
};

// A decay by a constant factor per sample: 1 at the start, 1/e after `tau` seconds.
struct Fall {
    float level = 1;
    float factor;
    Fall(double tau, double rate) : factor(float(std::exp(-1 / (tau * rate)))) {}
    float Next() {
        float l = level;
        level *= factor;
        return l;
    }
};

// White noise from a fixed seed: the same sound every time it is made.
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state(seed ? seed : 0x9e3779b9u) {}  // 0 would stay 0
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) * (2.f / 4294967296.f) - 1.f;
    }
};

// A state-variable filter: band-pass output returned, low-pass output in `low`; stable for hz below rate/6.
struct Svf {
    float low = 0, band = 0;
    // Returns the band-pass output; `q` about 0.5 (wide) to 10 (ringing).
    float BandPass(float x, double hz, float q, double rate) {
        float f = float(2 * std::sin(kPi * hz / rate));
        float high = x - low - band / q;
        band += f * high;
        low += f * band;
        return band;
    }
};

// A decay to 1/e over `tau` seconds, starting at `t` = 0; 0 before the start.
inline float Decay(double t, double tau) { return t < 0 ? 0.f : float(std::exp(-t / tau)); }

// An S-shaped ramp from 0 to 1 over x in 0..1, flat at both ends (no corner to click).
inline float Smooth(double x) { return x <= 0 ? 0.f : x >= 1 ? 1.f : float(x * x * (3 - 2 * x)); }

// Rises over `attack`, holds, and falls to 0 over `release` at the end of `length` (seconds), with smooth
// corners.
inline float Envelope(double t, double attack, double length, double release) {
    if (t < 0 || t >= length) return 0;
    float rise = t < attack ? Smooth(t / attack) : 1.f;
    float fall = length - t < release ? Smooth((length - t) / release) : 1.f;
    return rise * fall;
}

// Mono buffer of `seconds` at `rate`.
inline std::vector<float> Silence(double seconds, int rate) { return std::vector<float>(std::size_t(seconds * rate)); }

// Every clip's last touch: removes any DC offset, fades in over `fadeIn` and out over `fadeOut` seconds (so the
// first and last samples are 0), and scales the loudest sample to `peak`.
void Finish(std::vector<float>& samples, int rate, double fadeIn, double fadeOut, float peak);

}  // namespace content::sound
