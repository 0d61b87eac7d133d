// The card terminal: the player types the bill on a numpad and confirms with OK. The typed text (at most seven
// characters) is reported to one result handler at every change; OK succeeds only when the text, read as an
// amount, equals the bill to the cent. A wrong amount shows "Wrong payment value!", which hides by itself 1.5 s
// (game time) after it was last shown.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/domain/money.h"
#include "hud/widgets/item_ipoint.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI::Hud {

class CreditContainer final : public engine::ComponentOf<CreditContainer> {
public:
    // VALUE_CHANGE: the text is the typed text; SUCCESS: the bill as a money text.
    enum class StageResult { VALUE_CHANGE = 0, SUCCESS = 1 };
    enum class StageMessengerNoti { NONE = 0, WRONG_PAYMENT = 1 };
    using ResultHandler = engine::Delegate<StageResult, const std::string&>;
    using MessageHandler = engine::Delegate<StageMessengerNoti, const std::string&>;

    static constexpr const char* kTextWrongPayment = "Wrong payment value!";
    static constexpr std::size_t kMaxLength = 7;
    static constexpr std::chrono::milliseconds kMessageTime{1500};

    // ---- authored
    std::array<engine::Weak<ItemIPointBtn>, 10> _btnNum;  // by digit
    engine::Weak<ItemIPointBtn> _btnNumBack, _btnNumDot, _btnNumOk, _btnNumClear;
    engine::Weak<engine::Label> _textShowValue;
    engine::Weak<engine::Label> _textMessger;
    engine::Weak<engine::Node> _containerMessger;
    // Optional: the amount to charge, "$" and a money text, shown on the terminal.
    engine::Weak<engine::Label> _textPayment;

    // ---- the game
    void RegisterButtonListener();
    void UnRegisterButtonListener();
    // Starts a game for `paymentTarget`: empties the typed text, drops the result handler, shows the panel.
    void LoadInputContainer(const Domain::Money& paymentTarget);
    void RegisterResultAction(const ResultHandler& handler) { ActionResult = handler; }
    void FreeResultAction() { ActionResult = {}; }
    void ActiveContainer(bool active);
    void ActiveMessengerNoti(bool active);
    void UpdateTextShowValue();

    // ---- the keys (public so that the buttons can hold them)
    void OnClickNum(int num);
    template <int Digit>
    void OnClickNumOf() {
        OnClickNum(Digit);
    }
    void OnClickDot();
    void OnClickBackSpace();
    void OnClickClear();
    void OnClickOk();
    void ShowMessenger(StageMessengerNoti code, const std::string& text);

    // ---- what the terminal holds
    bool IsActive = false;
    bool IsActiveMessengerNoti() const { return isActiveMessengerNoti; }
    bool IsRegister() const { return isRegister; }
    const Domain::Money& Payment() const { return payment; }
    const std::string& ValueCurrentPayment() const { return valueCurrentPayment; }

    ResultHandler ActionResult;
    MessageHandler messengerNoti;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Append(char key);
    void Changed();
    engine::Task DeleteTextLater(engine::CancelToken cancel);
    void StopDeleteText();

    Domain::Money payment;
    std::string valueCurrentPayment;
    engine::CancelSource deleteTextRoutine;
    bool isActiveMessengerNoti = false;
    bool isRegister = false;
};

}  // namespace Game::UI::Hud
