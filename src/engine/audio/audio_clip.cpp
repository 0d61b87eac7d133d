#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has one or two channels");
    if (sampleRate < 1000 || sampleRate > 192000) throw std::invalid_argument("audio clip sample rate out of range");
    _samples.resize(_samples.size() - _samples.size() % std::size_t(channels));  // whole frames only
    for (float& s : _samples) s = std::clamp(s, -1.f, 1.f);
}

}  // namespace engine
