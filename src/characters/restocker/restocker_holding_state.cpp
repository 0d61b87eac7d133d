// Lifting the reserved box, carrying it to the reserved rack and filling the rack a product a second.
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "characters/employee/employee_view.h"
#include "characters/restocker/restocker_states.h"
#include "characters/restocker/restocker_work.h"
#include "characters/unit/unit_states.h"
#include "engine/nav/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"
#include "foundation/core/timer.h"
#include "foundation/domain/save_records.h"
#include "services/analytics/analytics_manager.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/hub/game_manager.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"

namespace Game::Level::Unit {

namespace {

constexpr float kSnapToFloor = 5;  // metres searched for a walkable point in front of a shelf

float Flat(engine::Vec3 a, engine::Vec3 b) {
    a.y = b.y = 0;
    return glm::length(a - b);
}

void SetLocked(Entity::ProductBoxController& box, bool locked) {
    Entity::ItemModel& item = box.ItemController()->Model();
    item.IsLocked = locked;
    item.SetChanged();
}

}  // namespace

void ReStockerHoldingProductBoxState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_gameManager);
}

// The tick and the lift callback can still arrive after he has moved on to another state or is
// gone, so both ask this before they touch anything.
bool ReStockerHoldingProductBoxState::IsCurrent() const {
    EmployeeController* employee = _employee.Get();
    return employee && employee->CurrentState() == this;
}

// The reservation is copied from the controller, so it must be set before the state is entered.
// Without a usable box or view both halves of it are dropped; an ended hire is checked first and
// leaves the reservation for the expired state.
void ReStockerHoldingProductBoxState::Initialize() {
    EmployeeController& employee = *_employee;
    if (employee.IsNeedToRemove) {
        employee.SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
        return;
    }
    _productBoxController = employee.ProductBoxController;
    _shelfRackController = employee.ShelfRackController;
    Entity::ProductBoxController* box = _productBoxController.get();
    if (!box || box->IsDisposed() || !box->View() || !employee.View()) {
        employee.ProductBoxController.reset();
        employee.ShelfRackController.reset();
        employee.SwitchToState(std::make_shared<ReStockerBaseState>());
        return;
    }
    // Subscribed before the lift, because Lift may leave the state at once. _ticking tells Dispose
    // that there is a subscription to remove; the early returns above make none.
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &ReStockerHoldingProductBoxState::OnTick));
    _ticking = true;
    if (dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box->CurrentState()))
        StartCarrying();
    else
        Lift();
}

// Stops the tick, the waits, the turn and the lift. A box already in his hands stays there, since
// the next state (a walk, the trash can, the drop point) goes on with it.
void ReStockerHoldingProductBoxState::Dispose() {
    if (_ticking && _timer)
        _timer->TICK.Remove(engine::Delegate<>::Bind(this, &ReStockerHoldingProductBoxState::OnTick));
    _ticking = false;
    _cts.Cancel();
    engine::Tween turn = std::exchange(_turn, {});
    if (turn.IsActive()) turn.Kill();
    engine::Tween lift = std::exchange(_lift, {});
    if (!lift.IsActive()) return;
    // Left halfway through the lift: the box drops where it is, touchable again.
    lift.Kill();
    if (EmployeeController* employee = _employee.Get(); employee && _productBoxController)
        LetGoOfBox(*employee, *_productBoxController);
}

// ---- lifting

void ReStockerHoldingProductBoxState::Lift() {
    EmployeeController& employee = *_employee;
    Entity::ProductBoxController& box = *_productBoxController;
    // Checked again here, as the box may have been taken or locked since it was reserved. Just the
    // reservation is cleared then: LetGoOfBox would also unlock the box or switch its state,
    // though someone else may have it now.
    if (!box.IsRestockerCanHold() || box.View()->IsHolding || box.ItemController()->Model().IsLocked) {
        employee.ProductBoxController.reset();
        employee.ShelfRackController.reset();
        employee.SwitchToState(std::make_shared<ReStockerBaseState>());
        return;
    }
    // Locked from the first moment, so the player cannot reach for it while it flies.
    SetLocked(box, true);
    engine::Node& node = box.View()->GetNode();
    // Kinematic during the flight, so that gravity and collisions do not work against the tween;
    // LetGoOfBox turns this off again.
    if (engine::Rigidbody* body = box.View()->Rigidbody()) body->SetKinematic(true);
    engine::Node* hands = employee.View()->HoldingProductTransform();
    const engine::Vec3 to = hands ? hands->Position() : employee.View()->GetNode().Position();
    std::weak_ptr<Core::State> weak = weak_from_this();
    _lift = engine::Move(node, to, kLiftSeconds).SetEase(engine::Ease::InOutSine);
    _lift.OnComplete([weak] {
        if (auto state = std::static_pointer_cast<ReStockerHoldingProductBoxState>(weak.lock())) state->OnLifted();
    });
}

// _lift is emptied first because Dispose takes an active lift for an interrupted one and would let
// go of the box. Views and hire are looked at again, since 0.4 seconds have passed since Lift
// began.
void ReStockerHoldingProductBoxState::OnLifted() {
    _lift = {};
    if (!IsCurrent()) return;
    EmployeeController& employee = *_employee;
    Entity::ProductBoxController& box = *_productBoxController;
    if (box.IsDisposed() || !box.View() || !employee.View()) {
        LetGoOfBox(employee, box);
        employee.SwitchToState(std::make_shared<ReStockerBaseState>());
        return;
    }
    if (employee.IsNeedToRemove) {
        LetGoOfBox(employee, box);
        employee.SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
        return;
    }
    engine::Node& node = box.View()->GetNode();
    engine::Node* hands = employee.View()->HoldingProductTransform();
    node.SetParent(hands ? hands : &employee.View()->GetNode(), true);
    node.SetLocalPosition(engine::Vec3(0));
    node.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    // OnTick, PlaceOne and Initialize recognise a carried box by this state, so it is entered
    // before carrying starts.
    box.SwitchToState(std::make_shared<Entity::ProductBoxOnReStockerHandState>());
    StartCarrying();
}

void ReStockerHoldingProductBoxState::StartCarrying() {
    _employee->View()->Carry();
    if (!_reachedSpot) return;
    CheckRotation();
    _isSettling = true;
    Settle(_cts.Token());
}

engine::Task ReStockerHoldingProductBoxState::Settle(engine::CancelToken cancel) {
    co_await engine::Delay(kSettleSeconds, cancel);
    _isSettling = false;
}

// ---- filling the rack

void ReStockerHoldingProductBoxState::OnTick() {
    if (!IsCurrent()) return;
    EmployeeController& employee = *_employee;
    if (_lift.IsActive()) return;
    if (!dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(_productBoxController->CurrentState())) {
        // The lift never finished (the box went from under it): he lets go and starts over.
        LetGoOfBox(employee, *_productBoxController);
        employee.SwitchToState(std::make_shared<ReStockerBaseState>());
        return;
    }
    if (employee.IsNeedToRemove) {
        employee.SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
        return;
    }
    if (_isSettling) return;
    if (_shelfRackController && IsShelfBeingMoved(*_gameManager, *_shelfRackController)) {
        // He waits with the box while the player carries the shelf, and walks to where it is put.
        _canPlaceProductOnShelfRack = false;
        return;
    }
    // Once the place check has passed it is not repeated. Whatever may change the place (a shelf
    // being carried, another rack, a failed placing) sets the flag back to false, which starts the
    // check again.
    if (!_canPlaceProductOnShelfRack) {
        _canPlaceProductOnShelfRack = CheckPlace();
        if (!IsCurrent()) return;
    }
    if (_canPlaceProductOnShelfRack) CheckRotation();
    if (_canPlaceProductOnShelfRack && !_isPlacingProductOnShelfRack) PlaceProduct(_cts.Token());
}

// Falls back from the point in front of the shelf to the rack itself, then to the origin. With no
// walkable point within 5 metres the spot stays as it was. An unmoved shelf should give the same
// spot again, which the comparison with _reachedSpot relies on.
engine::Vec3 ReStockerHoldingProductBoxState::SpotOf(const Entity::ShelfRackController& rack) const {
    std::shared_ptr<Entity::ShelfController> shelf = ShelfOf(*_gameManager, rack);
    Entity::ShelfView* view = shelf ? shelf->View() : nullptr;
    engine::Node* front = view ? view->CustomerPosition() : nullptr;
    engine::Vec3 spot = front ? front->Position() : rack.View() ? rack.View()->GetNode().Position() : engine::Vec3(0);
    if (EmployeeView* body = _employee->View())
        if (auto* navigation = body->GetNode().GetWorld().GetSystem<engine::Navigation>())
            if (auto onFloor = navigation->SamplePosition(spot, kSnapToFloor)) spot = *onFloor;
    return spot;
}

bool ReStockerHoldingProductBoxState::CheckPlace() {
    EmployeeController& employee = *_employee;
    if (!_shelfRackController || !ShelfOf(*_gameManager, *_shelfRackController)) {
        // Carrying a box with no rack to fill (or its shelf left the store): another rack, or the box goes down.
        FindAnotherShelfRack();
        return false;
    }
    if (_productBoxController->Model().ProductRemain <= 0) {
        employee.SwitchToState(std::make_shared<ReStockerMoveProductBoxToTrashState>());
        return false;
    }
    const engine::Vec3 spot = SpotOf(*_shelfRackController);
    // Where his last walk there ended counts as there, however near it got: he does not walk to and fro.
    if (_reachedSpot && Flat(*_reachedSpot, spot) <= _distanceToShelfRack) return true;
    if (Flat(employee.View()->GetNode().Position(), spot) <= _distanceToShelfRack) {
        _reachedSpot = spot;
        return true;
    }
    WalkToShelfRack(spot);
    return false;
}

// The walk replaces this state, and on arrival a new holding state is made with the spot he walked
// to. Its flags and timers start afresh; the box and the rack carry over through the controller.
void ReStockerHoldingProductBoxState::WalkToShelfRack(engine::Vec3 spot) {
    EmployeeController& employee = *_employee;
    std::weak_ptr<UnitController> unit = employee.shared_from_this();
    auto walk = std::make_shared<UnitWalkState>(
        spot,
        [unit, spot] {
            auto arrived = std::static_pointer_cast<EmployeeController>(unit.lock());
            if (!arrived || !arrived->CurrentState()) return;
            if (arrived->IsNeedToRemove)
                arrived->SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
            else
                arrived->SwitchToState(std::make_shared<ReStockerHoldingProductBoxState>(spot));
        },
        false, true);
    employee.SwitchToState(walk);
}

void ReStockerHoldingProductBoxState::CheckRotation() {
    if (!_shelfRackController || isRotating || !_shelfRackController->View()) return;
    EmployeeView* view = _employee->View();
    if (!view) return;
    engine::Node& body = view->GetNode();
    engine::Vec3 toRack = _shelfRackController->View()->GetNode().Position() - body.Position();
    engine::Vec3 forward = body.Forward();
    // Flattened so that he turns about the vertical axis alone, and a rack high on the shelf does
    // not tilt him.
    toRack.y = forward.y = 0;
    if (glm::length(toRack) < 1e-3f || glm::length(forward) < 1e-3f) return;
    const float cosine = glm::dot(glm::normalize(toRack), glm::normalize(forward));
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. Facing (0,
    // 0, 1) with the rack towards (1, 0, 1) gives 0.707, so 45 degrees, and he turns; an angle of
    // 10 degrees is left alone.
    if (glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f))) <= kTurnDegrees) return;
    isRotating = true;
    std::weak_ptr<Core::State> weak = weak_from_this();
    _turn = engine::Rotate(body, engine::LookRotation(toRack), kTurnSeconds);
    _turn.OnKill([weak] {
        if (auto state = std::static_pointer_cast<ReStockerHoldingProductBoxState>(weak.lock()))
            state->isRotating = false;
    });
}

// The flag is set before the first suspension, so the next tick does not start a second placing.
// It is held through the wait, which makes the pace: a product at 0 seconds, the next at the first
// tick after 1 second.
engine::Task ReStockerHoldingProductBoxState::PlaceProduct(engine::CancelToken cancel) {
    _isPlacingProductOnShelfRack = true;
    bool placed = false;
    // co_await is not allowed inside a catch block, so the failure is noted here and the wait
    // follows after it.
    bool failed = false;
    try {
        placed = PlaceOne();
    } catch (const std::exception& e) {
        failed = true;
        if (Core::IsRunning())
            Analytics::AnalyticsManager::Instance().WriteCustomLog(std::string("restocker placement: ") + e.what());
    }
    if (failed) {
        // One more try a second later, not one a frame.
        co_await engine::Delay(_durationToPlaceProductOnShelfRack, cancel);
        _canPlaceProductOnShelfRack = false;
        _isPlacingProductOnShelfRack = false;
        co_return;
    }
    // PlaceOne has cleared the placing flag itself on every path that returns false.
    if (!placed) co_return;
    co_await engine::Delay(_durationToPlaceProductOnShelfRack, cancel);
    _isPlacingProductOnShelfRack = false;
}

bool ReStockerHoldingProductBoxState::PlaceOne() {
    EmployeeController& employee = *_employee;
    Entity::ProductBoxController* box = _productBoxController.get();
    Entity::ShelfRackController* rack = _shelfRackController.get();
    if (!box || !rack || !ShelfOf(*_gameManager, *rack)) {
        // Checked again at the next frame: the place check finds him another rack.
        _canPlaceProductOnShelfRack = _isPlacingProductOnShelfRack = false;
        return false;
    }
    if (box->Model().ProductRemain < 1) {
        _isPlacingProductOnShelfRack = false;
        employee.SwitchToState(std::make_shared<ReStockerMoveProductBoxToTrashState>());
        return false;
    }
    // The player may have moved the shelf since he got there: he walks to where it stands now.
    if (!_reachedSpot || Flat(*_reachedSpot, SpotOf(*rack)) > _distanceToShelfRack) {
        _canPlaceProductOnShelfRack = _isPlacingProductOnShelfRack = false;
        return false;
    }
    auto* carry = dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box->CurrentState());
    if (!carry || !carry->PlaceProductOnShelfRack(*rack)) {
        _canPlaceProductOnShelfRack = _isPlacingProductOnShelfRack = false;
        FindAnotherShelfRack();
        return false;
    }
    return true;
}

void ReStockerHoldingProductBoxState::FindAnotherShelfRack() {
    EmployeeController& employee = *_employee;
    Entity::ProductBoxController& box = *_productBoxController;
    if (!box.ProductSlotController().TakeProductButNotRemove()) {
        // Nothing left inside to place, whatever the count says.
        if (box.Model().ProductRemain <= 0)
            employee.SwitchToState(std::make_shared<ReStockerMoveProductBoxToTrashState>());
        else
            employee.SwitchToState(std::make_shared<ReStockerMoveToDropProductBoxState>());
        return;
    }
    // The present rack is excluded, otherwise the one that has just refused could be chosen again;
    // with no rack held, the null excludes nothing.
    std::shared_ptr<Entity::ShelfRackController> rack =
        FindShelfRackFor(*_gameManager, box, _shelfRackController.get());
    if (!rack) {
        // The rack alone is given up. The drop state still needs the box on the controller, or it
        // would go straight back to the base state.
        employee.ShelfRackController.reset();
        _shelfRackController.reset();
        employee.SwitchToState(std::make_shared<ReStockerMoveToDropProductBoxState>());
        return;
    }
    // The controller's copy outlives this state and is what the next holding state reads, while
    // the tick works with the member, so the two change together.
    employee.ShelfRackController = rack;
    _shelfRackController = rack;
    // The old spot belonged to the old rack. The place check now measures from where he stands, so
    // another rack of the same shelf is filled without a walk when he is within 0.5 metres of its
    // spot.
    _reachedSpot.reset();
    _canPlaceProductOnShelfRack = false;
}

}  // namespace Game::Level::Unit
