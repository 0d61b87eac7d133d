// The scene side of a hired employee: a unit view that knows which kind of employee wears it.
#pragma once

#include "characters/unit/unit_view.h"

namespace Game::Level::Unit {

enum class EmployeeType { Cashier = 0, ReStocker = 1 };

class EmployeeView final : public engine::ComponentOf<EmployeeView, UnitView> {
public:
    EmployeeType _employeeType = EmployeeType::Cashier;  // authored on the template

    EmployeeType GetEmployeeType() const { return _employeeType; }
};

}  // namespace Game::Level::Unit
