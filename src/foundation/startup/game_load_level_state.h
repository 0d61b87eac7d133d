// Shows the splash, loads the level scene next to the start-up scene, registers the scene's LevelView and hands
// over to the gameplay state; then reports ready (IsLoaded) once analytics and ad mediation have started. It
// outlives its time as the current state: the splash and its own routines hold it.
#pragma once

#include <memory>

#include "engine/loop/task.h"
#include "foundation/core/injection.h"
#include "foundation/startup/game_state.h"

namespace engine {
class Scene;
class SceneLoad;
}  // namespace engine

namespace Game::UI::Hud {
class HudManager;
class SplashScreenHudMediator;
}  // namespace Game::UI::Hud

namespace Game::States {

class GameLoadLevelState : public GameState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    bool IsLoaded() const { return _isLoaded; }

protected:
    virtual void OnSceneLoaded(engine::Scene& scene);
    virtual void LoadScene();

    Injection::Inject<GameStateManager> _gameStateManager;
    Injection::Inject<Injection::Context> _context;
    Injection::Inject<UI::Hud::HudManager> _hudManager;

private:
    engine::Task FollowLoad(std::shared_ptr<engine::SceneLoad> load);
    engine::Task WaitForServices();

    int _level = 1;
    bool _isLoaded = false;
    int _sceneLoadedConnection = 0;
    // Weak: the splash holds this state, and it stays listed by the HUD manager for the whole run.
    std::weak_ptr<UI::Hud::SplashScreenHudMediator> _splashScreenHudMediator;
};

}  // namespace Game::States
