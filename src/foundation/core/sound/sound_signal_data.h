// One request to the sound manager: what to do, to effects or music, which effect or piece, and how loud.
#pragma once

#include <string>

#include "foundation/core/sound/sound_ids.h"

namespace Game::Core {

struct SoundSignalData {
    Core::SoundActionType SoundActionType = Core::SoundActionType::PLAY;
    Core::SoundType SoundType = Core::SoundType::SOUND_FX;
    Core::SoundFXID SoundFXId = Core::SoundFXID::NONE;
    Core::SoundMusicID SoundMusicID = Core::SoundMusicID::NONE;
    float Volume = 1;  // 0..1

    SoundSignalData() = default;
    SoundSignalData(Core::SoundActionType action, Core::SoundType type, Core::SoundFXID fx, Core::SoundMusicID music,
                    float volume)
        : SoundActionType(action), SoundType(type), SoundFXId(fx), SoundMusicID(music), Volume(volume) {}

    // "PLAY/SOUND_FX/SOUNDFX_Scan/NONE": action, kind, effect and piece; the volume is not shown.
    std::string ToString() const {
        return EnumUtils::GetName(SoundActionType) + "/" + EnumUtils::GetName(SoundType) + "/" +
               EnumUtils::GetName(SoundFXId) + "/" + EnumUtils::GetName(SoundMusicID);
    }
};

}  // namespace Game::Core
