/*
 * Reads the quest catalogue from JSON, works out what each reward is worth and builds the texts
 * that describe a quest. QuestConfig::Read checks the document strictly through Reader, then
 * stamps each quest with its stage and id, then tries out every quest's rewards. Structural
 * mistakes throw ConfigError and stop the load, while a reward value that does not parse only
 * withdraws its own quest. Reward values stay text in the data and are parsed again on each
 * GetValueReward call. Load keeps one shared catalogue per run.
 */
#include "progression/quest/quest_config.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "foundation/config/asset_loader.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/game_model.h"

namespace Game::Quest {

namespace {

using Config::ConfigError;
using engine::Json;

// Indexed by the value of TypeRewardQuest, both when a name is read and when it is written, so the
// order must follow the enum. The names are also the sprite names in GetRewardsStr.
constexpr std::string_view kRewardNames[] = {"None", "Money", "Energy", "Exp", "ProductBox"};
// Indexed by stage, like kTableNames below. These words become part of KeySave, as in
// Quest_Daily_3, so renaming one changes the key of every quest in that stage.
constexpr std::string_view kStageNames[] = {"Daily", "Discovery", "Achievement"};
constexpr const char* kTableNames[] = {"QuestDailyDataDict", "QuestDiscoveryDataDict", "QuestAchievementDataDict"};

// Strips spaces and tabs only; a line break stays and makes the number readers refuse the text.
// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// An empty or blank text counts as 0. Otherwise the whole text must be one finite number: "12,5"
// stops at the comma and throws, and so does "inf".
float ReadMoney(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return 0;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("\"{}\" is not a decimal number", text));
    return value;
}

// Follows the same rules as ReadMoney for whole numbers: "12.5" stops at the point and throws, and
// a value too large for an int throws instead of wrapping.
int ReadWhole(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return 0;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

std::optional<Domain::TypeItemBuy> OrderKind(std::string_view name) {
    if (name == "Product") return Domain::TypeItemBuy::Product;
    if (name == "Furniture") return Domain::TypeItemBuy::Furniture;
    if (name == "Decoration") return Domain::TypeItemBuy::Decoration;
    return std::nullopt;
}

// ---- reading the asset: every member known, every type right, no key twice

// Collects the path of the first key given twice in any object (the parser would keep one in silence).
struct DuplicateKeys {
    // One set of keys for each object still open, innermost last, so the same key in two sibling
    // objects is no duplicate.
    std::vector<std::set<std::string>> open;
    std::vector<std::string> path;
    std::string first;
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        if (event == E::object_start) {
            open.emplace_back();
        } else if (event == E::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == E::key && !open.empty()) {
            std::string key = parsed.get<std::string>();
            // insert reports false for a key already in this object. Only the first such key is
            // kept, since one is enough to refuse the document.
            if (!open.back().insert(key).second && first.empty()) first = key;
        }
        // Returning false would make the parser drop the value from the document.
        return true;
    }
};

// Holds the file name so that each failure can name the file, the path inside it and the problem.
// The readers throw at the first mistake, so a caller gets either a complete value or an
// exception.
class Reader {
public:
    explicit Reader(std::string file) : _file(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw ConfigError(_file, path, problem);
    }
    // Throws for a member the record does not know.
    void OnlyKnown(const Json& object, std::initializer_list<std::string_view> known, const std::string& path) const {
        for (auto& [key, value] : object.items()) {
            bool found = false;
            for (auto name : known) found = found || key == name;
            if (!found) Fail(path.empty() ? key : path + "." + key, "no such field");
        }
    }
    // Hands the same value back, so the check can wrap an argument, as List does with its items.
    const Json& Object(const Json& value, const std::string& path) const {
        if (!value.is_object()) Fail(path, "expected an object");
        return value;
    }
    // A missing optional member gives an empty text, but one that is present with another type
    // fails even when it is optional.
    std::string Text(const Json& object, const char* name, const std::string& path, bool required = false) const {
        auto it = object.find(name);
        if (it == object.end()) {
            if (required) Fail(path + "." + name, "missing");
            return {};
        }
        if (!it->is_string()) Fail(path + "." + name, "expected a text");
        return it->get<std::string>();
    }
    bool Flag(const Json& object, const char* name, const std::string& path, bool fallback) const {
        auto it = object.find(name);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) Fail(path + "." + name, "expected true or false");
        return it->get<bool>();
    }
    // Fills the key and value shared by locks and requirements. Unlike most members, both must be
    // present, and the value must be a finite number.
    void Pair(const Json& value, KeyQuestInfo& out, const std::string& path) const {
        const std::string name = Text(value, "Key", path, true);
        auto key = ParseKeyQuestTracking(name);
        if (!key) Fail(path + ".Key", "unknown progress key \"" + name + "\"");
        out.Key = *key;
        auto it = value.find("Value");
        if (it == value.end() || !it->is_number() || !std::isfinite(it->get<double>()))
            Fail(path + ".Value", "expected a number");
        out.Value = it->get<double>();
    }
    // An absent list reads as empty. Each item must be an object and is given its own path, such
    // as QuestDailyDataDict.3.LockQuests[0], which `readOne` passes on to its own checks.
    template <class T, class F>
    std::vector<T> List(const Json& object, const char* name, const std::string& path, F&& readOne) const {
        std::vector<T> out;
        auto it = object.find(name);
        if (it == object.end()) return out;
        const std::string listPath = path + "." + name;
        if (!it->is_array()) Fail(listPath, "expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string itemPath = listPath + "[" + std::to_string(i) + "]";
            out.push_back(readOne(Object((*it)[i], itemPath), itemPath));
        }
        return out;
    }

    // Leaves IdQuest and KeyQuest alone, because a row knows neither its table nor its key;
    // InitKey fills them in once all tables are read.
    QuestData Quest(const Json& value, const std::string& path) const {
        Object(value, path);
        OnlyKnown(value, {"IsInitQuest", "DisplayName", "LockQuests", "RequirementQuests", "RewardQuests"}, path);
        QuestData quest;
        // A quest that does not mention IsInitQuest counts as true; RefuseMalformedRewards may
        // still turn it off.
        quest.IsInitQuest = Flag(value, "IsInitQuest", path, true);
        quest.DisplayName = Text(value, "DisplayName", path);
        quest.LockQuests = List<LockQuest>(value, "LockQuests", path, [&](const Json& v, const std::string& p) {
            OnlyKnown(v, {"Key", "Value"}, p);
            LockQuest lock;
            Pair(v, lock, p);
            return lock;
        });
        quest.RequirementQuests =
            List<RequirementQuest>(value, "RequirementQuests", path, [&](const Json& v, const std::string& p) {
                OnlyKnown(v, {"Key", "Value", "DisplayQuest"}, p);
                RequirementQuest requirement;
                Pair(v, requirement, p);
                requirement.DisplayQuest = Text(v, "DisplayQuest", p);
                return requirement;
            });
        quest.RewardQuests = List<RewardQuest>(value, "RewardQuests", path, [&](const Json& v, const std::string& p) {
            OnlyKnown(v, {"TypeRewardQuest", "Value"}, p);
            RewardQuest reward;
            const std::string type = Text(v, "TypeRewardQuest", p, true);
            bool known = false;
            for (std::size_t i = 0; i < std::size(kRewardNames); ++i)
                if (type == kRewardNames[i]) {
                    reward.TypeRewardQuest = TypeRewardQuest(i);
                    known = true;
                }
            if (!known) Fail(p + ".TypeRewardQuest", "unknown reward kind \"" + type + "\"");
            // Kept as text because its format depends on the reward kind. It must be quoted in the
            // JSON: 50 without quotes fails here, while "abc" for Money passes and is caught later
            // by RefuseMalformedRewards.
            reward.Value = Text(v, "Value", p);
            return reward;
        });
        return quest;
    }

    void Table(const Json& document, const char* name, QuestDataDict& out) const {
        auto it = document.find(name);
        if (it == document.end()) return;
        Object(*it, name);
        for (auto& [text, row] : it->items()) {
            const std::string rowPath = std::string(name) + "." + text;
            int id = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            if (text.empty() || error != std::errc() || end != text.data() + text.size())
                Fail(rowPath, "expected a whole-number key");
            // Catches what DuplicateKeys cannot: "3" and "03" are different JSON keys but the same
            // id.
            if (out.Contains(id)) Fail(rowPath, "key given twice");
            out.Set(id, Quest(row, rowPath));
        }
    }

private:
    std::string _file;
};

}  // namespace

// A value outside the table gives an empty view instead of reading past the end; a negative one
// becomes a huge index and is caught by the same test.
std::string_view TypeRewardQuestName(TypeRewardQuest type) {
    const auto i = std::size_t(type);
    return i < std::size(kRewardNames) ? kRewardNames[i] : std::string_view();
}

// ---- rewards

std::optional<RewardValue> RewardQuest::GetValueReward() const {
    // The kind decides which type the result holds: float for Money, int for Energy and Exp, an
    // order line for ProductBox. GetInfoShow relies on this pairing in its std::get calls, so the
    // two switches must change together.
    switch (TypeRewardQuest) {
        case Quest::TypeRewardQuest::Money:
            return RewardValue(ReadMoney(Value));
        case Quest::TypeRewardQuest::Energy:
        case Quest::TypeRewardQuest::Exp:
            return RewardValue(ReadWhole(Value));
        case Quest::TypeRewardQuest::ProductBox: {
            // Cut at the first underscore only, so "Product_Milk_01" gives the kind Product and
            // the code Milk_01. A text without an underscore gives no value, while an unknown word
            // before it throws.
            const auto cut = Value.find('_');
            if (cut == std::string::npos) return std::nullopt;
            const std::string kind = Value.substr(0, cut);
            auto type = OrderKind(kind);
            if (!type) throw std::invalid_argument(fmt::format("\"{}\" names no order kind", kind));
            Domain::ItemBuyInStore line;
            line.TypeItemBuy = *type;
            line.KeyCodeItem = Value.substr(cut + 1);
            // The line carries the item's code as its name; GetInfoShow looks the display name up
            // in the catalogues.
            line.NameProduct = line.KeyCodeItem;
            line.AmountItem = 1;
            return RewardValue(std::move(line));
        }
        default:
            return std::nullopt;
    }
}

// Nothing for the kind None, and an empty text with a logged error when the reward has no value. A
// malformed number or order kind still throws from GetValueReward and is not caught here.
std::optional<std::string> RewardQuest::GetInfoShow(const RewardLookup& lookup) const {
    if (TypeRewardQuest == Quest::TypeRewardQuest::None) return std::nullopt;
    const std::optional<RewardValue> value = GetValueReward();
    if (!value) {
        engine::CurrentLog().Error("GetInfoShow is Faild!");
        return std::string();
    }
    switch (TypeRewardQuest) {
        case Quest::TypeRewardQuest::Money:
            return fmt::format("<color=#C5F67F>${}</color>", std::get<float>(*value));
        case Quest::TypeRewardQuest::Energy:
            return fmt::format("<color=#E5D7B7>{}</color>", std::get<int>(*value));
        case Quest::TypeRewardQuest::Exp:
            return fmt::format("{}", std::get<int>(*value));
        // Only a ProductBox gets this far, as other kinds without a case of their own have no
        // value and returned above. A catalogue absent from `lookup`, or a name not found, gives
        // an empty text.
        default: {
            const auto& line = std::get<Domain::ItemBuyInStore>(*value);
            const std::string* name = nullptr;
            if (line.TypeItemBuy == Domain::TypeItemBuy::Product && lookup.products)
                name = lookup.products->GetNameProductBox(line.KeyCodeItem);
            else if (line.TypeItemBuy == Domain::TypeItemBuy::Furniture && lookup.furniture)
                name = lookup.furniture->GetNameFurniture(line.KeyCodeItem);
            else if (line.TypeItemBuy == Domain::TypeItemBuy::Decoration && lookup.decorations)
                name = lookup.decorations->GetNameDecoration(line.KeyCodeItem);
            return name ? *name : std::string();
        }
    }
}

// ---- one quest

std::string QuestData::KeySave() const { return fmt::format("Quest_{}_{}", KeyQuest, IdQuest); }

// Answers only for a quest with exactly one requirement, and returns its text with any {0} still
// in place; GetDiscriptionsQuest is the one that fills in values.
std::optional<std::string> QuestData::GetDiscriptionQuest() const {
    if (RequirementQuests.size() != 1) return std::nullopt;
    return RequirementQuests.front().DisplayQuest;
}

std::vector<std::string> QuestData::GetDiscriptionsQuest() const {
    std::vector<std::string> out;
    for (const auto& requirement : RequirementQuests) {
        std::string text = requirement.DisplayQuest;
        const std::string value = fmt::format("{}", requirement.Value);
        // The search goes on after the inserted value, so inserted text is not scanned again. With
        // a value of 2.5, "{0} of {0}" becomes "2.5 of 2.5".
        for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
            text.replace(at, 3, value);
        out.push_back(std::move(text));
    }
    return out;
}

bool QuestData::IsRewarded(const Domain::GameModel* model) const {
    // The test singles out the Discovery quest with id 0. It depends on InitKey having run, since
    // KeySave is built from the stage name and id set there.
    if (!model || KeySave() != "Quest_Discovery_0") return false;
    const auto& shelves = model->GameData().ShelfModels;
    // Two shelves or more count as rewarded; a save without a shelf list does not.
    return shelves && shelves->size() > 1;
}

std::string QuestData::GetRewardsStr(const RewardLookup& lookup) const {
    std::string text;
    const bool rewarded = IsRewarded(lookup.model);
    for (const auto& reward : RewardQuests) {
        // Only the product box is left out for a rewarded quest; its other rewards are still
        // listed.
        if (reward.TypeRewardQuest == TypeRewardQuest::ProductBox && rewarded) continue;
        std::optional<std::string> shown = reward.GetInfoShow(lookup);
        text += fmt::format("<sprite name={}> {} ", TypeRewardQuestName(reward.TypeRewardQuest), shown.value_or(""));
    }
    return text;
}

// ---- the catalogue

std::shared_ptr<QuestConfig> QuestConfig::Load() {
    struct Slot {
        std::shared_ptr<QuestConfig> asset;
    };
    auto& slot = Core::PerRun<Slot>();
    if (slot.asset) return slot.asset;
    auto text = Config::Assets::Text("QuestConfig");
    if (!text) throw ConfigError("QuestConfig.json", "", "no such configuration asset");
    // Stored only after Read succeeds, so a catalogue that throws leaves the slot empty and the
    // next Load tries again.
    slot.asset = Read(*text);
    return slot.asset;
}

std::shared_ptr<QuestConfig> QuestConfig::Read(std::string_view text, const std::string& file) {
    Json document;
    DuplicateKeys duplicates;
    try {
        // Passed by std::ref because the parser stores its callback by value; a copy would collect
        // the duplicates and leave `duplicates` here empty.
        document = Json::parse(text.begin(), text.end(), std::ref(duplicates));
    } catch (const Json::exception& error) {
        throw ConfigError(file, "", std::string("not valid JSON: ") + error.what());
    }
    // Checked once parsing is over, because the finished document holds each key once and no
    // longer shows the repeat.
    if (!duplicates.first.empty()) throw ConfigError(file, duplicates.first, "key given twice");
    Reader reader(file);
    reader.Object(document, "");
    reader.OnlyKnown(document, {kTableNames[0], kTableNames[1], kTableNames[2]}, "");
    auto config = std::make_shared<QuestConfig>();
    for (int stage = 0; stage < 3; ++stage)
        reader.Table(document, kTableNames[stage], config->Table(QuestStageData(stage)));
    // Must come before RefuseMalformedRewards, which names the quests it refuses by KeySave.
    config->InitKey();
    config->RefuseMalformedRewards();
    return config;
}

void QuestConfig::InitKey() {
    for (int stage = 0; stage < 3; ++stage)
        for (auto& entry : Table(QuestStageData(stage))) {
            entry.Value.IdQuest = entry.Key;
            entry.Value.KeyQuest = std::string(kStageNames[stage]);
        }
}

// Returns the save keys of the quests it turned off. A refused quest stays in its table with
// IsInitQuest false, so looking it up by id still works.
std::vector<std::string> QuestConfig::RefuseMalformedRewards() {
    std::vector<std::string> refused;
    for (int stage = 0; stage < 3; ++stage)
        for (auto& entry : Table(QuestStageData(stage))) {
            QuestData& quest = entry.Value;
            for (const auto& reward : quest.RewardQuests) {
                try {
                    // Called only to see whether it throws; the value is dropped. A reward that
                    // yields no value without throwing, such as a ProductBox text with no
                    // underscore, is not refused.
                    reward.GetValueReward();
                } catch (const std::invalid_argument& error) {
                    engine::CurrentLog().Error("[QuestConfig] {}: the {} reward does not read ({}); not offered",
                                               quest.KeySave(), TypeRewardQuestName(reward.TypeRewardQuest),
                                               error.what());
                    quest.IsInitQuest = false;
                    refused.push_back(quest.KeySave());
                    // One bad reward settles the quest, and going on could list the same quest
                    // twice.
                    break;
                }
            }
        }
    return refused;
}

const QuestDataDict& QuestConfig::Table(QuestStageData stage) const {
    switch (stage) {
        case QuestStageData::Daily:
            return _questDataDictDaily;
        case QuestStageData::Discovery:
            return _questDataDictDiscovery;
        default:
            return _questDataDictAchievement;
    }
}

QuestDataDict& QuestConfig::Table(QuestStageData stage) {
    // Casting const away is valid because this overload runs only on a non-const catalogue, and it
    // keeps the choice of table in one place.
    return const_cast<QuestDataDict&>(static_cast<const QuestConfig*>(this)->Table(stage));
}

}  // namespace Game::Quest
