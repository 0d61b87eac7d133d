/*
 * Takes a shopper through payment, driven by timer ticks and by callbacks from the desk. OnTick
 * waits until someone serves the desk, then hands over the products and puts the basket on it.
 * OnStartPayment picks cash or card and offers that item; a touch by the player, or the cashier's
 * call standing in for one, puts the item away and reports the payment. OnCheckoutComplete returns
 * the basket and sends the shopper to the exit. It relies on the parent and pose that Initialize
 * saved before the basket was moved.
 */
#include "characters/customer/customer_checkout_state.h"

#include <utility>

#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_module.h"
#include "characters/customer/customer_view.h"
#include "characters/unit/unit_states.h"
#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/core/timer.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Unit {

namespace {
constexpr float kExitReach = 1;
constexpr int kCashTutorialStep = 13, kCardTutorialStep = 14;

// Visibility, lock and outline change together, and SetChanged comes after both model fields are
// set. The lock also serves the touch handlers as the mark that an item has already been taken.
void SetOffered(Entity::ItemController& item, bool offered) {
    if (Entity::ItemView* view = item.View()) view->GetNode().SetActive(offered);
    Entity::ItemModel& model = item.Model();
    model.IsLocked = !offered;
    model.IsOutline = offered;
    model.SetChanged();
}
}  // namespace

void CustomerCheckoutState::InjectFields(Injection::Injector& inject) {
    CustomerState::InjectFields(inject);
    inject(_gameManager, _customerModule, _gameConfig);
}

void CustomerCheckoutState::Initialize() {
    CustomerView* view = _customer->View();
    if (view)
        if (engine::NavMeshAgent* agent = view->NavMeshAgent()) agent->SetEnabled(false);
    _isSetProductsOnCheckoutDesk = false;
    _checkoutController = _gameManager->CheckoutController;
    if (engine::Node* basket = view ? view->Basket() : nullptr) {
        // The pose is stored relative to the parent, so it is still right after the shopper has
        // moved.
        _originalBagPos = basket->LocalPosition();
        _originalBagRos = basket->LocalRotation();
        _bagParent = basket->Parent();
    }
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &CustomerCheckoutState::OnTick));
}

void CustomerCheckoutState::Dispose() {
    // Remove is given a delegate bound to the same object and method as in Initialize; the two
    // have to match for the handler to be found.
    if (_timer) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &CustomerCheckoutState::OnTick));
    _isSetProductsOnCheckoutDesk = false;
    // The desk remembers this state while it serves; this state need not remember the desk once left.
    _checkoutController.reset();
}

void CustomerCheckoutState::OnTick() {
    const auto desk = Desk();
    // Ticks keep coming after the hand-over; the flag makes it happen once per stay at the desk.
    if (_isSetProductsOnCheckoutDesk || !desk) return;
    Entity::CheckoutState* serving = desk->CurrentState();
    const bool served = dynamic_cast<Entity::CheckoutHasPlayerState*>(serving) ||
                        dynamic_cast<Entity::CheckoutHasCashierState*>(serving);
    if (!served) return;
    auto self = std::static_pointer_cast<CustomerCheckoutState>(shared_from_this());
    std::weak_ptr<CustomerCheckoutState> weak = self;
    // Set before the call, so that a tick arriving while the desk starts the checkout cannot hand
    // the products over twice.
    _isSetProductsOnCheckoutDesk = true;
    // The desk gets this state itself as a strong pointer, but the callbacks hold it weakly and do
    // nothing once it is gone.
    desk->StartCheckout(
        self, _customer->Products(),
        [weak] {
            if (auto state = weak.lock()) state->OnCheckoutComplete();
        },
        [weak] {
            if (auto state = weak.lock()) state->OnStartPayment();
        });
    CustomerView* view = _customer->View();
    engine::Node* basket = view ? view->Basket() : nullptr;
    engine::Node* onDesk = desk->PosBasketCheckOut();
    if (basket && onDesk) {
        // With its local position zeroed and its rotation set to identity, the basket sits exactly
        // on the desk's marker.
        basket->SetParent(onDesk, false);
        basket->SetLocalPosition(engine::Vec3(0));
        basket->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
}

void CustomerCheckoutState::OnStartPayment() {
    CustomerView* view = _customer->View();
    if (view) view->Payment();
    const float r = engine::Engine::Current()->GetRandom().Value();
    // With a cash chance of 0.3, a draw of 0.25 gives cash and a draw of 0.8 gives card.
    _checkoutType = r <= _gameConfig->ChanceToPaymentByCash ? Entity::CheckoutType::Cash : Entity::CheckoutType::Card;
    // The tutorial overrides the draw: cash until step 13 is finished, then card until step 14 is.
    // After both, or with no tutorial, the draw stands.
    if (auto* tutorial = Modules::TutSystemModule::Instance()) {
        if (!tutorial->IsFinishTut(kCashTutorialStep))
            _checkoutType = Entity::CheckoutType::Cash;
        else if (!tutorial->IsFinishTut(kCardTutorialStep))
            _checkoutType = Entity::CheckoutType::Card;
    }
    // The type is settled before this check, so GetCheckoutType has an answer even for a customer
    // without a view.
    if (!view) return;
    // The customer creates the cash controller only when this item view exists, so the view is
    // tested before the controller is used. The card branch follows the same rule.
    if (_checkoutType == Entity::CheckoutType::Cash && view->ItemCashView()) {
        Entity::ItemController& cash = _customer->ItemCashController();
        SetOffered(cash, true);
        cash.PLAYER_TOUCHED_ITEM.Add(this, &CustomerCheckoutState::OnPlayerTouchedCash);
    } else if (_checkoutType == Entity::CheckoutType::Card && view->ItemCardView()) {
        Entity::ItemController& card = _customer->ItemCardController();
        SetOffered(card, true);
        card.PLAYER_TOUCHED_ITEM.Add(this, &CustomerCheckoutState::OnPlayerTouchedCard);
    }
}

void CustomerCheckoutState::OnPlayerTouchedCash(Entity::ItemController& item) {
    // Taken once: a second tap or the cashier after the player finds the note put away.
    if (item.Model().IsLocked) return;
    item.PLAYER_TOUCHED_ITEM.Remove(this, &CustomerCheckoutState::OnPlayerTouchedCash);
    SetOffered(item, false);
    item.Dispose();
    if (CustomerView* view = _customer->View()) view->EndPay();
    // Comes last, so the note is already locked and hidden if the desk reacts at once.
    if (auto desk = Desk()) desk->AddPayment(Entity::CheckoutType::Cash);
}

void CustomerCheckoutState::OnPlayerTouchedCard(Entity::ItemController& item) {
    if (item.Model().IsLocked) return;
    item.PLAYER_TOUCHED_ITEM.Remove(this, &CustomerCheckoutState::OnPlayerTouchedCard);
    SetOffered(item, false);
    item.Dispose();
    if (CustomerView* view = _customer->View()) view->EndPay();
    if (auto desk = Desk()) desk->AddPayment(Entity::CheckoutType::Card);
}

// Uses the player's own touch handlers, so both ways of paying share one path and one lock check.
// If the player was quicker, the item is locked and this call changes nothing.
void CustomerCheckoutState::CashierTouchedPaymentItem() {
    CustomerView* view = _customer->View();
    if (!view) return;
    if (_checkoutType == Entity::CheckoutType::Cash && view->ItemCashView())
        OnPlayerTouchedCash(_customer->ItemCashController());
    else if (_checkoutType == Entity::CheckoutType::Card && view->ItemCardView())
        OnPlayerTouchedCard(_customer->ItemCardController());
}

void CustomerCheckoutState::OnCheckoutComplete() {
    auto pin = shared_from_this();  // the switch below lets go of this state
    CustomerController& customer = *_customer;
    CustomerView* view = customer.View();
    if (engine::Node* basket = view ? view->Basket() : nullptr) {
        // If the first parent is gone, the basket hangs on the customer's own node, with the same
        // local pose.
        basket->SetParent(_bagParent.Get() ? _bagParent.Get() : &view->GetNode(), false);
        basket->SetLocalPosition(_originalBagPos);
        basket->SetLocalRotation(_originalBagRos);
    }
    customer.SwitchToState(
        std::make_shared<UnitWalkToRemoveState>(_customerModule->RemovePosition(), kExitReach, true));
    customer.TakeProductFromCheckoutDesk();
    if (view) view->ShowHideBasket(true);
    // Set before the analytics call, which therefore receives the customer already marked as
    // finished.
    customer.IsCheckoutFinished = true;
    _gameManager->AddToAnalytics(customer);
}

}  // namespace Game::Level::Unit
