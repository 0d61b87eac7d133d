// The save file's text: GameData as one indented JSON object (two spaces, one key or element a line, keys in the order
// of GameData::Fields, floats in their shortest exact form with a point or an exponent, UTF-8), and back. Reading
// ignores keys it does not know and leaves missing ones at their initial values.
//
// A text that is not such an object, holds a value of the wrong type for its field, a number its field cannot hold, or
// is larger or deeper than any save the game writes, is refused whole: the caller keeps the player's bytes aside and
// starts a new game. Values no game produces (a negative or absurd count, a kind of product, furniture or decoration
// that does not exist) are put right and reported, so that the caller keeps the original aside too.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/domain/game_data.h"

namespace Game::Domain {

// Larger than any save of a long game, small enough to read at start without a pause.
inline constexpr std::size_t kMaxSaveBytes = 8u << 20;
// Placed shelves, boxes and decorations each: the store holds a few dozen.
inline constexpr std::size_t kMaxPlacedRecords = 2000;
inline constexpr std::size_t kMaxRacksPerShelf = 64;
// Any other list or table.
inline constexpr std::size_t kMaxListLength = 200000;
// Products in one rack or box, boxes in one order line.
inline constexpr int kMaxPieces = 1000;

struct SaveReadResult {
    std::unique_ptr<GameData> data;  // none when the text was refused
    std::string error;               // why it was refused
    int mended = 0;                  // values put right
    std::string firstMend;           // the first of them, for the log
};

// Runs MendImpossibleValues on what it read.
SaveReadResult ReadGameData(std::string_view text);
// Puts right what no game produces: counts below 0 or beyond kMaxPieces, and kinds that name no product, furniture or
// decoration (such a record is dropped; a rack is emptied). Returns how many values it changed, with the first in
// `first`.
int MendImpossibleValues(GameData& data, std::string* first = nullptr);
// Ends with a line feed. A float that is not finite is written as the nearest finite value (0 for NaN).
std::string WriteGameData(const GameData& data);

}  // namespace Game::Domain
