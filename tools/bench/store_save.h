// The measured store as a save: 40 pieces of furniture standing in rows through the shop's three rooms, every
// rack filled with one product of its storage, and boxes of stock in the aisles, 3,000 products in all, so the
// game rebuilds it as it would a grown store.
#pragma once

#include <filesystem>

namespace bench {

struct StoreSave {
    int shelves = 0;
    int boxes = 0;     // stock boxes lying in the aisles
    int products = 0;  // as saved, on racks and in boxes
};

// The stored settings of a player who answered the privacy question before; read when the game starts.
void WriteSettings(const std::filesystem::path& dataDir);
// Writes the save file into `dataDir`; needs the running game (its catalogues).
StoreSave WriteStoreSave(const std::filesystem::path& dataDir);

}  // namespace bench
