// The last game state, never left while the game runs. Entering it builds the playable store on the loaded
// level: the world hub (which loads the save), the store bonus totals, the player's stored settings, the level
// modules, the gameplay HUD and the controllers of the fixed items; then it starts the music. It saves when the
// application is paused or quits, and handles taps on the sign and the light switch.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/injection.h"
#include "foundation/startup/game_state.h"

namespace engine {
class Component;
}
namespace Game::Config {
class GameConfig;
class AdsConfig;
class SettingConfig;
}  // namespace Game::Config
namespace Game::Core {
class Timer;
}
namespace Game::Level {
class LevelView;
class Module;
namespace Entity {
class ItemController;
}
}  // namespace Game::Level
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class GameView;
class GamePlayHudMediator;
class HudManager;
}  // namespace Game::UI::Hud

namespace Game::States {

class GamePlayState final : public GameState {
public:
    // The stored-settings key of the player's settings record.
    static constexpr const char* kSettingKey = "Setting_Of_Player";
    // On the notification line when a save could not be written (a full or read-only disk): the old save is kept.
    static constexpr const char* kSaveFailedMessage = "Couldn't save. Your last save is safe.";

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    void InitSettings();
    void InitLevelModules();
    // Makes a TModule on the TView beside `component` (none when the level lacks it), keeps it, injects it,
    // registers it under TModule and initializes it: a module can inject only those added before it.
    template <class TModule, class TView>
    void AddModule(engine::Component& component);
    void InitItemViews();
    void DisposeLevelModules();

    void OnPlayerTouchedSignOpenClose(Level::Entity::ItemController& item);
    // Opens the shop window and the cart unless the window shows; finishes the tutorial's laptop step.
    void OnPlayerTouchedLaptop(Level::Entity::ItemController& item);
    void OnPlayerTouchedLightSwitch(Level::Entity::ItemController& item);
    void OnApplication_Pause(bool pauseStatus);
    void OnApplication_Focus(bool) {}
    void OnApplication_Quit();

private:
    Injection::Inject<Injection::Injector> _injector;
    Injection::Inject<Injection::Context> _context;
    Injection::Inject<UI::Hud::GameView> _gameView;
    Injection::Inject<UI::Hud::HudManager> _hudManager;
    Injection::Inject<Config::GameConfig> _config;
    Injection::Inject<Level::LevelView> _levelView;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Config::AdsConfig> _adsConfig;
    Injection::Inject<Config::SettingConfig> _settingConfig;

    std::shared_ptr<Managers::GameManager> _gameManager;
    std::vector<std::shared_ptr<Level::Module>> _levelModules;
    std::shared_ptr<UI::Hud::GamePlayHudMediator> _gamePlayHudMediator;
    // The light switch's controller: the hub does not keep it.
    std::shared_ptr<Level::Entity::ItemController> _lightSwitch;
};

}  // namespace Game::States
