// Waiting for work, and leaving when the hire is over.
#include <memory>

#include "characters/employee/employee_module.h"
#include "characters/employee/employee_view.h"
#include "characters/restocker/restocker_states.h"
#include "characters/restocker/restocker_work.h"
#include "characters/unit/unit_states.h"
#include "engine/scene/node.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Unit {

namespace {
constexpr float kRemoveReach = 1;  // metres from the staff door that count as out
}  // namespace

// ---- waiting

void ReStockerBaseState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_gameManager, _employeeModule);
}

void ReStockerBaseState::Initialize() {
    EmployeeController& employee = *_employee;
    if (employee.IsNeedToRemove) {
        employee.SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
        return;
    }
    ReStockerWorkLook::Start(employee);
    if (!employee.ProductBoxController && CheckToProcessWork(employee, *_gameManager)) return;
    if (employee.ProductBoxController || employee.ShelfRackController || _atWaitPoint) return;
    Modules::EmployeeModuleView* points = _employeeModule->View();
    engine::Node* wait = points ? points->RestockerWaitPoint() : nullptr;
    EmployeeView* view = employee.View();
    if (!wait || !view) return;
    const engine::Vec3 to = wait->Position();
    if (glm::length(view->GetNode().Position() - to) <= _distanceToWaitPoint) return;
    // Arrived, he stays where the way ended even when that is short of the point: no walking to and fro.
    std::weak_ptr<UnitController> unit = employee.shared_from_this();
    auto walk = std::make_shared<UnitWalkState>(
        to,
        [unit] {
            if (auto arrived = unit.lock(); arrived && arrived->CurrentState())
                arrived->SwitchToState(std::make_shared<ReStockerBaseState>(true));
        },
        false, true);
    employee.SwitchToState(walk);
}

// ---- leaving

void ReStockerExpiredTimeState::InjectFields(Injection::Injector& inject) {
    EmployeeState::InjectFields(inject);
    inject(_employeeModule);
}

void ReStockerExpiredTimeState::Initialize() {
    EmployeeController& employee = *_employee;
    ReStockerWorkLook::End(employee);
    // A carried box goes first; the trash or drop state comes back here with it gone.
    if (std::shared_ptr<Entity::ProductBoxController> box = employee.ProductBoxController) {
        if (!box->IsDisposed() && dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box->CurrentState())) {
            if (box->Model().ProductRemain <= 0)
                employee.SwitchToState(std::make_shared<ReStockerMoveProductBoxToTrashState>());
            else
                employee.SwitchToState(std::make_shared<ReStockerMoveToDropProductBoxState>());
            return;
        }
        // Only reserved, never lifted: it stays where it lies.
        employee.ProductBoxController.reset();
    }
    employee.ShelfRackController.reset();
    EmployeeView* view = employee.View();
    if (view) view->StopCarry();
    engine::Vec3 exit = view ? view->GetNode().Position() : engine::Vec3(0);
    if (Modules::EmployeeModule* module = _employeeModule.Get())
        if (Modules::EmployeeModuleView* points = module->View())
            if (engine::Node* point = points->EmployeeRemovePoint()) exit = point->Position();
    employee.SwitchToState(std::make_shared<UnitWalkToRemoveState>(exit, kRemoveReach, false, true));
}

}  // namespace Game::Level::Unit
