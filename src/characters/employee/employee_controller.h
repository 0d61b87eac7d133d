// A hired cashier or restocker: a unit whose walking speed and hire time come from the remote staff settings.
// The hire timer starts with the controller; when it runs out the employee is marked for removal and sent out,
// a cashier at once (leaving the desk idle), a restocker at its next safe point (its states check
// IsNeedToRemove). The employee module makes it and releases it when it has walked out.
#pragma once

#include <memory>

#include "characters/employee/employee_view.h"
#include "characters/unit/unit_controller.h"
#include "characters/unit/unit_states.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class ProductBoxController;
class ShelfRackController;
}  // namespace Game::Level::Entity
namespace Game::Level::Modules {
class EmployeeModule;
}

namespace Game::Level::Unit {

class EmployeeModel final : public Core::Observable {
public:
    EmployeeModel(float walkSpeed, float rotateSpeed, float duration)
        : WalkSpeed(walkSpeed), RotateSpeed(rotateSpeed), Duration(duration) {}
    float WalkSpeed;    // metres per second
    float RotateSpeed;  // not read by the framework
    float Duration;     // seconds of hire; never below 0
};

class EmployeeController final : public UnitController {
    struct Key {};

public:
    static constexpr float kUnknownKindSeconds = 60;

    // An employee on `view`, injected from a child of `context`; the hire timer starts on injection.
    static std::shared_ptr<EmployeeController> Create(EmployeeView& view, EmployeeType type,
                                                      const Injection::Context& context);
    EmployeeController(Key, EmployeeView& view, EmployeeType type, const Injection::Context& context);
    ~EmployeeController() override;

    EmployeeView* View() const;
    EmployeeModel& Model() const { return *_model; }
    EmployeeType GetEmployeeType() const { return _employeeType; }

    // The restocker's reservation: the box it goes for or carries, and the rack it fills.
    std::shared_ptr<Entity::ProductBoxController> ProductBoxController;
    std::shared_ptr<Entity::ShelfRackController> ShelfRackController;
    // The hire has run out; never goes back to false.
    bool IsNeedToRemove = false;

    // The end of the hire, as its timer runs out: marked for removal and sent out (a cashier at once, leaving the
    // desk idle; a restocker at his next safe point). Once only; a hire cut short stops its timer.
    void EndHire();

    void Dispose() override;

private:
    engine::Task RunHireTimer(engine::CancelToken cancel);

    Injection::Inject<Modules::EmployeeModule> _employeeModule;
    Injection::Inject<Managers::GameManager> _gameManager;
    std::shared_ptr<EmployeeModel> _model;
    EmployeeType _employeeType;
    engine::CancelSource _hireTimer;
};

// The base of the cashier's desk states and of every restocker state.
class EmployeeState : public UnitState {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    Injection::Inject<EmployeeController> _employee;
};

}  // namespace Game::Level::Unit
