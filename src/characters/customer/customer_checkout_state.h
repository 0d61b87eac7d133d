// The shopper at the head of the checkout line: waits until the player or a cashier serves the desk, hands over
// its products and basket, shows cash or a card when the desk asks for payment, and walks out when the desk
// reports the checkout complete. Made by the desk when it calls the customer.
#pragma once

#include <memory>

#include "characters/customer/customer_state.h"
#include "engine/core/math.h"
#include "world/checkout/checkout_model.h"

namespace engine {
class Node;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class CheckoutController;
class ItemController;
}  // namespace Game::Level::Entity
namespace Game::Level::Modules {
class CustomerModule;
}

namespace Game::Level::Unit {

class CustomerCheckoutState final : public CustomerState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // The desk's two callbacks.
    void OnStartPayment();
    void OnCheckoutComplete();
    // A hired cashier takes the payment: as a tap on the item shown.
    void CashierTouchedPaymentItem();
    // Tap handlers of the customer's cash note and card.
    void OnPlayerTouchedCash(Entity::ItemController& item);
    void OnPlayerTouchedCard(Entity::ItemController& item);
    void OnTick();

    Entity::CheckoutType GetCheckoutType() const { return _checkoutType; }

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Modules::CustomerModule> _customerModule;
    Injection::Inject<Config::GameConfig> _gameConfig;
    // The desk, or none once it is gone.
    std::shared_ptr<Entity::CheckoutController> Desk() const { return _checkoutController.lock(); }
    // Not owned: the hub owns the desk, whose line holds this customer.
    std::weak_ptr<Entity::CheckoutController> _checkoutController;
    bool _isSetProductsOnCheckoutDesk = false;
    engine::Vec3 _originalBagPos{0};
    engine::Quat _originalBagRos{1, 0, 0, 0};
    engine::Weak<engine::Node> _bagParent;
    Entity::CheckoutType _checkoutType = Entity::CheckoutType::None;
};

}  // namespace Game::Level::Unit
