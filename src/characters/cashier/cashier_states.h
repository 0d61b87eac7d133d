// The hired cashier's states. He walks from the staff door to the desk's working point and, when the desk is
// free, serves it on his own: the head customer's products one by one (the first 1 s after the checkout starts,
// each further one 2 s after the one before), then the payment (2.5 s to reach for it, 2.5 s to take it, then the
// configured payment time before the sale is done). The desk does the real work through its cashier hooks. When
// the player takes the desk he stands aside at the desk's waiting point and walks back once the desk is idle.
#pragma once

#include <functional>
#include <memory>

#include "characters/employee/employee_controller.h"
#include "characters/unit/unit_states.h"
#include "engine/core/math.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "foundation/core/injection.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class CheckoutController;
}

namespace Game::Level::Unit {

// The walk to the desk's working point; on arrival it turns to the point's facing, plays the idle pose and hands
// over to the callback (which picks the next state).
class CashierMoveToCheckoutState final : public UnitWalkState {
public:
    explicit CashierMoveToCheckoutState(engine::Vec3 position);
    CashierMoveToCheckoutState(engine::Vec3 position, Callback callback);
    CashierMoveToCheckoutState(engine::Vec3 position, engine::Quat rotation, Callback callback);

    // To the desk's working point of `desk`; on arrival the cashier takes the desk when it is idle, else he
    // stands aside until it is. None without the desk's view or its working point.
    static std::shared_ptr<CashierMoveToCheckoutState> ToDesk(EmployeeController& cashier,
                                                              Entity::CheckoutController& desk);
    // The arrival decision: the desk state when the desk is idle, else the waiting state.
    static void OnArrivedAtDesk(EmployeeController& cashier, Entity::CheckoutController& desk);

protected:
    void OnReachDistance() override;
};

// Serves the desk for as long as the player leaves it to the cashier.
class CashierInCheckoutDeskState final : public EmployeeState {
public:
    static constexpr double kScanReachSeconds = 1;  // before each scan
    static constexpr double kScanRestSeconds = 1;   // after each scan
    static constexpr double kPaymentReachSeconds = 2.5;
    static constexpr double kPaymentTakeSeconds = 2.5;

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // The desk's cashier events.
    void CashierStartCheckout();
    void CashierStartPayment();
    void CashierFinishCheckout() {}

    // Seconds between taking the payment and finishing the sale (the settings' payment duration, in whole
    // milliseconds, never below 0).
    static double PaymentSeconds();

private:
    engine::Task ScanProducts(engine::CancelToken cancel);
    // One scan while the desk still scans; false when there is nothing (more) to scan.
    bool ScanOne();
    engine::Task TakePayment(engine::CancelToken cancel);
    void Restart();

    // The desk, or none once it is gone.
    std::shared_ptr<Entity::CheckoutController> Desk() const { return _checkoutController.lock(); }

    Injection::Inject<Managers::GameManager> _gameManager;
    // Not owned: the desk holds its cashier, and the two must not keep each other alive.
    std::weak_ptr<Entity::CheckoutController> _checkoutController;
    std::unique_ptr<engine::CancelSource> _cts;
};

// Stands at the desk's waiting point while the player serves; walks back when the desk goes idle.
class CashierWaittingState final : public EmployeeState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    void OnCheckoutDeskInIdleState();

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    std::weak_ptr<Entity::CheckoutController> _checkoutController;  // not owned, as above
};

}  // namespace Game::Level::Unit
