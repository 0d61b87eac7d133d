/*
 * Synthesises the clip table, keeps one per sample rate, and wires it into a sound manager with
 * its two sources. The map holds shared futures, so a table can be asked for while a thread is
 * still making it: PrepareSoundClips starts that thread, and SoundClips waits for it or does the
 * work itself.
 */
#include "content/sound/sound_builder.h"

#include <future>
#include <map>
#include <mutex>
#include <system_error>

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

using Made = std::shared_future<std::shared_ptr<const SoundDataAsset>>;

// The clips of each rate, made or being made: immutable data, so one copy a process.
std::mutex gClipsLock;
std::map<int, Made> gClips;

// `how` counts only for the first ask at a rate; later ones get the same future. The lock covers
// the map, not the synthesis, which runs on the new thread or inside get().
Made Clips(int rate, std::launch how) {
    const std::lock_guard<std::mutex> hold(gClipsLock);
    Made& clips = gClips[rate];
    if (!clips.valid()) {
        try {
            clips = std::async(how, Make, rate).share();
        } catch (const std::system_error&) {
            clips = std::async(std::launch::deferred, Make, rate).share();  // no thread to be had: made when asked
        }
    }
    return clips;
}

}  // namespace

std::shared_ptr<const SoundDataAsset> SoundClips(int rate) {
    try {
        return Clips(rate, std::launch::deferred).get();
    } catch (...) {
        // A shared future keeps its exception, so an entry left in place would rethrow it on every
        // later ask.
        const std::lock_guard<std::mutex> hold(gClipsLock);
        gClips.erase(rate);  // the next ask tries again
        throw;
    }
}

// Dropping the returned future does not wait for the thread, because the map holds another copy.
void PrepareSoundClips(int rate) { Clips(rate, std::launch::async); }

int SoundClipRate(const engine::World& world) {
    const engine::Audio* audio = world.GetSystem<engine::Audio>();
    return audio && audio->IsOpen() ? audio->DeviceRate() : 48000;
}

Game::Core::SoundManager& BuildSoundManager(engine::Node& node) {
    const int rate = SoundClipRate(node.GetWorld());

    auto& effects = node.AddChild("SoundFX").AddComponent<engine::AudioSource>();
    auto& music = node.AddChild("Music").AddComponent<engine::AudioSource>();
    music.loop = true;
    auto& manager = node.AddComponent<Game::Core::SoundManager>();
    // Blocks until the clips are made, unless they were prepared early enough at this same rate.
    manager._soundResource = SoundClips(rate);
    manager._soundFXSource = &effects;
    manager._musicFXSource = &music;
    return manager;
}

}  // namespace content::sound
