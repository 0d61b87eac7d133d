/*
 * Finds the clip for an effect or music id by one shared linear search over the matching list.
 */
#include "foundation/core/sound/sound_data_asset.h"

#include "engine/core/log.h"

namespace Game::Core {

namespace {

template <class Id, class Item>
std::shared_ptr<const engine::AudioClip> LastListed(const std::vector<Item>& items, Id id, const char* kind) {
    // Walking from the back makes the last entry win: for ids 4, 5, 4, looking up 4 returns the
    // third clip. A match whose clip is null returns null without logging.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->id == id) return it->clip;
    engine::CurrentLog().Error("{}: {} not found in SoundDataAsset", kind, EnumUtils::GetName(id));
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundDataAsset::GetSoundFXAudioClip(SoundFXID id) const {
    return LastListed(SoundFXItems, id, "SoundFXID");
}

std::shared_ptr<const engine::AudioClip> SoundDataAsset::GetSoundMusicAudioClip(SoundMusicID id) const {
    return LastListed(SoundMusicItems, id, "SoundMusicID");
}

}  // namespace Game::Core
