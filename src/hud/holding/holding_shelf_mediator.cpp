/*
 * Runs the HUD shown while furniture is held: its five buttons call the mediator's click handlers,
 * and the main game pad is switched off by Show and on again by Hide. Both walk the same button
 * table, so what one registers the other removes.
 */
#include "hud/holding/holding_shelf_mediator.h"

#include <utility>

#include "engine/scene/node.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {

using Handler = void (HoldingShelfMediator::*)();

// Pairs a button with its handler by index; the button may be null, and both callers skip it then.
std::pair<ItemIPointBtn*, Handler> Buttons(const HoldingShelfHudView& view, int i) {
    switch (i) {
        case 0:
            return {view.ButtonPlace(), &HoldingShelfMediator::OnPlaceButtonClicked};
        case 1:
            return {view.ButtonRotateLeft(), &HoldingShelfMediator::OnRotateLeftButtonClicked};
        case 2:
            return {view.ButtonRotateRight(), &HoldingShelfMediator::OnRotateRightButtonClicked};
        case 3:
            return {view.ButtonCancel(), &HoldingShelfMediator::OnCancelButtonClicked};
        default:
            return {view.ButtonPutToStorage(), &HoldingShelfMediator::OnPutToStorageButtonClicked};
    }
}
// Has to match the cases above: index 4 falls to the default, so a smaller count would leave Put
// To Storage unwired and a larger one would register it twice.
constexpr int kButtons = 5;

}  // namespace

void HoldingShelfMediator::InjectFields(Injection::Injector& inject) { inject(_gameManager, _hudManager); }

void HoldingShelfMediator::Show() {
    const HoldingShelfHudView& view = View();
    for (int i = 0; i < kButtons; ++i)
        if (auto [button, handler] = Buttons(view, i); button)
            button->RegisterOnClick(engine::Delegate<>::Bind(this, handler));
    _gameManager->ChangeStateMainGamePad(false);
}

// Tests the view, the game manager and the HUD manager separately, so that a missing one does not
// keep the other steps from being undone.
void HoldingShelfMediator::Hide() {
    if (const HoldingShelfHudView* view = ViewOrNone())
        for (int i = 0; i < kButtons; ++i)
            if (auto [button, handler] = Buttons(*view, i); button)
                button->UnRegisterOnClick(engine::Delegate<>::Bind(this, handler));
    if (_gameManager) _gameManager->ChangeStateMainGamePad(true);
    // Closing time may have come while the furniture was held.
    if (_hudManager)
        if (auto gameplay = _hudManager->GetHUD<GamePlayHudMediator>()) gameplay->CheckRegisterAndShowBtnEndDay();
}

}  // namespace Game::UI::Hud
