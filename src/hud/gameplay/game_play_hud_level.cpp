// The gameplay HUD's level bar: experience from the hub into the bar and the save, and one level-up per
// threshold reached, with its popup when the new level unlocks something.
#include "foundation/config/economy_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/levelup/level_up_hud_mediator.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

void GamePlayHudMediator::BindExperience(bool bind) {
    ExperienceContainer* bar = View()._experienceContainer.Get();
    if (!bind) {
        // The callbacks are emptied rather than unregistered, since the bar holds just one of
        // each.
        if (bar) {
            bar->EventAddExperienceToSave = nullptr;
            bar->EventLevelUpToSave = nullptr;
        }
        if (_gameManager) _gameManager->AddExperienceEvent.Remove(this, &GamePlayHudMediator::OnAddExperience);
        return;
    }
    if (!bar) return;
    // The bar's callbacks do not keep the mediator alive, and do nothing once it is gone.
    std::weak_ptr<Core::UI::Mediator> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<GamePlayHudMediator>(weak.lock()); };
    bar->EventAddExperienceToSave = [self](int amount) {
        if (auto mediator = self()) mediator->OnAddExperienceToSave(amount);
    };
    bar->EventLevelUpToSave = [self] {
        if (auto mediator = self()) mediator->OnLevelUp();
    };
    // The callbacks must be bound before this, because loading may raise levels at once. A bar
    // loaded earlier keeps its own running total and is not loaded again.
    if (!bar->IsInitLoad()) {
        const Domain::GameData& data = _gameManager->Model->GameData();
        bar->InitLoadLevel(*_experienceConfig, data.Level, data.Experience);
    }
    // Subscribed last, so that a gain is added on top of the loaded total.
    _gameManager->AddExperienceEvent.Add(this, &GamePlayHudMediator::OnAddExperience);
}

void GamePlayHudMediator::OnAddExperience(int amount) {
    // The bar counts the gain and hands it back through OnAddExperienceToSave, which is how it
    // reaches the model.
    if (ExperienceContainer* bar = View()._experienceContainer.Get()) bar->AddExperience(amount);
}

void GamePlayHudMediator::OnAddExperienceToSave(int amount) { _gameManager->Model->AddExperience(amount); }

void GamePlayHudMediator::OnLevelUp() {
    Domain::GameModel& model = *_gameManager->Model;
    // The model rises first, so the level read next is the new one, for the event and the unlock
    // check alike.
    model.LevelUp();
    const int level = model.GameData().Level;
    Analytics::AnalyticsManager::EventLevelUp(level);
    if (IsHasRewardLevelUp(level)) _hudManager->ShowAdditional<LevelUpHudMediator>();
}

bool GamePlayHudMediator::IsHasRewardLevelUp(int level) const {
    // A level that unlocks nothing gives an empty list, and OnLevelUp then shows no popup.
    return !LevelUpHudMediator::UnlocksOfLevel(level, *_licenseConfig, *_growthConfig).empty();
}

}  // namespace Game::UI::Hud
