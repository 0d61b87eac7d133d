// The cash drawer: the player counts the customer's change out of five notes and five coins, then confirms with
// OK. It is given the cash handed over and the change due, keeps the change counted so far and reports each step
// to one result handler. OK refuses change short of what is due and change above the cash handed over; no count
// goes past $100.00. On success it reports the money the store keeps: the cash handed over less the change given,
// so change given beyond what is due comes off the takings.
//
// Each accepted note or coin also lands on the desk as a small 3D object (the desk's ChangeCashCoinManager).
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/domain/money.h"
#include "hud/widgets/item_ipoint.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
namespace Game::Level::Entity {
class ChangeCashCoinManager;
}

namespace Game::UI::Hud {

class CashContainer final : public engine::ComponentOf<CashContainer> {
public:
    // CASH_CHANGE: the text is the change counted so far; RESET: empty; SUCCESS: the amount kept.
    enum class StageResult { CASH_CHANGE = 0, RESET = 1, SUCCESS = 2 };
    enum class StageMessengerNoti { NONE = 0, GIVE_LIMIT = 1, NOT_ENOUGH = 2, MUCH_TOO_HIGH = 3 };
    enum class ChangeTypeVisual { Dollar = 0, Cent = 1 };
    using ResultHandler = engine::Delegate<StageResult, const std::string&>;
    using MessageHandler = engine::Delegate<StageMessengerNoti, const std::string&>;

    static constexpr const char* kTextMuchTooHigh = "The Change is much too high!";
    static constexpr const char* kTextNotEnough = "Change is not enough!";
    static constexpr const char* kTextGiveLimit = "You cannot give more than $100!";
    // The most change the drawer hands out, in cents.
    static constexpr int kGiveLimitCents = 100 * 100;

    // ---- authored
    engine::Weak<ItemIPointBtn> _btn1Dola, _btn5Dola, _btn10Dola, _btn20Dola, _btn50Dola;
    engine::Weak<ItemIPointBtn> _btn50Cent, _btn25Cent, _btn10Cent, _btn5Cent, _btn1Cent;
    engine::Weak<ItemIPointBtn> _btnReset, _btnOk;
    engine::Weak<engine::Label> _textMessger;
    engine::Weak<engine::Node> _containerMessger;
    // Optional: the drawer's own figures (cash handed over, change due, change counted so far), "$" amounts.
    engine::Weak<engine::Label> _textReceived, _textChange, _textGiving;
    // The counted figure reads in the first colour while it matches the change due, else in the second.
    engine::Color givingExactColor{0.18f, 0.49f, 0.27f, 1}, givingOtherColor{0.72f, 0.23f, 0.16f, 1};

    // ---- the game
    // Keeps the first manager given.
    void LoadChangeCashCoinVisual(Level::Entity::ChangeCashCoinManager* manager);
    // Binds the twelve buttons and the message handler; a second call does nothing.
    void RegisterButtonListener();
    // Unbinds the buttons and drops the message and result handlers.
    void UnRegisterButtonListener();
    // Starts a game: stores the figures, resets the count (a handler still set gets that RESET), drops the
    // result handler and shows the panel.
    void LoadInputContainer(const Domain::Money& received, const Domain::Money& change);
    void RegisterResultAction(const ResultHandler& handler) { ActionResult = handler; }
    void FreeResultAction() { ActionResult = {}; }
    void ActiveContainer(bool active);
    void ActiveMessengerNoti(bool active);

    // ---- the buttons (public so that they can hold them)
    void OnClickDola(int dolaValue);
    void OnClickCent(int centValue);
    template <int Dollars>
    void OnClickDolaOf() {
        OnClickDola(Dollars);
    }
    template <int Cents>
    void OnClickCentOf() {
        OnClickCent(Cents);
    }
    void OnClickResetChange() { ResetCashChange(); }
    void OnClickOk();
    void ShowMessenger(StageMessengerNoti code, const std::string& text);

    // ---- what the drawer holds
    bool IsActive = false;
    bool IsActiveMessengerNoti() const { return isActiveMessengerNoti; }
    bool IsRegister() const { return isRegister; }
    const Domain::Money& ChangeCurrent() const { return changeCurrent; }
    const Domain::Money& Received() const { return received; }
    const Domain::Money& Giving() const { return giving; }
    Level::Entity::ChangeCashCoinManager* ChangeCashCoinVisual() const;

    ResultHandler ActionResult;
    MessageHandler messengerNoti;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    // One note or coin of `cents`; refused past the drawer's limit.
    void Give(int cents, ChangeTypeVisual kind);
    void ResetCashChange();
    void RefreshFigures();
    ItemIPointBtn* Button(int index) const;

    engine::Weak<Level::Entity::ChangeCashCoinManager> _changeCashCoinManager;
    Domain::Money changeCurrent, received, giving;
    bool isActiveMessengerNoti = false;
    bool isRegister = false;
};

}  // namespace Game::UI::Hud
