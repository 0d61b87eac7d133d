// What can be played: the actions on a sound, its kind, and the names of the effects and music pieces. The
// clip table (SoundDataAsset) maps each name to a clip.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/utilities/enum_utils.h"

namespace Game::Core {

// SoundManager stops the source for both PAUSE and STOP, and ignores a value outside these three.
enum class SoundActionType { PLAY = 0, PAUSE = 1, STOP = 2 };

enum class SoundType { SOUND_FX = 0, SOUND_MUSIC = 1 };

// The value also indexes the manager's play counters, whose length is the number of names listed
// for this enumeration: two, so 0 and 1 fit.
enum class SoundMusicID { NONE = 0, BGM_MainPlay = 1 };

// Keep the values gapless from 0 and list each in kEntries below: 12 entries give 12 counters, and
// SOUNDFX_Btn_Shop = 11 uses the last. An effect numbered 12 without an entry could still play if
// the clip table held it, but it would not be counted and would print as "12".
enum class SoundFXID {
    NONE = 0,
    SOUNDFX_PlaceItemOnRack = 1,
    SOUNDFX_Payment_CreditCard = 2,
    SOUNDFX_Payment_Cash = 3,
    SOUNDFX_Notify = 4,
    SOUNDFX_Scan = 5,
    SOUNDFX_Pickup_Box = 6,
    SOUNDFX_OpenClose_Box = 7,
    SOUNDFX_Throw_Box = 8,
    SOUNDFX_Coin_Change = 9,
    SOUNDFX_Cash_Change = 10,
    SOUNDFX_Btn_Shop = 11,
};

template <>
struct EnumNames<SoundActionType> {
    static constexpr std::array kEntries{std::pair{SoundActionType::PLAY, std::string_view("PLAY")},
                                         std::pair{SoundActionType::PAUSE, std::string_view("PAUSE")},
                                         std::pair{SoundActionType::STOP, std::string_view("STOP")}};
};

template <>
struct EnumNames<SoundType> {
    static constexpr std::array kEntries{std::pair{SoundType::SOUND_FX, std::string_view("SOUND_FX")},
                                         std::pair{SoundType::SOUND_MUSIC, std::string_view("SOUND_MUSIC")}};
};

template <>
struct EnumNames<SoundMusicID> {
    // NONE is listed too: it takes slot 0, so an id indexes the counters without an offset.
    static constexpr std::array kEntries{std::pair{SoundMusicID::NONE, std::string_view("NONE")},
                                         std::pair{SoundMusicID::BGM_MainPlay, std::string_view("BGM_MainPlay")}};
};

template <>
struct EnumNames<SoundFXID> {
    using E = SoundFXID;
    // The length sizes the manager's effect counters at compile time. Parsing compares these
    // spellings exactly, apart from surrounding spaces, so renaming one stops text with the old
    // spelling from being read.
    static constexpr std::array kEntries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::SOUNDFX_PlaceItemOnRack, std::string_view("SOUNDFX_PlaceItemOnRack")},
        std::pair{E::SOUNDFX_Payment_CreditCard, std::string_view("SOUNDFX_Payment_CreditCard")},
        std::pair{E::SOUNDFX_Payment_Cash, std::string_view("SOUNDFX_Payment_Cash")},
        std::pair{E::SOUNDFX_Notify, std::string_view("SOUNDFX_Notify")},
        std::pair{E::SOUNDFX_Scan, std::string_view("SOUNDFX_Scan")},
        std::pair{E::SOUNDFX_Pickup_Box, std::string_view("SOUNDFX_Pickup_Box")},
        std::pair{E::SOUNDFX_OpenClose_Box, std::string_view("SOUNDFX_OpenClose_Box")},
        std::pair{E::SOUNDFX_Throw_Box, std::string_view("SOUNDFX_Throw_Box")},
        std::pair{E::SOUNDFX_Coin_Change, std::string_view("SOUNDFX_Coin_Change")},
        std::pair{E::SOUNDFX_Cash_Change, std::string_view("SOUNDFX_Cash_Change")},
        std::pair{E::SOUNDFX_Btn_Shop, std::string_view("SOUNDFX_Btn_Shop")},
    };
};

}  // namespace Game::Core
