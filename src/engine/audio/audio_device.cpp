/*
 * Opens the audio output, turns clips into chunks the mixer can play and starts them on channels.
 * Start asks Chunk for the sound, which is cached by the clip's address, then stamps the channel
 * with a new ticket; a voice counts as current only while its ticket matches the channel's. Cache
 * entries whose clip has gone move to a retired list and are freed once no channel plays them.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_device.h"

namespace engine {

Audio::Device::~Device() {
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    if (open) {
        Mix_HaltChannel(-1);
        for (auto& [clip, cached] : _cache) Mix_FreeChunk(cached->chunk);
        for (auto& cached : _retired) Mix_FreeChunk(cached->chunk);
        Mix_CloseAudio();
    }
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Device::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystem = true;
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
        return false;
    }
    Uint16 format = 0;
    // The device may open with another rate or channel count than the one asked for, so Chunk
    // converts to the values read back here.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
    open = true;
    return true;
}

// Volume 0.5 gives 64 on the mixer's scale of 0 to 128; values outside 0..1 are clamped.
int Audio::Device::MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

bool Audio::Device::Playing(const Mix_Chunk* chunk) const {
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
}

// Runs when Chunk misses the cache. An entry holds the reference that keeps its samples alive, and
// freeing a chunk that still plays would cut the sound off, so a gone clip's entry waits in the
// retired list.
void Audio::Device::Prune() {
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (it->second->clip.expired()) {
            _retired.push_back(std::move(it->second));
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_retired, [this](const std::unique_ptr<Cached>& cached) {
        if (Playing(cached->chunk)) return false;
        Mix_FreeChunk(cached->chunk);
        return true;
    });
}

Mix_Chunk* Audio::Device::Chunk(const std::shared_ptr<const AudioClip>& clip) {
    if (!open || !clip || clip->Frames() == 0) return nullptr;
    if (auto it = _cache.find(clip.get()); it != _cache.end()) {
        // An address can be reused once a clip is destroyed, so the weak pointer has to confirm
        // that the entry belongs to this very clip.
        if (it->second->clip.lock() == clip) return it->second->chunk;
        _retired.push_back(std::move(it->second));  // another clip at the same address: the old one went
        _cache.erase(it);
    }
    Prune();
    auto cached = std::make_unique<Cached>();
    cached->clip = clip;
    if (clip->Channels() == channels && clip->SampleRate() == rate) {
        cached->pcm = clip->SharedSamples();  // already what the device plays: no copy
    } else if (clip->Channels() == 1 && channels == 2 && clip->SampleRate() == rate) {
        AudioClip::Pcm both(2 * clip->Samples().size());  // each sample on both sides, as the mixer would
        // Mono samples 5, 9 become 5, 5, 9, 9.
        for (std::size_t i = 0; i < clip->Samples().size(); ++i) both[2 * i] = both[2 * i + 1] = clip->Samples()[i];
        cached->pcm = std::make_shared<const AudioClip::Pcm>(std::move(both));
    } else {
        // Resampled from the float samples, on the mixer's own converter.
        SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, Uint8(clip->Channels()), clip->SampleRate(),
                                                     AUDIO_S16SYS, Uint8(channels), rate);
        if (!stream) return nullptr;
        const std::vector<float> samples = clip->FloatSamples();
        AudioClip::Pcm converted;
        // The flush pushes out the tail the converter holds back. If either call fails the buffer
        // stays empty, and the check below returns null.
        if (SDL_AudioStreamPut(stream, samples.data(), int(samples.size() * sizeof(float))) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            converted.resize(std::size_t(SDL_AudioStreamAvailable(stream)) / sizeof(converted[0]));
            int got = SDL_AudioStreamGet(stream, converted.data(), int(converted.size() * sizeof(converted[0])));
            converted.resize(std::size_t(std::max(got, 0)) / sizeof(converted[0]));
        }
        SDL_FreeAudioStream(stream);
        cached->pcm = std::make_shared<const AudioClip::Pcm>(std::move(converted));
    }
    if (cached->pcm->empty()) return nullptr;
    // SDL_mixer only reads a chunk's samples (no effects are registered on its channels).
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(cached->pcm->data()));
    // The chunk only points at these samples, so the entry's pcm must live as long as the chunk
    // does.
    cached->chunk = Mix_QuickLoad_RAW(bytes, Uint32(cached->pcm->size() * sizeof(std::int16_t)));
    if (!cached->chunk) return nullptr;
    Mix_Chunk* chunk = cached->chunk;
    _cache.emplace(clip.get(), std::move(cached));
    return chunk;
}

Voice Audio::Device::Start(int channel, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    // Leaves before any channel is touched, so a clip that cannot be converted does not silence
    // another sound.
    if (!chunk) return {};
    if (channel < 0) {
        for (int ch = kMusicChannels; ch < kChannels && channel < 0; ++ch)
            if (!Mix_Playing(ch)) channel = ch;
        // None free: the sound started longest ago gives way (tickets grow with every start).
        if (channel < 0) {
            channel = kMusicChannels;
            // With tickets 9, 4 and 7 on three busy channels, the one holding 4 is taken.
            for (int ch = kMusicChannels + 1; ch < kChannels; ++ch)
                if (tickets[ch] < tickets[channel]) channel = ch;
        }
    }
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));  // before it sounds, so the first buffer has the right level
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    std::erase(pausedByApplication, channel);
    // Voices handed out earlier for this channel now hold an old ticket, so Owns rejects them.
    tickets[channel] = ++nextTicket;
    return {channel, nextTicket};
}

}  // namespace engine
