/*
 * Turns samples into an immutable, reference-counted 16-bit buffer, so a mixer can share a clip's
 * sound without copying it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
void Check(int channels, int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has one or two channels");
    if (sampleRate < 1000 || sampleRate > 192000) throw std::invalid_argument("audio clip sample rate out of range");
}
}  // namespace

// Clamping first keeps the result within -32767..32767, so the cast cannot overflow. A sample of
// 0.5 scales to 16383.5, a tie, and becomes the even 16384.
std::int16_t AudioClip::ToPcm(float sample) {
    // What the mixer's own float conversion gives, so a clip made from floats plays bit for bit as they would.
    return std::int16_t(std::nearbyint(std::clamp(sample, -1.f, 1.f) * 32767.f));
}

AudioClip::AudioClip(const std::vector<float>& samples, int channels, int sampleRate, std::string name)
    : _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {
    // Must come before the modulo below, which would divide by zero for a clip with 0 channels.
    Check(channels, sampleRate);
    Pcm pcm(samples.size() - samples.size() % std::size_t(channels));  // whole frames only
    std::transform(samples.begin(), samples.begin() + std::ptrdiff_t(pcm.size()), pcm.begin(), ToPcm);
    _samples = std::make_shared<const Pcm>(std::move(pcm));
}

AudioClip::AudioClip(Pcm samples, int channels, int sampleRate, std::string name)
    : _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {
    Check(channels, sampleRate);
    // Drops an incomplete last frame: 5 stereo samples become 4, while mono loses nothing.
    samples.resize(samples.size() - samples.size() % std::size_t(channels));
    _samples = std::make_shared<const Pcm>(std::move(samples));
}

std::vector<float> AudioClip::FloatSamples() const {
    std::vector<float> out(_samples->size());
    std::transform(_samples->begin(), _samples->end(), out.begin(), FromPcm);
    return out;
}

}  // namespace engine
