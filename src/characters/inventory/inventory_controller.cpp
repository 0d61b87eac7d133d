/*
 * Moves an item's view to an end point on timer ticks and reports its arrival. Create builds the
 * controller with its child container, SwitchToState starts a state, and the fly state calls
 * FireRemoveInventory at the end. The listener must take over from there, since the controller
 * does not remove itself.
 */
#include "characters/inventory/inventory_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "foundation/core/timer.h"

namespace Game::Level::Unit {

std::shared_ptr<InventoryController> InventoryController::Create(InventoryView& view, InventoryType type,
                                                                 const Injection::Context& context) {
    auto inventory = std::make_shared<InventoryController>(Key{}, view, type, context);
    inventory->Wire();
    return inventory;
}

// _subInjector is built from _subContext, so the header must keep declaring them in that order.
InventoryController::InventoryController(Key, InventoryView& view, InventoryType type,
                                         const Injection::Context& context)
    : _type(type),
      _view(&view),
      _subContext(Injection::Context::CreateChild(context)),
      _subInjector(std::make_shared<Injection::Injector>(_subContext)),
      _stateManager(std::make_shared<Core::StateManager<InventoryState>>()) {}

void InventoryController::Wire() {
    // Referred to, not owned: the container belongs to the controller.
    _subContext->Install(*this);
    _subContext->Install(_subInjector);
    _subInjector->Inject(*_stateManager);
}

void InventoryController::SwitchToState(std::shared_ptr<InventoryState> state) {
    // A null state is ignored and the current one carries on.
    if (state) _stateManager->SwitchToState(std::move(state));
}

void InventoryController::FireRemoveInventory() {
    // The listener may let go of the last owner; the event is still being raised on this object.
    auto keep = weak_from_this().lock();
    REMOVE_INVENTORY.Invoke(*this);
}

void InventoryController::Dispose() { _stateManager->Dispose(); }

// ---- flying

void InventoryFlyState::Initialize() {
    InventoryView* view = _inventory->View();
    if (view) {
        _startPosition = view->GetNode().Position();
        view->ShowTrail();
    }
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &InventoryFlyState::OnTick));
}

void InventoryFlyState::Dispose() {
    if (Core::Timer* timer = _timer.Get())
        timer->TICK.Remove(engine::Delegate<>::Bind(this, &InventoryFlyState::OnTick));
}

void InventoryFlyState::OnTick() {
    InventoryView* view = _inventory->View();
    if (!view) return;
    // A fly time of zero or less lands at once rather than dividing by it.
    const float t = _flyTime > 0 ? std::clamp(_timeElapsed / _flyTime, 0.f, 1.f) : 1.f;
    engine::Node& node = view->GetNode();
    node.SetPosition(_startPosition + (_endPosition - _startPosition) * t);
    // The clock moves after the step, so the first tick places the item at its start. With a fly
    // time of 0.5 and ticks of 0.1, t runs 0, 0.2, 0.4 and so on.
    _timeElapsed += _timer->DeltaTime();
    // On a flight of 1 metre, t at 0.96 leaves 0.04 to go, which already counts as arrival and
    // snaps to the end.
    if (glm::length(node.Position() - _endPosition) > kArriveDistance) return;
    node.SetPosition(_endPosition);
    view->HideTrail();
    // Kept last, because the listener may dispose of this state.
    _inventory->FireRemoveInventory();
}

}  // namespace Game::Level::Unit
