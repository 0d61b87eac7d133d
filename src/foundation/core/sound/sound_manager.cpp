/*
 * Turns sound requests into calls on two audio sources, one for effects and one for music. A
 * request picks its source, then its clip from the table, and a music change runs either directly
 * or as a fade-out task that starts the fade-in task when it ends. The fades share the music
 * source's volume and one reusable delay.
 */
#include "foundation/core/sound/sound_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace Game::Core {

// The play counters are not copied either, so a copy starts counting from zero.
SoundManager::SoundManager(const SoundManager& other)
    : ComponentOf(other),
      _soundResource(other._soundResource),
      _soundFXSource(other._soundFXSource),
      _musicFXSource(other._musicFXSource),
      FadeInFadeOutBGM(other.FadeInFadeOutBGM),
      FadeOutTime(other.FadeOutTime),
      FadeInTime(other.FadeInTime) {}

engine::Audio* SoundManager::AudioMixer() const { return GetWorld().GetSystem<engine::Audio>(); }

void SoundManager::ProcessSoundAction(const SoundSignalData& data) {
    bool music = data.SoundType == SoundType::SOUND_MUSIC;
    engine::AudioSource* source = music ? MusicFXSource() : SoundFXSource();
    switch (data.SoundActionType) {
        case SoundActionType::STOP:
        case SoundActionType::PAUSE:
            // Nothing unpauses a source: a paused piece comes back only through Play, from its start, so holding
            // it silent is stopping it (and frees its channel).
            if (source) source->Stop();
            return;
        case SoundActionType::PLAY:
            break;
        default:
            return;
    }
    // Stopping works without a clip table, since those actions have returned by now; only playing
    // needs it.
    if (!_soundResource) return;
    if (music) {
        auto clip = _soundResource->GetSoundMusicAudioClip(data.SoundMusicID);
        if (!clip) return;
        // The bounds check drops ids beyond the listed names instead of writing past the array.
        if (std::size_t(data.SoundMusicID) < _musicPlayed.size()) ++_musicPlayed[std::size_t(data.SoundMusicID)];
        if (FadeInFadeOutBGM) {
            CrossFadeTo(std::move(clip));
        } else if (source) {
            source->clip = std::move(clip);
            source->Play();  // at the source's current volume
        }
        return;
    }
    auto clip = _soundResource->GetSoundFXAudioClip(data.SoundFXId);
    if (!clip || !source) return;
    if (std::size_t(data.SoundFXId) < _effectsPlayed.size()) ++_effectsPlayed[std::size_t(data.SoundFXId)];
    // The volume belongs to this one shot, so the source's own volume is not set here.
    source->PlayOneShot(clip, data.Volume);
}

int SoundManager::TimesPlayed(SoundFXID id) const {
    return std::size_t(id) < _effectsPlayed.size() ? _effectsPlayed[std::size_t(id)] : 0;
}

int SoundManager::TimesPlayed(SoundMusicID id) const {
    return std::size_t(id) < _musicPlayed.size() ? _musicPlayed[std::size_t(id)] : 0;
}

void SoundManager::PlaySoundFX(SoundFXID id, float volume) {
    ProcessSoundAction({SoundActionType::PLAY, SoundType::SOUND_FX, id, SoundMusicID::NONE, volume});
}

void SoundManager::PauseBGM() {
    if (auto* source = MusicFXSource()) source->Stop();  // as PAUSE above: nothing resumes where it was
}

void SoundManager::StopBGM() {
    if (auto* source = MusicFXSource()) source->Stop();
}

void SoundManager::ResumeBGM() {
    auto* source = MusicFXSource();
    if (!source) return;
    _fadeInRoutine.Stop();
    // The clip is passed by value and put back on the same source, which restarts it at volume 0.
    _fadeInRoutine = FadeInBGM(source->clip, Seconds(0.5f));
}

int SoundManager::VolumeToDecibels(float value) {
    // For 0.25 this is about -12.04, returned as -12. Zero gives minus infinity and a negative
    // value NaN.
    float decibels = 20 * std::log10(value);
    // Silence (and nonsense) is the lowest whole number; the conversion saturates rather than overflowing.
    if (!(decibels > float(INT_MIN))) return INT_MIN;
    // INT_MAX rounds up to 2147483648 as a float, so equality must saturate too or the cast would
    // overflow.
    if (decibels >= float(INT_MAX)) return INT_MAX;
    return int(decibels);
}

void SoundManager::ChangeVolumeAudioMixer(float value) {
    if (auto* mixer = AudioMixer()) mixer->SetParameter("Volume", float(VolumeToDecibels(value)));
}

void SoundManager::CrossFadeTo(std::shared_ptr<const engine::AudioClip> clip) {
    // Replacing a fade-out that is still running also drops the piece it was about to start, so
    // the latest request wins.
    _fadeOutRoutine.Stop();
    _fadeOutRoutine = FadeOutBGM(Seconds(FadeOutTime), std::move(clip), Seconds(FadeInTime));
}

void SoundManager::SetMusicVolume(float volume) const {
    // A fade's last step can overshoot: t = -0.01 in a 0.25 s fade gives -0.04, which becomes 0.
    if (auto* source = MusicFXSource()) source->SetVolume(std::clamp(volume, 0.f, 1.f));
}

engine::Task SoundManager::FadeOutBGM(Seconds duration, std::shared_ptr<const engine::AudioClip> next, Seconds fadeIn) {
    float d = duration.count();
    auto* source = MusicFXSource();
    // Requiring d > 0 also keeps the division by d below from dividing by zero.
    if (source && source->IsPlaying() && d > 0) {
        float t = d;
        while (t >= 0) {
            co_await _waitTimeStep;
            t -= timeStep;
            // Looks the source up again at each step instead of using the local pointer, as the
            // source may be gone after a wait.
            SetMusicVolume(t / d);
        }
        SetMusicVolume(0);
    }
    // Any earlier fade-in ends first, so two of them never step the volume together.
    _fadeInRoutine.Stop();
    _fadeInRoutine = FadeInBGM(std::move(next), fadeIn);
}

engine::Task SoundManager::FadeInBGM(std::shared_ptr<const engine::AudioClip> clip, Seconds duration) {
    float d = duration.count();
    auto* source = MusicFXSource();
    if (!source) co_return;
    source->clip = std::move(clip);
    source->SetVolume(0);
    source->Play();
    // A zero duration skips the loop, which would otherwise divide by zero.
    if (d <= 0) {
        source->SetVolume(1);
        co_return;
    }
    float t = 0;
    while (t <= d) {
        co_await _waitTimeStep;
        t += timeStep;
        // In a 0.5 s fade the first step sets 0.01 / 0.5 = 0.02.
        SetMusicVolume(t / d);
    }
    SetMusicVolume(1);
}

}  // namespace Game::Core
