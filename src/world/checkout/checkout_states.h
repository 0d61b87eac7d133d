// The desk's three states: nobody serves (customers in the line wait), the player serves, a hired cashier serves.
// While somebody serves, the next customer of the line is called every frame. Each is a fresh object per switch,
// injected from the desk's own container.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/state.h"

namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level::Entity {

class CheckoutController;

class CheckoutState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    Injection::Inject<CheckoutController> _checkoutController;
};

// Raises the desk's CHECKOUTDESK_IN_IDLESTATE on entry.
class CheckoutIdleState final : public CheckoutState {
public:
    void Initialize() override;
    void Dispose() override {}
};

// Opens the checkout HUD, puts the player at the desk, switches the desk camera on, hides the crosshair.
class CheckoutHasPlayerState final : public CheckoutState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;
    void OnTick();

private:
    Injection::Inject<UI::Hud::HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Core::Timer> _timer;
};

class CheckoutHasCashierState final : public CheckoutState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;
    void OnTick();

private:
    Injection::Inject<Core::Timer> _timer;
};

}  // namespace Game::Level::Entity
