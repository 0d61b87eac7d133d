// Covers the screen while the level loads and the store is set up: the scene's load progress (0.6 of the bar),
// the analytics start-up (0.2) and the ad mediation start-up (0.2). Closes itself, without the HUD manager, on
// the first frame after the level-load state reports ready.
#pragma once

#include <memory>

#include "foundation/core/mediator.h"
#include "foundation/core/timer.h"
#include "foundation/startup/splash_screen_hud_view.h"

namespace Game::States {
class GameLoadLevelState;
}

namespace Game::UI::Hud {

class SplashScreenHudMediator final : public Core::UI::MediatorOf<SplashScreenHudView> {
public:
    explicit SplashScreenHudMediator(std::shared_ptr<States::GameLoadLevelState> state);

    void InjectFields(Injection::Injector& inject) override { inject(_timer); }
    bool HidesItself() const override { return true; }

    // Scene share = 0.6 × progress (0 to 1).
    void UpdateLoadSceneProgression(float progression);
    void UpdateBar();
    void SetValueSliderLoading(float value);

protected:
    void Show() override;
    void Hide() override;

private:
    void OnTICK();

    Injection::Inject<Core::Timer> _timer;
    float _loadSceneProgression = 0.6f;
    float _loadMediationProgression = 0.2f;
    float _loadAnalyticsProgression = 0.2f;
    float _totalProgression = 1;
    float _currentLoadSceneProgression = 0;
    std::shared_ptr<States::GameLoadLevelState> _gameLoadLevelstate;
};

}  // namespace Game::UI::Hud
