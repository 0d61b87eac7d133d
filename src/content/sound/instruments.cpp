/*
 * Turns one written note into mono samples: RenderNote converts eighths to seconds, picks the
 * voice for the part and gives the pitched ones their frequency in hertz. Each voice allocates its
 * whole buffer first, then steps its oscillators, decays or noise once a sample under an Envelope
 * that starts at 0 and fades out at the end. Velocity is not applied here; the mixer multiplies it
 * with PartGain. Oscillator state is local to a call, so equal arguments give equal samples and a
 * note can be cached.
 */
#include "content/sound/instruments.h"

#include <algorithm>

#include "content/sound/synth.h"

namespace content::sound {

namespace {

// A soft mallet on metal bars, with a slow tremolo.
std::vector<float> Mallet(double hz, double length, int rate) {
    constexpr double kTail = 0.35;
    auto out = Silence(length + kTail, rate);
    const double dt = 1.0 / rate;
    Osc f1, f4, f10, tremolo;
    Fall a1(1.3, rate), a4(0.15, rate), a10(0.035, rate);
    // The tenth partial must stay below half the rate or it would alias: at 48000 the limit is
    // 21600 Hz, so notes from 2160 Hz up go without it.
    bool bright = 10 * hz < 0.45 * rate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) * dt;
        float s = a1.Next() * f1.Next(hz, rate) * (1 + 0.16f * tremolo.Next(5.3, rate));
        if (a4.level > 1e-4f) s += 0.22f * a4.Next() * f4.Next(4 * hz, rate);  // inaudible once decayed
        if (bright && a10.level > 1e-4f) s += 0.05f * a10.Next() * f10.Next(10 * hz, rate);
        out[i] = Envelope(t, 0.004, length + kTail, kTail) * s;
    }
    return out;
}

// An electric piano: a frequency-modulated tone that mellows as it rings, with a short tine at the start.
std::vector<float> Keys(double hz, double length, int rate) {
    constexpr double kTail = 0.15;
    auto out = Silence(length + kTail, rate);
    const double dt = 1.0 / rate;
    double carrier = 0;
    Osc modulator, tine;
    Fall amp(1.6, rate), index(0.35, rate), tineFall(0.02, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) * dt;
        float m = modulator.Next(hz, rate);
        // The modulation depth falls from 1.1 to 0.2 radians, hence the division by 2π to get
        // cycles. The sum can leave 0..1 on either side, so this needs Sine, not SineCycle.
        float s = Sine(carrier + (0.2 + 0.9 * index.Next()) * m / (2 * kPi));
        carrier += hz / rate;
        if (carrier >= 1) carrier -= 1;
        s += 0.06f * tineFall.Next() * tine.Next(7 * hz, rate);
        out[i] = Envelope(t, 0.002, length + kTail, kTail) * amp.Next() * s;
    }
    return out;
}

// A warm pad: two slightly detuned soft saws, swelling in and fading long.
std::vector<float> Pad(double hz, double length, int rate) {
    static const Wavetable kSoftSaw{1, 0.45f, 0.25f, 0.14f, 0.08f, 0.045f};
    // MakeMainMusic sizes its chord buffers by kLongestTail; a tail longer than that would wrap
    // round into the chord's own start.
    constexpr double kTail = kLongestTail;
    auto out = Silence(length + kTail, rate);
    const double dt = 1.0 / rate;
    // Unequal starting phases keep the two saws from beginning in step. Detuned by 0.25% each way,
    // they beat at 0.005 * hz, about once a second at 220 Hz.
    double p1 = 0, p2 = 0.37;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) * dt;
        float s = kSoftSaw.Cycle(p1) + kSoftSaw.Cycle(p2);
        p1 += hz * 0.9975 / rate;
        p2 += hz * 1.0025 / rate;
        if (p1 >= 1) p1 -= 1;
        if (p2 >= 1) p2 -= 1;
        out[i] = Envelope(t, 0.45, length + kTail, kTail) * s;
    }
    return out;
}

// A round plucked bass, a little shorter than written.
std::vector<float> Bass(double hz, double length, int rate) {
    constexpr double kTail = 0.08;
    // Three eighths, 1.125 s, become 1.0125 s, and with the tail 1.0925 s, so the note ends before
    // the next step.
    length *= 0.9;
    auto out = Silence(length + kTail, rate);
    const double dt = 1.0 / rate;
    Osc f1, f2, f3;
    Fall body(0.35, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) * dt;
        float s = f1.Next(hz, rate) + 0.35f * f2.Next(2 * hz, rate) + 0.12f * f3.Next(3 * hz, rate);
        out[i] = Envelope(t, 0.006, length + kTail, 0.1) * (0.62f + 0.38f * body.Next()) * s;
    }
    return out;
}

// A soft shaker: a short puff of high noise.
std::vector<float> Shaker(int variant, int rate) {
    auto out = Silence(0.09, rate);
    const double dt = 1.0 / rate;
    Noise noise{std::uint32_t(1234567 + 7919 * variant)};
    Svf filter;
    // Svf is stable only below rate / 6, so low rates pull the centre down: 5512.5 Hz at 44100.
    double hz = std::min(6000.0, rate / 8.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) * dt;
        out[i] = Envelope(t, 0.006, 0.09, 0.06) * Decay(t, 0.03) * filter.BandPass(noise.Next(), hz, 0.7f, rate);
    }
    return out;
}

}  // namespace

std::vector<float> RenderNote(Part part, int pitch, int length, int rate) {
    double seconds = length * kStep;
    switch (part) {
        case Part::Melody:
            return Mallet(NoteHz(pitch), seconds, rate);
        case Part::Keys:
            return Keys(NoteHz(pitch), seconds, rate);
        case Part::Pad:
            return Pad(NoteHz(pitch), seconds, rate);
        case Part::Bass:
            return Bass(NoteHz(pitch), seconds, rate);
        case Part::Shaker:
            return Shaker(pitch, rate);
    }
    // An empty note adds nothing to the mix.
    return {};
}

// Only the ratios matter in the end, as MakeMainMusic rescales the whole loop to a fixed peak.
float PartGain(Part part) {
    switch (part) {
        case Part::Melody:
            return 0.3f;
        case Part::Keys:
            return 0.1f;
        case Part::Pad:
            return 0.045f;
        case Part::Bass:
            return 0.34f;
        case Part::Shaker:
            return 0.05f;
    }
    return 0;
}

}  // namespace content::sound
