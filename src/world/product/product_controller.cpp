/*
 * Ties a product's view, its state machine and its pool together. Create builds the controller,
 * injects the state manager and enters the idle state; from then on states change through
 * SwitchToState, until Dispose sets a flag that blocks further switches. A touch from the player
 * counts only when product, desk and player are all in their checkout states. The view is held
 * weakly, so the accessors test it on each call.
 */
#include "world/product/product_controller.h"

#include <stdexcept>

#include "characters/player/player_controller.h"
#include "characters/player/states/player_checkout_state.h"
#include "engine/scene/node.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"

namespace Game::Level::Entity {

namespace {
// Finds the item view on first use and caches it in the product view, so later calls skip the
// search. It runs while the base class is being constructed, so a view without an item throws
// before a controller exists.
ItemView& ItemOf(ProductView& view) {
    if (!view.itemView) view.itemView = view.GetNode().GetComponentInChildren<ItemView>(true);
    ItemView* item = view.itemView.Get();
    if (!item) throw std::invalid_argument("a product view needs an item view on its object or below");
    return *item;
}
}  // namespace

std::shared_ptr<ProductController> ProductController::Create(ProductView& view, const Injection::Context& context,
                                                             Entity::EntityType type) {
    auto product = EntityController::Create<ProductController>(Key{}, view, type, context);
    // States inject the product by its own type, which its child container maps only from here on.
    product->SubInjector().Inject(*product->_stateManager);
    // Entered last, since the state manager must be injected before it can inject the states it is
    // given.
    product->SwitchToState(std::make_shared<ProductIdleState>());
    return product;
}

// The base is initialised before the members, so ItemOf takes the view parameter and not _view,
// which is not set yet.
ProductController::ProductController(Key, ProductView& view, Entity::EntityType type, const Injection::Context& context)
    : EntityController(type, ItemOf(view), context),
      _view(&view),
      _stateManager(std::make_shared<Core::StateManager<ProductState>>()) {}

ProductController::~ProductController() = default;

void ProductController::InjectFields(Injection::Injector& inject) {
    EntityController::InjectFields(inject);
    // Products made outside the pool (a bare test scene) have none to go back to.
    if (inject.Bound().Has<Modules::GOPoolModule>()) inject(_goPoolModule);
}

engine::Node* ProductController::Node() const {
    ProductView* view = _view.Get();
    return view ? &view->GetNode() : nullptr;
}

Entity::ProductType ProductController::ProductType() const {
    ProductView* view = _view.Get();
    return view ? view->ProductType() : Entity::ProductType::None;
}

void ProductController::SwitchToState(std::shared_ptr<ProductState> state) {
    if (_disposed) return;
    _stateManager->SwitchToState(std::move(state));
}

// Each guard drops the touch silently. A product on a rack fails the first one, and a product on
// the desk is ignored while the desk or the player is in another state.
void ProductController::OnPlayerTouchedItem(Entity::ItemController&) {
    if (!dynamic_cast<ProductOnCheckoutDeskState*>(CurrentState())) return;
    Managers::GameManager* hub = Managers::GameManager::Instance();
    if (!hub || !hub->CheckoutController || !hub->Player) return;
    auto& desk = *hub->CheckoutController;
    if (!dynamic_cast<CheckoutHasPlayerState*>(desk.CurrentState())) return;
    if (!hub->Player->IsInState<Player::PlayerOnCheckoutDeskState>()) return;
    desk.CheckoutProduct(std::static_pointer_cast<ProductController>(shared_from_this()));
    auto* tutorial = Modules::TutSystemModule::Instance();
    // Step 11 is finished after the product has been handed to the desk, and only if still open,
    // so later scans don't finish it again.
    if (tutorial && tutorial->IsTutorial && !tutorial->IsFinishTut(11))
        if (auto key = tutorial->GetKeyWithIndex(11)) tutorial->FinishTut(*key, true);
}

void ProductController::Dispose() {
    if (_disposed) return;
    // Set before anything is torn down: a nested Dispose returns at once, and a state change
    // requested during teardown is ignored.
    _disposed = true;
    auto self = shared_from_this();  // a state's Dispose may drop the last other owner
    _stateManager->Dispose();
    // The view goes back only after the state has been left, so a flight can't move it once the
    // pool may hand it out again.
    if (Modules::GOPoolModule* pool = _goPoolModule.Get())
        if (ProductView* view = _view.Get()) pool->RemoveProduct(*view);
    EntityController::Dispose();
}

}  // namespace Game::Level::Entity
