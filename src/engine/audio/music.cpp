// The music half of Audio: one piece on one of two channels, the other one free for the piece fading out.
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

namespace engine {

// The heard level is the music volume times the slot's fade gain: 0.8 at gain 0.5 plays at 0.4.
void Audio::ApplyMusicVolume(int slot) {
    if (_device->open) Mix_Volume(slot, Device::MixVolume(_musicVolume * _music->slots[slot].gain));
}

void Audio::PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop) {
    StopMusic();
    auto& slot = _music->slots[_music->current];
    // Equal gain and target mean no fade, so Animate leaves this slot alone.
    slot.gain = slot.target = 1;
    slot.clip = clip;
    slot.voice = _device->Start(_music->current, clip, _musicVolume, loop);
}

// The two slots swap roles: the current one fades out while the other takes the new clip and
// becomes current. Each slot plays on the channel of the same index.
void Audio::CrossFadeMusic(const std::shared_ptr<const AudioClip>& clip, float fadeOut, float fadeIn, bool loop) {
    int next = 1 - _music->current;
    auto& old = _music->slots[_music->current];
    auto& incoming = _music->slots[next];
    Stop(incoming.voice);  // a piece still fading out from an earlier change goes now
    if (old.clip && IsPlaying(old.voice) && fadeOut > 0) {
        old.target = 0;
        // Dividing the present gain by the time makes the fade last `fadeOut` seconds from
        // wherever it stands: gain 0.5 over 2 seconds falls by 0.25 per second.
        old.rate = old.gain / fadeOut;
    } else {
        Stop(old.voice);
        old = {};
    }
    // Clearing the slot sets the gain to 0, so with a fade-in the piece starts silent and Animate
    // raises it.
    incoming = {};
    incoming.clip = clip;
    incoming.target = 1;
    if (fadeIn > 0)
        incoming.rate = 1 / fadeIn;
    else
        incoming.gain = 1;
    incoming.voice = _device->Start(next, clip, _musicVolume * incoming.gain, loop);
    _music->current = next;
    _music->paused = false;
}

void Audio::StopMusic() {
    for (auto& slot : _music->slots) {
        Stop(slot.voice);
        slot = {};
    }
    _music->paused = false;
}

void Audio::PauseMusic() {
    _music->paused = true;
    // Both slots pause, since a crossfade may have two pieces sounding. The ticket check keeps a
    // stale voice from pausing a newer sound on its channel.
    for (auto& slot : _music->slots)
        if (_device->Owns(slot.voice)) Mix_Pause(slot.voice.channel);
}

void Audio::ResumeMusic() {
    _music->paused = false;
    for (auto& slot : _music->slots)
        if (_device->Owns(slot.voice)) {
            Mix_Resume(slot.voice.channel);
            std::erase(_device->pausedByApplication, slot.voice.channel);
        }
}

bool Audio::IsMusicPlaying() const { return IsPlaying(_music->slots[_music->current].voice); }

const std::shared_ptr<const AudioClip>& Audio::MusicClip() const { return _music->slots[_music->current].clip; }

// Null when nothing is fading out, because Animate and StopMusic empty a finished slot.
std::shared_ptr<const AudioClip> Audio::FadingOutClip() const { return _music->slots[1 - _music->current].clip; }

void Audio::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    ApplyMusicVolume(0);
    ApplyMusicVolume(1);
}

void Audio::Animate(float) {
    if (_music->paused || _engine.IsPaused()) return;
    // Fades run on unscaled time and stand still while the music or the engine is paused.
    float dt = _engine.GetTime().unscaledDeltaTime;
    for (int i = 0; i < 2; ++i) {
        auto& slot = _music->slots[i];
        if (!slot.clip || slot.gain == slot.target) continue;
        // Clamping to the target makes the gain land on it exactly, which the equality tests here
        // rely on.
        slot.gain = slot.gain < slot.target ? std::min(slot.target, slot.gain + slot.rate * dt)
                                            : std::max(slot.target, slot.gain - slot.rate * dt);
        ApplyMusicVolume(i);
        if (slot.gain == 0 && slot.target == 0) {  // faded out: it goes
            Stop(slot.voice);
            slot = {};
        }
    }
}

}  // namespace engine
