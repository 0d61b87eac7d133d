/*
 * Sets both flags on the item's model before marking it changed, so the change is announced once,
 * with both in place.
 */
#include "world/product/product_state.h"

#include "world/entity/item_controller.h"
#include "world/product/product_controller.h"

namespace Game::Level::Entity {

void ProductState::SetItem(bool locked, bool outline) {
    ItemModel& model = _productController->ItemController()->Model();
    model.IsLocked = locked;
    model.IsOutline = outline;
    model.SetChanged();
}

}  // namespace Game::Level::Entity
