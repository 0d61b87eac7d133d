// A progress counter's key with a value: what the tracker reports, and what a quest's locks and requirements ask.
#pragma once

#include "foundation/domain/quest_keys.h"

namespace Game::Quest {

struct KeyQuestInfo {
    KeyQuestTracking Key = KeyQuestTracking::None;
    double Value = 0;

    friend bool operator==(const KeyQuestInfo&, const KeyQuestInfo&) = default;
};

}  // namespace Game::Quest
