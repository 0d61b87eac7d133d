// Pieces of a saved store for tests that write a save before the game boots: furniture with stocked racks, the
// two rotations furniture is saved in, and the tutorial's steps all done.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/domain/game_data.h"

namespace support {

inline constexpr const char* kTurned = "(0.00000, -0.70711, 0.00000, 0.70711)";  // front towards +X
inline constexpr const char* kStraight = "(0.00000, 0.00000, 0.00000, 1.00000)";

// A saved piece of furniture with its racks, each (product, count), added to `data`.
inline void AddShelf(Game::Domain::GameData& data, Game::Config::FurnitureType type, const char* position,
                     const char* rotation, const std::vector<std::pair<Game::Level::Entity::ProductType, int>>& racks) {
    if (!data.ShelfModels) data.ShelfModels.emplace();
    auto model = std::make_shared<Game::Domain::ShelfModel>();
    model->FurnitureType = type;
    model->Position = position;
    model->Rotation = rotation;
    model->ShelfRacksModel.emplace();
    for (auto [product, count] : racks) {
        auto rack = std::make_shared<Game::Domain::ShelfRackModel>();
        rack->ProductType = product;
        rack->ProductCount = count;
        model->ShelfRacksModel->push_back(rack);
    }
    data.ShelfModels->push_back(model);
}

// Every step of the tutorial, as a player who has finished it has them saved.
inline std::vector<std::string> TutorialDone() {
    return {"01_ClickLaptop", "02_AddToCard",       "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
            "06_ThrowBox",    "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
            "11_ScanProduct", "12_OpenPayment",     "13_PayCash",  "14_PayCard"};
}

}  // namespace support
