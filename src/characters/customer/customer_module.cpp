/*
 * Spawns people on a timer, starts them as shoppers or passers-by, and takes them back when they
 * leave. A tick that passes the drawn interval creates a person on a pooled view, and the first
 * state it is given fixes its role. Its ON_REMOVE signal leads back here, where it is disposed at
 * once but stays in the list until a delayed task returns its view to the pool. That list is also
 * how the delayed task learns that the module has been disposed meanwhile.
 */
#include "characters/customer/customer_module.h"

#include <algorithm>
#include <string>
#include <utility>

#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_shopping_states.h"
#include "characters/customer/customer_view.h"
#include "characters/unit/unit_states.h"
#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "foundation/core/timer.h"
#include "foundation/domain/game_model.h"
#include "progression/stats/store_stat_data.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"

namespace Game::Level::Modules {

namespace {
constexpr float kMinInterval = 0.5f, kMaxInterval = 100;
constexpr float kMaxBonus = 100;
constexpr float kExitReach = 1;

engine::Random& Chance() { return engine::Engine::Current()->GetRandom(); }
}  // namespace

void CustomerModuleView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(CustomerPool);
    map.Remap(_customerSpawmPoint);
    map.Remap(_customerRemovePoint);
}

CustomerModule::~CustomerModule() = default;

void CustomerModule::InjectFields(Injection::Injector& inject) {
    inject(_context, _levelView, _gameConfig, _timer, _gameManager, _storeStatData);
}

// The interval is drawn before the tick is bound; with the initial 0 the first tick would spawn a
// person at once.
void CustomerModule::Initialize() {
    _spawnTimeIntervalRandom = GetRandomSpawnTimeInterval();
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &CustomerModule::OnTick));
    _running = true;
}

// The list is emptied before the loop runs, so a ReleaseLater still waiting finds nothing to erase
// and does not touch the pool. The handler is removed before Dispose so that ending a customer
// here cannot call back into OnCustomerRemove.
void CustomerModule::Dispose() {
    if (_timer) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &CustomerModule::OnTick));
    _running = false;
    // Nobody walks on once the store is gone; disposing lets go of what their states hold.
    for (const auto& customer : std::exchange(_customers, {})) {
        customer->ON_REMOVE.Remove(this, &CustomerModule::OnCustomerRemove);
        if (_gameManager) _gameManager->RemoveCustomer(customer);
        customer->Dispose();
    }
}

void CustomerModule::OnTick() {
    _spawmTimer += engine::Engine::Current()->GetTime().deltaTime;
    // While the day is ended the timer keeps growing and is not reset, so if the day starts again
    // after the interval has passed, the next tick spawns at once.
    if (_gameManager->IsDayEnded || _spawmTimer < _spawnTimeIntervalRandom) return;
    _spawmTimer = 0;
    _spawnTimeIntervalRandom = GetRandomSpawnTimeInterval();
    CreateCustomer();
}

float CustomerModule::GetRandomSpawnTimeInterval() const {
    const engine::Vec2 range = _gameConfig->CustomerSpawnTimeRange;
    const float reduce =
        std::clamp(_storeStatData ? _storeStatData->BonusSpawnCustomerIntervalReduce : 0.f, 0.f, kMaxBonus);
    // A draw of 8 with a reduction of 3 gives 5 seconds; a draw of 3 with a reduction of 10 gives
    // -7, which is raised to 0.5.
    return std::clamp(Chance().Range(range.x, range.y) - reduce, kMinInterval, kMaxInterval);
}

// It clears the flag but does not set it, so callers pass in the role they hope for. With 4
// waiting places, a browsing bonus of 2.7 (cut to 2) and 1 checkout slot, 7 shoppers are admitted:
// the seventh gets in while 6 are registered, the eighth does not.
void CustomerModule::CheckIsStoreCustomerFalse(bool& isStoreCustomer) const {
    const int browsing =
        int(std::clamp(_storeStatData ? _storeStatData->BonusCustomerBrowsingCount : 0.f, 0.f, kMaxBonus));
    const int admitted = _gameConfig->NumberCustomerCanWaitCheckout + browsing + _gameManager->CheckoutslotCount;
    const bool room = int(_gameManager->Customers().size()) < admitted;
    const bool stocked = !_gameManager->ProductsAvailable().empty();
    if (!room || !stocked || !_gameManager->Model->IsOpenStore()) isStoreCustomer = false;
}

int CustomerModule::GetQuantityProductToTake() const {
    const int types = _gameManager->GetProductTypeCount();
    const int bonus = int(_storeStatData ? _storeStatData->BonusCustomerBuyItemCount : 0.f);
    const int onRacks = int(_gameManager->ProductsAvailable().size());
    // A catalogue that asks for fewer than one item still lets a shopper buy one.
    const int most = std::max(1, std::min(_gameConfig->MaxItemBuy, onRacks));
    // With 3 product types the draw is 1 to 4. A draw of 4 plus a bonus of 2 is 6, which a limit
    // of 5 and 4 products on the racks bring down to 4. The lower bound of 1 on the limit also
    // keeps the clamp valid when the racks are empty.
    return std::clamp(Chance().Range(1, types + 2) + bonus, 1, most);
}

engine::Vec3 CustomerModule::RemovePosition() const {
    CustomerModuleView* view = View();
    engine::Node* exit = view ? view->CustomerRemovePoint() : nullptr;
    if (!exit && view) exit = view->CustomerSpawmPoint();
    return exit ? exit->Position() : engine::Vec3(0);
}

void CustomerModule::CreateCustomer() {
    CustomerModuleView* view = View();
    Core::ComponentPoolFactory* pool = view ? view->CustomerPool.Get() : nullptr;
    if (!pool) return;

    bool isStoreCustomer = Chance().Value() < _gameConfig->ChanceToBeStoreCustomer;
    if (isStoreCustomer) {
        // The third passer-by draw in a row is tried as a shopper. If the store cannot take one,
        // the count stays at or above the cap, and the next passer-by draw tries again; it goes
        // back to 0 when a shopper is really made.
        CheckIsStoreCustomerFalse(isStoreCustomer);
    } else if (++_notCustomerCounting >= kCapValue) {
        isStoreCustomer = true;
        CheckIsStoreCustomerFalse(isStoreCustomer);
    }

    engine::Node* spawn = view->CustomerSpawmPoint();
    auto* customerView = pool->Get<Unit::CustomerView>();
    if (!customerView) return;
    const int quantity = isStoreCustomer ? GetQuantityProductToTake() : 0;
    auto customer = Unit::CustomerController::Create(*customerView, quantity, *_context);
    engine::Node& node = customerView->GetNode();
    if (spawn) node.SetPositionAndRotation(spawn->Position(), spawn->Rotation());
    node.SetName("Customer_" + std::to_string(customerIndex++));

    std::shared_ptr<Unit::UnitState> first;
    if (isStoreCustomer) {
        customerView->ShowHideBasket(true);
        _notCustomerCounting = 0;
        _gameManager->AddCustomer(customer);
        engine::Node* basket = _levelView ? _levelView->BasketTakingPosition() : nullptr;
        first = std::make_shared<Unit::CustomerWalkToBasketState>(basket ? basket->Position() : node.Position());
    } else {
        customerView->ShowHideBasket(false);
        first = std::make_shared<Unit::UnitWalkToRemoveState>(RemovePosition(), kExitReach);
    }
    // Listening first: a walk may end in its own first step.
    customer->ON_REMOVE.Add(this, &CustomerModule::OnCustomerRemove);
    _customers.push_back(customer);
    customer->SwitchToState(std::move(first));
}

// The handler is removed first, so a second signal from the same unit does not release it twice.
// The local shared pointer keeps the customer alive through its own Dispose.
void CustomerModule::OnCustomerRemove(Unit::UnitController& unit) {
    unit.ON_REMOVE.Remove(this, &CustomerModule::OnCustomerRemove);
    auto it = std::find_if(_customers.begin(), _customers.end(),
                           [&unit](const auto& customer) { return customer.get() == &unit; });
    if (it == _customers.end()) {
        unit.Dispose();
        return;
    }
    std::shared_ptr<Unit::CustomerController> customer = *it;
    _gameManager->RemoveCustomer(customer);
    customer->Dispose();
    ReleaseLater(customer);
}

// Taking the pointer by value keeps the customer alive through the wait. Its view is released
// after the entry is erased, so the list does not hold a customer whose view may be handed out
// again.
engine::Task CustomerModule::ReleaseLater(std::shared_ptr<Unit::CustomerController> customer) {
    co_await engine::Delay(kReleaseSeconds);
    auto it = std::find(_customers.begin(), _customers.end(), customer);
    if (it == _customers.end()) co_return;
    _customers.erase(it);
    CustomerModuleView* view = View();
    Core::ComponentPoolFactory* pool = view ? view->CustomerPool.Get() : nullptr;
    if (Unit::CustomerView* customerView = customer->View(); pool && customerView) pool->Release(*customerView);
}

}  // namespace Game::Level::Modules
