/*
 * Leads a checkout from the opened screen to the booked payment and back to the store. Show binds
 * the view's buttons and the game manager's leave-button event, and Hide undoes these bindings.
 * CheckoutMiniGame loads the drawer or the numpad and marks the payment open; the game answers
 * through one of the two callbacks, which claim the payment by TakePayment before they book the
 * money and finish the desk's checkout. The open flag ties these steps together: opening a game
 * sets it, while a claim or a hide clears it.
 */
#include "hud/checkout/checkout_hud_mediator.h"

#include "characters/player/player_controller.h"
#include "characters/player/states/player_find_item_state.h"
#include "engine/scene/node.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/indicator/notification_controller.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {

using Self = CheckoutHudMediator;
using Analytics::AnalyticsManager;
using Analytics::TypeScreen;
using Domain::Money;

constexpr int kStepTakeDesk = 10;
constexpr int kStepPayCash = 13;
constexpr int kStepPayCard = 14;

void PlaySound(Core::SoundFXID id) {
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(id, 1);
}

}  // namespace

void CheckoutHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _gameManager, _experienceConfig, _tutSystemModule, _notificationController);
}

void CheckoutHudMediator::Show() {
    AnalyticsManager::ScreenView(TypeScreen::checkOut);
    CheckoutHudView& view = View();
    if (ItemIPointBtn* leave = view.ButtonLeave())
        leave->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnLeaveButtonClicked));
    auto& desk = _gameManager->CheckoutController;
    if (CashContainer* cash = view.CashContainer()) {
        if (desk) cash->LoadChangeCashCoinVisual(desk->ChangeCashCoinManager());
        cash->RegisterButtonListener();
    }
    if (CreditContainer* credit = view.CreditContainer()) credit->RegisterButtonListener();
    _gameManager->CHANGE_STATE_LEAVE_CHECKOUT_BUTTON.Add(this, &Self::ChangeStateLeaveCheckoutButton);
    if (_tutSystemModule && _tutSystemModule->IsTutorial) _tutSystemModule->FinishTutIfOpen(kStepTakeDesk, true);
    _gameManager->ChangeStateMainGamePad(false);
    _gameManager->OnPlayerChangeStateCheckout(false);
    // Called last, after the leave-button event has its listener, so that a state the desk sends
    // through that event reaches this view.
    if (desk) desk->CheckAndSetStateLeaveButton();
}

void CheckoutHudMediator::Hide() {
    AnalyticsManager::ScreenView(TypeScreen::normal);
    // The view may be gone already; the flag, the player's state and the event listener below are
    // still put back without it.
    if (CheckoutHudView* view = ViewOrNone()) {
        if (ItemIPointBtn* leave = view->ButtonLeave())
            leave->UnRegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnLeaveButtonClicked));
        if (CashContainer* cash = view->CashContainer()) {
            // Also drops the drawer's result handler, which is bound to this mediator, and lets
            // the next mediator's Show bind the buttons afresh.
            cash->UnRegisterButtonListener();
            cash->ActiveContainer(false);
        }
        if (CreditContainer* credit = view->CreditContainer()) {
            credit->UnRegisterButtonListener();
            credit->ActiveContainer(false);
        }
    }
    _paymentOpen = false;
    _gameManager->OnPlayerChangeStateCheckout(true);
    _gameManager->CHANGE_STATE_LEAVE_CHECKOUT_BUTTON.Remove(this, &Self::ChangeStateLeaveCheckoutButton);
}

void CheckoutHudMediator::CheckoutMiniGame() {
    auto& desk = _gameManager->CheckoutController;
    if (!desk || !desk->CheckoutModel || desk->CheckoutModel->CheckoutType == Level::Entity::CheckoutType::None) return;
    Level::Entity::CheckoutModel& model = *desk->CheckoutModel;
    CheckoutHudView* view = ViewOrNone();
    if (!view) return;

    const Money bill = Money::ConvertToMoney(model.TotalPrice);
    Money received = Money::ConvertToMoney(model.Received);
    bool adjusted = false;
    // Cash below the bill is raised to the bill, so the change is never negative: $5.00 against a
    // $7.00 bill becomes $7.00 with no change.
    if (Money::CompareMoney(received, bill) < 0) {
        received = bill;
        adjusted = true;
    }
    // The drawer hands out $100 at most: a customer never waits on change it cannot give.
    Money change = received.SubMoney(bill);
    // Example: a $20.00 bill paid with $150.00 would need $130.00 back. The change is cut to
    // $100.00 and the cash handed over is rebuilt as bill plus change, $120.00, so exact change
    // still leaves $20.00 kept.
    if (change.GetCentFromMoney() > CashContainer::kGiveLimitCents) {
        change = Money::ConvertCentToMoney(CashContainer::kGiveLimitCents);
        received = bill.CloneNewMoney();
        received.AddMoney(change);
        adjusted = true;
    }
    // Only a corrected cash payment is written back, so that the model agrees with the figures the
    // drawer gets; the card game takes the bill alone.
    if (adjusted && model.CheckoutType == Level::Entity::CheckoutType::Cash) {
        model.Received = received.GetMoneyFloatValue();
        model.Give = change.GetMoneyFloatValue();
        model.SetChanged();
    }

    ShowLeaveButton(false);
    AnalyticsManager::ScreenView(TypeScreen::payment);
    if (model.CheckoutType == Level::Entity::CheckoutType::Card) {
        if (CreditContainer* credit = view->CreditContainer()) {
            credit->LoadInputContainer(bill);
            credit->RegisterResultAction(CreditContainer::ResultHandler::Bind(this, &Self::CheckoutCreditCallBack));
            _paymentOpen = true;
        }
    } else if (model.CheckoutType == Level::Entity::CheckoutType::Cash) {
        if (CashContainer* cash = view->CashContainer()) {
            // The change due is what the cash exceeds the bill by, to the cent, so that giving exactly that keeps
            // exactly the bill.
            cash->LoadInputContainer(received, change);
            // Must follow the load, which empties the handler; the other way round the drawer
            // would report to nobody and the payment would never be booked.
            cash->RegisterResultAction(CashContainer::ResultHandler::Bind(this, &Self::CheckoutCashCallBack));
            _paymentOpen = true;
        }
    }
}

// Clears the flag before looking at the desk, so a claim is used up even when the desk is in
// another phase, and a second success finds nothing to book. A true result also means that the
// desk exists, which the callbacks rely on when they call it without a test.
bool CheckoutHudMediator::TakePayment() {
    if (!_paymentOpen) return false;
    _paymentOpen = false;
    auto& desk = _gameManager->CheckoutController;
    return desk && desk->GetCheckoutPhase() == Level::Entity::CheckoutPhase::Payment;
}

void CheckoutHudMediator::CheckoutCashCallBack(CashContainer::StageResult result, const std::string& value) {
    auto& desk = _gameManager->CheckoutController;
    switch (result) {
        case CashContainer::StageResult::CASH_CHANGE:
        case CashContainer::StageResult::RESET:
            if (desk && desk->CheckoutModel) {
                // RESET comes with an empty text, so zero is set directly rather than read from
                // it.
                desk->CheckoutModel->CurrentGive =
                    result == CashContainer::StageResult::RESET ? 0.f : Money::ConvertToFloarMoney(value);
                desk->CheckoutModel->SetChanged();
            }
            return;
        case CashContainer::StageResult::SUCCESS:
            break;
    }
    if (!TakePayment()) return;
    _gameManager->AddExperienceEvent.Invoke(_experienceConfig->GetExpSuccessPaymentCash());
    EarnMoneyFinishCheckOut(value);
    desk->FinishedCheckout();
    // While the style preview is open the button stays hidden; UpdateDecorMode(false) brings it
    // back.
    if (!_isDecorMode) ShowLeaveButton(true);
    PlaySound(Core::SoundFXID::SOUNDFX_Notify);
    auto* tutorial = Level::Modules::TutSystemModule::Instance();
    if (tutorial && !tutorial->IsFinishTut(kStepPayCash) && tutorial->IsTutorial) {
        tutorial->FinishTutIfOpen(kStepPayCash, true);
        if (_notificationController) _notificationController->CheckShopState(_gameManager.Get(), tutorial);
    }
}

void CheckoutHudMediator::CheckoutCreditCallBack(CreditContainer::StageResult result, const std::string& value) {
    if (result == CreditContainer::StageResult::VALUE_CHANGE) {
        PlaySound(Core::SoundFXID::SOUNDFX_Payment_CreditCard);
        return;
    }
    if (!TakePayment()) return;
    _gameManager->AddExperienceEvent.Invoke(_experienceConfig->GetExpSuccessPaymentCredit());
    EarnMoneyFinishCheckOut(value);
    _gameManager->CheckoutController->FinishedCheckout();
    if (!_isDecorMode) ShowLeaveButton(true);
    PlaySound(Core::SoundFXID::SOUNDFX_Notify);
    auto* tutorial = Level::Modules::TutSystemModule::Instance();
    if (tutorial && !tutorial->IsFinishTut(kStepPayCard) && tutorial->IsTutorial) {
        tutorial->FinishTutIfOpen(kStepPayCard, false);
        if (_notificationController) _notificationController->CheckShopState(_gameManager.Get(), tutorial);
    }
}

void CheckoutHudMediator::EarnMoneyFinishCheckOut(const std::string& value) {
    // For a cash payment this is the amount kept, not the bill: $10.00 taken with $3.00 given back
    // books $7.00 even if the bill was $7.25.
    const float cash = Money::ConvertToFloarMoney(value);
    _gameManager->Model->AddCash(cash);
    if (auto* quests = Quest::QuestTracking::Instance()) {
        using Quest::KeyQuestTracking;
        using Quest::QuestStageData;
        // One checkout adds 1 to each of four count keys, and the two money keys get the amount.
        // All six go into the cache before the single send below, so a new key belongs above that
        // call.
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_CheckOut, 1, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_CheckOut, 1, QuestStageData::Discovery);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_PlayerCheckOut, 1, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_PlayerCheckOut, 1, QuestStageData::Discovery);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_EarnMoney, cash, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_EarnMoney, cash, QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    AnalyticsManager::EventEarnMoney(cash);
    AnalyticsManager::SetMoneyEarn(AnalyticsManager::MoneyEarn() + cash);
}

void CheckoutHudMediator::OnLeaveButtonClicked() {
    auto desk = _gameManager->CheckoutController;
    if (desk) {
        if (auto& item = desk->ItemController()) {
            item->Model().IsLocked = false;
            item->Model().SetChanged();
        }
        if (auto* view = desk->View())
            if (engine::Node* camera = view->CameraCheckout()) camera->SetActive(false);
        desk->SwitchToState(std::make_shared<Level::Entity::CheckoutIdleState>());
    }
    _hudManager->HideAdditional<CheckoutHudMediator>();
    if (auto& player = _gameManager->Player) player->SwitchToState<Level::Player::PlayerIdleState>();
    // The gameplay HUD may not be open or may have lost its view; the crosshair is then left
    // alone.
    if (auto gameplay = _hudManager->GetHUD<GamePlayHudMediator>())
        if (auto* view = gameplay->ViewOrNone())
            if (engine::Node* crosshair = view->_centerPoint.Get()) crosshair->SetActive(true);
    _gameManager->ChangeStateMainGamePad(true);

    auto* tutorial = Level::Modules::TutSystemModule::Instance();
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    // Without the remote service the config is empty, and the first test below stops before its
    // level is read.
    const auto gacha = remote ? remote->RemoteGachaConfig() : nullptr;
    // The player's level must have reached StoreLevel, equality included, and the card payment
    // step must be finished: with a StoreLevel of 5, level 4 starts nothing and level 5 may.
    if (gacha && tutorial && _gameManager->Model->GameData().Level >= gacha->StoreLevel &&
        tutorial->IsFinishTut(kStepPayCard) && !tutorial->IsTutorial)
        tutorial->StartNextTutExtra();  // as closing the level-up popup does: never over a running step
}

// The mode is remembered as well as applied, because a payment can succeed while the preview is
// open and the callbacks then consult the flag before showing the button.
void CheckoutHudMediator::UpdateDecorMode(bool decorMode) {
    _isDecorMode = decorMode;
    ShowLeaveButton(!decorMode);
}

void CheckoutHudMediator::ChangeStateLeaveCheckoutButton(bool active) {
    if (!ViewOrNone()) return;
    ShowLeaveButton(active);
}

// This class changes the button's visibility only through here; a missing view or button makes the
// call do nothing.
void CheckoutHudMediator::ShowLeaveButton(bool active) {
    if (CheckoutHudView* view = ViewOrNone())
        if (ItemIPointBtn* leave = view->ButtonLeave()) leave->GetNode().SetActive(active);
}

}  // namespace Game::UI::Hud
