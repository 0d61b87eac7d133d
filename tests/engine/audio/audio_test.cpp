/*
 * Checks the Audio system by the peak of its output and by which voices and music report playing.
 * Clips hold one constant level, so a peak follows from level, volume and the number of effects
 * sounding together. The output is read from the disk driver's file or from the system's own
 * capture. Effects run out in real time and need WaitFor, while a music fade moves with engine
 * frames.
 */
#include <climits>
#include <cstdio>
#include <vector>

#include "engine/audio/audio_fixture.h"

using namespace engine;
using namespace std::chrono_literals;
using engine::testing::AudioTest;
using engine::testing::CapturedPeak;
using engine::testing::Level;
using engine::testing::WaitFor;

TEST(Decibels, TurnIntoGainsWithMinus80AsSilence) {
    // A gain is 10 to the power dB / 20, so -20 gives 0.1. At -80 that would still be 0.0001, but
    // -80 and below count as 0, and 6 dB is held at 1.
    const std::pair<float, float> cases[] = {{0, 1},   {-6, 0.501187f}, {-20, 0.1f},         {-26, 0.0501187f},
                                             {-80, 0}, {-200, 0},       {float(INT_MIN), 0}, {6, 1}};
    for (auto [db, gain] : cases) EXPECT_NEAR(DecibelsToGain(db), gain, 1e-5f) << db;
}

// What reaches the speakers, captured by SDL's disk driver: effects mix together under the master volume.
TEST_F(AudioTest, EffectsMixTogetherUnderTheMasterVolume) {
    struct Case {
        float volumeDb;
        int effects;
        float level;
        int peak;
    };
    // Full scale is 32768: level 0.5 gives 16384, and two effects at 0.25 add up to the same. The
    // exact gain for -6 dB would give about 8211, outside the tolerance of 3, so the mix is
    // expected to use a rounded gain of one half.
    const Case cases[] = {{0, 1, 0.5f, 16384}, {-6, 1, 0.5f, 8192}, {-80, 1, 0.5f, 0}, {0, 2, 0.25f, 16384}};
    auto capture = std::filesystem::temp_directory_path() / ("quorvel-audio-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    for (const Case& c : cases) {
        // Each case reopens the driver and must start the file afresh, or the silent third case
        // would find an earlier, louder peak.
        Open("disk");
        ASSERT_EQ(audio->DriverName(), "disk");
        ASSERT_EQ(audio->DeviceRate(), 48000);
        audio->SetParameter("Volume", c.volumeDb);
        auto clip = Level(0.1f, c.level);
        std::vector<Voice> voices;
        for (int i = 0; i < c.effects; ++i) voices.push_back(audio->PlayEffect(clip, 1));
        EXPECT_TRUE(audio->IsPlaying(voices.back()));
        EXPECT_TRUE(WaitFor([&] { return !audio->IsPlaying(voices.front()); }));
        Close();  // flushes the capture
        EXPECT_NEAR(CapturedPeak(capture), c.peak, 3) << c.volumeDb << " dB, " << c.effects << " effects";
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(capture);
}

TEST_F(AudioTest, WithNoUsableDriverItPlaysOnSilently) {
    Open("no-such-driver");
    EXPECT_EQ(audio->DriverName(), "dummy");
    EXPECT_TRUE(audio->IsOpen());
    Voice voice = audio->PlayEffect(Level(2, 0.5f), 0.7f);
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
    EXPECT_FALSE(audio->IsPlaying(Voice{}));
}

TEST_F(AudioTest, SeveralEffectsSoundAtOnceAndTheOldestGivesWayWhenChannelsRunOut) {
    Open("dummy");
    auto clip = Level(5, 0.1f);
    std::vector<Voice> voices;
    // Thirty voices fill the channels, and five-second clips keep them sounding until the checks
    // are done. The first voice then has to report false although its channel is busy again, so a
    // Voice stands for one playback and not for a channel.
    for (int i = 0; i < 30; ++i) voices.push_back(audio->PlayEffect(clip));
    for (const Voice& v : voices) EXPECT_TRUE(audio->IsPlaying(v));
    Voice extra = audio->PlayEffect(clip);
    EXPECT_TRUE(audio->IsPlaying(extra));
    EXPECT_FALSE(audio->IsPlaying(voices.front()));  // its channel went to the new one
    EXPECT_TRUE(audio->IsPlaying(voices.back()));
}

TEST_F(AudioTest, MusicCrossFadesLoopsAndStops) {
    Open("dummy");
    auto first = Level(0.05f, 0.2f);
    auto second = Level(0.05f, 0.3f);
    audio->PlayMusic(first);
    EXPECT_EQ(audio->MusicClip(), first);
    std::this_thread::sleep_for(150ms);  // three times its length: it loops
    EXPECT_TRUE(audio->IsMusicPlaying());

    // The fade follows the simulated clock: one Frame() is 0.25 s, half of the 0.5 s fade, so the
    // old clip is still there after one and gone after two.
    audio->CrossFadeMusic(second, 0.5f, 1);
    EXPECT_EQ(audio->MusicClip(), second);
    EXPECT_EQ(audio->FadingOutClip(), first);
    Frame();
    EXPECT_EQ(audio->FadingOutClip(), first);
    Frame();
    EXPECT_EQ(audio->FadingOutClip(), nullptr);  // faded out over half a second, then stopped
    EXPECT_TRUE(audio->IsMusicPlaying());

    audio->PlayMusic(first, false);
    EXPECT_TRUE(WaitFor([&] { return !audio->IsMusicPlaying(); }));  // once only
    audio->PlayMusic(second);
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->MusicClip(), nullptr);
}

TEST_F(AudioTest, PausingTheApplicationPausesEverythingItPlayed) {
    Open("dummy");
    auto clip = Level(5, 0.1f);
    audio->PlayMusic(clip);
    Voice effect = audio->PlayEffect(clip);
    // Takes effect at once, with no frame in between. The same Voice reports true again after the
    // pause, so false does not by itself mean that the sound has ended.
    engine->SetPaused(true);
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_FALSE(audio->IsPlaying(effect));
    engine->SetPaused(false);
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_TRUE(audio->IsPlaying(effect));

    audio->PauseMusic();  // paused by the game: stays paused when the application comes back
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_TRUE(audio->IsPlaying(effect));
    audio->ResumeMusic();
    EXPECT_TRUE(audio->IsMusicPlaying());
}

TEST_F(AudioTest, TheVolumeParameterIsInDecibels) {
    Open("dummy");
    EXPECT_TRUE(audio->SetParameter("Volume", -26));
    EXPECT_EQ(audio->GetParameter("Volume"), -26.f);
    EXPECT_EQ(audio->VolumeDb(), -26.f);
    EXPECT_FALSE(audio->SetParameter("Pitch", 2));
    EXPECT_EQ(audio->GetParameter("Pitch"), std::nullopt);
}

// The capture hears the finished mix, master volume included, on the silent driver too.
TEST_F(AudioTest, TheCaptureRecordsTheMixAfterTheMasterVolume) {
    struct Case {
        float volumeDb;
        int peak;
    };
    const Case cases[] = {{0, 16384}, {-6, 8192}, {float(INT_MIN), 0}};
    Open("dummy");
    for (const Case& c : cases) {
        audio->SetParameter("Volume", c.volumeDb);
        // One engine serves all cases, so a capture has to begin empty, or an earlier, louder peak
        // would remain. It starts before the effect so that no opening samples are missed.
        audio->StartCapture();
        Voice voice = audio->PlayEffect(Level(0.2f, 0.5f), 1);
        EXPECT_TRUE(WaitFor([&] { return !audio->IsPlaying(voice); }));
        // A little more than the sound, so its end is in.
        const std::size_t frames = audio->CapturedFrames() + 4096;
        EXPECT_TRUE(WaitFor([&] { return audio->CapturedFrames() >= frames; }));
        audio->StopCapture();
        int peak = 0;
        for (std::int16_t s : audio->CapturedSamples()) peak = std::max(peak, std::abs(int(s)));
        EXPECT_NEAR(peak, c.peak, 3) << c.volumeDb << " dB";
        EXPECT_GE(audio->CapturedFrames(), std::size_t(0.2 * audio->DeviceRate())) << "the whole sound was heard";
    }
}
