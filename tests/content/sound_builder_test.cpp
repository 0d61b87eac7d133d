// The sound manager as the start-up scene gets it: clips handed over, two sources, and the main music playing
// when play begins.
#include <gtest/gtest.h>

#include <memory>

#include "content/sound/sound_builder.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace content::sound {
namespace {

using namespace Game::Core;

TEST(SoundBuilder, GivesTheStartUpSceneAManagerThatPlaysTheMainMusic) {
    engine::Engine engine(std::make_unique<engine::SimulatedClock>(0), 1);
    engine.GetLog().SetEcho(false);
    engine.AddSystem(std::make_unique<engine::Routines>(engine));
    auto& audio = engine.AddSystem(std::make_unique<engine::Audio>(engine));
    engine::Node& node = engine.GetWorld().CreateScene("Startup", 0).CreateNode("Sound");

    SoundManager& manager = BuildSoundManager(node);
    // No frame runs anywhere in this test, so the instance must already be set when the builder
    // returns.
    EXPECT_EQ(SoundManager::Instance(), &manager);
    // Asserted rather than expected, because the checks below dereference both sources and a null
    // one has to end the test here.
    ASSERT_NE(manager.SoundFXSource(), nullptr);
    ASSERT_NE(manager.MusicFXSource(), nullptr);
    // The main music is a single clip of about 48 s, so it would fall silent after one pass
    // without looping.
    EXPECT_TRUE(manager.MusicFXSource()->loop);
    // Compares identity, not content: SoundClips returns the same object for the same rate, so
    // this fails if the manager was given clips made for a rate other than the device's.
    EXPECT_EQ(manager._soundResource, SoundClips(audio.DeviceRate()));
    EXPECT_EQ(manager._soundResource->SoundFXItems.size(), 11u);

    manager.DoActionSound(
        {SoundActionType::PLAY, SoundType::SOUND_MUSIC, SoundFXID::NONE, SoundMusicID::BGM_MainPlay, 1});
    EXPECT_TRUE(manager.MusicFXSource()->IsPlaying());
    EXPECT_EQ(manager.MusicFXSource()->clip,
              manager._soundResource->GetSoundMusicAudioClip(SoundMusicID::BGM_MainPlay));
    manager.PlaySoundFX(SoundFXID::SOUNDFX_Scan);
    EXPECT_TRUE(manager.SoundFXSource()->IsPlaying());
}

}  // namespace
}  // namespace content::sound
