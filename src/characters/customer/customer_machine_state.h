// The shopper at the self-checkout machine: it scans its own products one by one at the machine, the machine
// shows the total, and after the paying time the machine books the sale and the customer walks out. Made when a
// customer who reserved the machine reaches it; the machine is processing from then on.
#pragma once

#include <memory>

#include "characters/customer/customer_state.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class CheckoutMachineController;
class CheckoutMachineView;
}  // namespace Game::Level::Entity
namespace Game::Level::Modules {
class CustomerModule;
}

namespace Game::Level::Unit {

class CustomerCheckoutOnMachineState final : public CustomerState {
public:
    // Before the first scan, per product: the reach, the scan, the put-away; seconds.
    static constexpr double kStartDelay = 0.2, kReachTime = 1.0, kScanTime = 1.0, kPutAwayTime = 0.1;

    explicit CustomerCheckoutOnMachineState(std::shared_ptr<Entity::CheckoutMachineController> machineController)
        : _machineController(std::move(machineController)) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    // Left before the sale was booked (the customer taken away): the machine is freed for the next one.
    void Dispose() override;

private:
    engine::Task CheckoutOnMachine(engine::CancelToken cancel);
    Entity::CheckoutMachineView* MachineView() const;

    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Modules::CustomerModule> _customerModule;
    Injection::Inject<Managers::GameManager> _gameManager;
    std::shared_ptr<Entity::CheckoutMachineController> _machineController;
    bool _isBooked = false;
    engine::CancelSource _cts;
};

}  // namespace Game::Level::Unit
