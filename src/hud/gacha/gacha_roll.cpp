/*
 * Holds the rules of a roll as free functions: what it costs, what it gives and how the prize is
 * written to the game data. Draw picks a key, using RandomReward for the weighted choice, and
 * finds its row; Grant then records that prize. Draw changes the model too, by marking the first
 * roll as done.
 */
#include "hud/gacha/gacha_roll.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/domain/game_model.h"

namespace Game::UI::Hud::GachaRoll {

namespace {

// The three first styles every game starts with are in the owned list too.
constexpr int kStartingStyles = 3;

// Returns a pointer into the config's own table, so a Prize is valid only as long as that table
// stays unchanged.
const Config::DecorationItemData* RowOf(const Config::DecorationItemConfig& decorations, const std::string& key) {
    for (const auto& entry : decorations.GetDecorationItemDict())
        if (entry.Value.KeyCode == key) return &entry.Value;
    return nullptr;
}

void Append(Domain::TextList& list, const std::string& key) {
    if (!list) list.emplace();
    list->push_back(key);
}

}  // namespace

// With a base of 80, a count of 1 gives 80, 2 gives 160 and 4 gives 640.
float Price(int gachaCount, int priceBase) {
    if (gachaCount <= 0) return 0;
    return float(double(priceBase) * std::pow(2.0, double(gachaCount - 1)));
}

std::string PriceText(float price) {
    if (price == 0) return "FREE";
    // The shortest text that reads back as the price: whole dollars without a fraction.
    return fmt::format("${}", price);
}

// Minutes aren't split into hours: 75 gives 01:15 and 3725 gives 62:05.
std::string ConvertSecondtoString(int seconds) {
    const int minutes = seconds / 60, rest = seconds % 60;
    const std::string m = (seconds < 600 ? "0" : "") + std::to_string(minutes);
    const std::string s = (rest < 10 ? "0" : "") + std::to_string(rest);
    return m + ":" + s;
}

std::optional<std::string> RandomReward(const Config::GachaDecorationList& candidates,
                                        const std::vector<std::string>* owned, engine::Random& random) {
    std::vector<const Config::GachaDecorationData*> kept;
    // A copy to cross off from: each owned entry strikes one candidate, so a key listed twice and
    // owned once can still be won once more.
    std::vector<std::string> strike = owned ? *owned : std::vector<std::string>{};
    for (const auto& entry : candidates) {
        if (owned) {
            auto it = std::find(strike.begin(), strike.end(), entry.Value.KeyCode);
            if (it != strike.end()) {
                strike.erase(it);
                continue;
            }
        }
        kept.push_back(&entry.Value);
    }
    long long total = 0;
    for (const auto* candidate : kept) total += std::max(candidate->Weight, 0);
    if (total <= 0) return std::nullopt;
    // Walks the weights until x falls inside one. With weights 10, 30 and 60, an x of 35 passes
    // the first, becomes 25 and lands on the second. Negative weights count as 0 and can't win.
    long long x = random.Range(0, int(std::min<long long>(total, 0x7fffffff)));
    for (const auto* candidate : kept) {
        const int weight = std::max(candidate->Weight, 0);
        if (x < weight) return candidate->KeyCode;
        x -= weight;
    }
    return std::nullopt;
}

std::optional<Prize> Draw(Domain::GameModel& model, const Config::GachaDecorationConfig& gacha,
                          const Config::DecorationItemConfig& decorations, int rateUnique, engine::Random& random) {
    const int r = random.Range(0, 100);
    std::optional<std::string> key;
    // The model's flag is false until the first roll has succeeded, hence the negation.
    const bool first = !model.IsFirstGacha();
    if (first) {
        key = gacha.gachaDecorationFirstOpen.gachaDecorationData.KeyCode;
    } else {
        const auto& owned = model.GameData().DecorationsActived;
        const int ownedCount = owned ? int(owned->size()) : 0;
        // With 12 unique entries the limit is 15 owned, starting styles included; from there the
        // unique list is skipped.
        if (r < rateUnique && ownedCount < gacha.GetCountGachaDecorationUniqueData() + kStartingStyles) {
            static const std::vector<std::string> kNone;
            key = RandomReward(gacha.gachaDecorationUniqueList, owned ? &*owned : &kNone, random);
        }
        // A roll always gives something while the quantity list has weight: an exhausted unique list falls back.
        if (!key) key = RandomReward(gacha.gachaDecorationQuantityList, nullptr, random);
    }
    if (!key) return std::nullopt;
    const Config::DecorationItemData* data = RowOf(decorations, *key);
    if (!data) return std::nullopt;
    // Set only once the row is found, so a failed first roll keeps its fixed prize for the next
    // try.
    if (first) model.SetFirstGacha(true);
    return Prize{*key, data};
}

void Grant(Domain::GameModel& model, const Config::GachaDecorationConfig& gacha, const Prize& prize) {
    if (!prize.data) return;
    Domain::GameData& data = model.GameData();
    switch (prize.data->DecorationType) {
        case Config::DecorationType::ItemDecor: {
            bool quantity = false;
            for (const auto& entry : gacha.gachaDecorationQuantityList)
                if (entry.Value.KeyCode == prize.key) quantity = true;
            // Entries from the quantity list may be won repeatedly and only raise their count;
            // others also join the owned list, which RandomReward crosses off.
            if (!quantity) Append(data.DecorationsActived, prize.key);
            model.AddCountDecorationItem(prize.key);
            break;
        }
        case Config::DecorationType::TextureDecor:
            Append(data.DecorationsTextureActive, prize.key);
            Append(data.DecorationsActived, prize.key);
            model.SetChanged();
            break;
        default:
            return;
    }
    model.SetDecorTutKeycode(prize.key);
}

}  // namespace Game::UI::Hud::GachaRoll
