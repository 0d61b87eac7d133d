// The machine's three states, each a fresh object per switch, injected from the machine's own container:
// idle (waiting for activation by a rewarded ad, after a cool-down when one is given), waiting for a customer, and
// processing the customer who reserved it.
#pragma once

#include <string>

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

class CheckoutMachineController;
class ItemController;

class CheckoutMachineState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    Injection::Inject<CheckoutMachineController> _checkoutMachineController;
};

// The monitor texts.
inline constexpr const char* kMachineActivateText = "ACTIVATE\n<sprite=6>";
inline constexpr const char* kMachineMaintenanceText = "Under Maintenance";
inline constexpr const char* kMachineRequiresLevelText = "Requires Store Level {0}";
inline constexpr const char* kMachineAvailableOfText = "Checkout\nAvailable:\n{0}/{1}";
inline constexpr const char* kMachineAvailableText = "Checkout\nAvailable:\n{0}";
inline constexpr const char* kMachineProcessingText = "Processing";
inline constexpr const char* kMachineDoneText = "Checkout Done!";
inline constexpr const char* kMachineUnlockedNotice = "Self-checkout machine unlocked!";

// The store level that unlocks the machine, and the checkouts one activation gives (remote settings).
int MachineLevelRequired();
int MachineProcessCount();

// Waits for activation: the player taps the outlined machine and watches a rewarded ad. While cooling down, and
// while no ad is ready, the machine shows "Under Maintenance"; below its level, the level it needs. The machine
// unlocks (once, saved) the first time the store's level is reached here.
class CheckoutMachineIdleState final : public CheckoutMachineState {
public:
    // `cooldownTime` seconds, counted in whole ticks of one second; 0 for none.
    explicit CheckoutMachineIdleState(float cooldownTime = 0)
        : _cooldownTime(cooldownTime), _isCooldown(cooldownTime > 0) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    bool IsCooldown() const { return _isCooldown; }
    bool CanWatchAds() const { return _canWatchAds; }

    // The activation reward: the machine gets its checkouts and waits for customers.
    void GetRewardedAds();

private:
    void OnOneSecond();
    void OnTouched(ItemController& item);
    void CheckToCanWatchAds();

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<UI::Hud::HudManager> _hudManager;
    float _cooldownTime = 0;
    float _currentCooldownTime = 0;
    bool _isShowNotificationUnlock = false;
    bool _isCooldown = false;
    bool _canWatchAds = false;
    bool _subscribed = false;
};

// Open for the next customer who finds the line full; below the machine's level it drops its checkouts and goes
// idle.
class CheckoutMachineWaitCustomerState final : public CheckoutMachineState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // A customer has reserved the machine and is on the way.
    bool IsHasCustomer() const { return _isHasCustomer; }
    void SetHasCustomer(bool value) { _isHasCustomer = value; }

private:
    void ShowAvailable();
    void OnTick();

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Core::Timer> _timer;
    bool _isHasCustomer = false;
    bool _waitingForFetch = false;
};

// A customer scans at the machine; it stays here until two seconds after the sale.
class CheckoutMachineProcessingState final : public CheckoutMachineState {
public:
    void Initialize() override;
    void Dispose() override {}
};

}  // namespace Game::Level::Entity
