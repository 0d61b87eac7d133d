// The definition of UnitController::Wire, for the derived controllers' own files.
#pragma once

#include "characters/unit/unit_controller.h"

namespace Game::Level::Unit {

template <class T>
void UnitController::Wire(const std::shared_ptr<T>& self) {
    // Referred to, not owned: the unit owns its container.
    _subContext->InstallByType<T>(*self);
    _subContext->InstallByType<UnitController>(static_cast<UnitController&>(*self));
    _subInjector->Inject(*_stateManager);
}

}  // namespace Game::Level::Unit
