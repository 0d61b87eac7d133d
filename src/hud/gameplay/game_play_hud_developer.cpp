// The gameplay HUD's developer button: the way into the developer HUD, there only on a developer device.
#include "hud/base/hud_manager.h"
#include "hud/developer/developer_device.h"
#include "hud/developer/developer_hud_mediator.h"
#include "hud/gameplay/game_play_hud_mediator.h"

namespace Game::UI::Hud {

void GamePlayHudMediator::BindDeveloperButton(bool bind) {
    GamePlayHudView* view = ViewOrNone();
    ItemIPointBtn* button = view ? view->_developerButton.Get() : nullptr;
    if (!button) return;
    const auto click = engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickDeveloper);
    button->UnRegisterOnClick(click);
    const bool developer = bind && IsDeveloperDevice();
    button->GetNode().SetActive(developer);
    if (developer) button->RegisterOnClick(click);
}

void GamePlayHudMediator::OnClickDeveloper() { _hudManager->ShowAdditional<DeveloperHudMediator>(); }

}  // namespace Game::UI::Hud
