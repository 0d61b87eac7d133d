// Pieces of a saved store for tests that write a save before the game boots: furniture with stocked racks, the
// two rotations furniture is saved in, the tutorial's steps all done, and one store saved mid-game.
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

// A saved box of `count` products (none for furniture) lying upright at `position`, added to `data`.
inline std::shared_ptr<Game::Domain::ProductBoxModel> AddBox(Game::Domain::GameData& data, const char* position,
                                                             Game::Level::Entity::ProductType product, int count) {
    if (!data.ProductBoxModels) data.ProductBoxModels.emplace();
    auto model = std::make_shared<Game::Domain::ProductBoxModel>();
    model->Position = position;
    model->Rotation = kStraight;
    model->ProductType = product;
    model->ProductMax = model->ProductRemain = count;
    data.ProductBoxModels->push_back(model);
    return model;
}

// A store saved mid-game, added to `data`: a vegetable rack (empty), the tall shelf by the left wall (an empty rack,
// three packs of pasta, a full rack of bread, an empty rack) and a small shelf behind it; three boxes on the floor
// (8 bread, 10 milk, a fridge); two equal tables at the back.
inline void AddSavedStore(Game::Domain::GameData& data) {
    using Game::Config::FurnitureType;
    using Game::Level::Entity::ProductType;
    const auto none = std::pair(ProductType::None, 0);
    AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight, {none, none, none, none});
    AddShelf(data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
             {none, {ProductType::Pasta_1, 3}, {ProductType::Bread_1, 8}, none});
    AddShelf(data, FurnitureType::Small_Shelf, "(0.53, 0.00, 6.60)", kTurned, {none, none, none});
    AddBox(data, "(2.50, 0.30, 4.20)", ProductType::Bread_1, 8);
    AddBox(data, "(2.50, 0.30, 3.20)", ProductType::Milk_brick, 10);
    AddBox(data, "(6.50, 0.40, 3.00)", ProductType::None, 1)->FurnitureType = FurnitureType::Fridge;
    if (!data.DecorationItemModels) data.DecorationItemModels.emplace();
    for (const char* at : {"(7.60, 0.00, 11.50)", "(8.80, 0.00, 11.50)"}) {
        auto table = std::make_shared<Game::Domain::DecorationItemModel>();
        table->DecorationItemType = Game::Config::DecorationItemType::Floor_Table;
        table->Position = at;
        table->Rotation = kStraight;
        data.DecorationItemModels->push_back(table);
    }
}

// Every step of the tutorial, as a player who has finished it has them saved.
inline std::vector<std::string> TutorialDone() {
    return {"01_ClickLaptop", "02_AddToCard",       "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
            "06_ThrowBox",    "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
            "11_ScanProduct", "12_OpenPayment",     "13_PayCash",  "14_PayCard"};
}

}  // namespace support
