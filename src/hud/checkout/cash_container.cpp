/*
 * Runs the counting game on the cash drawer. Registering the listeners binds the buttons and the
 * message handler; LoadInputContainer then starts a game, and a click on a note or coin ends in
 * Give, which adds to the running count, redraws the figures and reports to ActionResult. OK
 * compares that count with the two loaded amounts and either shows a refusal or closes the panel
 * and reports success. Loading a game drops the result handler, so the caller must register it
 * after loading.
 */
#include "hud/checkout/cash_container.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/core/sound/sound_manager.h"
#include "world/checkout/change_cash_coin_manager.h"

namespace Game::UI::Hud {

namespace {

using Self = CashContainer;
using Domain::Money;
using Level::Entity::ObjectChangeType;

// The drawer's ten buttons in the order of Button(): value in cents, the handler and the object on the desk.
struct Denomination {
    // Also the key by which Give finds the desk object, so each value must occur once: the $50
    // note is 5000 here and the half dollar 50.
    int cents;
    void (Self::*click)();
    ObjectChangeType visual;
};
constexpr Denomination kDenominations[] = {
    {100, &Self::OnClickDolaOf<1>, ObjectChangeType::Dollar1},
    {500, &Self::OnClickDolaOf<5>, ObjectChangeType::Dollar5},
    {1000, &Self::OnClickDolaOf<10>, ObjectChangeType::Dollar10},
    {2000, &Self::OnClickDolaOf<20>, ObjectChangeType::Dollar20},
    {5000, &Self::OnClickDolaOf<50>, ObjectChangeType::Dollar50},
    {50, &Self::OnClickCentOf<50>, ObjectChangeType::Cent50},
    {25, &Self::OnClickCentOf<25>, ObjectChangeType::Cent25},
    {10, &Self::OnClickCentOf<10>, ObjectChangeType::Cent10},
    {5, &Self::OnClickCentOf<5>, ObjectChangeType::Cent5},
    {1, &Self::OnClickCentOf<1>, ObjectChangeType::Cent1},
};
constexpr int kDenominationCount = int(std::size(kDenominations));

std::string Dollars(const Money& money) { return "$" + money.GetInfoMoneyShow(); }

}  // namespace

// Indexes 0 to 9 run parallel to kDenominations, 10 is reset and 11 is OK; the index must stay
// within 0 to 11. Reordering one list without the other would bind a button to another button's
// value.
ItemIPointBtn* CashContainer::Button(int index) const {
    const engine::Weak<ItemIPointBtn>* buttons[] = {&_btn1Dola,  &_btn5Dola,  &_btn10Dola, &_btn20Dola,
                                                    &_btn50Dola, &_btn50Cent, &_btn25Cent, &_btn10Cent,
                                                    &_btn5Cent,  &_btn1Cent,  &_btnReset,  &_btnOk};
    return buttons[index]->Get();
}

void CashContainer::LoadChangeCashCoinVisual(Level::Entity::ChangeCashCoinManager* manager) {
    if (!_changeCashCoinManager && manager) _changeCashCoinManager = manager;
}

Level::Entity::ChangeCashCoinManager* CashContainer::ChangeCashCoinVisual() const {
    return _changeCashCoinManager.Get();
}

void CashContainer::RegisterButtonListener() {
    if (isRegister) return;
    for (int i = 0; i < kDenominationCount; ++i)
        if (ItemIPointBtn* button = Button(i))
            button->RegisterOnClick(engine::Delegate<>::Bind(this, kDenominations[i].click));
    if (ItemIPointBtn* reset = _btnReset.Get())
        reset->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickResetChange));
    if (ItemIPointBtn* ok = _btnOk.Get()) ok->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickOk));
    // After an unregister the handler is empty again, so the next register also clears away a
    // refusal left on the panel.
    if (!messengerNoti) {
        messengerNoti = MessageHandler::Bind(this, &Self::ShowMessenger);
        ActiveMessengerNoti(false);
    }
    isRegister = true;
}

void CashContainer::UnRegisterButtonListener() {
    // The two extra indexes are reset and OK, which have no denomination.
    for (int i = 0; i < kDenominationCount + 2; ++i)
        if (ItemIPointBtn* button = Button(i)) button->RemoveAllEventOnClick();
    messengerNoti = {};
    ActionResult = {};
    isRegister = false;
}

void CashContainer::LoadInputContainer(const Money& receivedMoney, const Money& change) {
    changeCurrent = change;
    received = receivedMoney;
    // Must follow the two assignments above, since it redraws all three figures and would
    // otherwise show the previous game's amounts.
    ResetCashChange();
    ActionResult = {};
    ActiveContainer(true);
}

void CashContainer::ActiveContainer(bool active) {
    IsActive = active;
    GetNode().SetActive(active);
}

void CashContainer::ActiveMessengerNoti(bool active) {
    isActiveMessengerNoti = active;
    if (engine::Node* panel = _containerMessger.Get()) panel->SetActive(active);
}

// Notes arrive in whole dollars and are counted in cents: 20 becomes 2000.
void CashContainer::OnClickDola(int dolaValue) { Give(dolaValue * 100, ChangeTypeVisual::Dollar); }

void CashContainer::OnClickCent(int centValue) { Give(centValue, ChangeTypeVisual::Cent); }

void CashContainer::Give(int cents, ChangeTypeVisual kind) {
    // Tested before adding, so a refused click leaves the count as it was. The limit itself is
    // allowed: at 9000 cents a $10 note makes 10000 and passes, while a $20 note would make 11000
    // and is refused.
    if (giving.GetCentFromMoney() + cents > kGiveLimitCents) {
        messengerNoti(StageMessengerNoti::GIVE_LIMIT, "");
        return;
    }
    giving.AddMoney(0, cents);
    RefreshFigures();
    ActionResult(StageResult::CASH_CHANGE, giving.GetInfoMoneyShow());
    if (auto* visual = _changeCashCoinManager.Get())
        for (const Denomination& denomination : kDenominations)
            if (denomination.cents == cents) visual->ChangeAPI(denomination.visual);
    if (auto* sound = Core::SoundManager::Instance())
        sound->PlaySoundFX(kind == ChangeTypeVisual::Dollar ? Core::SoundFXID::SOUNDFX_Cash_Change
                                                            : Core::SoundFXID::SOUNDFX_Coin_Change);
}

void CashContainer::ResetCashChange() {
    messengerNoti(StageMessengerNoti::NONE, "");
    giving.ResetData();
    RefreshFigures();
    ActionResult(StageResult::RESET, "");
    if (auto* visual = _changeCashCoinManager.Get()) visual->ResetChangeAPI();
}

void CashContainer::OnClickOk() {
    // A hidden drawer has no game to confirm: a second OK must not book the same change again.
    if (!IsActive) return;
    // Example: for a $7.25 bill paid with $10.00 the change due is $2.75. A count of $2.50 stops
    // here and $10.05 stops at the next test; $2.75 keeps $7.25, and $3.00 passes too but keeps
    // only $7.00.
    if (Money::CompareMoney(giving, changeCurrent) < 0) {
        messengerNoti(StageMessengerNoti::NOT_ENOUGH, "");
        return;
    }
    if (Money::CompareMoney(giving, received) > 0) {
        messengerNoti(StageMessengerNoti::MUCH_TOO_HIGH, "");
        return;
    }
    const Money kept = received.SubMoney(giving);
    // Closed before the handler runs, so that whatever the success starts finds no open game.
    ActiveContainer(false);
    ActionResult(StageResult::SUCCESS, kept.GetInfoMoneyShow());
    if (auto* visual = _changeCashCoinManager.Get()) visual->ResetChangeAPI();
}

void CashContainer::ShowMessenger(StageMessengerNoti code, const std::string&) {
    engine::Label* label = _textMessger.Get();
    if (!label) return;
    if (code == StageMessengerNoti::NONE) {
        ActiveMessengerNoti(false);
        return;
    }
    if (!isActiveMessengerNoti) ActiveMessengerNoti(true);
    switch (code) {
        case StageMessengerNoti::MUCH_TOO_HIGH:
            label->SetText(kTextMuchTooHigh);
            break;
        case StageMessengerNoti::NOT_ENOUGH:
            label->SetText(kTextNotEnough);
            break;
        case StageMessengerNoti::GIVE_LIMIT:
            label->SetText(kTextGiveLimit);
            break;
        case StageMessengerNoti::NONE:
            break;
    }
}

void CashContainer::RefreshFigures() {
    if (auto* label = _textReceived.Get()) label->SetText(Dollars(received));
    if (auto* label = _textChange.Get()) label->SetText(Dollars(changeCurrent));
    if (auto* label = _textGiving.Get()) {
        label->SetText(Dollars(giving));
        // With no change due, an empty count already matches, so the exact colour shows from the
        // start.
        label->SetColor(giving == changeCurrent ? givingExactColor : givingOtherColor);
    }
}

void CashContainer::RemapReferences(const engine::CloneMap& map) {
    // The same twelve buttons as in Button(); one added there has to be added here as well, or the
    // map never handles its reference.
    for (auto* button : {&_btn1Dola, &_btn5Dola, &_btn10Dola, &_btn20Dola, &_btn50Dola, &_btn50Cent, &_btn25Cent,
                         &_btn10Cent, &_btn5Cent, &_btn1Cent, &_btnReset, &_btnOk})
        map.Remap(*button);
    map.Remap(_textMessger);
    map.Remap(_containerMessger);
    map.Remap(_textReceived);
    map.Remap(_textChange);
    map.Remap(_textGiving);
}

}  // namespace Game::UI::Hud
