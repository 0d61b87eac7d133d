// Engine-private: the SDL_mixer side of Audio. Channels 0 and 1 carry music, the rest effects and sources.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

struct Audio::Device {
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannels = 2;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    // Opens the device on whatever driver SDL picks; false with SDL's reason in `error`.
    bool Open(std::string& error);
    // The clip in the device's format, converted on first use; none when it cannot be.
    Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);
    // Starts `clip` on `channel`, or on a free effect channel (the oldest effect gives way when none is free).
    Voice Start(int channel, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    bool Owns(Voice voice) const {
        return open && voice.channel >= 0 && voice.channel < kChannels && tickets[voice.channel] == voice.ticket;
    }
    static int MixVolume(float volume);

    bool open = false;
    bool subsystem = false;
    int rate = 0;
    int channels = 0;
    std::vector<std::uint64_t> tickets = std::vector<std::uint64_t>(kChannels, 0);
    std::uint64_t nextTicket = 0;
    std::vector<int> pausedByApplication;

private:
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        // The chunk's samples, which SDL_mixer does not own: the clip's own when they are in the device's layout,
        // else a converted copy.
        std::shared_ptr<const AudioClip::Pcm> pcm;
    };
    bool Playing(const Mix_Chunk* chunk) const;
    void Prune();
    std::unordered_map<const AudioClip*, std::unique_ptr<Cached>> _cache;
    std::vector<std::unique_ptr<Cached>> _retired;  // clips that went while their sound still played
};

struct Audio::Music {
    struct Slot {
        std::shared_ptr<const AudioClip> clip;
        Voice voice;
        float gain = 0;    // of the fade, 0..1
        float target = 0;  // where the fade goes
        float rate = 0;    // gain per second
    };
    Slot slots[2];  // on channels 0 and 1
    int current = 0;
    bool paused = false;
};

}  // namespace engine
