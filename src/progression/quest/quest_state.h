// One offered quest as it stands in play: its key, how far it is (locked, open, complete), its catalogue row and
// its stage. The quest system keeps one per offered quest; the panel shows up to four.
#pragma once

#include <memory>
#include <string>

#include "foundation/domain/quest_keys.h"
#include "progression/quest/quest_config.h"

namespace Game::Quest {

// A quest moves Lock -> InProgess -> Finish and leaves its list when claimed.
enum class StateQuest { None, Lock, InProgess, Finish };

struct QuestState {
    std::string IdKeyQuest;  // the quest's KeySave
    Quest::StateQuest StateQuest = Quest::StateQuest::None;
    const QuestData* Data = nullptr;  // a row of the catalogue, which outlives every state
    QuestStageData TypeData = QuestStageData::Daily;
};

// Shared: the panel shows the very states the system refreshes, so a quest completed while shown turns
// claimable there at once.
using QuestStatePtr = std::shared_ptr<QuestState>;

}  // namespace Game::Quest
