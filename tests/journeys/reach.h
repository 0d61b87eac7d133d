// What a journey's play reached: the effects and music that sounded, the quest counters that moved and the
// tracking events that were written. Each journey leaves its list in $QV_REACH_DIR (one file per test, a
// "kind name" line each), where the reach test checks that every one of them is reached by some journey.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "foundation/core/sound/sound_manager.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/quest_keys.h"
#include "progression/quest/quest_tracking.h"

namespace journeys {

class Reach {
public:
    // What the running game has sounded and counted so far; call while it runs, before it is torn down.
    void NoteGame() {
        using namespace Game::Core;
        if (auto* sound = SoundManager::Instance()) {
            for (auto id : EnumUtils::GetValues<SoundFXID>())
                if (sound->TimesPlayed(id) > 0) _reached.insert("sound " + EnumUtils::GetName(id));
            for (auto id : EnumUtils::GetValues<SoundMusicID>())
                if (sound->TimesPlayed(id) > 0) _reached.insert("music " + EnumUtils::GetName(id));
        }
        if (auto* quests = Game::Quest::QuestTracking::Instance()) {
            for (auto stage : {Game::Quest::QuestStageData::Daily, Game::Quest::QuestStageData::Discovery})
                for (const auto& info : quests->GetAllInfoKeyQuest(stage))
                    if (info.Value != 0)
                        _reached.insert("quest " + std::string(Game::Quest::KeyQuestTrackingName(info.Key)));
        }
    }

    // The events of the data folder's journal (and its rotated older part).
    void NoteJournal(const std::filesystem::path& dir) {
        for (const char* name : {"analytics.jsonl.1", "analytics.jsonl"}) {
            std::ifstream file(dir / name);
            std::string line;
            const std::string key = "{\"event\":\"";
            while (std::getline(file, line)) {
                if (line.rfind(key, 0) != 0) continue;
                auto end = line.find('"', key.size());
                if (end != std::string::npos) _reached.insert("event " + line.substr(key.size(), end - key.size()));
            }
        }
    }

    // Written where the reach test looks, when it looks (QV_REACH_DIR set).
    void Write() const {
        const char* where = std::getenv("QV_REACH_DIR");
        if (!where || !*where) return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        std::filesystem::create_directories(where);
        std::ofstream out(std::filesystem::path(where) / (name + ".txt"));
        for (const auto& line : _reached) out << line << '\n';
    }

private:
    std::set<std::string> _reached;
};

}  // namespace journeys
