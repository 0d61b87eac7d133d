// Store-level and day gates of unlockable features.
#pragma once

#include <string_view>

namespace Game::Core {

class UnlockSystem {
public:
    // The stored setting holding the weekday counter.
    static constexpr std::string_view Key_Day = "Day";

    // True when the store level has reached `levelCompare` (equal levels pass).
    static bool IsRequiredStoreLevel(int levelCompare, int LevelStore) { return LevelStore >= levelCompare; }
    // True when `curDay` is at least the stored "Day" (0 when absent or when no settings are loaded).
    static bool IsRequiredDayInGame(int curDay);
};

}  // namespace Game::Core
