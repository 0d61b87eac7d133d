/*
 * Writes the HUD's texts and shows or hides the nodes around them. The message setters go through
 * SetLine, and the two timed ones then start AutoHide with a fresh cancel token, so only the
 * latest text's timer counts. SetupLayout swaps in the top bar's live labels and bank buttons, and
 * OnModelChanged writes to whichever labels are held at that moment. Widgets are held weakly and
 * looked up at each use, so a missing one is skipped.
 */
#include "hud/gameplay/game_play_hud_view.h"

#include <fmt/format.h>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/domain/money.h"

namespace Game::UI::Hud {

// Acts only on a change, so callers may ask for the same state repeatedly. A null node is
// accepted, which lets callers pass a weak reference's result straight in.
void GamePlayHudView::SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

// The text is set before the container appears, so the previous message does not show for a
// moment. An empty text hides the container and leaves the old words in the label.
void GamePlayHudView::SetLine(engine::Node* container, engine::Label* label, const std::string& text) {
    if (text.empty()) {
        SetShown(container, false);
        return;
    }
    if (label) label->SetText(text);
    SetShown(container, true);
}

void GamePlayHudView::SetMessage(const std::string& text) {
    SetLine(_messageContainer.Get(), _messageText.Get(), text);
}

void GamePlayHudView::SetHintMessage(const std::string& text) {
    SetLine(_hintMessageContainer.Get(), _hintMessageText.Get(), text);
    if (text.empty()) return;
    // Without the cancel, an older timer would cut the new hint short. With the default 3 seconds,
    // hints at 0 and 2 seconds hide the line at 5, not at 3.
    _hintMessageTokenSource.Cancel();
    _hintMessageTokenSource = engine::CancelSource();
    AutoHide(_hintMessageContainer, HintShowTime, _hintMessageTokenSource.Token());
}

void GamePlayHudView::SetHintMessage(const std::string& text, const std::function<void(bool)>& /*callback*/) {
    SetLine(_hintMessageContainer.Get(), _hintMessageText.Get(), text);
}

void GamePlayHudView::SetNotification(const std::string& text) {
    SetLine(_notificationContainer.Get(), _notificationText.Get(), text);
    if (text.empty()) return;
    _notifcationTokenSource.Cancel();
    _notifcationTokenSource = engine::CancelSource();
    AutoHide(_notificationContainer, NotificationShowTime, _notifcationTokenSource.Token());
}

// The container is taken as a weak copy because the node can be destroyed during the wait;
// SetShown then receives null and does nothing.
engine::Task GamePlayHudView::AutoHide(engine::Weak<engine::Node> container, std::chrono::milliseconds wait,
                                       engine::CancelToken cancel) {
    co_await engine::Delay(wait, cancel);
    SetShown(container.Get(), false);
}

void GamePlayHudView::SetTextComponent(engine::Label* cash, engine::Label* enegy, ItemIPointBtn* bank,
                                       ItemIPointBtn* bank2) {
    _cashText = cash;
    _enegyText = enegy;
    _btnOpenBank = bank;
    _btnOpenBank2 = bank2;
}

// Without a top bar the label and button references stay as they were.
void GamePlayHudView::SetupLayout() {
    TopUI* top = _topUI.Get();
    if (!top) return;
    TopUI::Widgets live = top->SetupLayout();
    SetTextComponent(live.cashText, live.enegyText, live.btnOpenBank, live.btnOpenBank2);
}

// Passing false does nothing; it does not bring the hint back.
void GamePlayHudView::HideHintMessager(bool hide) {
    if (hide) SetShown(_hintMessageContainer.Get(), false);
}

void GamePlayHudView::OnModelChanged(Domain::GameModel& model) {
    // Always dollars and two-digit cents, however large the amount.
    const std::string dollars = Domain::Money::ConvertToMoneyStr(model.GameData().Cash);
    if (auto* cash = _cashText.Get()) cash->SetText("<sprite=3> <color=#C5F67F>$" + dollars + "</color>");
    if (auto* enegy = _enegyText.Get())
        enegy->SetText("<sprite=1> <color=#E5D7B7>" + model.GetTicketToString() + "</color>");
}

void GamePlayHudView::Awake() {
    if (auto* fill = _holdingFillImage.Get()) SetShown(&fill->GetNode(), false);
}

void GamePlayHudView::OnEnable() {
#ifdef NDEBUG
    _isDeveloperMode = false;
#else
    _isDeveloperMode = true;
#endif
    if (auto* fps = _FpsText.Get()) {
        if (engine::Node* parent = fps->GetNode().Parent()) SetShown(parent, _isDeveloperMode);
    }
    // Update is requested only in builds without NDEBUG, so other builds skip the per-frame work.
    WantCallbacks(_isDeveloperMode ? unsigned(engine::kUpdate) : 0u);
}

void GamePlayHudView::Update() {
    if (!_isDeveloperMode) return;
    ++_frameCount;
    // Unscaled time keeps the reading right when the game's time scale changes.
    _dt += engine::Engine::Current()->GetTime().unscaledDeltaTime;
    // At a rate of 0.5 the window is 2 seconds. At a steady 60 frames per second, the first
    // reading comes from about 121 frames over 2.017 seconds and shows 60.0; the excess over 2
    // seconds carries into the next window.
    if (_dt <= 1.0 / kUpdateRate) return;
    _fps = _frameCount / _dt;
    _frameCount = 0;
    _dt -= 1.0 / kUpdateRate;
    if (auto* label = _FpsText.Get()) label->SetText(fmt::format("FPS: {:.1f}", _fps));
}

// After a clone the copied references still point at the source's widgets, and the map redirects
// them to the copy's. A new widget reference must be added here, or the clone would drive the
// original. The icon sprites are shared assets and need no remapping.
void GamePlayHudView::RemapReferences(const engine::CloneMap& map) {
    for (auto* label :
         {&_cashText, &_enegyText, &_messageText, &_hintMessageText, &_notificationText, &_countDownTimeText,
          &_countDownRestockerTimeText, &_countDownBuffPriceText, &_FpsText, &_txtEndDayBtn, &_dayText, &_timeText})
        map.Remap(*label);
    for (auto* button :
         {&_btnOpenBank, &_btnOpenBank2, &_developerButton, &_settingButton, &_shopContainerButton, &_endDayButton})
        map.Remap(*button);
    for (auto* node : {&_centerPoint, &_groupButtonPad, &_strokeAllInButton, &_messageContainer, &_hintMessageContainer,
                       &_notificationContainer, &_parentCoundDown, &_cashierCountDownTimeContainer,
                       &_restockerCountDownTimeContainer, &_buffPriceCountDownTimeContainer})
        map.Remap(*node);
    map.Remap(_indicatorShopView);
    map.Remap(_topUI);
    map.Remap(_allInButton);
    map.Remap(_iconAllInButton);
    map.Remap(_holdingFillImage);
    map.Remap(_projectionContainer);
    map.Remap(_experienceContainer);
}

}  // namespace Game::UI::Hud
