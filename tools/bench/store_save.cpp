#include "store_save.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "content/models/furniture.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_data.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"

namespace bench {

namespace {

using Game::Config::FurnitureType;
using Game::Config::StorageType;
using Game::Level::Entity::ProductType;

struct Spot {
    float x, z;
};

// Rows along x, fronts towards -Z: twenty in the open room, ten in each closed section.
std::vector<Spot> Spots() {
    std::vector<Spot> spots;
    for (float z : {3.4f, 6.0f, 8.6f, 11.2f})
        for (float x : {1.3f, 3.0f, 4.7f, 6.4f, 8.1f}) spots.push_back({x, z});
    for (float left : {10.3f, 17.3f})
        for (float z : {3.4f, 6.0f, 8.6f, 11.2f, 13.0f})
            for (float dx : {1.0f, 4.6f}) spots.push_back({left + dx, z});
    return spots;
}

}  // namespace

void WriteSettings(const std::filesystem::path& dataDir, int width, int height) {
    std::filesystem::create_directories(dataDir);
    // The settings record is itself a JSON object stored as text: Medium quality (1) and the whole render size
    // (resolution 2), where a first run would draw at 0.9.
    const std::string record =
        "{\\\"GraphicTypesCurrent\\\":1,\\\"ResolutionTypeCurrent\\\":2,\\\"CameraValueCurrent\\\":8,"
        "\\\"VolumeValueCurrent\\\":80,\\\"WidthScreenCurrent\\\":" +
        std::to_string(width) + ",\\\"HeightScreenCurrent\\\":" + std::to_string(height) +
        ",\\\"WidthScreenLocal\\\":" + std::to_string(width) + ",\\\"HeightScreenLocal\\\":" + std::to_string(height) +
        "}";
    std::ofstream(dataDir / "settings.json") << R"({"IsAllowPrivacy": 0, "Setting_Of_Player": ")" << record << "\"}";
}

StoreSave WriteStoreSave(const std::filesystem::path& dataDir, double productsScale) {
    auto products = Game::Config::ProductConfig::Load();
    auto furniture = Game::Config::FurnitureConfig::Load();
    const FurnitureType kinds[] = {FurnitureType::Shelf, FurnitureType::Small_Shelf,     FurnitureType::Fridge,
                                   FurnitureType::Shelf, FurnitureType::Vegetables_Rack, FurnitureType::Freezer,
                                   FurnitureType::Shelf, FurnitureType::Glasses_Stand};
    const auto& rows = products->GetProductDataDict().Entries();
    Game::Domain::GameData data;
    // A grown store: every licence and room bought, the tutorials done, the sign turned to open.
    data.Cash = 4000;
    data.Level = 25;
    data.IsFirstShowLevelUp = true;
    data.IsSignOpen = true;
    data.LicenseKeysActive.emplace();
    for (int i = 0; i < 10; ++i) data.LicenseKeysActive->push_back("License_" + std::to_string(i));
    data.GrowthKeysActive = std::vector<int>{1, 2};
    data.TuTFinishs = std::vector<std::string>{
        "01_ClickLaptop", "02_AddToCard",       "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
        "06_ThrowBox",    "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
        "11_ScanProduct", "12_OpenPayment",     "13_PayCash",  "14_PayCard"};
    data.TutExtra = std::vector<std::string>{"15_ClickStore",    "16_ClickGacha",      "17_RewardGacha",
                                             "18_GotoDecor",     "19_ClickStoreDecor", "20_ClickTabManager",
                                             "21_ClickTabDecor", "22_ClickUseDecor",   "23_ConfirmUseDecor"};
    data.ProductPrices.emplace();  // priced at the market: the default price reads as never set
    for (const auto& row : rows)
        data.ProductPrices->push_back(
            std::make_shared<Game::Domain::ProductPriceModel>(row.Key, row.Value.MarketPrice));
    data.ShelfModels.emplace();
    data.ProductBoxModels.emplace();
    StoreSave result;
    std::size_t next = 0;  // walks the catalogue so the store sells many kinds

    // Racks: the plain store fills them all; a smaller scale leaves the later ones empty.
    std::vector<std::shared_ptr<Game::Domain::ShelfRackModel>> racks;
    for (const Spot& spot : Spots()) {
        if (result.shelves == 40) break;
        const FurnitureType kind = kinds[result.shelves % std::size(kinds)];
        const auto* piece = furniture->GetFurnitureData(kind);
        if (!piece) continue;
        auto shelf = std::make_shared<Game::Domain::ShelfModel>();
        shelf->FurnitureType = kind;
        shelf->Position = Game::Core::MathUtil::Vector3ToString({spot.x, 0, spot.z});
        shelf->Rotation = Game::Core::MathUtil::QuaternionToString({1, 0, 0, 0});
        shelf->ShelfRacksModel.emplace();
        for (std::size_t rack = 0; rack < content::models::FurnitureRacks(kind).size(); ++rack) {
            auto model = std::make_shared<Game::Domain::ShelfRackModel>();
            for (std::size_t tried = 0; tried < rows.size(); ++tried) {
                const auto& row = rows[next++ % rows.size()];
                // A grown store fills its racks with the goods that sell by the dozen.
                if (row.Value.StorageType != piece->StorageType || row.Value.CountItem < 10) continue;
                model->ProductType = row.Key;
                model->ProductCount = row.Value.CountItem;
                break;
            }
            racks.push_back(model);
            shelf->ShelfRacksModel->push_back(model);
        }
        data.ShelfModels->push_back(shelf);
        ++result.shelves;
    }
    int plain = 0;  // the plain store's goods: full racks and the first 50 boxes
    for (const auto& rack : racks) plain += rack->ProductCount;
    const std::size_t filled = std::size_t(std::lround(std::min(1.0, productsScale) * double(racks.size())));
    for (std::size_t i = 0; i < racks.size(); ++i) {
        if (i >= filled) {
            racks[i]->ProductType = ProductType::None;
            racks[i]->ProductCount = 0;
        }
        result.products += racks[i]->ProductCount;
    }

    // Boxes lie open in the aisles, layer on layer (room for about 300); the aisle at z 4.7 of the open room stays
    // clear to stand in.
    std::vector<Game::Domain::ProductBoxModel> boxes;
    for (float layer : {0.3f, 0.9f, 1.5f, 2.1f, 2.7f})
        for (float z : {7.3f, 9.9f, 4.7f})
            for (float x = 0.8f; x < 23.4f; x += 0.9f) {
                if (std::abs(x - 10) < 0.5f || std::abs(x - 17) < 0.5f) continue;  // the section walls
                if (z < 5 && x < 10) continue;
                const auto* row = &rows[next++ % rows.size()];
                for (std::size_t tried = 0; tried < rows.size() && row->Value.CountItem < 10; ++tried)
                    row = &rows[next++ % rows.size()];
                Game::Domain::ProductBoxModel box;
                box.ProductType = row->Key;
                box.IsOpen = true;
                box.ProductMax = box.ProductRemain = row->Value.CountItem;
                box.Position = Game::Core::MathUtil::Vector3ToString({x, layer, z});
                box.Rotation = Game::Core::MathUtil::QuaternionToString({1, 0, 0, 0});
                boxes.push_back(box);
            }
    constexpr std::size_t kBoxes = 50;
    for (std::size_t i = 0; i < std::min(kBoxes, boxes.size()); ++i) plain += boxes[i].ProductRemain;
    // The racks' slots hold about 1,500 goods; boxes beyond the first 50 make up a store of at least 3,000.
    constexpr int kLeast = 3100;  // saved; a few racks' slots take fewer than a box
    const int target = int(std::lround(productsScale * std::max(plain, kLeast)));
    const auto boxesWanted = std::size_t(std::lround(std::min(1.0, productsScale) * double(kBoxes)));
    for (const auto& box : boxes) {
        if (std::size_t(result.boxes) >= boxesWanted && result.products >= target) break;
        data.ProductBoxModels->push_back(std::make_shared<Game::Domain::ProductBoxModel>(box));
        result.products += box.ProductRemain;
        ++result.boxes;
    }
    std::ofstream(dataDir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    return result;
}

}  // namespace bench
