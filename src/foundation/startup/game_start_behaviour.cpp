/*
 * Starts the services one after another in a coroutine, builds the root container and enters the
 * first game state, while the engine's callbacks are passed on to a clock made at the beginning of
 * that sequence. Frames and application events can arrive while the sequence is waiting, so the
 * forwarding methods test the clock first. The container sits in _building until the first state
 * has been entered, and then moves to _context. Reload disposes the states and the container and
 * runs the sequence again; OnDestroy disconnects the events and lets everything go.
 */
#include "foundation/startup/game_start_behaviour.h"

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/startup/game_initialize_state.h"
#include "foundation/startup/game_state.h"
#include "hud/base/hud_manager.h"
#include "services/ads/mobile_ads_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/loading/cloud_services_init.h"
#include "services/loading/loading_screen_container.h"
#include "services/mediation/mediation_manager.h"

namespace Game::States {

GameStartBehaviour::GameStartBehaviour() {
    WantCallbacks(engine::kUpdate | engine::kLateUpdate | engine::kFixedUpdate);
}
// A copy takes over only the base component: its container, clock and connection numbers start
// empty, so it shares no run with the original.
GameStartBehaviour::GameStartBehaviour(const GameStartBehaviour& other) : ComponentOf(other) {}
GameStartBehaviour::~GameStartBehaviour() = default;

void GameStartBehaviour::Start() {
    engine::Engine& engine = *engine::Engine::Current();
    // The application events reach the Timer only once it exists; before, they are dropped.
    _pauseConnection = engine.ApplicationPause.Connect(LifeToken(), [this](bool paused) { OnPause(paused); });
    _focusConnection = engine.ApplicationFocus.Connect(LifeToken(), [this](bool focused) { OnFocus(focused); });
    _quitConnection = engine.ApplicationQuit.Connect(LifeToken(), [this] { OnQuit(); });
    StartUp();
}

void GameStartBehaviour::Update() {
    if (_timer) _timer->FrameStep();
}
void GameStartBehaviour::LateUpdate() {
    if (_timer) _timer->LateStep();
}
void GameStartBehaviour::FixedUpdate() {
    if (_timer) _timer->PhysicsStep();
}
void GameStartBehaviour::OnPause(bool paused) {
    if (_timer) _timer->PauseStep(paused);
}
void GameStartBehaviour::OnFocus(bool focused) {
    if (_timer) _timer->FocusStep(focused);
}
void GameStartBehaviour::OnQuit() {
    if (_timer) _timer->QuitStep();
}

// Each co_await holds back the rest until its condition is true, so the root container is built
// only after analytics, consent, remote configuration and cloud services have all reported.
engine::Task GameStartBehaviour::StartUp() {
    engine::Engine& engine = *engine::Engine::Current();
    _timer = std::make_shared<Core::Timer>(engine);
    // The loop already runs at 60 frames a second, without vertical sync, and on while in the background.

    Analytics::AnalyticsManager::Instance().Init();
    auto analyticsReady = [] { return Analytics::AnalyticsManager::IsInitProcessFinished(); };
    co_await engine::WaitUntil(analyticsReady);

    if (auto* loading = Services::LoadingScreenContainer::Instance()) {
        loading->ActiveLoadingScreen();
        loading->StartQuestConsent();
    }
    auto consentDone = [] {
        // Looked up afresh on each poll; while there is no instance, the answer is "not done".
        auto* loading = Services::LoadingScreenContainer::Instance();
        return loading && loading->IsConsendFinish();
    };
    co_await engine::WaitUntil(consentDone);

    auto fetched = [] { return Config::RemoteConfigService::Instance().isFinishFetching; };
    co_await engine::WaitUntil(fetched);

    // Attribution, mediation and ads are started only after the consent step and the configuration
    // fetch have finished.
    if (auto* attribution = Analytics::AttributionManager::Instance()) attribution->Init();
    Mediation::MediationManager::Instance().Init();
    if (auto* ads = Services::MobileAdsService::Instance()) ads->Init();
    auto* cloud = Services::CloudServicesInit::Instance();
    if (cloud) {
        engine::Log& log = engine.GetLog();
        // Both callbacks only log. What lets the sequence go on is IsInit, polled below.
        cloud->InitServices([&log] { log.Info("Cloud services started"); },
                            [&log](const std::string& error) { log.Warning("Cloud services failed: {}", error); });
    }
    auto cloudReady = [] {
        auto* cloud = Services::CloudServicesInit::Instance();
        return cloud && cloud->IsInit();
    };
    co_await engine::WaitUntil(cloudReady);

    auto storage = std::make_shared<Storage>();
    _building = Injection::Context::Create();
    Injection::Context& root = *_building;
    root.Install(std::make_shared<Injection::Injector>(_building), std::make_shared<GameStateManager>(),
                 std::make_shared<UI::Hud::HudManager>());
    for (auto& component : GetNode().AllComponents()) root.Install(*component);
    root.Install(_timer, storage);
    // Placed after the last Install and before the first Get.
    root.ApplyInstall();
    root.Get<GameStateManager>().SwitchToState<GameInitializeState>();
    // The move comes after the first state was entered, so Context() still returns none while that
    // state initializes.
    _context = std::move(_building);
}

void GameStartBehaviour::Reload() {
    if (_context) {
        // The states go before the container because their Dispose still uses it: GamePlayState,
        // for one, uninstalls its hub from the context.
        _context->Get<GameStateManager>().Dispose();
        _context->Dispose();
    }
    _context.reset();
    // This replaces the clock, so the old states must have taken their handlers off the previous
    // one by now.
    StartUp();
}

void GameStartBehaviour::Shutdown() {
    // The game ends with its world: the root container lets go of everything it holds, which holds nothing of
    // it back, so nothing outlives the run. The states are not left: the scene they would tidy is already going.
    _context.reset();
    // Matters when the world ends during start-up, with the container not yet moved to _context.
    _building.reset();
    _timer.reset();
}

void GameStartBehaviour::OnDestroy() {
    engine::Engine& engine = *engine::Engine::Current();
    engine.ApplicationPause.Disconnect(_pauseConnection);
    engine.ApplicationFocus.Disconnect(_focusConnection);
    engine.ApplicationQuit.Disconnect(_quitConnection);
    Shutdown();
}

}  // namespace Game::States
