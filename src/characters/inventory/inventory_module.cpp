/*
 * Moves pooled items through the scene by pairing a view from the pool for its type with a new
 * controller. FlyInventoryItem starts the flight and keeps the controller in _inventories; the
 * controller's REMOVE_INVENTORY event then leads to RemoveInventory, which returns the view to its
 * pool and drops the controller. Initialize and Dispose mirror each other in what they subscribe
 * to, and Dispose also clears whatever is still in flight.
 */
#include "characters/inventory/inventory_module.h"

#include <algorithm>
#include <utility>

#include "characters/player/player_controller.h"
#include "engine/scene/node.h"
#include "foundation/core/timer.h"
#include "foundation/domain/game_model.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Modules {

using Unit::InventoryController;
using Unit::InventoryType;

namespace {
// A gap of 10 units becomes 2 after one tick and 0.4 after the next.
constexpr float kFollowShare = 0.8f;  // of the way to its place, each frame
}

void InventoryModule::Initialize() {
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &InventoryModule::OnTick));
    _gameManager->Model->AddObserver(*this);
}

void InventoryModule::Dispose() {
    if (Core::Timer* timer = _timer.Get()) timer->TICK.Remove(engine::Delegate<>::Bind(this, &InventoryModule::OnTick));
    if (Managers::GameManager* hub = _gameManager.Get(); hub && hub->Model) hub->Model->RemoveObserver(*this);
    const auto remove = engine::Delegate<InventoryController&>::Bind(this, &InventoryModule::RemoveInventory);
    // The member is emptied before the loop and the handler removed before Dispose, so a
    // controller being disposed cannot call back into RemoveInventory and change the list under
    // iteration.
    for (auto& inventory : std::exchange(_inventories, {})) {
        inventory->REMOVE_INVENTORY.Remove(remove);
        inventory->Dispose();
    }
    _playerInventoriesMap.clear();
    // The loop above does not release views one by one; the pools take them all back here.
    if (Unit::InventoryModuleView* view = View())
        for (auto& [type, pool] : view->InventoryMap)
            if (Core::ComponentPoolFactory* factory = pool.Get()) factory->ReleaseAllInstances();
}

// Null when the view is missing, the type has no entry (None, for example) or the pool is gone.
Core::ComponentPoolFactory* InventoryModule::PoolOf(InventoryType type) const {
    Unit::InventoryModuleView* view = View();
    if (!view) return nullptr;
    auto it = view->InventoryMap.find(type);
    return it == view->InventoryMap.end() ? nullptr : it->second.Get();
}

std::shared_ptr<InventoryController> InventoryModule::GetInventory(InventoryType type) {
    Core::ComponentPoolFactory* pool = PoolOf(type);
    Unit::InventoryView* view = pool ? pool->Get<Unit::InventoryView>() : nullptr;
    if (!view) return nullptr;
    return InventoryController::Create(*view, type, *_context);
}

void InventoryModule::FlyInventoryItem(InventoryType type, engine::Vec3 startPosition, engine::Vec3 endPosition,
                                       float flyTime) {
    std::shared_ptr<InventoryController> inventory = GetInventory(type);
    if (!inventory) return;
    // Placed before the state switch, so the flight begins at startPosition.
    inventory->View()->GetNode().SetPosition(startPosition);
    inventory->SwitchToState(std::make_shared<Unit::InventoryFlyState>(endPosition, flyTime));
    // The list shares ownership, so the controller outlives this call.
    _inventories.push_back(inventory);
    inventory->REMOVE_INVENTORY.Add(
        engine::Delegate<InventoryController&>::Bind(this, &InventoryModule::RemoveInventory));
}

void InventoryModule::RemoveInventory(InventoryController& inventory) {
    // Erasing the list's pointer could destroy the controller behind the reference; the pin keeps
    // it alive to the end and is also the value to erase.
    auto pin = inventory.shared_from_this();
    inventory.REMOVE_INVENTORY.Remove(
        engine::Delegate<InventoryController&>::Bind(this, &InventoryModule::RemoveInventory));
    // The view and type are read before Dispose.
    if (Unit::InventoryView* view = inventory.View())
        if (Core::ComponentPoolFactory* pool = PoolOf(inventory.Type())) pool->Release(*view);
    inventory.Dispose();
    std::erase(_inventories, pin);
}

void InventoryModule::OnTick() {
    if (_playerInventoriesMap.empty()) return;
    Player::PlayerController* player = _gameManager->Player.get();
    if (!player) return;
    for (auto& [index, inventory] : _playerInventoriesMap) {
        Unit::InventoryView* view = inventory ? inventory->View() : nullptr;
        if (!view) continue;
        engine::Node& node = view->GetNode();
        const engine::Vec3 place = player->GetInventoryPosition(index);
        node.SetPosition(node.Position() + (place - node.Position()) * kFollowShare);
    }
}

}  // namespace Game::Level::Modules
