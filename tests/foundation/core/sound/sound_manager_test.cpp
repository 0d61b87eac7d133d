// The sound manager on the silent sound driver (and on the capturing one where loudness counts): effects by
// name, music changes faded step by step on game time, and the master volume in whole decibels.
#include "foundation/core/sound/sound_manager.h"

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/audio_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Game::Core {
namespace {

using engine::AudioClip;
using Clip = std::shared_ptr<const AudioClip>;

// A long clip at a steady level: it sounds for the whole test.
Clip Steady(float level, float seconds = 20, const char* name = "steady") {
    // The sample count is the length times the 8000 Hz rate, cut to a whole number: the default 20
    // seconds gives 160000 mono samples, all at the same level.
    return std::make_shared<AudioClip>(std::vector<float>(std::size_t(seconds * 8000), level), 1, 8000, name);
}

// The signal names BGM_MainPlay whatever the action. A test that wants another piece swaps the
// table behind that id instead of passing a different id.
SoundSignalData Music(SoundActionType action = SoundActionType::PLAY) {
    return {action, SoundType::SOUND_MUSIC, SoundFXID::NONE, SoundMusicID::BGM_MainPlay, 1};
}

// No effect is named here, because the stop and pause signals built from this act on the effects
// source as a whole.
SoundSignalData Effects(SoundActionType action) {
    return {action, SoundType::SOUND_FX, SoundFXID::NONE, SoundMusicID::NONE, 1};
}

// Each test starts with an engine holding one node: the manager sits on it, with an effects source
// and a music source on two children. Tests call the manager, move game time with Frame, and then
// read the sources and the gathered error lines. Several tests check the sources before any frame
// has run, so what a call does at once and what it leaves to later frames are told apart.
class SoundManagerTest : public engine::testing::AudioTest {
protected:
    // Table copies this pointer when it is called, so a test that replaces the clip must also
    // build a new table and hand it to the manager.
    Clip scan = Steady(0.2f, 20, "scan");
    Clip tune = Steady(0.1f, 20, "tune");
    // Only lines logged at Error level land here, in the order they were logged, so comparing the
    // whole list also proves that nothing else went wrong.
    std::vector<std::string> errors;
    SoundManager* manager = nullptr;
    engine::AudioSource* fx = nullptr;
    engine::AudioSource* music = nullptr;

    void SetUp() override { Start("dummy"); }

    // Kept apart from SetUp so that a test can close the audio and start again on another driver.
    // A second call replaces manager, fx and music, so pointers taken earlier must not be used
    // after it.
    void Start(const char* driver) {
        Open(driver);
        engine->AddSystem(std::make_unique<engine::Routines>(*engine));
        engine->GetLog().Subscribe([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        engine::Node& node = engine->GetWorld().CreateScene("Startup", 0).CreateNode("Sound");
        fx = &node.AddChild("SoundFX").AddComponent<engine::AudioSource>();
        music = &node.AddChild("Music").AddComponent<engine::AudioSource>();
        music->loop = true;
        manager = &node.AddComponent<SoundManager>();
        // These fields are filled after the manager has been added to its node, so whatever runs
        // while it is being added does not see them yet.
        manager->_soundResource = Table(tune);
        manager->_soundFXSource = fx;
        manager->_musicFXSource = music;
    }

    // Both effect ids share one clip and every other id is left out, which gives the tests ids
    // that are sure to be missing, such as SOUNDFX_Throw_Box.
    std::shared_ptr<SoundDataAsset> Table(Clip piece) const {
        auto table = std::make_shared<SoundDataAsset>();
        table->SoundFXItems = {{SoundFXID::SOUNDFX_Scan, scan}, {SoundFXID::SOUNDFX_Notify, scan}};
        table->SoundMusicItems = {{SoundMusicID::BGM_MainPlay, std::move(piece)}};
        return table;
    }

    // Frames of 0.02 s (each completes one fade step) until the music volume stops moving; the volumes seen.
    std::vector<float> RunFade(int limit = 200) {
        std::vector<float> seen;
        for (int i = 0; i < limit; ++i) {
            float before = music->Volume();
            Frame(0.02);
            // A first frame that leaves the volume alone does not end the loop, since a fade may
            // not have moved yet. From 0, the steps 0.02, 0.04 and so on up to 1 are collected,
            // and the next unchanged frame stops it. The limit ends the loop if the volume never
            // settles.
            if (music->Volume() == before && !seen.empty()) break;
            seen.push_back(music->Volume());
        }
        return seen;
    }
};

TEST(SoundSignalDataTest, ReadsAsActionKindEffectAndPiece) {
    EXPECT_EQ(
        SoundSignalData(SoundActionType::PLAY, SoundType::SOUND_FX, SoundFXID::SOUNDFX_Scan, SoundMusicID::NONE, 0.3f)
            .ToString(),
        "PLAY/SOUND_FX/SOUNDFX_Scan/NONE");
    EXPECT_EQ(Music(SoundActionType::STOP).ToString(), "STOP/SOUND_MUSIC/NONE/BGM_MainPlay");
}

TEST_F(SoundManagerTest, IsTheRunsInstance) { EXPECT_EQ(SoundManager::Instance(), manager); }

TEST_F(SoundManagerTest, TheClipTableCountsTheLastEntryAndLogsWhatIsMissing) {
    SoundDataAsset table;
    Clip other = Steady(0.3f, 1);
    // The same id is entered twice with different clips, so the lookup below shows that the later
    // entry wins. That successful lookup logs nothing; the two misses each return null and log one
    // line.
    table.SoundFXItems = {{SoundFXID::SOUNDFX_Scan, scan}, {SoundFXID::SOUNDFX_Scan, other}};
    EXPECT_EQ(table.GetSoundFXAudioClip(SoundFXID::SOUNDFX_Scan), other);
    EXPECT_EQ(table.GetSoundFXAudioClip(SoundFXID::SOUNDFX_Coin_Change), nullptr);
    EXPECT_EQ(table.GetSoundMusicAudioClip(SoundMusicID::BGM_MainPlay), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"SoundFXID: SOUNDFX_Coin_Change not found in SoundDataAsset",
                                                "SoundMusicID: BGM_MainPlay not found in SoundDataAsset"}));
}

TEST_F(SoundManagerTest, AnEffectWithoutAClipLogsAndPlaysNothing) {
    // NONE gets no special treatment: it is looked up like any other id and reported as missing.
    for (SoundFXID id : {SoundFXID::NONE, SoundFXID::SOUNDFX_Throw_Box}) manager->PlaySoundFX(id);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(errors, (std::vector<std::string>{"SoundFXID: NONE not found in SoundDataAsset",
                                                "SoundFXID: SOUNDFX_Throw_Box not found in SoundDataAsset"}));
    // A failed request must not leave the source unusable, so a known effect is played afterwards.
    // It must reach the effects source only.
    manager->PlaySoundFX(SoundFXID::SOUNDFX_Scan);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(music->IsPlaying());
}

// What reaches the speakers: an effect at its volume, and two at once adding up.
TEST_F(SoundManagerTest, EffectsSoundAtTheirVolumeAndOverlap) {
    struct Case {
        std::vector<float> volumes;
        int peak;
    };
    // The peaks are the clip level 0.2 times the volume on a 16-bit scale: 0.2 * 32768 = 6553.6, a
    // quarter of that is 1638.4, and two quarter-volume effects together give 3276.8.
    const Case cases[] = {{{1}, 6554}, {{0.25f}, 1638}, {{0.25f, 0.25f}, 3277}};
    // SDL's disk driver writes its output to the file named by SDL_DISKAUDIOFILE, so the variable
    // is set before Start opens that driver. The process id keeps test runs side by side from
    // sharing a file.
    auto capture = std::filesystem::temp_directory_path() / ("quorvel-sound-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    for (const Case& c : cases) {
        Close();
        Start("disk");
        // 4800 samples at 48000 Hz last a tenth of a second, so waiting for the end is quick,
        // while two plays started back to back still overlap.
        scan = std::make_shared<AudioClip>(std::vector<float>(4800, 0.2f), 1, 48000, "short");
        // Start has already built a table around the long clip, so it is replaced before the first
        // effect is played.
        manager->_soundResource = Table(tune);
        for (float volume : c.volumes) manager->PlaySoundFX(SoundFXID::SOUNDFX_Scan, volume);
        ASSERT_TRUE(fx->IsPlaying());
        ASSERT_TRUE(engine::testing::WaitFor([&] { return !fx->IsPlaying(); }));
        Close();  // flushes the capture
        EXPECT_NEAR(engine::testing::CapturedPeak(capture), c.peak, 4)
            << c.volumes.size() << " effects at " << c.volumes[0];
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(capture);
}

TEST_F(SoundManagerTest, MusicFromSilenceFadesInByTwoHundredthsAStep) {
    manager->DoActionSound(Music());
    EXPECT_TRUE(music->IsPlaying()) << "nothing played, so the fade-out ended at once";
    EXPECT_EQ(music->clip, tune);
    // The new piece is already playing but silent; the fade-in raises it only as frames run.
    EXPECT_EQ(music->Volume(), 0);
    std::vector<float> seen = RunFade();
    // Fifty steps of 0.02 make 1. The upper bound leaves room for rounding, which can leave the
    // sum just short of 1 and need another step.
    ASSERT_GE(seen.size(), 50u);
    ASSERT_LE(seen.size(), 52u);
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.02f * float(i + 1), 1e-4f) << i;
    EXPECT_EQ(seen.back(), 1.f) << "the last step sets exactly 1";
}

TEST_F(SoundManagerTest, FadesStepOnceAFrameAndStandStillWhileTimeIsStopped) {
    manager->DoActionSound(Music());
    Frame(0.25);  // a long frame is still one step
    EXPECT_NEAR(music->Volume(), 0.02f, 1e-5f);
    // At scale 0 the ten frames add no game time, so the fade takes no step. Afterwards one frame
    // gives one step, 0.02 to 0.04: the stopped frames are not caught up.
    engine->GetTime().timeScale = 0;
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_NEAR(music->Volume(), 0.02f, 1e-5f);
    engine->GetTime().timeScale = 1;
    Frame(0.02);
    EXPECT_NEAR(music->Volume(), 0.04f, 1e-5f);
}

TEST_F(SoundManagerTest, ASecondChangeDuringTheFadeOutStartsItAgainAndTheFirstNeverPlays) {
    manager->DoActionSound(Music());
    RunFade();
    Clip second = Steady(0.2f, 20, "second"), third = Steady(0.3f, 20, "third");

    // The signal stays the same; only the clip behind the id changes. The earlier fade has run to
    // the end, so this change starts from full volume.
    manager->_soundResource = Table(second);
    manager->DoActionSound(Music());
    for (int i = 0; i < 10; ++i) Frame(0.02);
    // Ten fade-out steps of 0.04 take the volume from 1 to 0.6, with the old piece still on the
    // source.
    EXPECT_NEAR(music->Volume(), 0.6f, 1e-4f) << "0.25 s out, 0.04 a step";
    manager->_soundResource = Table(third);
    manager->DoActionSound(Music());
    Frame(0.02);
    // One step down from 1, not from 0.6: the volume jumps back up before it falls again.
    EXPECT_NEAR(music->Volume(), 0.96f, 1e-4f) << "the fade-out starts again from its full length";
    bool secondPlayed = false;
    // A fade-out of 25 steps and a fade-in of 50 need about 75 frames, so 100 are enough to see
    // the whole change. The clip is looked at after each one, as the second piece could otherwise
    // come and go unseen.
    for (int i = 0; i < 100; ++i) {
        Frame(0.02);
        secondPlayed |= music->clip == second;
    }
    EXPECT_FALSE(secondPlayed);
    EXPECT_EQ(music->clip, third);
    EXPECT_EQ(music->Volume(), 1.f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, WithoutCrossFadingMusicChangesAtOnceAtTheSourceVolume) {
    manager->FadeInFadeOutBGM = false;
    music->SetVolume(0.7f);
    manager->DoActionSound(Music());
    EXPECT_EQ(music->clip, tune);
    EXPECT_TRUE(music->IsPlaying());
    // A cross-fade would have left the volume at 0 here; without one, the value set on the source
    // beforehand is kept.
    EXPECT_FLOAT_EQ(music->Volume(), 0.7f);
}

TEST_F(SoundManagerTest, StopAndPauseSilenceTheChosenSource) {
    manager->DoActionSound(Music());
    manager->PlaySoundFX(SoundFXID::SOUNDFX_Scan);
    manager->ProcessSoundAction(Effects(SoundActionType::STOP));
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    manager->ProcessSoundAction(Music(SoundActionType::PAUSE));
    EXPECT_FALSE(music->IsPlaying());

    // The effect was stopped above, so it is played again; otherwise the pause would have nothing
    // to silence and the check would prove nothing.
    manager->PlaySoundFX(SoundFXID::SOUNDFX_Scan);
    manager->ProcessSoundAction(Effects(SoundActionType::PAUSE));
    EXPECT_FALSE(fx->IsPlaying());
    manager->ProcessSoundAction(Effects(SoundActionType(7)));  // no such action: nothing
    manager->DoActionSound(Music());
    manager->StopBGM();
    EXPECT_FALSE(music->IsPlaying());
    manager->DoActionSound(Music());
    manager->PauseBGM();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundManagerTest, ResumeFadesTheCurrentPieceInAgain) {
    manager->DoActionSound(Music());
    RunFade();
    manager->StopBGM();
    manager->ResumeBGM();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->clip, tune);
    // The volume was 1 before the stop, yet resuming begins again from 0 and takes the full
    // fade-in. Stopping does not take the clip off the source.
    EXPECT_EQ(music->Volume(), 0);
    std::vector<float> seen = RunFade();
    EXPECT_GE(seen.size(), 50u);
    EXPECT_EQ(seen.back(), 1.f);
}

TEST_F(SoundManagerTest, TheMasterVolumeIsSetInWholeDecibels) {
    // The value is 20 * log10(volume) cut toward zero: 0.5 gives -6.02 and so -6, and 0.9 gives
    // -0.92 and so 0, where rounding would give -1. Zero and negative volumes have no finite
    // logarithm and give INT_MIN.
    const std::pair<float, float> cases[] = {{1, 0},    {0.5f, -6},          {0.05f, -26},        {0.1f, -20},
                                             {0.9f, 0}, {0, float(INT_MIN)}, {-1, float(INT_MIN)}};
    for (auto [value, decibels] : cases) {
        manager->ChangeVolumeAudioMixer(value);
        EXPECT_EQ(audio->GetParameter("Volume"), decibels) << value;
    }
}

}  // namespace
}  // namespace Game::Core
