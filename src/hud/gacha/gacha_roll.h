// The rules of the mystery box, apart from its screen: the price of the roll button, the weighted draws from the
// two lists of the mystery-box table, the grant of the prize into the saved game, and the cooldown's text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/staff_config.h"

namespace engine {
class Random;
}
namespace Game::Config {
class DecorationItemConfig;
struct DecorationItemData;
}  // namespace Game::Config
namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud::GachaRoll {

// The roll button's price in dollars after `gachaCount` rolls today: free for the first, then `priceBase`
// doubling with each further one.
float Price(int gachaCount, int priceBase);
// "FREE" for 0, else "$" and the price ("$80").
std::string PriceText(float price);
// Whole minutes and seconds, "MM:SS" with at least two digits each; minutes are not wrapped into hours.
std::string ConvertSecondtoString(int seconds);

// A key drawn by weight from `candidates` in table order, `x` being a uniform draw below the total weight. With
// `owned`, a candidate already owned is left out (each owned key strikes one candidate). None when nothing has
// weight.
std::optional<std::string> RandomReward(const Config::GachaDecorationList& candidates,
                                        const std::vector<std::string>* owned, engine::Random& random);

// What one roll gives: the first roll ever gives the first-open decoration; otherwise, with chance `rateUnique`
// percent and while fewer than the unique list's rows (plus the three first styles) are owned, a decoration not
// owned yet from the unique list, and in every other case (also when the unique list has nothing left) one from
// the quantity list. Marks the first roll as made only when it gives something.
struct Prize {
    std::string key;
    const Config::DecorationItemData* data = nullptr;  // the decoration table's row
};
std::optional<Prize> Draw(Domain::GameModel& model, const Config::GachaDecorationConfig& gacha,
                          const Config::DecorationItemConfig& decorations, int rateUnique, engine::Random& random);

// Puts the prize in the saved game: a placeable one gains a piece in storage (and, when it is not a quantity
// prize, joins the owned list), a style joins the owned styles. Also keeps it as the tutorial's decoration when
// none is kept yet.
void Grant(Domain::GameModel& model, const Config::GachaDecorationConfig& gacha, const Prize& prize);

}  // namespace Game::UI::Hud::GachaRoll
