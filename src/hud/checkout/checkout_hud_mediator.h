// The checkout HUD's logic, made at each show: it opens the right payment game once the customer's payment was
// taken, and turns a game's success into the store's income (experience, cash, quest progress, tracking) and the
// end of the checkout at the desk. Hidden only by its own Leave button, which returns the player to the store.
#pragma once

#include <string>

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/checkout/cash_container.h"
#include "hud/checkout/checkout_hud_view.h"
#include "hud/checkout/credit_container.h"

namespace Game::Config {
class ExperienceConfig;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Modules {
class TutSystemModule;
}

namespace Game::UI {
class NotificationController;
}

namespace Game::UI::Hud {

class HudManager;

class CheckoutHudMediator final : public Core::UI::MediatorOf<CheckoutHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    // Opens the cash drawer or the card numpad for the desk's current figures; nothing without a payment kind.
    void CheckoutMiniGame();
    // Books the money kept from one checkout (`value` a money text; 0 when unreadable).
    void EarnMoneyFinishCheckOut(const std::string& value);
    void OnLeaveButtonClicked();
    // The style preview is open over the desk: the Leave button hides meanwhile.
    void UpdateDecorMode(bool decorMode);
    void ChangeStateLeaveCheckoutButton(bool active);
    bool IsDecorMode() const { return _isDecorMode; }

    // The two games' result handlers. A success books the checkout's money only while its game is open and the
    // desk is taking the payment, so one checkout is booked once.
    void CheckoutCashCallBack(CashContainer::StageResult result, const std::string& value);
    void CheckoutCreditCallBack(CreditContainer::StageResult result, const std::string& value);

protected:
    void Show() override;
    void Hide() override;

private:
    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::ExperienceConfig> _experienceConfig;
    Injection::Inject<Level::Modules::TutSystemModule> _tutSystemModule;
    Injection::Inject<NotificationController> _notificationController;
    bool _isDecorMode = false;
    bool _paymentOpen = false;  // a game opened by CheckoutMiniGame awaits its success

    // Claims the open payment for booking; false when there is none to book.
    bool TakePayment();
    void ShowLeaveButton(bool active);
};

}  // namespace Game::UI::Hud
