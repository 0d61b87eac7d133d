#include "store_save.h"

#include <cmath>
#include <fstream>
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

void WriteSettings(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "settings.json") << R"({"IsAllowPrivacy": 0})";
}

StoreSave WriteStoreSave(const std::filesystem::path& dataDir) {
    auto products = Game::Config::ProductConfig::Load();
    auto furniture = Game::Config::FurnitureConfig::Load();
    const FurnitureType kinds[] = {FurnitureType::Shelf, FurnitureType::Small_Shelf,     FurnitureType::Fridge,
                                   FurnitureType::Shelf, FurnitureType::Vegetables_Rack, FurnitureType::Freezer,
                                   FurnitureType::Shelf, FurnitureType::Glasses_Stand};
    Game::Domain::GameData data;
    data.Cash = 400;
    data.ShelfModels.emplace();
    StoreSave result;
    std::size_t next = 0;  // walks the catalogue so the store sells many kinds
    const auto& rows = products->GetProductDataDict().Entries();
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
            result.products += model->ProductCount;
            shelf->ShelfRacksModel->push_back(model);
        }
        data.ShelfModels->push_back(shelf);
        ++result.shelves;
    }
    // Stock waiting in the aisles, two boxes high, until the store holds at least 3,000 products.
    data.ProductBoxModels.emplace();
    for (float layer : {0.3f, 0.9f})
        for (float z : {4.7f, 7.3f, 9.9f})
            for (float x = 0.8f; x < 23.4f && result.products < 3000; x += 0.9f) {
                if (std::abs(x - 10) < 0.5f || std::abs(x - 17) < 0.5f) continue;  // the section walls
                const auto* row = &rows[next++ % rows.size()];
                for (std::size_t tried = 0; tried < rows.size() && row->Value.CountItem < 10; ++tried)
                    row = &rows[next++ % rows.size()];
                auto box = std::make_shared<Game::Domain::ProductBoxModel>();
                box->ProductType = row->Key;
                box->ProductMax = box->ProductRemain = row->Value.CountItem;
                box->Position = Game::Core::MathUtil::Vector3ToString({x, layer, z});
                box->Rotation = Game::Core::MathUtil::QuaternionToString({1, 0, 0, 0});
                data.ProductBoxModels->push_back(box);
                result.products += box->ProductRemain;
                ++result.boxes;
            }
    std::ofstream(dataDir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    return result;
}

}  // namespace bench
