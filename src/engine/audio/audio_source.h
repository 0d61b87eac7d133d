// A sound that belongs to a node: one clip at a volume, looping or not, plus one-shots on top. Stops when the
// component is disabled or destroyed. Silent (and harmless) when the engine has no Audio system.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    // A copy plays nothing until told.
    AudioSource(const AudioSource& other)
        : ComponentOf(other), clip(other.clip), loop(other.loop), _volume(other._volume) {}

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;  // takes effect at the next Play
    // Plays `clip` from its start, replacing what this source played.
    void Play();
    void Stop();
    // Plays another clip once, beside the main one, at volume × `volumeScale`.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
    // The main clip or a one-shot is sounding.
    bool IsPlaying() const;
    float Volume() const { return _volume; }
    // Applies to what plays now too.
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }

private:
    Audio* Mixer() const;
    float _volume = 1;
    Voice _voice;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
