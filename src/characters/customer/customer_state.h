// The base of every customer state: the customer itself, from the unit's container.
#pragma once

#include "characters/unit/unit_controller.h"

namespace Game::Level::Unit {

class CustomerController;

class CustomerState : public UnitState {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    Injection::Inject<CustomerController> _customer;
};

}  // namespace Game::Level::Unit
