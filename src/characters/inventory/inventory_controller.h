// One flying inventory item: its view, its kind and a state machine over the item states. The fly state moves
// the item in a straight line, evenly in time, from where it stands to an end point, and asks to be removed on
// arrival (REMOVE_INVENTORY); whoever handed the item out then gives it back to its pool.
#pragma once

#include <memory>

#include "characters/inventory/inventory_view.h"
#include "engine/core/math.h"
#include "foundation/core/injection.h"
#include "foundation/core/one_listener.h"
#include "foundation/core/state.h"

namespace Game::Core {
class Timer;
}

namespace Game::Level::Unit {

class InventoryController;

class InventoryState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override { inject(_inventory); }

protected:
    Injection::Inject<InventoryController> _inventory;
};

class InventoryFlyState final : public InventoryState {
public:
    // Arrival counts within this many metres of the end.
    static constexpr float kArriveDistance = 0.05f;

    InventoryFlyState(engine::Vec3 endPosition, float flyTime) : _endPosition(endPosition), _flyTime(flyTime) {}

    void InjectFields(Injection::Injector& inject) override {
        InventoryState::InjectFields(inject);
        inject(_timer);
    }
    void Initialize() override;
    void Dispose() override;
    void OnTick();

private:
    Injection::Inject<Core::Timer> _timer;
    engine::Vec3 _endPosition{0};
    engine::Vec3 _startPosition{0};
    float _flyTime = 0;  // seconds
    float _timeElapsed = 0;
};

class InventoryController final : public std::enable_shared_from_this<InventoryController> {
    struct Key {};

public:
    // Makes the controller with its child container (a copy of `context` with the controller and its own injector).
    static std::shared_ptr<InventoryController> Create(InventoryView& view, InventoryType type,
                                                       const Injection::Context& context);
    InventoryController(Key, InventoryView& view, InventoryType type, const Injection::Context& context);

    Core::OneListener<InventoryController&> REMOVE_INVENTORY;

    InventoryType Type() const { return _type; }
    // None once the view is gone.
    InventoryView* View() const { return _view.Get(); }
    InventoryState* CurrentState() const { return _stateManager->Current(); }

    void SwitchToState(std::shared_ptr<InventoryState> state);
    void FireRemoveInventory();
    void Dispose();

private:
    void Wire();

    InventoryType _type;
    engine::Weak<InventoryView> _view;
    std::shared_ptr<Injection::Context> _subContext;
    std::shared_ptr<Injection::Injector> _subInjector;
    std::shared_ptr<Core::StateManager<InventoryState>> _stateManager;
};

}  // namespace Game::Level::Unit
