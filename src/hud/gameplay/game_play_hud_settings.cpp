// The gameplay HUD's settings button: it opens the settings popup, once.
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/settings/settings_hud_mediator.h"

namespace Game::UI::Hud {

// Removing the handler before adding it keeps a single one on the button when binding repeats, and
// unbinding uses the same removal. Unbinding leaves the button visible.
void GamePlayHudMediator::BindSettingButton(bool bind) {
    GamePlayHudView* view = ViewOrNone();
    ItemIPointBtn* button = view ? view->_settingButton.Get() : nullptr;
    if (!button) return;
    const auto open = engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickSetting);
    button->UnRegisterOnClick(open);
    if (bind) {
        button->RegisterOnClick(open);
        button->GetNode().SetActive(true);
    }
}

// The check keeps a second click from stacking another settings popup while one is up.
void GamePlayHudMediator::OnClickSetting() {
    if (!_hudManager->IsHUDShowing<SettingsHudMediator>()) _hudManager->ShowAdditional<SettingsHudMediator>();
}

}  // namespace Game::UI::Hud
