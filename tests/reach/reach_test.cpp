// Every effect, piece of music, quest counter and tracking event of the game is reached by the play of some
// journey: each journey leaves what it reached in $QV_REACH_DIR, and this test, run after them all, reads the lot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/sound/sound_ids.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/quest_keys.h"

namespace {

using Game::Core::EnumUtils;

// Checks the names recorded by the journeys against the names the game can produce. Reached merges
// the lines of the files in one directory into a sorted set; Expected builds names with the same
// "sound ", "music ", "quest " and "event " prefixes from enums, a fixed list and the tutorial
// tables. The test reports each expected name that is neither reached nor excused in kNotExpected,
// and then looks for one reached name per quest family. The journeys must have run first, since an
// empty set stops the test.
std::set<std::string> Reached() {
    std::set<std::string> reached;
    const char* where = std::getenv("QV_REACH_DIR");
    // An unset variable and a path that is no directory both give the empty set, which the test
    // turns into one clear failure instead of a list of every name.
    if (!where || !std::filesystem::is_directory(where)) return reached;
    for (const auto& entry : std::filesystem::directory_iterator(where)) {
        std::ifstream file(entry.path());
        // A whole line is one name, spaces included, so it has to match the expected text exactly.
        // Names left by several journeys fall together in the set.
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) reached.insert(line);
    }
    return reached;
}

// What a step's finish is sent as: its name, lower-cased, without the step number ("07_ClickTablePrice" is
// "clicktableprice").
std::string TutorialEvent(const std::string& key) {
    // With no underscore, find gives npos and npos + 1 wraps to 0, so the key is kept whole.
    std::string name = key.substr(key.find('_') + 1);
    // Cuts at the next underscore if there is one: "07_ClickTablePrice_B" would also become
    // "ClickTablePrice", so keys that differ after that point share one event name.
    name = name.substr(0, name.find('_'));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name;
}

// Sent only when something goes wrong, or by a player's act that the local ad provider has no way to make.
const std::map<std::string, std::string> kNotExpected = {
    {"event TrackingError", "sent only when a tracking call is given bad values"},
    {"event videoads_failed_to_load", "the local ad provider always loads"},
    {"event videoads_show_failed", "the local ad provider always shows"},
    {"event videoads_show_notready", "the local ad provider loads again the moment an ad closes"},
    {"event paid_ad_impression", "the local ads earn nothing and know no country, so no paid impression is recorded"},
    {"event videoads_click", "the local ad has nothing to click through to"},
    {"event DeliverTicket", "nothing in the game sends it"},
    {"event BuyDecoration", "sent by the style preview's cash purchase, which nothing offers"},
};

std::vector<std::string> Expected() {
    std::vector<std::string> expected;
    // Taking the values from the enum means a newly added effect is expected at once, and the test
    // fails until some journey plays it.
    for (auto id : EnumUtils::GetValues<Game::Core::SoundFXID>())
        if (id != Game::Core::SoundFXID::NONE) expected.push_back("sound " + EnumUtils::GetName(id));
    for (auto id : EnumUtils::GetValues<Game::Core::SoundMusicID>())
        if (id != Game::Core::SoundMusicID::NONE) expected.push_back("music " + EnumUtils::GetName(id));
    for (int i = 0; i < Game::Quest::kKeyQuestTrackingCount; ++i) {
        // The loop runs over plain indices, so it relies on the counters being numbered from 0
        // without gaps up to the count.
        auto key = Game::Quest::KeyQuestTracking(i);
        using K = Game::Quest::KeyQuestTracking;
        if (key == K::None) continue;  // never counted
        expected.push_back("quest " + std::string(Game::Quest::KeyQuestTrackingName(key)));
    }
    // Names excused in kNotExpected may stand here too, such as DeliverTicket; the excuse is
    // applied when the test compares, not while this list is built.
    for (const char* name : {"BuyLicense",
                             "BuyGrowth",
                             "BuyDecoration",
                             "BuyProduct",
                             "SetPrice",
                             "EndDay",
                             "SkipTicketAdReward",
                             "EarnMoney",
                             "LevelUp",
                             "OpenTabBanking",
                             "BuyOrder",
                             "TapSign",
                             "UnLockMachine",
                             "UnLockHiringCashier",
                             "UnLockHiringRestocker",
                             "Impression",
                             "FrameRateFPS",
                             "ClickTakeProduct",
                             "LootBoxStore",
                             "RollLootBox",
                             "UserReview",
                             "SeeAdReward",
                             "DeliverTicket",
                             "screen_view",
                             "attribution_conversion_data",
                             "first_open",
                             "Loading_AOA",
                             "Loading_RemoteConfig",
                             "Loading_UpdateVer",
                             "Loading_Scene",
                             "videoads_request",
                             "videoads_show_called",
                             "videoads_show_ready",
                             "videoads_show_notready",
                             "videoads_loaded",
                             "videoads_show",
                             "videoads_finish",
                             "videoads_rewardreceived",
                             "paid_ad_impression",
                             "viewcart",
                             "closestore"})
        expected.push_back(std::string("event ") + name);
    // The engine has to exist before the config is loaded and stay alive while the tables are
    // read, hence a local that lasts to the end of the function.
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};  // the assets are read per run
    auto tutorials = Game::Config::TutSystemConfig::Load();
    // Both tables feed the same list. Two keys that shorten to the same event name are simply
    // expected twice, and would be listed twice if missing.
    for (const auto* table : {&tutorials->GetTuTDataDict(), &tutorials->GetTutExtraDataDict()})
        for (const auto& entry : *table) expected.push_back("event " + TutorialEvent(entry.Key));
    return expected;
}

// Quest events carry the quest's own key; one of each stage stands for the family.
const std::vector<std::string> kFamilies = {"event f_daily_",  "event f_discovery_",  "event f_achievement_",
                                            "event cq_daily_", "event cq_discovery_", "event cq_achievement_"};

TEST(Reach, EveryEffectQuestCounterAndTrackingEventIsReachedByPlay) {
    const auto reached = Reached();
    ASSERT_FALSE(reached.empty()) << "no journey left what it reached in QV_REACH_DIR";
    std::vector<std::string> missing;
    for (const auto& name : Expected())
        if (!reached.count(name) && !kNotExpected.count(name)) missing.push_back(name);
    for (const auto& family : kFamilies) {
        // In a sorted set the names with a given prefix stand together, and lower_bound lands on
        // the first of them if there is one. For "event f_daily_" a reached "event f_daily_3" is
        // found; if the set holds none, the iterator is at the end or on a later name that fails
        // the prefix test. Calling rfind with position 0 compares at the start of the string
        // alone.
        auto next = reached.lower_bound(family);
        if (next == reached.end() || next->rfind(family, 0) != 0) missing.push_back(family + "*");
    }
    // The missing names are gathered into one message, so a single run shows the whole gap rather
    // than its first entry.
    std::string list;
    for (const auto& name : missing) list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " never reached by any journey:" << list;
}

}  // namespace
