/*
 * Turns the product catalogue into the list of products that one kind of furniture holds, matching
 * the two by storage type.
 */
#include "content/models/furniture.h"
#include "content/models/products.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"

namespace content::models {

std::vector<RackProduct> CatalogueRackProducts(FurnitureType type, const Game::Config::ProductConfig& products,
                                               const Game::Config::FurnitureConfig& furniture) {
    std::vector<RackProduct> out;
    const Game::Config::FurnitureData* row = furniture.GetFurnitureData(type);
    // A kind without a configuration row gets an empty list, with which BuildRacks still lays out
    // the Default slots.
    if (!row) return out;
    for (const auto& entry : products.GetProductDataDict())
        if (entry.Value.StorageType == row->StorageType)
            out.push_back({entry.Key, ProductLook(entry.Key).size, entry.Value.CountItem});
    return out;
}

}  // namespace content::models
