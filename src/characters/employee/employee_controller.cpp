/*
 * Works out the speed and length of a hire, builds the employee with them and ends the hire when
 * its time is up. Create wires the controller and then starts RunHireTimer, which waits and calls
 * EndHire. The cancel source links the two to Dispose and the destructor, and IsNeedToRemove makes
 * the end of the hire happen once.
 */
#include "characters/employee/employee_controller.h"

#include "characters/cashier/cashier_states.h"
#include "characters/employee/employee_module.h"
#include "characters/restocker/restocker_states.h"
#include "characters/unit/unit_controller_wire.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/remote_configs.h"
#include "foundation/config/remote_defaults.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Unit {

namespace {

constexpr float kRemoveReach = 1;

struct HireTerms {
    float walkSpeed;
    float duration;
};

// A settings document may carry any number: a hire shorter than nothing (or not a number) ends at once.
float NotBelowZero(float seconds) { return seconds > 0 ? seconds : 0; }

// Picks the terms by kind: anything but a cashier or restocker keeps the customer's walking speed
// and the fixed 60 seconds. The staff speed is taken only with a duration above 0, so a duration
// of 0 or -5 gives a hire of 0 seconds at the customer's speed.
HireTerms TermsOf(EmployeeType type, float customerWalkSpeed) {
    HireTerms terms{customerWalkSpeed, EmployeeController::kUnknownKindSeconds};
    if (type != EmployeeType::Cashier && type != EmployeeType::ReStocker) return terms;
    const bool cashier = type == EmployeeType::Cashier;
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    if (auto staff = remote ? remote->RemoteEmployeeConfig() : nullptr) {
        terms.duration = cashier ? staff->CashierWorkingDuration : staff->RestockerWorkingDuration;
        if (terms.duration > 0) terms.walkSpeed = cashier ? staff->CashierWalkSpeed : staff->RestockerWalkSpeed;
    } else {
        // Before the settings arrive: the shipped terms.
        const auto shipped = Config::EmployeeConfig::Load();
        terms.duration = cashier ? shipped->CashierWorkingDuration : shipped->RestockerWorkingDuration;
        if (terms.duration > 0) terms.walkSpeed = cashier ? shipped->CashierWalkSpeed : shipped->RestockerWalkSpeed;
    }
    terms.duration = NotBelowZero(terms.duration);
    return terms;
}

}  // namespace

void EmployeeState::InjectFields(Injection::Injector& inject) {
    UnitState::InjectFields(inject);
    inject(_employee);
}

std::shared_ptr<EmployeeController> EmployeeController::Create(EmployeeView& view, EmployeeType type,
                                                               const Injection::Context& context) {
    // Two steps, because Wire needs the finished shared pointer. The timer comes last, since its
    // end switches states and so needs a wired unit.
    auto employee = std::make_shared<EmployeeController>(Key{}, view, type, context);
    employee->Wire(employee);
    employee->RunHireTimer(employee->_hireTimer.Token());
    return employee;
}

EmployeeController::EmployeeController(Key, EmployeeView& view, EmployeeType type, const Injection::Context& context)
    : UnitController(view, context), _employeeType(type) {
    // Fallback speeds for a context without a game configuration.
    float walkSpeed = 3, rotateSpeed = 10;
    if (context.Has<Config::GameConfig>()) {
        const auto& config = context.Get<Config::GameConfig>();
        walkSpeed = config.CustomerWalkSpeed;
        rotateSpeed = config.PlayerRotationSpeed;
    }
    const HireTerms terms = TermsOf(type, walkSpeed);
    _model = std::make_shared<EmployeeModel>(terms.walkSpeed, rotateSpeed, terms.duration);
    // The base class has its own _model, hidden here by the member of the same name. The speeds
    // must go into both models and the walking speed into the navigation agent too, or they
    // disagree.
    UnitController::_model->WalkSpeed = terms.walkSpeed;
    UnitController::_model->RotateSpeed = rotateSpeed;
    if (engine::NavMeshAgent* agent = view.NavMeshAgent()) agent->SetSpeed(terms.walkSpeed);
    if (context.Has<Modules::EmployeeModule>()) SubInjector()(_employeeModule);
    if (context.Has<Managers::GameManager>()) SubInjector()(_gameManager);
}

EmployeeController::~EmployeeController() { _hireTimer.Cancel(); }

// The cast holds because the constructor accepts nothing but an EmployeeView.
EmployeeView* EmployeeController::View() const { return static_cast<EmployeeView*>(UnitController::View()); }

engine::Task EmployeeController::RunHireTimer(engine::CancelToken cancel) {
    IsNeedToRemove = false;
    co_await engine::Delay(double(_model->Duration), cancel);
    EndHire();
}

void EmployeeController::EndHire() {
    // A second call changes nothing, so an early end and the timer can't both send the employee
    // out.
    if (IsNeedToRemove) return;
    _hireTimer.Cancel();
    IsNeedToRemove = true;
    if (_employeeType == EmployeeType::Cashier) {
        // Falls back to the employee's own position when the module, its view or the remove point
        // is absent, and to the origin when the employee has no view.
        engine::Vec3 exit = View() ? View()->GetNode().Position() : engine::Vec3(0);
        if (Modules::EmployeeModule* module = _employeeModule.Get())
            if (auto* moduleView = module->View())
                if (engine::Node* point = moduleView->EmployeeRemovePoint()) exit = point->Position();
        SwitchToState(std::make_shared<UnitWalkToRemoveState>(exit, kRemoveReach, false, true));
        // The desk goes idle only if it is in the cashier state at this moment; a desk in another
        // state is left as it is.
        if (Managers::GameManager* hub = _gameManager.Get())
            if (auto& desk = hub->CheckoutController;
                desk && dynamic_cast<Entity::CheckoutHasCashierState*>(desk->CurrentState()))
                desk->SwitchToState(std::make_shared<Entity::CheckoutIdleState>());
        return;
    }
    // A walking restocker finishes its walk; every restocker walk checks IsNeedToRemove on arrival.
    if (!dynamic_cast<UnitWalkState*>(CurrentState())) SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
}

void EmployeeController::Dispose() {
    // Cancelled before the base is disposed, so that the timer can't switch the state of a unit
    // already taken down.
    _hireTimer.Cancel();
    UnitController::Dispose();
}

}  // namespace Game::Level::Unit
