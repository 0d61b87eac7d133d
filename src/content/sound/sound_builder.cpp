#include "content/sound/sound_builder.h"

#include <map>

#include "content/sound/effects.h"
#include "content/sound/music.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace content::sound {

using Game::Core::SoundDataAsset;
using Game::Core::SoundFXID;
using Game::Core::SoundMusicID;

namespace {

std::shared_ptr<const SoundDataAsset> Make(int rate) {
    auto asset = std::make_shared<SoundDataAsset>();
    for (SoundFXID id : Game::Core::EnumUtils::GetValues<SoundFXID>())
        if (auto clip = MakeEffect(id, rate)) asset->SoundFXItems.push_back({id, std::move(clip)});
    asset->SoundMusicItems.push_back({SoundMusicID::BGM_MainPlay, MakeMainMusic(rate)});
    return asset;
}

}  // namespace

std::shared_ptr<const SoundDataAsset> SoundClips(int rate) {
    static std::map<int, std::shared_ptr<const SoundDataAsset>> made;  // immutable data, so one copy a process
    auto& asset = made[rate];
    if (!asset) asset = Make(rate);
    return asset;
}

Game::Core::SoundManager& BuildSoundManager(engine::Node& node) {
    // At the device's own rate the mixer needs no resampling when a clip first plays.
    const engine::Audio* audio = node.GetWorld().GetSystem<engine::Audio>();
    int rate = audio && audio->IsOpen() ? audio->DeviceRate() : 48000;

    auto& effects = node.AddChild("SoundFX").AddComponent<engine::AudioSource>();
    auto& music = node.AddChild("Music").AddComponent<engine::AudioSource>();
    music.loop = true;
    auto& manager = node.AddComponent<Game::Core::SoundManager>();
    manager._soundResource = SoundClips(rate);
    manager._soundFXSource = &effects;
    manager._musicFXSource = &music;
    return manager;
}

}  // namespace content::sound
