/*
 * Plays a customer's visit to the self-checkout machine as one timed coroutine. Entering the state
 * stops the customer's navigation, puts the machine into processing and starts the coroutine,
 * which shows the products one after another at the scan spot and adds up their prices. The
 * machine then books the sum and the customer is sent to the exit. A booked flag, shared by the
 * coroutine and Dispose, decides whether leaving the state must set the machine waiting again.
 */
#include "characters/customer/customer_machine_state.h"

#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_module.h"
#include "characters/customer/customer_view.h"
#include "characters/unit/unit_states.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/domain/money.h"
#include "world/hub/game_manager.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/machine/checkout_machine_states.h"
#include "world/machine/checkout_machine_view.h"
#include "world/product/product_controller.h"

namespace Game::Level::Unit {

namespace {
constexpr float kExitReach = 1;
}

void CustomerCheckoutOnMachineState::InjectFields(Injection::Injector& inject) {
    CustomerState::InjectFields(inject);
    inject(_gameConfig, _customerModule, _gameManager);
}

void CustomerCheckoutOnMachineState::Initialize() {
    if (CustomerView* view = _customer->View())
        if (engine::NavMeshAgent* agent = view->NavMeshAgent()) agent->SetEnabled(false);
    if (_machineController)
        _machineController->SwitchToState(std::make_shared<Entity::CheckoutMachineProcessingState>());
    CheckoutOnMachine(_cts.Token());
}

// Setting the flag makes a second call do nothing. The cast leaves the machine alone if it has
// meanwhile gone into a state other than processing.
void CustomerCheckoutOnMachineState::Dispose() {
    _cts.Cancel();
    if (_isBooked || !_machineController) return;
    _isBooked = true;
    if (dynamic_cast<Entity::CheckoutMachineProcessingState*>(_machineController->CurrentState()))
        _machineController->SwitchToState(std::make_shared<Entity::CheckoutMachineWaitCustomerState>());
}

Entity::CheckoutMachineView* CustomerCheckoutOnMachineState::MachineView() const {
    return _machineController ? _machineController->View() : nullptr;
}

engine::Task CustomerCheckoutOnMachineState::CheckoutOnMachine(engine::CancelToken cancel) {
    co_await engine::Delay(kStartDelay, cancel);
    float total = 0;
    if (Entity::CheckoutMachineView* view = MachineView()) view->SetMonitorText("Scanning...");
    // A copy to walk through: the list is the customer's own.
    const std::vector<CustomerController::ProductPtr> products = _customer->Products();
    // Views and nodes are looked up again after a wait, not kept from before it. A product takes
    // 1.0 + 1.0 + 0.1 = 2.1 seconds, so with three products the total appears 0.2 + 6.3 = 6.5
    // seconds after the start.
    for (const auto& product : products) {
        if (CustomerView* view = _customer->View()) view->Payment();
        co_await engine::Delay(kReachTime, cancel);
        engine::Node* node = product ? product->Node() : nullptr;
        Entity::CheckoutMachineView* view = MachineView();
        if (engine::Node* point = view ? view->ProductToCheckoutPosition() : nullptr; node && point) {
            node->SetPosition(point->Position());
            node->SetRotation(point->Rotation());
            node->SetActive(true);
        }
        if (CustomerView* customerView = _customer->View()) customerView->Idle();
        co_await engine::Delay(kScanTime, cancel);
        // The price was stored on the product when CustomerTakeProductState took it off the rack,
        // so a later change of the store's price does not alter the sum.
        if (product) total += product->CurrentPriceModel().Price;
        if (engine::Node* scanned = product ? product->Node() : nullptr) scanned->SetActive(false);
        co_await engine::Delay(kPutAwayTime, cancel);
    }
    if (Entity::CheckoutMachineView* view = MachineView())
        view->SetMonitorText("Total: " + Domain::Money::ConvertToMoneyStr(total));
    co_await engine::Delay(double(_gameConfig->CustomerCheckoutInMachineTime), cancel);
    auto pin = shared_from_this();  // the switch below lets go of this state
    CustomerController& customer = *_customer;
    // Set before the booking and the switch, so that a Dispose from here on returns early and does
    // not touch the machine again.
    _isBooked = true;
    // The machine books the money and records the sale in today's figures, and one save holds both.
    if (_machineController) _machineController->CheckoutFinished(total, &customer);
    customer.SwitchToState(
        std::make_shared<UnitWalkToRemoveState>(_customerModule->RemovePosition(), kExitReach, true));
}

}  // namespace Game::Level::Unit
