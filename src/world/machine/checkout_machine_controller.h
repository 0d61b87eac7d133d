// The self-checkout machine. Once the store has reached the machine's level, the player activates it with a
// rewarded ad; it then serves a fixed number of customers by itself (those who find the checkout line full), books
// each sale without the player, and afterwards needs a cool-down and a new activation.
//
// States: idle (waiting for activation, perhaps cooling down) -> waiting for a customer -> processing a customer
// -> waiting again, or idle with the cool-down after the last checkout of an activation. The count of checkouts
// left (CheckoutMachineModel, in the save) decides the state the machine starts in and the tint of its trim.
//
// There is one machine, made by the gameplay state from the level's CheckoutMachineView and kept for the run.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "foundation/core/injection.h"
#include "foundation/core/state.h"
#include "world/entity/entity_controller.h"

namespace Game::Config {
class ExperienceConfig;
class GameConfig;
}  // namespace Game::Config
namespace Game::Domain {
struct CheckoutMachineModel;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Unit {
class CustomerController;
}

namespace Game::Level::Entity {

class CheckoutMachineState;
class CheckoutMachineView;

class CheckoutMachineController final : public EntityController {
public:
    // After a sale, how long the screen keeps "Checkout Done!" before the machine moves on.
    static constexpr double kDoneSeconds = 2;

    // Made through EntityController::Create<CheckoutMachineController>(entityType, model, view, context).
    CheckoutMachineController(Entity::EntityType entityType, std::shared_ptr<Domain::CheckoutMachineModel> model,
                              CheckoutMachineView& view, const Injection::Context& context);
    ~CheckoutMachineController() override;

    void InjectFields(Injection::Injector& inject) override;

    // Whether looking at the machine outlines it (while it can be activated).
    bool CanShowOutLine = false;

    Domain::CheckoutMachineModel& Model() const { return *_model; }
    const std::shared_ptr<Domain::CheckoutMachineModel>& SharedModel() const { return _model; }
    // None once the scene is gone.
    CheckoutMachineView* View() const { return _view.Get(); }
    Core::StateManager<CheckoutMachineState>& StateMachine() const { return *_stateMachine; }
    CheckoutMachineState* CurrentState() const { return _stateMachine->Current(); }
    // Switches the machine's state (injected from the machine's own container).
    void SwitchToState(std::shared_ptr<CheckoutMachineState> state);

    // Free for a customer: waiting for one and not reserved by another.
    bool IsFreeForCustomer() const;
    // Reserves the machine for the customer who will walk to it; false (and nothing changes) when it is not free.
    bool ReserveForCustomer();

    // The active tint with checkouts left, the disabled one without.
    void CheckRenainCheckoutCount();
    // Books a finished machine sale of `totalPrice` (the plain sum of the prices the customer took its products at)
    // and saves, then two seconds later moves the machine on. With `customer`, the sale is also recorded in today's
    // figures, after the money, so that the one save holds both.
    void CheckoutFinished(float totalPrice, const Unit::CustomerController* customer = nullptr);

    void OnPlayerLongHoldItem(Entity::ItemController&) override {}
    void OnPlayerLookAtItem(Entity::ItemController& item) override;
    // Taps are the idle state's.
    void OnPlayerTouchedItem(Entity::ItemController&) override {}

    void Dispose() override;

private:
    engine::Task MoveOnAfterSale(engine::CancelToken cancel);

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Config::ExperienceConfig> _experienceConfig;

    engine::Weak<CheckoutMachineView> _view;
    std::shared_ptr<Core::StateManager<CheckoutMachineState>> _stateMachine;
    std::shared_ptr<Domain::CheckoutMachineModel> _model;
    engine::CancelSource _cts;
};

}  // namespace Game::Level::Entity
