// The controller of one product: its price, and a small state machine (idle on a slot, flying to a slot, waiting
// on the checkout desk). Shared-owned and made only through Create, which also enters the idle state. Its view
// belongs to the object pool: once the product is disposed its states are left, so no flight of it moves the
// view again, whoever holds the view next.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/state.h"
#include "foundation/domain/save_records.h"
#include "world/entity/entity_controller.h"
#include "world/product/product_state.h"
#include "world/product/product_view.h"

namespace engine {
class Node;
}
namespace Game::Level::Modules {
class GOPoolModule;
}

namespace Game::Level::Entity {

class ProductController final : public EntityController {
    struct Key {};

public:
    // A product on `view`, injected from a child of `context` (which must map the game's Timer for flights), idle.
    static std::shared_ptr<ProductController> Create(ProductView& view, const Injection::Context& context,
                                                     Entity::EntityType type = Entity::EntityType::Product);

    ProductController(Key, ProductView& view, Entity::EntityType type, const Injection::Context& context);
    ~ProductController() override;

    // The pool it goes back to, when the container maps one.
    void InjectFields(Injection::Injector& inject) override;

    // None once the view is gone.
    ProductView* View() const { return _view.Get(); }
    // The product's object; none once the view is gone.
    engine::Node* Node() const;
    // The view's product type; None once the view is gone.
    Entity::ProductType ProductType() const;
    Core::StateManager<ProductState>& StateManager() const { return *_stateManager; }
    ProductState* CurrentState() const { return _stateManager->Current(); }
    // The price it sells at: set when a customer takes it from a rack, summed at the checkout.
    Domain::CurrentPriceModel& CurrentPriceModel() { return _currentPriceModel; }
    bool IsDisposed() const { return _disposed; }

    // Injects the state from the product's child container, leaves the current one and enters it. Ignored once
    // the product is disposed (a late callback of a flight).
    void SwitchToState(std::shared_ptr<ProductState> state);

    void OnPlayerLongHoldItem(Entity::ItemController&) override {}
    void OnPlayerLookAtItem(Entity::ItemController&) override {}
    // The scan at the checkout desk: only while it lies on the desk and the player serves there.
    void OnPlayerTouchedItem(Entity::ItemController&) override;

    // Leaves the current state (stopping any flight), gives the view back to its pool (when injected with one) and
    // detaches the item.
    void Dispose() override;

private:
    Injection::Inject<Modules::GOPoolModule> _goPoolModule;
    engine::Weak<ProductView> _view;
    std::shared_ptr<Core::StateManager<ProductState>> _stateManager;
    Domain::CurrentPriceModel _currentPriceModel;
    bool _disposed = false;
};

}  // namespace Game::Level::Entity
