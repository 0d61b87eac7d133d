/*
 * Runs the card numpad as a small text editor whose content is compared with the bill on OK. Digit
 * and dot keys go through Append, which like backspace and clear ends in Changed, the step that
 * redraws the typed text and reports it. Messages take a second path, through messengerNoti to
 * ShowMessenger, which also starts and cancels the timed hiding. Buttons have to be registered
 * before keys or messages work, and the result handler has to be set after LoadInputContainer,
 * since loading drops it.
 */
#include "hud/checkout/credit_container.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Game::UI::Hud {

namespace {
using Self = CreditContainer;
// A click delegate carries no argument, so each digit has its own instantiation; the position in
// the table is the digit, matching the order of _btnNum.
constexpr void (Self::*kDigitKeys[10])() = {&Self::OnClickNumOf<0>, &Self::OnClickNumOf<1>, &Self::OnClickNumOf<2>,
                                            &Self::OnClickNumOf<3>, &Self::OnClickNumOf<4>, &Self::OnClickNumOf<5>,
                                            &Self::OnClickNumOf<6>, &Self::OnClickNumOf<7>, &Self::OnClickNumOf<8>,
                                            &Self::OnClickNumOf<9>};
}  // namespace

void CreditContainer::RegisterButtonListener() {
    // Without this guard a second call could add a second click handler to each key, and one press
    // of 5 would type 55.
    if (isRegister) return;
    for (std::size_t digit = 0; digit < _btnNum.size(); ++digit)
        if (auto* button = _btnNum[digit].Get())
            button->RegisterOnClick(engine::Delegate<>::Bind(this, kDigitKeys[digit]));
    if (auto* button = _btnNumBack.Get())
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickBackSpace));
    if (auto* button = _btnNumDot.Get()) button->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickDot));
    if (auto* button = _btnNumOk.Get()) button->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickOk));
    if (auto* button = _btnNumClear.Get()) button->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickClear));
    if (!messengerNoti) {
        messengerNoti = MessageHandler::Bind(this, &Self::ShowMessenger);
        ActiveMessengerNoti(false);
    }
    isRegister = true;
}

void CreditContainer::UnRegisterButtonListener() {
    for (auto& button : _btnNum)
        if (button) button->RemoveAllEventOnClick();
    for (auto* button : {&_btnNumBack, &_btnNumDot, &_btnNumOk, &_btnNumClear})
        if (*button) (*button)->RemoveAllEventOnClick();
    isRegister = false;
    // Both handlers go too: a later RegisterButtonListener binds the message handler again, while
    // the result handler must be set anew by its owner.
    messengerNoti = {};
    ActionResult = {};
}

void CreditContainer::LoadInputContainer(const Domain::Money& paymentTarget) {
    payment = paymentTarget;
    valueCurrentPayment.clear();
    // Redraws directly instead of through Changed, so that emptying the text is not reported to
    // the previous game's handler.
    UpdateTextShowValue();
    if (auto* label = _textPayment.Get()) label->SetText("$" + payment.GetInfoMoneyShow());
    ActionResult = {};
    ActiveContainer(true);
}

void CreditContainer::ActiveContainer(bool active) {
    IsActive = active;
    GetNode().SetActive(active);
}

void CreditContainer::ActiveMessengerNoti(bool active) {
    isActiveMessengerNoti = active;
    if (auto* panel = _containerMessger.Get()) panel->SetActive(active);
}

void CreditContainer::UpdateTextShowValue() {
    if (auto* label = _textShowValue.Get(); label && label->Text() != valueCurrentPayment)
        label->SetText(valueCurrentPayment);
}

void CreditContainer::OnClickNum(int num) { Append(char('0' + num)); }

void CreditContainer::OnClickDot() { Append('.'); }

void CreditContainer::Append(char key) {
    // A full text ignores the key and reports nothing: after 1234.56, seven characters, another 7
    // changes neither the text nor the label.
    if (valueCurrentPayment.size() >= kMaxLength) return;
    valueCurrentPayment += key;
    Changed();
}

void CreditContainer::OnClickBackSpace() {
    if (valueCurrentPayment.empty()) {
        messengerNoti(StageMessengerNoti::NONE, "");
        return;
    }
    // Removing the last character leaves an empty text, so the message goes with it; going from 12
    // to 1 leaves the message alone.
    if (valueCurrentPayment.size() == 1) messengerNoti(StageMessengerNoti::NONE, "");
    valueCurrentPayment.pop_back();
    Changed();
}

void CreditContainer::OnClickClear() {
    if (valueCurrentPayment.empty()) {
        messengerNoti(StageMessengerNoti::NONE, "");
        return;
    }
    valueCurrentPayment.clear();
    Changed();
}

void CreditContainer::OnClickOk() {
    // A hidden terminal has no game to confirm: a second OK must not charge the same bill again.
    if (!IsActive) return;
    // Amounts are compared, not texts, so 12.5 typed for a bill of 12.50 succeeds.
    const Domain::Money typed = Domain::Money::ConvertToMoney(Domain::Money::ConvertToFloarMoney(valueCurrentPayment));
    if (typed != payment) {
        messengerNoti(StageMessengerNoti::WRONG_PAYMENT, "");
        return;
    }
    // Closed before the handler runs, so that whatever the success starts finds no open game.
    ActiveContainer(false);
    ActionResult(StageResult::SUCCESS, payment.GetInfoMoneyShow());
}

void CreditContainer::ShowMessenger(StageMessengerNoti code, const std::string&) {
    auto* label = _textMessger.Get();
    if (!label) return;
    if (!isActiveMessengerNoti) ActiveMessengerNoti(true);
    // A timer from an earlier wrong amount is cancelled first: with errors at 0 s and at 1 s the
    // message hides at 2.5 s, not at 1.5 s.
    StopDeleteText();
    if (code == StageMessengerNoti::WRONG_PAYMENT) {
        label->SetText(kTextWrongPayment);
        deleteTextRoutine = engine::CancelSource();
        DeleteTextLater(deleteTextRoutine.Token());
    } else {
        ActiveMessengerNoti(false);
    }
}

void CreditContainer::StopDeleteText() { deleteTextRoutine.Cancel(); }

engine::Task CreditContainer::DeleteTextLater(engine::CancelToken cancel) {
    co_await engine::Delay(kMessageTime, cancel);
    ActiveMessengerNoti(false);
}

void CreditContainer::Changed() {
    UpdateTextShowValue();
    ActionResult(StageResult::VALUE_CHANGE, valueCurrentPayment);
}

void CreditContainer::RemapReferences(const engine::CloneMap& map) {
    for (auto& button : _btnNum) map.Remap(button);
    map.Remap(_btnNumBack);
    map.Remap(_btnNumDot);
    map.Remap(_btnNumOk);
    map.Remap(_btnNumClear);
    map.Remap(_textShowValue);
    map.Remap(_textMessger);
    map.Remap(_containerMessger);
    map.Remap(_textPayment);
}

}  // namespace Game::UI::Hud
