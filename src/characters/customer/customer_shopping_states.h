// A shopper's road from the street to the checkout: walking in to the basket point, choosing the next wanted
// product and a shelf that sells it, stepping in front of the product, judging its price against the day's market
// price, taking it or declining it with a bubble, and, with the list done, queueing in the checkout line, going to
// the self-checkout machine when it is free, or browsing the shelves until one of them has room. A shopper that
// took nothing leaves.
//
// Every timed step belongs to the state that is current while it runs and ends with it, so nothing a left state
// planned acts on the customer later. A shelf that cannot be reached (walled off, or moved away again and again)
// is given up: the customer shops elsewhere or goes on to the checkout, so no layout keeps it in the store.
#pragma once

#include <memory>

#include "characters/customer/customer_state.h"
#include "characters/unit/unit_states.h"
#include "engine/core/math.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "foundation/config/catalogue_enums.h"

namespace Game::Config {
class GameConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HudManager;
}
namespace Game::Level::Entity {
class ProductController;
class ShelfController;
class ShelfRackController;
}  // namespace Game::Level::Entity
namespace Game::Level::Modules {
class CustomerModule;
}

namespace Game::Level::Unit {

// Walks in with the basket; turned back to the street when the store closes on the way.
class CustomerWalkToBasketState final : public UnitWalkState {
public:
    explicit CustomerWalkToBasketState(engine::Vec3 position) : UnitWalkState(position, nullptr, true) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseSignDoor();

protected:
    void OnReachDistance() override;

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Modules::CustomerModule> _customerModule;
};

// Walks with the basket and turns to `rotation` on arrival, then enters `next` (not idle on the way).
class CustomerWalkThenState final : public UnitWalkState {
public:
    CustomerWalkThenState(engine::Vec3 position, engine::Quat rotation, std::shared_ptr<UnitState> next);

protected:
    void OnReachDistance() override;

private:
    std::shared_ptr<UnitState> _next;
};

// One decision: the next wanted product and its shelf, else the checkout.
class CustomerFindProductToTake final : public CustomerState {
public:
    // With `lookAroundFirst`, it first looks around where it stands (browsing) and decides afterwards.
    explicit CustomerFindProductToTake(bool lookAroundFirst = false) : _lookAroundFirst(lookAroundFirst) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override { _cts.Cancel(); }

    // The first registered shelf selling `productType` with a free standing place that this customer has not
    // given up on; none when there is none.
    std::shared_ptr<Entity::ShelfController> FindShelf(Entity::ProductType productType) const;

private:
    void Decide();
    void WalkToCheckout();
    void Browse();
    void FreeLastShelf();
    // Where a customer stands at `shelf` for `offset` along it.
    static engine::Vec3 StandingPoint(const Entity::ShelfController& shelf, engine::Vec3 offset);
    static engine::Quat StandingRotation(const Entity::ShelfController& shelf);
    engine::Task LookAround(engine::CancelToken cancel);

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Modules::CustomerModule> _customerModule;
    bool _lookAroundFirst = false;
    engine::CancelSource _cts;
};

// Standing at a shelf for one product of a type: steps in front of it when needed, judges its price, then takes it
// from the rack into the basket or declines it.
class CustomerTakeProductState final : public CustomerState {
public:
    // Steps in front of the product at most this many times before the shelf counts as out of reach.
    static constexpr int kMaxSteps = 2;

    // `steps`: how often it already stepped toward this product; `turnFirst`: turn to the shelf before judging.
    CustomerTakeProductState(std::shared_ptr<Entity::ShelfController> shelf, Entity::ProductType productType,
                             int steps = 0, bool turnFirst = false);

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // Whether the price puts this customer off (the market judgement, when it is on).
    bool CheckPriceWithMarketPrice();

private:
    void Judge();
    void Decline();
    void GiveUpShelf();
    void DecideAgain();
    engine::Task TurnThenJudge(engine::CancelToken cancel);
    engine::Task IgnoreProductAndContinue(engine::CancelToken cancel);
    engine::Task TakeProduct(engine::CancelToken cancel);

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Modules::CustomerModule> _customerModule;
    Injection::Inject<UI::Hud::HudManager> _hudManager;
    std::shared_ptr<Entity::ShelfController> _shelf;
    Entity::ProductType _productType;
    std::shared_ptr<Entity::ShelfRackController> _shelfRack;
    std::shared_ptr<Entity::ProductController> _product;
    int _steps = 0;
    bool _turnFirst = false;
    bool _inBasket = true;  // false while the product taken off the rack is still in the hand
    engine::CancelSource _cts;
};

}  // namespace Game::Level::Unit
