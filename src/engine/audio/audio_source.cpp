/*
 * Keeps the voices a node has started, one main and several one-shots, and forwards each request
 * to the world's Audio system, doing no mixing itself.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

Audio* AudioSource::Mixer() const { return GetWorld().GetSystem<Audio>(); }

void AudioSource::Play() {
    Audio* audio = Mixer();
    if (!audio) return;
    audio->Stop(_voice);
    _voice = audio->PlayVoice(clip, _volume, loop);
}

void AudioSource::Stop() {
    Audio* audio = Mixer();
    if (!audio) return;
    audio->Stop(_voice);
    for (Voice v : _oneShots) audio->Stop(v);
    _voice = {};
    _oneShots.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    Audio* audio = Mixer();
    if (!audio) return;
    // Finished voices are dropped before each new one, so the list does not grow with every shot
    // fired.
    std::erase_if(_oneShots, [audio](Voice v) { return !audio->IsPlaying(v); });
    _oneShots.push_back(audio->PlayVoice(oneShot, _volume * volumeScale, false));
}

bool AudioSource::IsPlaying() const {
    Audio* audio = Mixer();
    if (!audio) return false;
    return audio->IsPlaying(_voice) ||
           std::any_of(_oneShots.begin(), _oneShots.end(), [audio](Voice v) { return audio->IsPlaying(v); });
}

// The clamped volume is kept even without an Audio system, for the next Play. One-shots already
// sounding keep the level they started with.
void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (Audio* audio = Mixer()) audio->SetVolume(_voice, _volume);
}

}  // namespace engine
