// The checkout desk: every desk sale passes through it. It owns the figures of the checkout in progress (drawn by
// its monitor), the customer's products laid on the desk and those already scanned, the checkout line, the link to
// a cashier working it, and its own state machine (idle, served by the player, served by the cashier).
//
// A checkout runs None -> CheckoutProduct (products on the desk, scanned one at a time) -> Payment (the customer
// shows cash or a card; for the player the checkout HUD runs the payment game) -> None (booked, the customer walks
// out, the line moves up). Who serves may change mid-checkout: products, figures and the customer's callbacks stay
// with the desk. The money of a checkout is booked exactly once, whoever finishes it.
//
// There is one desk, made by the gameplay state from the level's CheckoutView and kept for the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "foundation/core/state.h"
#include "world/checkout/checkout_model.h"
#include "world/entity/entity_controller.h"
#include "world/hub/event.h"

namespace engine {
class Node;
}
namespace Game::Config {
class CashReceivedConfig;
class ExperienceConfig;
}  // namespace Game::Config
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HudManager;
}
namespace Game::Level::Unit {
class CustomerCheckoutState;
class EmployeeController;
class LineController;
}  // namespace Game::Level::Unit

namespace Game::Level::Entity {

class ChangeCashCoinManager;
class CheckoutMonitorView;
class CheckoutState;
class CheckoutView;
class ProductController;
class ProductSlotController;

class CheckoutController final : public EntityController {
public:
    using ProductList = std::vector<std::shared_ptr<ProductController>>;
    // The most change the cash drawer gives: a customer never hands over more than the total and this.
    static constexpr std::int32_t kMaxChangeCents = 10000;

    // Made through EntityController::Create<CheckoutController>(view, entityType, context).
    CheckoutController(CheckoutView& view, Entity::EntityType entityType, const Injection::Context& context);
    ~CheckoutController() override;

    void InjectFields(Injection::Injector& inject) override;

    // Raised every time the desk enters its idle state (a waiting cashier listens).
    std::function<void()> CHECKOUTDESK_IN_IDLESTATE;
    // For the cashier: raised by the desk when a checkout starts and when its payment starts. The desk never
    // raises Cashier_FinishCheckout.
    Managers::Event<> Cashier_StartCheckout, Cashier_StartPayment, Cashier_FinishCheckout;

    std::shared_ptr<Entity::CheckoutModel> CheckoutModel;
    std::shared_ptr<Unit::LineController> LineController;
    // The cashier working the desk, or none; set and cleared by the cashier's desk state.
    std::shared_ptr<Unit::EmployeeController> EmployeeController;

    CheckoutPhase GetCheckoutPhase() const { return _checkoutPhase; }
    Core::StateManager<CheckoutState>& StateManager() const { return *_stateManager; }
    CheckoutState* CurrentState() const { return _stateManager->Current(); }
    // None once the scene is gone.
    CheckoutView* View() const { return _view.Get(); }
    ProductSlotController& CheckingoutSlots() const { return *_checkingoutSlots; }
    ProductSlotController& CheckedoutSlots() const { return *_checkedoutSlots; }
    engine::Node* PosBasketCheckOut() const;
    Entity::ChangeCashCoinManager* ChangeCashCoinManager() const;
    // The products of the checkout in progress, in the customer's order.
    const ProductList& ProductsCheckout() const { return _productsCheckout; }

    // Switches the desk state (injected from the desk's own container).
    void SwitchToState(std::shared_ptr<CheckoutState> state);

    void OnPlayerLongHoldItem(Entity::ItemController&) override {}
    void OnPlayerLookAtItem(Entity::ItemController&) override {}
    // The player takes the desk (sending a working cashier aside).
    void OnPlayerTouchedItem(Entity::ItemController& item) override;

    // Each frame while served: calls the head of the line once it stands idle at its place.
    void CheckHasCustomerToCheckout();
    // The customer's desk state hands over its products and two callbacks.
    void StartCheckout(const std::shared_ptr<Unit::CustomerCheckoutState>& customer, const ProductList& products,
                       std::function<void()> onCheckoutFinished, std::function<void()> onStartPayment);
    // One scan (a tap on a product on the desk, or the cashier).
    void CheckoutProduct(const std::shared_ptr<ProductController>& product);
    // The customer's cash or card was taken: settles the figures and, unless a cashier works, opens the game.
    void AddPayment(CheckoutType checkoutType);
    // Ends the checkout (after the money was booked by the caller); nothing unless a payment phase is open.
    void FinishedCheckout();
    // The customer's cash or card has been taken and the checkout is not yet finished: the one moment its money
    // may be booked.
    bool IsPaymentTaken() const;
    void CheckAndSetStateLeaveButton();
    int GetCheckoutslotCount() const;
    // Reopens the payment game when the player steps in during the payment phase.
    void ShowCheckoutMiniGameIfneeded();

    // The cashier's hooks; each false and doing nothing unless a cashier works the desk (and the phase fits).
    bool CashierProcessCheckoutProduct();
    bool CashierProcessPayment();
    bool CashierProcessFinishCheckout();

    void Dispose() override;

private:
    bool IsCashierWorking() const;
    float LogicReceived(float totalPrice);
    // The cash a customer hands over for a total, in cents; the change due fits the drawer.
    std::int32_t ReceivedCents(std::int32_t totalCents);
    // Lays the customer's products not yet scanned on the desk, as many as its slots take.
    void LayOutWaitingProducts();
    bool IsScanned(const std::shared_ptr<ProductController>& product) const;
    bool IsOnDesk(const std::shared_ptr<ProductController>& product) const;
    void ShowCheckoutMiniGameHud();
    std::shared_ptr<ProductController> GetProductToCheckout() const;

    Injection::Inject<Config::CashReceivedConfig> _cashReceivedConfig;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<UI::Hud::HudManager> _hudManager;
    Injection::Inject<Config::ExperienceConfig> _experienceConfig;

    engine::Weak<CheckoutView> _view;
    engine::Weak<CheckoutMonitorView> _checkoutMonitorView;
    ProductList _productsCheckout;
    ProductList _checkedoutProducts;
    std::unique_ptr<ProductSlotController> _checkingoutSlots, _checkedoutSlots;
    std::shared_ptr<Core::StateManager<CheckoutState>> _stateManager;
    CheckoutPhase _checkoutPhase = CheckoutPhase::None;
    // Not owned: the customer's state only refers to the desk too, so the two never keep each other alive.
    std::weak_ptr<Unit::CustomerCheckoutState> _customerCheckoutState;
    bool _firstProductCheckout = false;
    std::function<void()> _onCheckoutFinished, _onStartPayment;
};

}  // namespace Game::Level::Entity
