/*
 * Plays clips through an AudioSource on a scene node, with an Audio system and without one. Clips
 * run out in real time with no engine frame, so the first test waits and sleeps rather than
 * advancing the simulated clock.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace std::chrono_literals;
using engine::testing::AudioTest;
using engine::testing::Level;
using engine::testing::WaitFor;

TEST_F(AudioTest, ASourcePlaysLoopsAndStopsWithItsNode) {
    Open("dummy");
    Node& node = engine->GetWorld().CreateScene("s", 0).CreateNode("n");
    auto& source = node.AddComponent<AudioSource>();
    source.clip = Level(0.05f, 0.2f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying(); }));  // once, then done

    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    // Three times the 0.05 s clip, so only looping can keep the source playing.
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // Five seconds cannot run out before the check, so the silence comes from the deactivation.
    source.PlayOneShot(Level(5, 0.1f));
    EXPECT_TRUE(source.IsPlaying());
    node.SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceAlone, IsHarmlessWithNoAudioSystem) {
    Engine engine(std::make_unique<SimulatedClock>(0), 1);
    Node& node = engine.GetWorld().CreateScene("s", 0).CreateNode("n");
    auto& source = node.AddComponent<AudioSource>();
    source.clip = Level(1, 0.5f);
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.IsPlaying());
}
