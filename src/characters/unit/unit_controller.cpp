/*
 * Builds a unit's own container, injector and state machine, then passes state switches and
 * disposal on to that machine. States that need the unit can be entered once Wire has installed
 * it.
 */
#include "characters/unit/unit_controller.h"

#include <utility>

#include "characters/unit/unit_view.h"
#include "engine/nav/nav_agent.h"
#include "foundation/config/game_config.h"
#include "foundation/core/timer.h"

namespace Game::Level::Unit {

void UnitState::InjectFields(Injection::Injector& inject) { inject(_unit, _timer); }

UnitController::UnitController(UnitView& view, const Injection::Context& context)
    : _model(std::make_shared<UnitModel>()),
      _view(&view),
      _stateManager(std::make_shared<Core::StateManager<UnitState>>()),
      _subContext(Injection::Context::CreateChild(context)),
      _subInjector(std::make_shared<Injection::Injector>(_subContext)) {
    _subContext->Install(_subInjector);
    if (context.Has<Config::GameConfig>()) {
        const auto& config = context.Get<Config::GameConfig>();
        _model->WalkSpeed = config.CustomerWalkSpeed;
        _model->RotateSpeed = config.PlayerRotationSpeed;
    }
    // The agent is given its speed once, here: changing WalkSpeed later does not reach it through
    // this class. Without a GameConfig it gets the model's default of 0.
    if (engine::NavMeshAgent* agent = view.NavMeshAgent()) agent->SetSpeed(_model->WalkSpeed);
    // The unit is not in the container yet, so Wire repeats this injection after installing it.
    _subInjector->Inject(*_stateManager);
}

UnitController::~UnitController() = default;

void UnitController::SwitchToState(std::shared_ptr<UnitState> state) { _stateManager->SwitchToState(std::move(state)); }

void UnitController::FireUnitRemove() { ON_REMOVE.Invoke(*this); }

void UnitController::Dispose() { _stateManager->Dispose(); }

}  // namespace Game::Level::Unit
