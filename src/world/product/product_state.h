// The states of a product: lying on a slot (idle), moving to a slot (fly, in product_fly_state.h), and lying on the
// checkout desk waiting for a scan. Each is injected from the product's child container.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/state.h"

namespace Game::Level::Entity {

class ProductController;

class ProductState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override { inject(_productController); }

protected:
    // Locks or unlocks the product's item, sets its outline flag and tells the item's view.
    void SetItem(bool locked, bool outline);

    Injection::Inject<ProductController> _productController;
};

// Lying on a slot: locked, no outline.
class ProductIdleState final : public ProductState {
public:
    void Initialize() override { SetItem(true, false); }
    void Dispose() override {}
};

// Lying on the checkout desk: the player may tap it to scan it, and it is outlined.
class ProductOnCheckoutDeskState final : public ProductState {
public:
    void Initialize() override { SetItem(false, true); }
    void Dispose() override { SetItem(true, false); }
};

}  // namespace Game::Level::Entity
