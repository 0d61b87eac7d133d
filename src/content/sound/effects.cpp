#include "content/sound/effects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/synth.h"

namespace content::sound {

using Game::Core::SoundFXID;

namespace {

using Samples = std::vector<float>;

// Even a hard knock takes a moment to build: a sound switched on at full level splatters into a click.
constexpr double kStrikeAttack = 0.0015;

// A partial of a struck or rung body: frequency, level and decay time (seconds).
struct Partial {
    double hz;
    float level;
    double tau;
};

// A struck object: its partials ringing from `at` seconds.
void Strike(Samples& out, int rate, double at, float gain, std::initializer_list<Partial> partials) {
    std::vector<Osc> oscs(partials.size());
    for (std::size_t i = std::size_t(at * rate); i < out.size(); ++i) {
        double t = double(i) / rate - at;
        float s = 0;
        std::size_t k = 0;
        for (const Partial& p : partials) s += p.level * Decay(t, p.tau) * oscs[k++].Next(p.hz, rate);
        out[i] += gain * Smooth(t / kStrikeAttack) * s;
    }
}

// A knock with a falling pitch: the body of a thump or tap.
void Thump(Samples& out, int rate, double at, float gain, double fromHz, double toHz, double glide, double tau) {
    Osc osc;
    for (std::size_t i = std::size_t(at * rate); i < out.size(); ++i) {
        double t = double(i) / rate - at;
        double hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
        out[i] += gain * Smooth(t / kStrikeAttack) * Decay(t, tau) * osc.Next(hz, rate);
    }
}

// Noise under an envelope `level(t)`, band-passed around `hz(t)`: once for crisp sounds (paper, a swish), twice
// for dull ones (cardboard, rumble) so that no hiss is left above the band.
template <class Level, class Hz>
void NoiseBand(Samples& out, int rate, double at, float q, std::uint32_t seed, Level level, Hz hz, bool dull = false) {
    Noise noise{seed};
    Svf first, second;
    for (std::size_t i = std::size_t(at * rate); i < out.size(); ++i) {
        double t = double(i) / rate - at;
        double centre = std::clamp(hz(t), 40.0, rate / 8.0);
        float s = first.BandPass(noise.Next(), centre, q, rate);
        if (dull) s = second.BandPass(s, centre, q, rate);
        out[i] += level(t) * s;
    }
}

// A beep of odd harmonics (a small piezo speaker), `length` seconds from `at`.
void Beep(Samples& out, int rate, double at, double hz, double length, float gain, float buzz) {
    Osc f1, f3, f5;
    for (std::size_t i = std::size_t(at * rate); i < out.size(); ++i) {
        double t = double(i) / rate - at;
        float env = Envelope(t, 0.004, length, 0.012);
        if (env == 0 && t > length) break;
        float s = f1.Next(hz, rate) + buzz * f3.Next(3 * hz, rate) / 3 + buzz * f5.Next(5 * hz, rate) / 6;
        out[i] += gain * env * s;
    }
}

// A product set down on a shelf: a short hollow tock.
Samples PlaceItemOnRack(int rate) {
    Samples out = Silence(0.14, rate);
    Thump(out, rate, 0, 1.f, 520, 330, 0.012, 0.028);
    Strike(out, rate, 0, 0.35f, {{1180, 1, 0.012}, {2350, 0.5f, 0.006}});
    NoiseBand(
        out, rate, 0, 1.2f, 11, [](double t) { return 0.6f * Decay(t, 0.004); }, [](double) { return 2600.0; }, true);
    Finish(out, rate, 0.001, 0.03, 0.85f);
    return out;
}

// The card terminal: two quick rising beeps.
Samples PaymentCreditCard(int rate) {
    Samples out = Silence(0.24, rate);
    Beep(out, rate, 0.0, 1175, 0.075, 0.8f, 0.25f);
    Beep(out, rate, 0.105, 1568, 0.09, 0.8f, 0.25f);
    Finish(out, rate, 0.002, 0.02, 0.45f);
    return out;
}

// The till: the drawer rolls out with a clack, and the bell rings.
Samples PaymentCash(int rate) {
    Samples out = Silence(1.0, rate);
    // Drawer rollers: low rumble with a rattle.
    NoiseBand(
        out, rate, 0, 0.8f, 23,
        [](double t) { return 0.9f * Envelope(t, 0.01, 0.16, 0.05) * (0.6f + 0.4f * Sine(t * 38)); },
        [](double) { return 380.0; }, true);
    Thump(out, rate, 0.15, 0.5f, 260, 140, 0.01, 0.03);  // the drawer hits its stop
    // The bell: a small struck bell's inharmonic partials; two close ones beat for shimmer.
    Strike(out, rate, 0.17, 0.55f,
           {{2093, 1, 0.55}, {2099, 0.5f, 0.5}, {4856, 0.35f, 0.22}, {8894, 0.12f, 0.08}, {1046, 0.15f, 0.35}});
    Finish(out, rate, 0.002, 0.12, 0.8f);
    return out;
}

// Something done: a warm two-note mallet chime, rising a fourth.
Samples Notify(int rate) {
    Samples out = Silence(0.85, rate);
    Strike(out, rate, 0.0, 0.6f, {{784, 1, 0.3}, {3136, 0.18f, 0.05}, {1568, 0.1f, 0.12}});
    Strike(out, rate, 0.13, 0.7f, {{1046.5, 1, 0.38}, {4186, 0.15f, 0.05}, {2093, 0.1f, 0.14}});
    Finish(out, rate, 0.002, 0.15, 0.7f);
    return out;
}

// A barcode scanner's beep: one high buzzy tone.
Samples Scan(int rate) {
    Samples out = Silence(0.15, rate);
    Beep(out, rate, 0, 2480, 0.125, 0.8f, 0.9f);
    Finish(out, rate, 0.002, 0.02, 0.4f);
    return out;
}

// A box flies into the hands: a rising whoosh, caught with a soft cardboard pat.
Samples PickupBox(int rate) {
    Samples out = Silence(0.42, rate);
    NoiseBand(
        out, rate, 0, 0.9f, 37, [](double t) { return 1.6f * Envelope(t, 0.18, 0.32, 0.1); },
        [](double t) { return 350 + 1500 * t; }, true);
    Thump(out, rate, 0.3, 0.5f, 200, 120, 0.015, 0.035);
    NoiseBand(
        out, rate, 0.3, 1.f, 41, [](double t) { return 0.5f * Decay(t, 0.012); }, [](double) { return 1400.0; }, true);
    Finish(out, rate, 0.003, 0.06, 0.7f);
    return out;
}

// Cardboard flaps folding: two papery flaps, each with a dull pat, and a little crinkle.
Samples OpenCloseBox(int rate) {
    Samples out = Silence(0.36, rate);
    for (double at : {0.0, 0.14}) {
        NoiseBand(
            out, rate, at, 0.7f, std::uint32_t(53 + at * 100),
            [](double t) { return 1.5f * Envelope(t, 0.008, 0.09, 0.06); }, [](double t) { return 1300 - 2500 * t; },
            true);
        Thump(out, rate, at + 0.05, 0.45f, 170, 105, 0.02, 0.04);
    }
    // The crinkle: a scatter of tiny crackles while the flaps move.
    std::vector<double> crackles;
    crackles.reserve(12);
    Noise pick{59};
    for (int i = 0; i < 12; ++i) crackles.push_back(0.02 + 0.25 * (pick.Next() * 0.5 + 0.5));
    auto crackle = [&crackles](double t) {
        float level = 0;
        for (double c : crackles) level += t < c ? 0.f : Decay(t - c, 0.002) * Smooth((t - c) / 0.0005);
        return 0.35f * level;
    };
    NoiseBand(
        out, rate, 0, 1.5f, 61, crackle, [](double) { return 3400.0; }, true);
    Finish(out, rate, 0.002, 0.05, 0.75f);
    return out;
}

// A box thrown down: a short swing, then a heavy cardboard thud.
Samples ThrowBox(int rate) {
    Samples out = Silence(0.5, rate);
    NoiseBand(
        out, rate, 0, 0.8f, 67, [](double t) { return 0.7f * Envelope(t, 0.05, 0.12, 0.06); },
        [](double t) { return 900 - 2000 * t; }, true);
    Thump(out, rate, 0.11, 1.f, 120, 58, 0.03, 0.1);
    Thump(out, rate, 0.11, 0.35f, 300, 230, 0.01, 0.04);  // the box's hollow ring
    NoiseBand(
        out, rate, 0.11, 0.6f, 71, [](double t) { return 1.4f * Decay(t, 0.03); }, [](double) { return 450.0; }, true);
    Finish(out, rate, 0.003, 0.1, 0.9f);
    return out;
}

// A coin picked off the others: two bright metallic clinks.
Samples CoinChange(int rate) {
    Samples out = Silence(0.45, rate);
    Strike(out, rate, 0.0, 0.7f, {{4210, 1, 0.12}, {6030, 0.7f, 0.08}, {8420, 0.4f, 0.05}, {10950, 0.2f, 0.03}});
    Strike(out, rate, 0.075, 0.45f, {{3870, 1, 0.1}, {5640, 0.7f, 0.07}, {9120, 0.3f, 0.04}});
    Finish(out, rate, 0.001, 0.08, 0.6f);
    return out;
}

// A paper note slid out of the drawer: a crisp swish ending in a snap.
Samples CashChange(int rate) {
    Samples out = Silence(0.28, rate);
    NoiseBand(
        out, rate, 0, 1.4f, 83,
        [](double t) { return 0.7f * Envelope(t, 0.02, 0.2, 0.08) * (0.7f + 0.3f * Sine(t * 47)); },
        [](double t) { return 2600 + 3000 * t; });
    NoiseBand(
        out, rate, 0.19, 2.f, 89, [](double t) { return 1.2f * Decay(t, 0.01); }, [](double) { return 4200.0; });
    Finish(out, rate, 0.002, 0.04, 0.6f);
    return out;
}

// A shop button: a soft rounded pop.
Samples BtnShop(int rate) {
    Samples out = Silence(0.09, rate);
    Osc f, h;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / rate;
        double hz = 620 + 380 * (1 - std::exp(-t / 0.015));
        out[i] = Decay(t, 0.022) * (f.Next(hz, rate) + 0.15f * h.Next(2 * hz, rate));
    }
    Finish(out, rate, 0.002, 0.03, 0.5f);
    return out;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MakeEffect(SoundFXID id, int rate) {
    Samples samples;
    switch (id) {
        case SoundFXID::SOUNDFX_PlaceItemOnRack:
            samples = PlaceItemOnRack(rate);
            break;
        case SoundFXID::SOUNDFX_Payment_CreditCard:
            samples = PaymentCreditCard(rate);
            break;
        case SoundFXID::SOUNDFX_Payment_Cash:
            samples = PaymentCash(rate);
            break;
        case SoundFXID::SOUNDFX_Notify:
            samples = Notify(rate);
            break;
        case SoundFXID::SOUNDFX_Scan:
            samples = Scan(rate);
            break;
        case SoundFXID::SOUNDFX_Pickup_Box:
            samples = PickupBox(rate);
            break;
        case SoundFXID::SOUNDFX_OpenClose_Box:
            samples = OpenCloseBox(rate);
            break;
        case SoundFXID::SOUNDFX_Throw_Box:
            samples = ThrowBox(rate);
            break;
        case SoundFXID::SOUNDFX_Coin_Change:
            samples = CoinChange(rate);
            break;
        case SoundFXID::SOUNDFX_Cash_Change:
            samples = CashChange(rate);
            break;
        case SoundFXID::SOUNDFX_Btn_Shop:
            samples = BtnShop(rate);
            break;
        default:
            return nullptr;
    }
    return std::make_shared<engine::AudioClip>(std::move(samples), 1, rate, Game::Core::EnumUtils::GetName(id));
}

}  // namespace content::sound
