// What the store's books say, in the game or in its saved file: the cash, the customers served all-time, and today's
// record of sales. A sale's money and its record always move together.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/files.h"
#include "foundation/domain/game_data.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"

namespace journeys {

struct Books {
    long cents = 0;
    int clients = 0;
    int served = 0;
    long soldCents = 0;  // the prices of every product sold today
    int sold = 0;        // products sold today

    static Books Of(const Game::Domain::GameData& data) {
        Books books;
        books.cents = std::lround(double(data.Cash) * 100);
        books.clients = data.TotalClient;
        if (const auto& daily = data.DailyModel) {
            books.served = daily->CustomersCheckoutFinishedCount;
            if (daily->ProductCheckoutModel)
                for (const auto& sold : *daily->ProductCheckoutModel) {
                    books.soldCents += std::lround(double(sold->CurrentPriceModel.Price) * 100);
                    ++books.sold;
                }
        }
        return books;
    }
};

// The saved file in `dir` as it stands on disk, once the saves the game has handed to its writer are there.
inline Game::Domain::GameData SavedData(const std::filesystem::path& dir) {
    const std::string text = engine::ReadFile(dir / Game::Domain::GameModel::kSaveFileName).value_or("");
    auto read = Game::Domain::ReadGameData(text);
    EXPECT_TRUE(read.data) << read.error;
    return read.data ? *read.data : Game::Domain::GameData();
}

}  // namespace journeys
