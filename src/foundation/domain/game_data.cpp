/*
 * Scans the saved price list in order, so the first match wins and a null list counts as no price.
 */
#include "foundation/domain/game_data.h"

namespace Game::Domain {

float GameData::GetProductPrice(::Game::Level::Entity::ProductType productType) const {
    if (ProductPrices)
        for (const auto& price : *ProductPrices)
            if (price->ProductType == productType) return price->Price;
    return -1;
}

}  // namespace Game::Domain
