/*
 * Moves a unit by giving its agent a destination and then checking on each timer tick whether it
 * has arrived, lost its agent or run out of time. Arrival goes through the virtual
 * OnReachDistance, at once or after a turn: the base idles the unit and runs the callback, while
 * the exit walk reports the unit instead. The tick subscription made in Initialize lasts until
 * Dispose.
 */
#include "characters/unit/unit_states.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "characters/unit/unit_view.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"

namespace Game::Level::Unit {

namespace {
constexpr float kSnapDestination = 5;  // metres searched for a mesh point near the destination
constexpr float kSnapStart = 2;        // metres searched for a mesh point near the unit to stand on
constexpr float kTurnSeconds = 0.25f;

engine::Navigation* NavigationOf(engine::Node& node) { return node.GetWorld().GetSystem<engine::Navigation>(); }
}  // namespace

UnitWalkState::UnitWalkState(engine::Vec3 position, Callback callback, bool haveBag, bool isEmployee)
    : REACH_DISTANCE(std::move(callback)), haveBag(haveBag), isEmployee(isEmployee), _endPosition(position) {}

UnitWalkState::UnitWalkState(engine::Vec3 position, bool haveBag) : UnitWalkState(position, nullptr, haveBag) {}

UnitWalkState::UnitWalkState(engine::Vec3 position, engine::Quat rotation, Callback callback, bool haveBag)
    : REACH_DISTANCE(std::move(callback)),
      haveBag(haveBag),
      _endPosition(position),
      _rotation(rotation),
      _isNeedRotate(true) {}

void UnitWalkState::Initialize() {
    UnitView* view = _unit->View();
    if (!view) return;
    if (isEmployee)
        view->WalkEmployee();
    else if (haveBag)
        view->WalkBag();
    else
        view->Walk();

    engine::Node& node = view->GetNode();
    engine::NavMeshAgent* agent = view->NavMeshAgent();
    engine::Navigation* navigation = NavigationOf(node);
    _noAgent = !agent || !navigation;
    if (_noAgent) {
        node.SetPosition(_endPosition);
    } else {
        // UnitIdleState leaves the agent disabled, so it is turned on before it is placed and
        // sent.
        agent->SetEnabled(true);
        agent->SetAutoBraking(false);
        agent->SetStoppingDistance(reachDistance);
        if (auto onMesh = navigation->SamplePosition(_endPosition, kSnapDestination)) _endPosition = *onMesh;
        if (auto here = navigation->SamplePosition(node.Position(), kSnapStart)) agent->Warp(*here);
        agent->SetDestination(_endPosition);
        // The floor of 0.1 keeps the division finite for an agent at speed 0. A 12 m walk at 2 m/s
        // is allowed 3 * 12 / 2 + 10 = 28 seconds; at speed 0 it is allowed 370.
        const float speed = std::max(agent->Speed(), 0.1f);
        _timeLeft = 3 * glm::length(_endPosition - node.Position()) / speed + kWalkMarginSeconds;
    }
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &UnitWalkState::OnTick));
}

void UnitWalkState::Dispose() {
    if (_timer) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &UnitWalkState::OnTick));
    // Stops a turn still in progress, so a unit sent elsewhere meanwhile does not arrive from this
    // state.
    _cts.Cancel();
}

// A missing or disabled agent counts as arrival, so the walk cannot hang on it. Otherwise being
// near is not enough: no path may be pending, and a unit that still has a path must also stand
// still.
bool UnitWalkState::ReachedDestinationOrGaveUp() const {
    if (_noAgent || _timeLeft <= 0) return true;
    UnitView* view = _unit ? _unit->View() : nullptr;
    engine::NavMeshAgent* agent = view ? view->NavMeshAgent() : nullptr;
    if (!agent || !agent->IsActiveAndEnabled()) return true;
    return !agent->PathPending() && agent->RemainingAtMost(agent->StoppingDistance()) &&
           (!agent->HasPath() || agent->Velocity() == engine::Vec3(0));
}

void UnitWalkState::OnTick() {
    // Ticks keep coming during the turn and after an exit walk has arrived; finishMoving keeps
    // them from reporting arrival again.
    if (finishMoving || !_unit || !_unit->View()) return;
    _timeLeft -= _timer->DeltaTime();
    if (!ReachedDestinationOrGaveUp()) return;
    if (!_isNeedRotate) {
        // Set before the call, since the base arrival switches state and this object may be
        // released by it.
        finishMoving = true;
        OnReachDistance();
        return;
    }
    finishMoving = true;
    RotateUnit(_cts.Token());
}

engine::Task UnitWalkState::RotateUnit(engine::CancelToken cancel) {
    if (UnitView* view = _unit->View()) engine::Rotate(view->GetNode(), _rotation, kTurnSeconds);
    co_await engine::Delay(kTurnSeconds, cancel);
    co_await engine::NextFrame(cancel);
    OnReachDistance();
}

void UnitWalkState::OnReachDistance() {
    // The callback belongs to this state, which the switch lets go of.
    Callback callback = REACH_DISTANCE;
    // Idle comes first so that a callback which sends the unit to a new state has the last word.
    _unit->SwitchToState(std::make_shared<UnitIdleState>());
    if (callback) callback();
}

void UnitIdleState::Initialize() {
    UnitView* view = _unit->View();
    if (!view) return;
    if (engine::NavMeshAgent* agent = view->NavMeshAgent()) agent->SetEnabled(false);
    view->Idle();
}

UnitWalkToRemoveState::UnitWalkToRemoveState(engine::Vec3 position, float reachedDistance, bool haveBag,
                                             bool isEmployee)
    : UnitWalkState(position, nullptr, haveBag, isEmployee) {
    reachDistance = reachedDistance;
}

// No switch happens here: the walk stays the current state until the unit is disposed or sent
// elsewhere.
void UnitWalkToRemoveState::OnReachDistance() { _unit->FireUnitRemove(); }

}  // namespace Game::Level::Unit
