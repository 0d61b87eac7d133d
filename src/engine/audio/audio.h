// Sound: effects played once at a volume, several at a time; one music piece at a time, looping or not, with
// cross-fades between pieces; a master volume in decibels. Opens the sound device when made; with no sound card it
// reopens on SDL's silent "dummy" driver and plays on (SDL_AUDIODRIVER=disk writes the mix to a file, for tests).
// Everything pauses while the application is paused. Volumes are 0..1. Fades follow unscaled time. The mixer is
// one per process: one Audio at a time. A capture records what the mix hands to the device, after the master
// volume: what the player would hear.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/loop/engine.h"

namespace engine {

// A sound that was started; it reads as not playing once it ends or its channel goes to another sound.
struct Voice {
    int channel = -1;
    std::uint64_t ticket = 0;
};

// 10^(dB/20), 0 at -80 dB or less, at most 1.
float DecibelsToGain(float decibels);

class Audio final : public System {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The SDL driver in use ("dummy" after falling back); empty when not even that opened.
    const std::string& DriverName() const { return _driver; }
    bool IsOpen() const;
    // The mix: signed 16-bit samples, this many frames a second and channels a frame.
    int DeviceRate() const;
    int DeviceChannels() const;

    // ---- effects
    Voice PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
    // Plays on a channel of its own until stopped when `loop`; for sources.
    Voice PlayVoice(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    bool IsPlaying(Voice voice) const;  // false while paused
    void Stop(Voice voice);
    void SetVolume(Voice voice, float volume);

    // ---- music: one piece at a time on its own two channels
    // Starts at once from the beginning, replacing whatever played.
    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop = true);
    // Fades the playing piece out over `fadeOut` seconds while the new one fades in over `fadeIn`.
    void CrossFadeMusic(const std::shared_ptr<const AudioClip>& clip, float fadeOut, float fadeIn, bool loop = true);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool IsMusicPlaying() const;
    const std::shared_ptr<const AudioClip>& MusicClip() const;
    // The piece still fading out, until it is silent.
    std::shared_ptr<const AudioClip> FadingOutClip() const;
    void SetMusicVolume(float volume);
    float MusicVolume() const { return _musicVolume; }

    // ---- master volume
    void SetVolumeDb(float decibels);
    float VolumeDb() const { return _volumeDb; }
    // Mixer parameters by name; the one there is: "Volume", in dB. False for an unknown name (logged).
    bool SetParameter(std::string_view name, float value);
    std::optional<float> GetParameter(std::string_view name) const;

    // ---- what reaches the speakers
    // Starts recording the finished mix (dropping an earlier recording). The device mixes on its own thread, in
    // real time, even on the silent driver: a sound shows up in the recording as the device plays it.
    void StartCapture();
    // Samples recorded so far, all channels interleaved (DeviceChannels() a frame); at most a minute is kept.
    std::vector<std::int16_t> CapturedSamples() const;
    std::size_t CapturedFrames() const;
    void StopCapture();

    // Moves the music fades on.
    void Animate(float dt) override;

private:
    struct Device;
    struct Music;
    void Open();
    void OnApplicationPause(bool paused);
    void ApplyMusicVolume(int slot);
    struct Capture;
    static void RecordMix(void* capture, std::uint8_t* stream, int length);

    Engine& _engine;
    std::string _driver;
    std::unique_ptr<Device> _device;
    std::unique_ptr<Music> _music;
    std::unique_ptr<Capture> _capture;
    float _musicVolume = 1;
    float _volumeDb = 0;
    int _pauseConnection = 0;
};

}  // namespace engine
