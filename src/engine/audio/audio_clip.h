// A sound made in code: interleaved float samples in -1..1, one or two channels, at any sample rate. The mixer
// converts it to the device's format the first time it plays.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `channels` 1 (mono) or 2 (left, right); `sampleRate` in frames per second. Samples beyond ±1 clip.
    AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name = {});

    const std::vector<float>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _samples.size() / std::size_t(_channels); }
    float Seconds() const { return float(Frames()) / float(_sampleRate); }
    const std::string& Name() const { return _name; }

private:
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
    std::string _name;
};

}  // namespace engine
