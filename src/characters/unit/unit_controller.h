// A person who walks the store on their own: a customer or a hired employee (the player is not a unit). Each has
// a child container (a copy of its parent's entries with the unit in it, under its own type and as
// UnitController), an injector over it from which every state it enters is injected, an observable model with its
// speeds, and its scene view. Shared-owned; the module that made it disposes it when it reaches its exit.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "foundation/core/observable.h"
#include "foundation/core/state.h"
#include "world/hub/event.h"

namespace Game::Core {
class Timer;
}

namespace Game::Level::Unit {

class UnitController;
class UnitView;

class UnitModel final : public Core::Observable {
public:
    float WalkSpeed = 0;    // metres per second
    float RotateSpeed = 0;  // not read by the framework
};

// The base of every customer and employee state: the unit and the game's timer.
class UnitState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    Injection::Inject<UnitController> _unit;
    Injection::Inject<Core::Timer> _timer;
};

class UnitController : public Injection::IDisposable, public std::enable_shared_from_this<UnitController> {
public:
    ~UnitController() override;
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    // Raised when the unit has reached its exit point.
    Managers::Event<UnitController&> ON_REMOVE;

    UnitModel& Model() const { return *_model; }
    // None once the scene object is gone.
    UnitView* View() const { return _view.Get(); }
    Core::StateManager<UnitState>& StateManager() const { return *_stateManager; }
    UnitState* CurrentState() const { return _stateManager->Current(); }
    Injection::Context& SubContext() const { return *_subContext; }
    Injection::Injector& SubInjector() const { return *_subInjector; }

    // Injected from the unit's child container, then entered.
    void SwitchToState(std::shared_ptr<UnitState> state);
    void FireUnitRemove();
    // Leaves the current state (its Dispose runs) and forgets it.
    void Dispose() override;

protected:
    // Derived controllers are made through their own Create, which calls Wire once shared-owned.
    UnitController(UnitView& view, const Injection::Context& context);
    // Installs the controller in its child container under `T` and as UnitController, and injects the state
    // machine from it.
    template <class T>
    void Wire(const std::shared_ptr<T>& self);

    std::shared_ptr<UnitModel> _model;
    engine::Weak<UnitView> _view;
    std::shared_ptr<Core::StateManager<UnitState>> _stateManager;
    std::shared_ptr<Injection::Context> _subContext;
    std::shared_ptr<Injection::Injector> _subInjector;
};

}  // namespace Game::Level::Unit
