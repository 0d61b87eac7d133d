/*
 * Drives SDL_mixer for single sounds, the master volume and a recording of the mix. Calls that
 * take a Voice first ask the device whether the voice still owns its channel, so an old handle
 * does not disturb the sound that replaced it. The mixer's thread enters through RecordMix and
 * shares only the Capture with the game's thread, under its mutex.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/audio_device.h"

namespace engine {

float DecibelsToGain(float decibels) {
    if (!(decibels > -80.f)) return 0;  // NaN too
    // -20 dB gives 0.1 and -6 dB about 0.5; anything above 0 dB is held at 1.
    return std::min(1.f, std::pow(10.f, decibels / 20.f));
}

// The recording of the mix; written on the device's thread, read on the game's.
struct Audio::Capture {
    // Bounds the memory: at 44100 frames a second in stereo, 60 seconds come to 5,292,000 samples,
    // a little over 10 MB.
    static constexpr std::size_t kMaxSeconds = 60;
    mutable std::mutex mutex;
    std::vector<std::int16_t> samples;
    std::size_t limit = 0;
};

Audio::Audio(Engine& engine)
    : _engine(engine), _music(std::make_unique<Music>()), _capture(std::make_unique<Capture>()) {
    Open();
    _pauseConnection = _engine.ApplicationPause.Connect([this](bool paused) { OnApplicationPause(paused); });
}

Audio::~Audio() {
    // The hook holds a raw pointer to the capture, so it is taken out while the device is still
    // open and the capture still exists.
    StopCapture();
    _engine.ApplicationPause.Disconnect(_pauseConnection);
    _music.reset();
    _device.reset();
}

void Audio::Open() {
    _device = std::make_unique<Device>();
    std::string error;
    if (_device->Open(error)) {
        _driver = SDL_GetCurrentAudioDriver();
        return;
    }
    // No sound card (or no driver): play on, silently, so that the game runs the same.
    _engine.GetLog().Warning("no sound device ({}); playing on silently", error);
    _device = std::make_unique<Device>();
    // Override priority beats a driver chosen through the environment. The hint is reset right
    // after the attempt so that it does not affect later opens in the process.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool opened = _device->Open(error);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened)
        _driver = SDL_GetCurrentAudioDriver();
    else
        _engine.GetLog().Error("not even the silent sound driver opens ({}): no sound", error);
}

bool Audio::IsOpen() const { return _device->open; }
int Audio::DeviceRate() const { return _device->rate; }
int Audio::DeviceChannels() const { return _device->channels; }

Voice Audio::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
    return _device->Start(-1, clip, volume, false);
}

Voice Audio::PlayVoice(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    return _device->Start(-1, clip, volume, loop);
}

bool Audio::IsPlaying(Voice voice) const {
    // SDL_mixer counts a paused channel as playing, hence the second test.
    return _device->Owns(voice) && Mix_Playing(voice.channel) && !Mix_Paused(voice.channel);
}

void Audio::Stop(Voice voice) {
    // To SDL_mixer channel -1, the value in a default Voice, means every channel, so ownership has
    // to be checked first.
    if (_device->Owns(voice)) Mix_HaltChannel(voice.channel);
}

void Audio::SetVolume(Voice voice, float volume) {
    if (_device->Owns(voice)) Mix_Volume(voice.channel, Device::MixVolume(volume));
}

void Audio::SetVolumeDb(float decibels) {
    // Stored as given, even with no device open: after setting 6 dB, VolumeDb returns 6 although
    // the gain is 1.
    _volumeDb = decibels;
    if (_device->open) Mix_MasterVolume(Device::MixVolume(DecibelsToGain(decibels)));
}

bool Audio::SetParameter(std::string_view name, float value) {
    if (name == "Volume") {
        SetVolumeDb(value);
        return true;
    }
    _engine.GetLog().Warning("the mixer has no parameter \"{}\"", name);
    return false;
}

std::optional<float> Audio::GetParameter(std::string_view name) const {
    if (name == "Volume") return _volumeDb;
    return std::nullopt;
}

void Audio::RecordMix(void* capture, std::uint8_t* stream, int length) {
    auto& c = *static_cast<Capture*>(capture);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    // The length is in bytes: 4096 bytes hold 2048 samples.
    const std::size_t count = std::size_t(std::max(length, 0)) / sizeof(std::int16_t);
    std::lock_guard lock(c.mutex);
    // A block that crosses the limit is cut to fit, and later ones add nothing, so the recording
    // keeps its beginning.
    const std::size_t room = c.limit > c.samples.size() ? c.limit - c.samples.size() : 0;
    c.samples.insert(c.samples.end(), samples, samples + std::min(count, room));
}

void Audio::StartCapture() {
    if (!_device->open) return;
    {
        std::lock_guard lock(_capture->mutex);
        _capture->samples.clear();
        _capture->limit = Capture::kMaxSeconds * std::size_t(_device->rate) * std::size_t(_device->channels);
    }
    // SDL_mixer holds the device's lock while it swaps the hook.
    Mix_SetPostMix(&Audio::RecordMix, _capture.get());
}

// Only unhooks the recorder; what was recorded stays readable until the next StartCapture.
void Audio::StopCapture() {
    if (_device && _device->open) Mix_SetPostMix(nullptr, nullptr);
}

std::vector<std::int16_t> Audio::CapturedSamples() const {
    std::lock_guard lock(_capture->mutex);
    // Copied under the lock, since the mixer's thread may be appending and moving the buffer.
    return _capture->samples;
}

std::size_t Audio::CapturedFrames() const {
    std::lock_guard lock(_capture->mutex);
    // 9600 samples in stereo are 4800 frames.
    return _device->channels > 0 ? _capture->samples.size() / std::size_t(_device->channels) : 0;
}

void Audio::OnApplicationPause(bool paused) {
    if (!_device->open) return;
    auto& held = _device->pausedByApplication;
    if (paused) {
        // Only what is sounding: a piece the game paused itself stays paused when the application comes back.
        for (int ch = 0; ch < Device::kChannels; ++ch)
            if (Mix_Playing(ch) && !Mix_Paused(ch)) {
                Mix_Pause(ch);
                held.push_back(ch);
            }
    } else {
        // Resumes just the channels this handler paused, then empties the list for the next pause.
        for (int ch : held) Mix_Resume(ch);
        held.clear();
    }
}

}  // namespace engine
