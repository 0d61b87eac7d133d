// The files a player's folder holds, written by the game's own writers, for the abuse runs to damage: a save from
// well into a game, a new game's save, the stored settings with the player's settings record, and a remote document.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/domain/game_data.h"
#include "foundation/domain/save_file.h"
#include "support/saved_store.h"

namespace abuse {

namespace detail {

using Game::Config::DecorationItemType;
using Game::Config::FurnitureType;
using Game::Level::Entity::ProductType;

using support::AddShelf;
using support::kStraight;
using support::kTurned;
using support::TutorialDone;

}  // namespace detail

// Level 7 with $1234.5, the tutorial done, the sign open, stocked shelves, boxes on the floor, two tables, a
// cashier unlocked and some quests and prices.
inline std::string RichSave() {
    using namespace detail;
    Game::Domain::GameData data;
    data.Cash = 1234.5f;
    data.Level = 7;
    data.Experience = 40;
    data.Ticket = 3;
    data.IsSignOpen = true;
    data.TotalClient = 12;
    data.TuTFinishs = TutorialDone();
    data.LicenseKeysActive = std::vector<std::string>{"License_0"};
    data.GrowthKeysActive = std::vector<int>{0};
    data.HiringKeysActive = std::vector<std::string>{"Hire_0"};
    data.UnLockEmployeeCashier = true;
    data.StyleSan = "Floor_DD1";
    data.StyleTuong = "Wall_DD1";
    data.StyleTran = "Ceiling_DD1";
    data.ShelfModels.emplace();
    const auto none = std::pair(ProductType::None, 0);
    AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
             {{ProductType::Bread_1, 4}, none, none, none});
    AddShelf(data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
             {none, {ProductType::Pasta_1, 3}, {ProductType::Bread_1, 8}, none});
    AddShelf(data, FurnitureType::Small_Shelf, "(0.53, 0.00, 6.60)", kTurned, {none, none, none});
    data.ProductBoxModels.emplace();
    auto box = [&](const char* position, ProductType product, int count) {
        auto model = std::make_shared<Game::Domain::ProductBoxModel>();
        model->Position = position;
        model->Rotation = kStraight;
        model->ProductType = product;
        model->ProductMax = model->ProductRemain = count;
        data.ProductBoxModels->push_back(model);
        return model;
    };
    box("(2.50, 0.30, 4.20)", ProductType::Bread_1, 8);
    box("(2.50, 0.30, 3.20)", ProductType::Milk_brick, 10)->IsOpen = true;
    box("(6.50, 0.40, 3.00)", ProductType::None, 1)->FurnitureType = FurnitureType::Fridge;
    data.DecorationItemModels.emplace();
    for (const char* at : {"(7.60, 0.00, 11.50)", "(8.80, 0.00, 11.50)"}) {
        auto table = std::make_shared<Game::Domain::DecorationItemModel>();
        table->DecorationItemType = DecorationItemType::Floor_Table;
        table->Position = at;
        table->Rotation = kStraight;
        data.DecorationItemModels->push_back(table);
    }
    auto price = std::make_shared<Game::Domain::ProductPriceModel>();
    price->ProductType = ProductType::Bread_1;
    price->Price = 2.75f;
    data.ProductPrices.emplace();
    data.ProductPrices->push_back(price);
    data.DailyModel = std::make_shared<Game::Domain::DailyModel>();
    return Game::Domain::WriteGameData(data);
}

// A first start's record: level 1, $250, nothing placed, the tutorial ahead.
inline std::string NewSave() {
    Game::Domain::GameData data;
    data.Cash = 250;
    data.Level = 1;
    data.Ticket = 3;
    data.LicenseKeysActive = std::vector<std::string>{"License_0"};
    data.GrowthKeysActive = std::vector<int>{0};
    data.HiringKeysActive = std::vector<std::string>{"Hire_0"};
    data.DailyModel = std::make_shared<Game::Domain::DailyModel>();
    data.InstantDeliveryShow = 3;
    return Game::Domain::WriteGameData(data);
}

// The player's settings record as the settings screen writes it.
inline std::string SettingsRecord() {
    return R"({"GraphicTypesCurrent":1,"ResolutionTypeCurrent":1,"CameraValueCurrent":8,"VolumeValueCurrent":80,)"
           R"("WidthScreenCurrent":1280,"HeightScreenCurrent":720,"WidthScreenLocal":1280,"HeightScreenLocal":720})";
}

// The stored settings: privacy allowed, the settings record, the day and quest counters.
inline std::string StoredSettings() {
    std::string record = SettingsRecord();
    std::string quoted;
    for (char c : record) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "{\n  \"Check_Quest\": 1,\n  \"Day_Id\": 3,\n  \"IsAllowPrivacy\": 1,\n  \"Music\": 0.5,\n"
           "  \"Setting_Of_Player\": \"" +
           quoted + "\",\n  \"Sound\": 1\n}\n";
}

// A remote document that sets a value in several groups.
inline std::string RemoteDocument() {
    return R"({
  "RemoteInGameConfig": {"DayInRealTime": 20},
  "RemoteEmployeeConfig": {"CashierAdsInterval": 10, "CashierAdsShowTime": 20, "CashierWorkingDuration": 900,
    "CashierWalkSpeed": 1.5, "CashierPaymentDuration": 3, "RestockerWalkSpeed": 1.5},
  "RemoteGachaConfig": {"StoreLevel": 3},
  "RemoteCheckoutMachineConfig": {},
  "RemoteRewardFreeConfig": {},
  "RemoteVersionConfig": {}
})";
}

}  // namespace abuse
