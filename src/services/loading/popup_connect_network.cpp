/*
 * Carries the popup through its retry cycle. Opening it keeps an action and swaps the bar for the
 * panel; a tap swaps them back and starts a delayed task, which runs the kept action. That action
 * may open the popup again, so the cycle can repeat.
 */
#include "services/loading/popup_connect_network.h"

#include "engine/scene/node.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

// Called from both Awake and InitPopUp, whichever comes first; the flag keeps one tap from being
// handled twice.
void PopupConnectNetwork::InitLoadButton() {
    if (_isBound) return;
    _isBound = true;
    if (auto* button = btnTryConnect.Get())
        button->RegisterOnClick(Action::Bind(this, &PopupConnectNetwork::OnClickTryConnect));
}

void PopupConnectNetwork::ActivePopupNetwork(bool isActive) {
    if (auto* bar = Slider.Get()) bar->SetActive(!isActive);
    if (auto* panel = parent.Get()) panel->SetActive(isActive);
}

void PopupConnectNetwork::InitPopUp(const Action& action) {
    InitLoadButton();
    callbackOnClick = action;
    ActivePopupNetwork(true);
}

void PopupConnectNetwork::OnClickTryConnect() {
    ActivePopupNetwork(false);
    // A new tap drops the wait in progress, so two taps never lead to two retries.
    tryConnectRoutine.Stop();
    tryConnectRoutine = WaitConnectNetWork();
}

engine::Task PopupConnectNetwork::WaitConnectNetWork() {
    co_await engine::Delay(kRetryDelay);
    // Forgotten before it runs: a retry that fails at once opens the popup again with a new action.
    Action action = callbackOnClick;
    callbackOnClick = {};
    tryConnectRoutine = {};
    action();
}

bool PopupConnectNetwork::IsShowing() const {
    auto* panel = parent.Get();
    return panel && panel->ActiveInHierarchy();
}

void PopupConnectNetwork::RemapReferences(const engine::CloneMap& map) {
    map.Remap(parent);
    map.Remap(btnTryConnect);
    map.Remap(Slider);
}

}  // namespace Game::Services
