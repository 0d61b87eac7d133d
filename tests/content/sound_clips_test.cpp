// The synthesised sounds themselves: every effect short, clean at both ends and below full scale, each unlike the
// others; the music a loop of at least 45 s whose end runs into its start, with a bass line and a tune all through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sound/sound_builder.h"
#include "content/sound/synth.h"

namespace content::sound {
namespace {

using Game::Core::EnumUtils;
using Game::Core::SoundFXID;
using Game::Core::SoundMusicID;

constexpr int kRate = 48000;

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// Loudest sample among frames [from, to) of one channel of an interleaved signal.
float PeakOf(const std::vector<float>& s, int channels, int channel, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i * channels + channel]));
    return peak;
}

// The power-weighted RMS frequency, from how fast the signal moves against how big it is.
double RmsFrequency(const std::vector<float>& s, int rate) {
    double power = 0, slope = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        power += s[i] * s[i];
        slope += (s[i + 1] - s[i]) * (s[i + 1] - s[i]);
    }
    return rate / kPi * std::asin(std::min(1.0, std::sqrt(slope / power) / 2));
}

std::vector<SoundFXID> Effects() {
    auto ids = EnumUtils::GetValues<SoundFXID>();
    ids.erase(ids.begin());  // NONE
    return ids;
}

TEST(SoundClips, EveryEffectIsShortCleanAtBothEndsAndBelowFullScale) {
    auto clips = SoundClips(kRate);
    for (SoundFXID id : Effects()) {
        SCOPED_TRACE(EnumUtils::GetName(id));
        auto clip = clips->GetSoundFXAudioClip(id);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->FloatSamples();
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), kRate);
        EXPECT_GE(clip->Seconds(), 0.05f);
        EXPECT_LE(clip->Seconds(), 1.5f);
        EXPECT_GT(Peak(s), 0.3f) << "clearly audible";
        EXPECT_LT(Peak(s), 0.95f) << "no clipping";
        EXPECT_EQ(s.front(), 0.f);
        EXPECT_EQ(s.back(), 0.f);
        EXPECT_LT(PeakOf(s, 1, 0, 0, 24), 0.1f) << "fades in over its first half millisecond";
        EXPECT_LT(PeakOf(s, 1, 0, s.size() - 96, s.size()), 0.1f) << "fades out over its last 2 ms";
        double mean = 0;
        for (float v : s) mean += v;
        EXPECT_LT(std::abs(mean / double(s.size())), 0.005) << "no DC offset";
    }
}

// Each pair differs by a sixth or more in length or in brightness.
TEST(SoundClips, NoTwoEffectsSoundAlike) {
    auto clips = SoundClips(kRate);
    auto ids = Effects();
    std::vector<double> length, brightness;
    for (SoundFXID id : ids) {
        auto clip = clips->GetSoundFXAudioClip(id);
        length.push_back(clip->Seconds());
        brightness.push_back(RmsFrequency(clip->FloatSamples(), kRate));
    }
    auto apart = [](double a, double b) { return std::abs(a - b) / std::max(a, b) > 1.0 / 6; };
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_TRUE(apart(length[i], length[j]) || apart(brightness[i], brightness[j]))
                << EnumUtils::GetName(ids[i]) << " (" << length[i] << " s, " << brightness[i] << " Hz) and "
                << EnumUtils::GetName(ids[j]) << " (" << length[j] << " s, " << brightness[j] << " Hz)";
}

TEST(SoundClips, TheMusicLoopsWithoutASeam) {
    auto clip = SoundClips(kRate)->GetSoundMusicAudioClip(SoundMusicID::BGM_MainPlay);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Channels(), 2);
    EXPECT_GE(clip->Seconds(), 45.f);
    const auto& s = clip->FloatSamples();
    EXPECT_LT(Peak(s), 0.95f);
    EXPECT_GT(Peak(s), 0.3f);
    std::size_t frames = clip->Frames(), window = kRate / 100;  // 10 ms either side of the loop point
    for (int ch = 0; ch < 2; ++ch) {
        SCOPED_TRACE(ch);
        auto at = [&](std::size_t frame) { return s[frame * 2 + std::size_t(ch)]; };
        // The waveform runs on across the loop point with no step and no kink: its first difference there is an
        // ordinary one (the loop starts at a zero crossing, where the signal is steepest) and its second difference
        // no larger than any within 10 ms either side.
        float largestStep = 0, largestBend = 0;
        for (std::size_t i = 0; i + 2 < window; ++i) {
            largestStep =
                std::max({largestStep, std::abs(at(i + 1) - at(i)), std::abs(at(frames - 1 - i) - at(frames - 2 - i))});
            largestBend = std::max({largestBend, std::abs(at(i + 2) - 2 * at(i + 1) + at(i)),
                                    std::abs(at(frames - 1 - i) - 2 * at(frames - 2 - i) + at(frames - 3 - i))});
        }
        EXPECT_LE(std::abs(at(0) - at(frames - 1)), 1.5f * largestStep);
        EXPECT_LT(std::abs(at(0)), 0.02f) << "starts near silence, for a start without a fade";
        EXPECT_LE(std::abs(at(0) - 2 * at(frames - 1) + at(frames - 2)), largestBend);
        EXPECT_LE(std::abs(at(1) - 2 * at(0) + at(frames - 1)), largestBend);
        // It plays on across the loop point rather than stopping and starting; the downbeat that opens the loop
        // may be louder than the bar's last beat, but not by much.
        auto rms = [&](std::size_t from, std::size_t to) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i) sum += at(i) * at(i);
            return std::sqrt(sum / double(to - from));
        };
        double end = rms(frames - 2 * window, frames), start = rms(0, 2 * window);
        EXPECT_GT(end, 0.01);
        EXPECT_GT(start, 0.01);
        EXPECT_LT(std::max(start, end) / std::min(start, end), 4.0);
    }
}

// In every bar (3 s) there is bass below 150 Hz and something in the tune's register, around 500 to 1500 Hz.
TEST(SoundClips, TheMusicHasBassAndTuneAllThrough) {
    auto clip = SoundClips(kRate)->GetSoundMusicAudioClip(SoundMusicID::BGM_MainPlay);
    const auto& s = clip->FloatSamples();
    Svf low1, low2, mid;
    std::size_t bar = std::size_t{3} * kRate;
    double bass = 0, tune = 0;
    for (std::size_t i = 0; i < clip->Frames(); ++i) {
        float mono = 0.5f * (s[2 * i] + s[2 * i + 1]);
        low1.BandPass(mono, 150, 0.7f, kRate);
        low2.BandPass(low1.low, 150, 0.7f, kRate);
        float b = low2.low;
        float m = mid.BandPass(mono, 900, 0.8f, kRate);
        bass += b * b;
        tune += m * m;
        if ((i + 1) % bar == 0) {
            SCOPED_TRACE(i / bar);
            EXPECT_GT(std::sqrt(bass / double(bar)), 0.01);
            EXPECT_GT(std::sqrt(tune / double(bar)), 0.01);
            bass = tune = 0;
        }
    }
}

TEST(SoundClips, AreMadeOnceForEachRate) {
    EXPECT_EQ(SoundClips(kRate), SoundClips(kRate));
    auto other = SoundClips(22050);
    EXPECT_NE(other, SoundClips(kRate));
    EXPECT_EQ(other->GetSoundFXAudioClip(SoundFXID::SOUNDFX_Scan)->SampleRate(), 22050);
    EXPECT_NEAR(other->GetSoundMusicAudioClip(SoundMusicID::BGM_MainPlay)->Seconds(), 48, 1e-3);
}

}  // namespace
}  // namespace content::sound
