/*
 * Carries out what happens when the desk passes between nobody, the player and a cashier.
 * Initialize sets a state up and, in the two serving states, hooks OnTick to the timer, which asks
 * the controller on each tick to look for a customer to check out. Dispose unhooks it, so a state
 * that has ended stops calling.
 */
#include "world/checkout/checkout_states.h"

#include "characters/player/player_controller.h"
#include "characters/player/states/player_checkout_state.h"
#include "engine/scene/node.h"
#include "foundation/core/timer.h"
#include "hud/base/hud_manager.h"
#include "hud/checkout/checkout_hud_mediator.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_view.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Entity {

void CheckoutState::InjectFields(Injection::Injector& inject) { inject(_checkoutController); }

void CheckoutIdleState::Initialize() {
    // A copy: the listener (a waiting cashier) lets go of the callback while it runs.
    if (auto idle = _checkoutController->CHECKOUTDESK_IN_IDLESTATE) idle();
}

void CheckoutHasPlayerState::InjectFields(Injection::Injector& inject) {
    // The base call injects _checkoutController, which Initialize and OnTick use.
    CheckoutState::InjectFields(inject);
    inject(_hudManager, _gameManager, _timer);
}

void CheckoutHasPlayerState::Initialize() {
    _hudManager->ShowAdditional<UI::Hud::CheckoutHudMediator>();
    // The HUD's show may already have sent the player back (a leave from inside it).
    if (_checkoutController->CurrentState() != this) return;
    if (auto& player = _gameManager->Player) player->SwitchToState<Player::PlayerOnCheckoutDeskState>();
    if (CheckoutView* view = _checkoutController->View())
        if (engine::Node* camera = view->CameraCheckout()) camera->SetActive(true);
    // Reached only while this state is still current; a handler added after the leave would come
    // too late for its Dispose to remove.
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &CheckoutHasPlayerState::OnTick));
    if (auto hud = _hudManager->GetHUD<UI::Hud::GamePlayHudMediator>())
        if (auto* view = hud->ViewOrNone())
            if (engine::Node* crosshair = view->_centerPoint.Get()) crosshair->SetActive(false);
}

// Remove gets a delegate bound to the same object and method as Add, so the two must change
// together. Camera, crosshair and HUD are not touched here.
void CheckoutHasPlayerState::Dispose() {
    if (Core::Timer* timer = _timer.Get())
        timer->TICK.Remove(engine::Delegate<>::Bind(this, &CheckoutHasPlayerState::OnTick));
}

void CheckoutHasPlayerState::OnTick() { _checkoutController->CheckHasCustomerToCheckout(); }

void CheckoutHasCashierState::InjectFields(Injection::Injector& inject) {
    CheckoutState::InjectFields(inject);
    inject(_timer);
}

void CheckoutHasCashierState::Initialize() {
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &CheckoutHasCashierState::OnTick));
}

void CheckoutHasCashierState::Dispose() {
    if (Core::Timer* timer = _timer.Get())
        timer->TICK.Remove(engine::Delegate<>::Bind(this, &CheckoutHasCashierState::OnTick));
}

void CheckoutHasCashierState::OnTick() { _checkoutController->CheckHasCustomerToCheckout(); }

}  // namespace Game::Level::Entity
