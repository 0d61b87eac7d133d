// Getting rid of the carried box: an empty one into the trash can, one with products left at the drop point.
#include <functional>
#include <memory>
#include <utility>

#include "characters/employee/employee_module.h"
#include "characters/employee/employee_view.h"
#include "characters/restocker/restocker_states.h"
#include "characters/restocker/restocker_work.h"
#include "characters/unit/unit_states.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/entity/item_view.h"
#include "world/level/layers.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"

namespace Game::Level::Unit {

namespace {

constexpr float kPutDownSeconds = 0.4f;
constexpr float kOverTrashCan = 0.8f;  // metres above the can's foot the box is let go: just over its lid
constexpr float kOverFloor = 0.02f;    // a box set down never starts inside what it lands on
constexpr float kLookDownFrom = 2;     // metres above the drop point searched for boxes already lying there

using NextState = std::function<std::shared_ptr<UnitState>()>;

// The box he carries, when it still is in his hands; none otherwise.
std::shared_ptr<Entity::ProductBoxController> CarriedBox(const EmployeeController& employee) {
    const std::shared_ptr<Entity::ProductBoxController>& box = employee.ProductBoxController;
    // A reserved box that is not in his hands fails the hand-state test, so callers can tell it
    // from one he really carries.
    if (!box || box->IsDisposed() || !box->View() ||
        !dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box->CurrentState()))
        return nullptr;
    return box;
}

// The next state comes from a function, so it is made on arrival and not when the walk starts. If
// he is gone or has no state by then, nothing happens.
void WalkThere(EmployeeController& employee, engine::Vec3 to, const NextState& next) {
    std::weak_ptr<UnitController> unit = employee.shared_from_this();
    auto walk = std::make_shared<UnitWalkState>(
        to,
        [unit, next] {
            if (auto arrived = unit.lock(); arrived && arrived->CurrentState()) arrived->SwitchToState(next());
        },
        false, true);
    employee.SwitchToState(walk);
}

// After the box is gone: back to waiting, or out when the hire is over.
void AfterPutDown(EmployeeController& employee) {
    if (employee.IsNeedToRemove)
        employee.SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
    else
        employee.SwitchToState(std::make_shared<ReStockerBaseState>());
}

// The ray starts 2 metres above the point and reaches 0.5 below it. A hit raises the spot when it
// lies higher than the point: with the point at 0 and a box top at 0.4 the new box goes to 0.42,
// while a hit at -0.1 leaves it at 0.02.
engine::Vec3 DropSpot(engine::Vec3 point, engine::Node& near) {
    engine::Vec3 spot = point + engine::Vec3(0, kOverFloor, 0);
    if (engine::Physics* physics = engine::Physics::Of(near.GetWorld())) {
        const unsigned mask = Layers::Bit(Layers::kItem) | Layers::Bit(Layers::kFloor);
        if (auto hit = physics->Raycast(point + engine::Vec3(0, kLookDownFrom, 0), engine::Vec3(0, -1, 0),
                                        kLookDownFrom + 0.5f, mask, engine::QueryTriggers::Ignore))
            if (hit->point.y > point.y) spot.y = hit->point.y + kOverFloor;
    }
    return spot;
}

}  // namespace

// ---- letting the box go

void ReStockerPutDownState::PutDownAt(Entity::ProductBoxController& box, engine::Vec3 target) {
    // Kept for Dispose, which puts the box here when the flight is cut short.
    _target = target;
    std::weak_ptr<Core::State> state = weak_from_this();
    _putDown = engine::Move(box.View()->GetNode(), target, kPutDownSeconds)
                   .SetEase(engine::Ease::InOutSine)
                   .OnComplete([state] {
                       if (auto alive = state.lock()) static_cast<ReStockerPutDownState&>(*alive).OnLanded();
                   });
}

// _putDown is emptied first, so that a Dispose following the change of state finds no flight to
// finish. The box is let go before that change, because CheckToProcessWork refuses new work while
// a box is still reserved.
void ReStockerPutDownState::OnLanded() {
    _putDown = {};
    EmployeeController& employee = *_employee;
    if (employee.CurrentState() != this) return;
    // Loose again, it falls where it was let go (the can takes an empty box).
    if (employee.ProductBoxController) LetGoOfBox(employee, *employee.ProductBoxController);
    AfterPutDown(employee);
}

// With no flight under way, as when he is just setting off on the walk, the box stays in his hands
// for the state that follows. Otherwise the put-down is finished at once.
void ReStockerPutDownState::Dispose() {
    engine::Tween flying = std::exchange(_putDown, {});
    if (!flying.IsActive()) return;
    flying.Kill();
    EmployeeController* employee = _employee.Get();
    // A copy, so the box stays alive while LetGoOfBox clears the controller's pointer.
    const std::shared_ptr<Entity::ProductBoxController> box = employee ? employee->ProductBoxController : nullptr;
    if (!box) return;
    // Moved to the target before letting go, because LetGoOfBox records the pose the box has at
    // that moment.
    if (Entity::ProductBoxView* view = box->View(); view && !box->IsDisposed()) view->GetNode().SetPosition(_target);
    LetGoOfBox(*employee, *box);
}

// ---- to the trash can

void ReStockerMoveProductBoxToTrashState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_levelView);
}

// Runs twice for one box: first to start the walk, then with _arrived set to drop it, the checks
// being made again. Once the hire is over the product count is not asked, so a box with products
// left ends at the can as well.
void ReStockerMoveProductBoxToTrashState::Initialize() {
    EmployeeController& employee = *_employee;
    if (!employee.IsNeedToRemove) {
        if (!employee.ProductBoxController) {
            employee.SwitchToState(std::make_shared<ReStockerBaseState>());
            return;
        }
        if (employee.ProductBoxController->Model().ProductRemain > 0) {
            employee.SwitchToState(std::make_shared<ReStockerHoldingProductBoxState>());
            return;
        }
    }
    std::shared_ptr<Entity::ProductBoxController> box = CarriedBox(employee);
    if (!box) {
        if (employee.ProductBoxController) LetGoOfBox(employee, *employee.ProductBoxController);
        AfterPutDown(employee);
        return;
    }
    Entity::ItemView* can = _levelView ? _levelView->TrashCanItemView() : nullptr;
    EmployeeView* view = employee.View();
    const engine::Vec3 at = can ? can->GetNode().Position() : view ? view->GetNode().Position() : engine::Vec3(0);
    if (!_arrived) {
        WalkThere(employee, at, [] { return std::make_shared<ReStockerMoveProductBoxToTrashState>(true); });
        return;
    }
    // Taken off his hands with its world pose kept, so the flight starts where the box is and his
    // movements no longer carry it along.
    box->View()->GetNode().SetParent(nullptr, true);
    PutDownAt(*box, at + engine::Vec3(0, can ? kOverTrashCan : kOverFloor, 0));
}

// ---- to the drop point

void ReStockerMoveToDropProductBoxState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_employeeModule, _goPoolModule);
}

// Works like the trash state with the count test reversed: while the hire lasts, a box with 1 or
// more products is set down here and one with 0 goes to the can. The tests exclude each other, so
// the two states do not pass one box back and forth.
void ReStockerMoveToDropProductBoxState::Initialize() {
    EmployeeController& employee = *_employee;
    if (!employee.IsNeedToRemove) {
        if (!employee.ProductBoxController) {
            employee.SwitchToState(std::make_shared<ReStockerBaseState>());
            return;
        }
        if (employee.ProductBoxController->Model().ProductRemain <= 0) {
            employee.SwitchToState(std::make_shared<ReStockerMoveProductBoxToTrashState>());
            return;
        }
    }
    std::shared_ptr<Entity::ProductBoxController> box = CarriedBox(employee);
    if (!box) {
        if (employee.ProductBoxController) LetGoOfBox(employee, *employee.ProductBoxController);
        AfterPutDown(employee);
        return;
    }
    Modules::EmployeeModuleView* points = _employeeModule->View();
    engine::Node* drop = points ? points->RestockerDropProductBoxPoint() : nullptr;
    EmployeeView* view = employee.View();
    const engine::Vec3 at = drop ? drop->Position() : view ? view->GetNode().Position() : engine::Vec3(0);
    if (!_arrived) {
        WalkThere(employee, at, [] { return std::make_shared<ReStockerMoveToDropProductBoxState>(true); });
        return;
    }
    engine::Node& node = box->View()->GetNode();
    // Worked out on arrival, so boxes that came to lie at the point during his walk count too.
    const engine::Vec3 target = DropSpot(at, node);
    if (Modules::GOPoolModule* pool = _goPoolModule.Get())
        pool->SetParentProductBox(*box);
    else
        node.SetParent(nullptr, true);
    PutDownAt(*box, target);
}

}  // namespace Game::Level::Unit
