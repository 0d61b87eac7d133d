// The clip table: each effect and music name with its clip. The content makes the clips and fills the lists;
// the game only looks them up. When a name is listed more than once, its last entry counts.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/core/sound/sound_ids.h"

namespace Game::Core {

struct SoundFXDataItem {
    SoundFXID id = SoundFXID::NONE;
    std::shared_ptr<const engine::AudioClip> clip;
};

struct SoundMusicDataItem {
    SoundMusicID id = SoundMusicID::NONE;
    std::shared_ptr<const engine::AudioClip> clip;
};

class SoundDataAsset {
public:
    using SoundActionType = Core::SoundActionType;
    using SoundType = Core::SoundType;
    using SoundMusicID = Core::SoundMusicID;
    using SoundFXID = Core::SoundFXID;

    std::vector<SoundFXDataItem> SoundFXItems;
    std::vector<SoundMusicDataItem> SoundMusicItems;

    // The clip of the last entry with that name; none (with an error logged) when it is not listed.
    std::shared_ptr<const engine::AudioClip> GetSoundFXAudioClip(SoundFXID id) const;
    std::shared_ptr<const engine::AudioClip> GetSoundMusicAudioClip(SoundMusicID id) const;
};

}  // namespace Game::Core
