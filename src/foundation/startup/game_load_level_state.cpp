/*
 * Loads the level scene additively and hands over to play. Initialize shows the splash, connects
 * to SceneLoaded, unloads the loaded scenes from index 1 up and starts the load. FollowLoad then
 * polls for progress, while OnSceneLoaded installs the scene's LevelView and switches state.
 * _isLoaded turns true at the very end, once the services are up.
 */
#include "foundation/startup/game_load_level_state.h"

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/startup/game_play_state.h"
#include "foundation/startup/splash_screen_hud_mediator.h"
#include "hud/base/hud_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/loading/loading_screen_container.h"
#include "services/mediation/mediation_manager.h"
#include "world/level/level_view.h"

namespace Game::States {

namespace {
constexpr double kProgressPoll = 0.1;  // seconds of scaled time
}

void GameLoadLevelState::InjectFields(Injection::Injector& inject) { inject(_gameStateManager, _context, _hudManager); }

void GameLoadLevelState::Initialize() {
    _isLoaded = false;
    auto self = std::static_pointer_cast<GameLoadLevelState>(shared_from_this());
    _splashScreenHudMediator = _hudManager->ShowAdditional<UI::Hud::SplashScreenHudMediator>(self);
    engine::World& world = engine::Engine::Current()->GetWorld();
    const int count = world.SceneCount();
    // With two or more scenes the level is index 1; with one it is 0; with none, 0 - 1 gives -1,
    // which the next line raises to 0.
    _level = count <= 1 ? count - 1 : 1;
    if (_level < 0) _level = 0;
    // Weak, so that the connection does not keep this state alive.
    std::weak_ptr<GameLoadLevelState> weak = self;
    _sceneLoadedConnection = world.SceneLoaded.Connect(weak, [weak](engine::Scene& scene) {
        if (auto state = weak.lock()) state->OnSceneLoaded(scene);
    });
    // Starts at 1, so scene 0 stays loaded.
    for (int index = 1; index < count; ++index)
        if (world.FindScene(index)) world.UnloadScene(index);
    LoadScene();
}

void GameLoadLevelState::Dispose() {
    if (_sceneLoadedConnection) engine::Engine::Current()->GetWorld().SceneLoaded.Disconnect(_sceneLoadedConnection);
    _sceneLoadedConnection = 0;
}

void GameLoadLevelState::LoadScene() {
    auto load = engine::Engine::Current()->GetWorld().LoadSceneAdditive(_level);
    FollowLoad(std::move(load));
}

engine::Task GameLoadLevelState::FollowLoad(std::shared_ptr<engine::SceneLoad> load) {
    while (!load->IsDone()) {
        // The splash is held weakly and may be gone before the load is done; the polling goes on
        // without it.
        if (auto splash = _splashScreenHudMediator.lock()) splash->UpdateLoadSceneProgression(load->Progress());
        co_await engine::Delay(kProgressPoll);
    }
    if (auto* loading = Services::LoadingScreenContainer::Instance()) loading->CallBackFinishLoadScene();
}

void GameLoadLevelState::OnSceneLoaded(engine::Scene& scene) {
    Level::LevelView* levelView = nullptr;
    for (engine::Node* root : scene.RootNodes())
        if ((levelView = root->GetComponent<Level::LevelView>())) break;
    if (!levelView) throw std::logic_error("the level scene has no LevelView");
    // Installed before the switch, so that the level view is registered when the play state
    // starts.
    _context->Install(*levelView);
    auto self = shared_from_this();  // the switch lets go of this state
    _gameStateManager->SwitchToState<GamePlayState>();
    WaitForServices();
}

engine::Task GameLoadLevelState::WaitForServices() {
    auto ready = [] {
        return Analytics::AnalyticsManager::IsInitProcessFinished() && Mediation::MediationManager::IsInitFinished();
    };
    co_await engine::WaitUntil(ready);
    // Set only when both analytics and mediation have finished starting, which may be after the
    // switch to play.
    _isLoaded = true;
}

}  // namespace Game::States
