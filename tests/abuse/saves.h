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
    support::AddSavedStore(data);
    // Bread on the vegetable rack too, and the milk box opened.
    auto& vegetables = *data.ShelfModels->front()->ShelfRacksModel->front();
    vegetables.ProductType = ProductType::Bread_1;
    vegetables.ProductCount = 4;
    data.ProductBoxModels->at(1)->IsOpen = true;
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
