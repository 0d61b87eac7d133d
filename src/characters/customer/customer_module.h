// The level module that brings people into the store. On a random interval it spawns a person at the street spawn
// point and decides whether it is a shopper (takes a basket, walks in, buys; registered with the world hub and
// counted against the number of shoppers the store admits) or a passer-by (walks straight to the exit). When
// anyone reaches the exit it is unregistered and disposed, and its view goes back to the pool a second later. The
// store's bonus totals shorten the interval, admit more shoppers and lengthen their lists. The second level module.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"

namespace engine {
class Node;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class ComponentPoolFactory;
class Timer;
}  // namespace Game::Core
namespace Game::Managers {
class GameManager;
class StoreStatData;
}  // namespace Game::Managers
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Unit {
class CustomerController;
class UnitController;
}  // namespace Game::Level::Unit

namespace Game::Level::Modules {

class CustomerModuleView final : public engine::ComponentOf<CustomerModuleView> {
public:
    // ---- authored
    engine::Weak<Core::ComponentPoolFactory> CustomerPool;  // of customer templates (CustomerView)
    engine::Weak<engine::Node> _customerSpawmPoint;         // where people appear, on the street
    engine::Weak<engine::Node> _customerRemovePoint;        // where people leave

    engine::Node* CustomerSpawmPoint() const { return _customerSpawmPoint.Get(); }
    engine::Node* CustomerRemovePoint() const { return _customerRemovePoint.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;
};

class CustomerModule final : public ModuleOf<CustomerModuleView> {
public:
    // Passer-by draws after which the next person is made a shopper.
    static constexpr int kCapValue = 3;
    static constexpr double kReleaseSeconds = 1;

    explicit CustomerModule(CustomerModuleView* view) : ModuleOf(view) {}
    ~CustomerModule() override;

    void InjectFields(Injection::Injector& inject) override;
    // Draws the first interval and starts the spawn clock.
    void Initialize() override;
    // Stops the clock and ends every person still about.
    void Dispose() override;

    // The spawn clock: grows with the engine's frame time, also after closing; spawns while the day runs.
    void OnTick();
    // Spawns one person now.
    void CreateCustomer();
    void TestingCreateCustomer() { CreateCustomer(); }
    // Seconds to the next spawn: a draw from the configured range less the store's reduction (0..100), kept
    // within 0.5..100.
    float GetRandomSpawnTimeInterval() const;
    // Clears `isStoreCustomer` unless the store can take one more shopper: fewer registered shoppers than it
    // admits, something on the racks, and the store open.
    void CheckIsStoreCustomerFalse(bool& isStoreCustomer) const;
    // How many products a new shopper wants: a draw from 1 to one more than the product types on the racks, plus
    // the store's bonus, kept within 1..min(MaxItemBuy, products on the racks).
    int GetQuantityProductToTake() const;
    // ON_REMOVE of every person it made.
    void OnCustomerRemove(Unit::UnitController& unit);

    CustomerModuleView* View() const { return ModuleOf::View(); }
    // Where people leave; the spawn point when the exit is missing.
    engine::Vec3 RemovePosition() const;
    // Every live person it made, until released.
    const std::vector<std::shared_ptr<Unit::CustomerController>>& Customers() const { return _customers; }
    int NotCustomerCounting() const { return _notCustomerCounting; }
    float SpawnInterval() const { return _spawnTimeIntervalRandom; }

private:
    engine::Task ReleaseLater(std::shared_ptr<Unit::CustomerController> customer);

    Injection::Inject<Injection::Context> _context;
    Injection::Inject<LevelView> _levelView;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Managers::StoreStatData> _storeStatData;

    std::vector<std::shared_ptr<Unit::CustomerController>> _customers;
    int customerIndex = 0;
    float _spawmTimer = 0;
    float _spawnTimeIntervalRandom = 0;
    int _notCustomerCounting = 0;
    bool _running = false;
};

}  // namespace Game::Level::Modules
