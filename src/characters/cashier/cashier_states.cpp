/*
 * Moves the cashier between walking to the desk, serving it and standing aside. A walk made by
 * ToDesk ends in OnArrivedAtDesk, which picks serving or waiting by the desk's state; waiting
 * leads back to the walk when the desk reports idle. While he serves, the desk's events start one
 * of two timed coroutines, for scanning or for payment, and starting one cancels the other. Both
 * look the desk up afresh after a delay instead of holding it, and Dispose takes back the hooks
 * that Initialize placed on the desk.
 */
#include "characters/cashier/cashier_states.h"

#include <cmath>
#include <utility>

#include "characters/employee/employee_view.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/remote_configs.h"
#include "foundation/config/remote_defaults.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/checkout/checkout_view.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Unit {

namespace {

// shared_from_this gives a pointer to a base type; the argument is already an EmployeeController,
// so a static cast is enough.
std::shared_ptr<EmployeeController> SharedOf(EmployeeController& employee) {
    return std::static_pointer_cast<EmployeeController>(employee.shared_from_this());
}

}  // namespace

// ---- the walk to the desk

CashierMoveToCheckoutState::CashierMoveToCheckoutState(engine::Vec3 position) : UnitWalkState(position) {}

CashierMoveToCheckoutState::CashierMoveToCheckoutState(engine::Vec3 position, Callback callback)
    : UnitWalkState(position, std::move(callback), false, true) {}

CashierMoveToCheckoutState::CashierMoveToCheckoutState(engine::Vec3 position, engine::Quat rotation, Callback callback)
    : UnitWalkState(position, rotation, std::move(callback)) {
    isEmployee = true;
}

std::shared_ptr<CashierMoveToCheckoutState> CashierMoveToCheckoutState::ToDesk(EmployeeController& cashier,
                                                                               Entity::CheckoutController& desk) {
    Entity::CheckoutView* view = desk.View();
    engine::Node* working = view ? view->CashierSWrokingPosition() : nullptr;
    // Callers must expect none here; OnCheckoutDeskInIdleState then skips the walk and takes the
    // arrival decision on the spot.
    if (!working) return nullptr;
    // The cashier holds his state and the state holds this callback, so a strong pointer to the
    // cashier would close a ring that never frees itself.
    std::weak_ptr<EmployeeController> weakCashier = SharedOf(cashier);
    std::weak_ptr<Entity::EntityController> weakDesk = desk.shared_from_this();
    return std::make_shared<CashierMoveToCheckoutState>(
        working->Position(), working->Rotation(), [weakCashier, weakDesk] {
            auto employee = weakCashier.lock();
            auto entity = weakDesk.lock();
            if (!employee || !entity) return;
            // weakDesk was made from a CheckoutController, so the static cast names the real type.
            OnArrivedAtDesk(*employee, static_cast<Entity::CheckoutController&>(*entity));
        });
}

void CashierMoveToCheckoutState::OnArrivedAtDesk(EmployeeController& cashier, Entity::CheckoutController& desk) {
    // The test is on the type of the desk's current state; a desk with no state at all fails it
    // too and sends the cashier to wait.
    if (dynamic_cast<Entity::CheckoutIdleState*>(desk.CurrentState()))
        cashier.SwitchToState(std::make_shared<CashierInCheckoutDeskState>());
    else
        cashier.SwitchToState(std::make_shared<CashierWaittingState>());
}

void CashierMoveToCheckoutState::OnReachDistance() {
    // The callback belongs to this state, which the switch lets go of.
    auto pin = shared_from_this();
    // Called through a local copy, so the running function stays whole even if the switch clears
    // the member.
    Callback callback = REACH_DISTANCE;
    if (UnitView* view = _unit->View()) {
        // He stands at the desk, out of the way of the people's steering.
        if (engine::NavMeshAgent* agent = view->NavMeshAgent()) agent->SetEnabled(false);
        view->IdleEmployee();
    }
    if (callback) callback();
}

// ---- serving the desk

void CashierInCheckoutDeskState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_gameManager);
}

void CashierInCheckoutDeskState::Initialize() {
    // Keeps this state alive to the end of the method, even if a call below makes the cashier
    // switch away from it.
    auto pin = shared_from_this();
    if (UnitView* view = _employee->View()) view->IdleEmployee();
    const auto held = _gameManager->CheckoutController;
    _checkoutController = held;
    if (!held) return;
    Entity::CheckoutController& desk = *held;
    // From here on OnArrivedAtDesk no longer finds the desk idle. It is also one of the two states
    // that CustomerCheckoutState waits for before it hands over its products.
    desk.SwitchToState(std::make_shared<Entity::CheckoutHasCashierState>());
    desk.EmployeeController = SharedOf(*_employee);
    desk.Cashier_StartCheckout.Add(this, &CashierInCheckoutDeskState::CashierStartCheckout);
    desk.Cashier_StartPayment.Add(this, &CashierInCheckoutDeskState::CashierStartPayment);
    desk.Cashier_FinishCheckout.Add(this, &CashierInCheckoutDeskState::CashierFinishCheckout);
    // Work already under way at the desk goes on where it stands.
    if (desk.GetCheckoutPhase() == Entity::CheckoutPhase::Payment)
        CashierStartPayment();
    else if (desk.GetCheckoutPhase() == Entity::CheckoutPhase::CheckoutProduct)
        CashierStartCheckout();
}

void CashierInCheckoutDeskState::Dispose() {
    // The exchange empties the member first, so a second Dispose finds no desk and does nothing.
    // The same holds when Initialize found no desk.
    if (auto desk = std::exchange(_checkoutController, {}).lock()) {
        // Only his own link: a desk already handed to another cashier keeps that one.
        if (_employee.Get() && desk->EmployeeController.get() == _employee.Get()) desk->EmployeeController.reset();
        desk->Cashier_StartCheckout.Remove(this, &CashierInCheckoutDeskState::CashierStartCheckout);
        desk->Cashier_StartPayment.Remove(this, &CashierInCheckoutDeskState::CashierStartPayment);
        desk->Cashier_FinishCheckout.Remove(this, &CashierInCheckoutDeskState::CashierFinishCheckout);
    }
    // The coroutines run on this object and use its fields, so they have to be stopped when the
    // state ends.
    if (auto cts = std::exchange(_cts, nullptr)) cts->Cancel();
}

// Keeps at most one coroutine going: the old token is cancelled before a new source replaces it.
// This is how the start of payment ends a scan loop that is still resting.
void CashierInCheckoutDeskState::Restart() {
    if (_cts) _cts->Cancel();
    _cts = std::make_unique<engine::CancelSource>();
}

void CashierInCheckoutDeskState::CashierStartCheckout() {
    if (UnitView* view = _employee->View()) view->PickingItemCashier();
    Restart();
    ScanProducts(_cts->Token());
}

void CashierInCheckoutDeskState::CashierStartPayment() {
    Restart();
    TakePayment(_cts->Token());
}

// Takes the remote setting when the service and its employee settings exist, else the built-in
// one. The value is cut, not rounded, to whole milliseconds: 1.2345 s becomes 1234.5, then 1234,
// then 1.234 s.
double CashierInCheckoutDeskState::PaymentSeconds() {
    float seconds = 0;
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    if (auto staff = remote ? remote->RemoteEmployeeConfig() : nullptr)
        seconds = staff->CashierPaymentDuration;
    else
        seconds = Config::EmployeeConfig::Load()->CashierPaymentDuration;
    // Written as a negated comparison so that a value that is not a number also gives 0.
    if (!(seconds > 0)) return 0;
    return std::trunc(double(seconds) * 1000) / 1000;
}

bool CashierInCheckoutDeskState::ScanOne() {
    const auto desk = Desk();
    // The phase is tested first, so the desk is asked to process a product only while it is in the
    // product phase.
    return desk && desk->GetCheckoutPhase() == Entity::CheckoutPhase::CheckoutProduct &&
           desk->CashierProcessCheckoutProduct();
}

// With 1 s to reach and 1 s to rest, scans fall at 1, 3 and 5 s. The loop ends at the first scan
// that returns false or when the token is cancelled.
engine::Task CashierInCheckoutDeskState::ScanProducts(engine::CancelToken cancel) {
    while (true) {
        co_await engine::Delay(kScanReachSeconds, cancel);
        if (!ScanOne()) co_return;
        co_await engine::Delay(kScanRestSeconds, cancel);
    }
}

// Counted from the start, the reach ends at 2.5 s and the payment is taken at 5 s. With a
// configured duration of 1.5 s the sale is finished at 6.5 s.
engine::Task CashierInCheckoutDeskState::TakePayment(engine::CancelToken cancel) {
    co_await engine::Delay(kPaymentReachSeconds, cancel);
    if (UnitView* view = _employee->View()) view->PaymentCashier();
    // The phase may have changed during the reach, so it is checked before the cashier goes on to
    // take anything.
    if (auto desk = Desk(); !desk || desk->GetCheckoutPhase() != Entity::CheckoutPhase::Payment) co_return;
    co_await engine::Delay(kPaymentTakeSeconds, cancel);
    // A refused payment ends the coroutine here, so the sale is never finished without one.
    if (auto desk = Desk(); !desk || !desk->CashierProcessPayment()) co_return;
    const double settle = PaymentSeconds();
    co_await engine::Delay(settle, cancel);
    if (UnitView* view = _employee->View()) view->IdleEmployee();
    if (auto desk = Desk()) desk->CashierProcessFinishCheckout();
}

// ---- standing aside

void CashierWaittingState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_gameManager);
}

void CashierWaittingState::Initialize() {
    const auto desk = _gameManager->CheckoutController;
    _checkoutController = desk;
    UnitView* view = _employee->View();
    if (view) {
        if (engine::NavMeshAgent* agent = view->NavMeshAgent()) agent->SetEnabled(false);
        Entity::CheckoutView* deskView = desk ? desk->View() : nullptr;
        // He is placed at the waiting point directly, not walked there. Without such a point he
        // idles where he stands.
        if (engine::Node* waiting = deskView ? deskView->CashierWattingPosition() : nullptr)
            view->GetNode().SetPositionAndRotation(waiting->Position(), waiting->Rotation());
        view->IdleEmployee();
    }
    if (!desk) return;
    std::weak_ptr<CashierWaittingState> weak = std::static_pointer_cast<CashierWaittingState>(shared_from_this());
    // A single slot, not a list of listeners: setting it replaces whatever callback was there. The
    // weak pointer keeps the desk from holding this state alive after the cashier has left it.
    desk->CHECKOUTDESK_IN_IDLESTATE = [weak] {
        if (auto state = weak.lock()) state->OnCheckoutDeskInIdleState();
    };
}

void CashierWaittingState::Dispose() {
    if (auto desk = std::exchange(_checkoutController, {}).lock()) desk->CHECKOUTDESK_IN_IDLESTATE = nullptr;
}

void CashierWaittingState::OnCheckoutDeskInIdleState() {
    auto pin = shared_from_this();
    // Held as a local for the whole call, because Dispose empties the member and the desk is still
    // needed around the switch.
    auto desk = _checkoutController.lock();
    if (!desk || !_employee.Get()) return;
    if (auto walk = CashierMoveToCheckoutState::ToDesk(*_employee, *desk))
        _employee->SwitchToState(std::move(walk));
    else
        CashierMoveToCheckoutState::OnArrivedAtDesk(*_employee, *desk);
}

}  // namespace Game::Level::Unit
