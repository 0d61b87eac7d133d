// A sound made in code, kept as the mixer plays it: interleaved signed 16-bit samples, one or two channels, at any
// sample rate. A clip in the device's own layout plays from its samples as they are; any other is converted the
// first time it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Pcm = std::vector<std::int16_t>;

    // `channels` 1 (mono) or 2 (left, right); `sampleRate` in frames per second. Float samples are in -1..1
    // (beyond clips) and are rounded to 16 bits the way the device converts them, so the clip sounds exactly as its
    // floats would.
    AudioClip(const std::vector<float>& samples, int channels, int sampleRate, std::string name = {});
    AudioClip(Pcm samples, int channels, int sampleRate, std::string name = {});

    const Pcm& Samples() const { return *_samples; }
    // The same samples, shared: a mixer playing them keeps them while this clip goes.
    const std::shared_ptr<const Pcm>& SharedSamples() const { return _samples; }
    // The samples as floats in -1..1 (a copy), for looking at the sound.
    std::vector<float> FloatSamples() const;
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _samples->size() / std::size_t(_channels); }
    float Seconds() const { return float(Frames()) / float(_sampleRate); }
    const std::string& Name() const { return _name; }

    // A float sample as 16 bits: clamped to ±1, scaled by 32767 and rounded to the nearest (ties to even).
    static std::int16_t ToPcm(float sample);
    static float FromPcm(std::int16_t sample) { return float(sample) / 32767.f; }

private:
    std::shared_ptr<const Pcm> _samples;
    int _channels;
    int _sampleRate;
    std::string _name;
};

}  // namespace engine
