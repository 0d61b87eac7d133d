// The quest catalogue ("QuestConfig"): for each of the three stages a table of quests, each with the counters
// that open it (locks), the counters that complete it (requirements), its texts and its rewards. Read-only at run
// time; the quest system builds its run-time states from it and the quest panel shows its texts.
//
// A reward's value is authored as text and read by its kind: Money a decimal number, Energy and Exp whole
// numbers, ProductBox an order kind and a key code joined by "_" ("Furniture_Small_Shelf"). A quest whose reward
// does not read is refused when the catalogue loads (an error naming the quest; it is never offered), so a claim
// never meets a broken reward.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/config/keyed_table.h"
#include "foundation/domain/item_buy_in_store.h"
#include "progression/quest/key_quest_info.h"

namespace Game::Config {
class DecorationItemConfig;
class FurnitureConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Domain {
class GameModel;
}

namespace Game::Quest {

enum class TypeRewardQuest { None, Money, Energy, Exp, ProductBox };
std::string_view TypeRewardQuestName(TypeRewardQuest type);

// What reward texts and the first discovery quest's box test need to know of the running game; any part may be
// missing (no name for a box, no saved shelves).
struct RewardLookup {
    const Domain::GameModel* model = nullptr;
    const Config::ProductConfig* products = nullptr;
    const Config::FurnitureConfig* furniture = nullptr;
    const Config::DecorationItemConfig* decorations = nullptr;
};

// Money as a float, Energy and Exp as an int, ProductBox as an order line of one piece.
using RewardValue = std::variant<float, int, Domain::ItemBuyInStore>;

struct RewardQuest {
    Quest::TypeRewardQuest TypeRewardQuest = Quest::TypeRewardQuest::None;
    std::string Value;

    // None for None, and for a ProductBox text without "_". Throws std::invalid_argument for a number that does
    // not read or an order kind that names none.
    std::optional<RewardValue> GetValueReward() const;
    // The reward as the panel shows it: the cash green, the tickets sand, experience plain, a box by the name of
    // what it holds. Empty (and an error logged) when the value produces nothing; none for None.
    std::optional<std::string> GetInfoShow(const RewardLookup& lookup) const;
};

struct LockQuest : KeyQuestInfo {};
struct RequirementQuest : KeyQuestInfo {
    std::string DisplayQuest;  // shown as authored; "{0}" stands for the target in GetDiscriptionsQuest
};

struct QuestData {
    bool IsInitQuest = true;  // false: never offered
    int IdQuest = 0;          // the table key (InitKey)
    std::string KeyQuest;     // "Daily", "Discovery" or "Achievement" (InitKey)
    std::string DisplayName;
    std::vector<LockQuest> LockQuests;
    std::vector<RequirementQuest> RequirementQuests;
    std::vector<RewardQuest> RewardQuests;

    // "Quest_{KeyQuest}_{IdQuest}": the quest's name in the save, the panel and the tracking events.
    std::string KeySave() const;
    // The single requirement's text; none with no or several requirements.
    std::optional<std::string> GetDiscriptionQuest() const;
    // Every requirement's text with its target in place of "{0}".
    std::vector<std::string> GetDiscriptionsQuest() const;
    // "<sprite name=Money> $40 ..." for each reward in order; a box left out while IsRewarded.
    std::string GetRewardsStr(const RewardLookup& lookup) const;
    // The first discovery quest's box is neither shown nor paid once the store has more than one shelf: the
    // player already has what it would give.
    bool IsRewarded(const Domain::GameModel* model) const;
};

using QuestDataDict = Config::KeyedTable<int, QuestData>;

class QuestConfig {
public:
    // The running game's catalogue, read once and keyed. Throws Config::ConfigError for a file that does not
    // read; a quest with a malformed reward is logged and not offered.
    static std::shared_ptr<QuestConfig> Load();
    // Reads a catalogue from JSON text (`file` names it in errors), keys it and refuses broken rewards.
    static std::shared_ptr<QuestConfig> Read(std::string_view text, const std::string& file = "QuestConfig.json");

    // Fills every quest's IdQuest and KeyQuest from its table and entry.
    void InitKey();
    // Marks every quest with a reward that does not read as not offered, with an error naming it; returns their
    // KeySaves.
    std::vector<std::string> RefuseMalformedRewards();

    const QuestDataDict& QuestDailyDataDict() const { return _questDataDictDaily; }
    const QuestDataDict& QuestDiscoveryDataDict() const { return _questDataDictDiscovery; }
    const QuestDataDict& QuestAchievementDataDict() const { return _questDataDictAchievement; }
    QuestDataDict& QuestDailyDataDict() { return _questDataDictDaily; }
    QuestDataDict& QuestDiscoveryDataDict() { return _questDataDictDiscovery; }
    QuestDataDict& QuestAchievementDataDict() { return _questDataDictAchievement; }
    const QuestDataDict& Table(QuestStageData stage) const;
    QuestDataDict& Table(QuestStageData stage);

private:
    QuestDataDict _questDataDictDaily, _questDataDictDiscovery, _questDataDictAchievement;
};

}  // namespace Game::Quest
