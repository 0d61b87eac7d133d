// The level-up popup: what the new level unlocks, under a random banner. Shown by the gameplay HUD's level-up
// handler only when the level unlocks something. Closing it at or past the mystery box's level leads on to the
// tutorial's extra steps (or marks them done when a surface style was already changed).
#pragma once

#include <string>
#include <vector>

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/levelup/level_up_hud_view.h"

namespace Game::Config {
class GameConfig;
class GrowthConfig;
class LicenseConfig;
}  // namespace Game::Config
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

class LevelUpHudMediator final : public Core::UI::MediatorOf<LevelUpHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    // The lines of what `level` unlocks, in order: the self-checkout machine, the cashier, the restocker, the
    // mystery box (remote levels), then each licence and each store section whose required level it is.
    static std::vector<std::string> UnlocksOfLevel(int level, const Config::LicenseConfig& licences,
                                                   const Config::GrowthConfig& sections);

    void Init();
    void OnCloseBtnClick();

protected:
    void Show() override;
    void Hide() override;

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Config::LicenseConfig> _licenseConfig;
    Injection::Inject<Config::GrowthConfig> _growthConfig;
    bool _isInit = false;  // the close button is bound
};

}  // namespace Game::UI::Hud
