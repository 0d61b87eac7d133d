/*
 * Adds up the weighted shares of the start-up into one bar value on each tick, and hides the
 * splash once the load state reports loaded. The scene's share is pushed in through
 * UpdateLoadSceneProgression, while analytics and mediation are polled. Show subscribes to the
 * tick and Hide unsubscribes, so the two must stay paired.
 */
#include "foundation/startup/splash_screen_hud_mediator.h"

#include <fmt/core.h>
#include <cmath>

#include "foundation/core/application.h"
#include "foundation/startup/game_load_level_state.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"

namespace Game::UI::Hud {

SplashScreenHudMediator::SplashScreenHudMediator(std::shared_ptr<States::GameLoadLevelState> state)
    : _gameLoadLevelstate(std::move(state)) {}

void SplashScreenHudMediator::Show() {
    if (auto* label = View().AppVersionText()) label->SetText("Version " + Core::ApplicationVersion());
    // 0.6 + 0.2 + 0.2 = 1. Set before the first SetValueSliderLoading, which divides by it.
    _totalProgression = _loadSceneProgression + _loadMediationProgression + _loadAnalyticsProgression;
    SetValueSliderLoading(0);
    if (auto* slider = View().LoadingSlider()) {
        slider->SetRange(0, 1);
        slider->SetValueWithoutNotify(0);
    }
    UpdateBar();
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &SplashScreenHudMediator::OnTICK));
}

void SplashScreenHudMediator::Hide() {
    _timer->TICK.Remove(engine::Delegate<>::Bind(this, &SplashScreenHudMediator::OnTICK));
}

void SplashScreenHudMediator::UpdateLoadSceneProgression(float progression) {
    // Only stored here; the bar moves at the next UpdateBar.
    _currentLoadSceneProgression = _loadSceneProgression * progression;
}

void SplashScreenHudMediator::UpdateBar() {
    // With half the scene loaded and analytics ready, 0.6 × 0.5 + 0.2 = 0.5, shown as 50%.
    float value = _currentLoadSceneProgression;
    if (Analytics::AnalyticsManager::IsInitProcessFinished()) value += _loadAnalyticsProgression;
    if (Mediation::MediationManager::IsInitFinished()) value += _loadMediationProgression;
    SetValueSliderLoading(value);
}

void SplashScreenHudMediator::SetValueSliderLoading(float value) {
    const float share = value / _totalProgression;
    const double percent = std::nearbyint(double(share) * 100);  // halves to even in the default rounding mode
    if (auto* label = View().LoadingText()) label->SetText(fmt::format("Loading...{}%", int(percent)));
    if (auto* slider = View().LoadingSlider()) slider->SetValueWithoutNotify(share);
}

void SplashScreenHudMediator::OnTICK() {
    UpdateBar();
    if (_gameLoadLevelstate && _gameLoadLevelstate->IsLoaded()) InternalHide();
}

}  // namespace Game::UI::Hud
