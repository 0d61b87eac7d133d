// The measured store as a save: 40 pieces of furniture standing in rows through the shop's three rooms, every
// rack filled with one product of its storage, and open boxes of stock in the aisles (at least 50, and as many as
// make 3,000 goods), so the game rebuilds it
// as it would a grown store.
#pragma once

#include <filesystem>

namespace bench {

struct StoreSave {
    int shelves = 0;
    int boxes = 0;     // stock boxes lying in the aisles
    int products = 0;  // as saved, on racks and in boxes (the game keeps at most what a rack's slots hold)
};

// The stored settings of a player who answered the privacy question and chose Medium quality at the full
// render size; read when the game starts.
void WriteSettings(const std::filesystem::path& dataDir, int width, int height);
// Writes the save file into `dataDir`; needs the running game (its catalogues). `productsScale` scales the goods:
// below 1 only that share of the racks and boxes is filled; above 1 more boxes are stacked in the aisles until
// the store holds that many times the goods of the plain store.
StoreSave WriteStoreSave(const std::filesystem::path& dataDir, double productsScale);

}  // namespace bench
