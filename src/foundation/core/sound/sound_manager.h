// Plays the game's effects and music and sets the master volume. A scene singleton: callers reach it through
// Instance() and skip the sound when there is none. Effects are fire-and-forget, several at once; a change of
// music fades the playing piece out, then the new one in, stepping the music volume every 0.01 s of game time
// (at most one step a frame; while the time scale is 0 a fade stands still).
//
// The content builds it: the clip table and the two sources (the music source set to loop) are handed over
// through the fields below before the first request.
#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/loop/task.h"
#include "foundation/core/singleton.h"
#include "foundation/core/sound/sound_data_asset.h"
#include "foundation/core/sound/sound_signal_data.h"

namespace engine {
class Audio;
}

namespace Game::Core {

class SoundManager final : public engine::ComponentOf<SoundManager, Singleton<SoundManager>> {
public:
    using Seconds = std::chrono::duration<float>;
    // Length of one fade step.
    static constexpr float timeStep = 0.01f;

    SoundManager() = default;
    // A copy takes the settings and the handed-over references, none of the running fades.
    SoundManager(const SoundManager& other);

    // ---- handed over by the content
    std::shared_ptr<const SoundDataAsset> _soundResource;
    engine::Weak<engine::AudioSource> _soundFXSource;  // plays effects, several at once
    engine::Weak<engine::AudioSource> _musicFXSource;  // plays the music

    // ---- settings
    bool FadeInFadeOutBGM = true;  // music changes cross-fade
    float FadeOutTime = 0.25f;     // seconds
    float FadeInTime = 0.5f;       // seconds

    // The one entry that acts on a request: plays, pauses or stops effects or music.
    void ProcessSoundAction(const SoundSignalData& data);
    // ProcessSoundAction on a copy of the request.
    void DoActionSound(SoundSignalData data) { ProcessSoundAction(data); }
    // Plays the effect once, over whatever effects still sound; `volume` 0..1.
    void PlaySoundFX(SoundFXID id, float volume = 1);

    void PauseBGM();
    void StopBGM();
    // Fades the music source's current clip in again over 0.5 s, from its beginning.
    void ResumeBGM();

    // The master volume from a 0..1 level: 20·log10(value) dB, truncated toward zero to whole decibels (0.5 gives
    // -6, 1 gives 0, 0 the lowest 32-bit integer), set on the mixer's "Volume".
    void ChangeVolumeAudioMixer(float value);
    static int VolumeToDecibels(float value);

    // How often each effect and piece has started since the game began: what a session of play has sounded.
    int TimesPlayed(SoundFXID id) const;
    int TimesPlayed(SoundMusicID id) const;

    engine::AudioSource* SoundFXSource() const { return _soundFXSource.Get(); }
    engine::AudioSource* MusicFXSource() const { return _musicFXSource.Get(); }
    // The world's mixer, or none when the engine has no sound.
    engine::Audio* AudioMixer() const;

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(_soundFXSource);
        map.Remap(_musicFXSource);
    }

private:
    void CrossFadeTo(std::shared_ptr<const engine::AudioClip> clip);
    // Ends at once when the music is not playing; otherwise steps the volume down to 0 (the source plays on,
    // silent), then starts the fade-in of `next`.
    engine::Task FadeOutBGM(Seconds duration, std::shared_ptr<const engine::AudioClip> next, Seconds fadeIn);
    // Puts the clip on the music source from its start at volume 0 and steps the volume up to 1.
    engine::Task FadeInBGM(std::shared_ptr<const engine::AudioClip> clip, Seconds duration);
    void SetMusicVolume(float volume) const;

    std::array<int, EnumNames<SoundFXID>::kEntries.size()> _effectsPlayed{};
    std::array<int, EnumNames<SoundMusicID>::kEntries.size()> _musicPlayed{};

    engine::Task _fadeOutRoutine;
    engine::Task _fadeInRoutine;
    engine::Delay _waitTimeStep{timeStep};  // made once, reused by every step
};

}  // namespace Game::Core
