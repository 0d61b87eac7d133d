// The scene side of one product: which product it is. Its item is tagged "Product" and takes taps. Pooled: the
// object-pool module hands the same view to one product controller after another.
#pragma once

#include "engine/scene/component.h"
#include "foundation/config/catalogue_enums.h"
#include "world/entity/entity_view.h"

namespace Game::Level::Entity {

class ProductView final : public engine::ComponentOf<ProductView, EntityView> {
public:
    ProductView() { entityType = Entity::EntityType::Product; }

    // ---- authored on the product's template object
    Entity::ProductType productType = Entity::ProductType::None;

    Entity::ProductType ProductType() const { return productType; }
};

}  // namespace Game::Level::Entity
