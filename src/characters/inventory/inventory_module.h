// Flies small pooled items with a trail from a start point to an end point and gives them back to their pool on
// arrival. A level module that the level does not add: it stands ready for a carried stack of items, which
// would be drawn each frame toward the player's inventory positions.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "characters/inventory/inventory_controller.h"
#include "characters/inventory/inventory_view.h"
#include "foundation/core/module.h"
#include "foundation/core/observable.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Modules {

class InventoryModule final : public ModuleOf<Unit::InventoryModuleView>, public Core::IObserver {
public:
    using ModuleOf::ModuleOf;

    void InjectFields(Injection::Injector& inject) override { inject(_gameManager, _context, _timer); }
    void Initialize() override;
    void Dispose() override;
    void OnObjectChanged(Core::Observable&) override {}

    void CreateInventories() {}
    // A live item of `type` from its pool, wrapped in a new controller; none without a pool or a free copy.
    std::shared_ptr<Unit::InventoryController> GetInventory(Unit::InventoryType type);
    // Puts an item at `startPosition` and flies it to `endPosition` in `flyTime` seconds.
    void FlyInventoryItem(Unit::InventoryType type, engine::Vec3 startPosition, engine::Vec3 endPosition,
                          float flyTime);
    // Gives the item back to its pool and forgets it.
    void RemoveInventory(Unit::InventoryController& inventory);

    const std::vector<std::shared_ptr<Unit::InventoryController>>& Inventories() const { return _inventories; }

private:
    void OnTick();
    Core::ComponentPoolFactory* PoolOf(Unit::InventoryType type) const;

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Injection::Context> _context;
    Injection::Inject<Core::Timer> _timer;

    std::vector<std::shared_ptr<Unit::InventoryController>> _inventories;
    // Items held by the player, by stack place; nothing fills it yet.
    std::map<int, std::shared_ptr<Unit::InventoryController>> _playerInventoriesMap;
};

}  // namespace Game::Level::Modules
