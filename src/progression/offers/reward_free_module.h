// The free-box offer. After a stretch of play time the gameplay HUD offers a free product box for a short while;
// the player takes it for a rewarded ad or for skip tickets, and a full box of one of the dearest licensed
// products comes down at the drop point. Unclaimed, the offer goes and comes back after the same stretch.
//
// Both stretches count frame time (Timer::DeltaTime), and the offer's own time runs only while its side panel is
// on screen: the side-panel queue calls the three actions of EventActiveRewardFree (shown, resume, pause). The
// counters are not saved, so a new run waits a full interval again. The sixth level module; its view is empty.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"

namespace Game::Config {
class ProductConfig;
struct ProductData;
}  // namespace Game::Config
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level::Modules {

class GOPoolModule;

class RewardFreeModuleView final : public engine::ComponentOf<RewardFreeModuleView> {};

class RewardFreeModule final : public ModuleOf<RewardFreeModuleView> {
public:
    using Action = std::function<void()>;

    explicit RewardFreeModule(RewardFreeModuleView* view) : ModuleOf(view) {}
    ~RewardFreeModule() override;

    // The running game's module; none before it is made or after it is gone.
    static RewardFreeModule* Instance();

    // Raised only when bound. Show (true) with the offer's seconds and the queue's three actions, or hide (false).
    std::function<void(bool, float duration, Action shown, Action resume, Action pause)> EventActiveRewardFree;
    // Whole seconds left, every frame while the offer runs on screen.
    std::function<void(int)> EventUpdateTimeReward;

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // Reads the interval, the offer's time and the candidate count from the remote settings and starts waiting.
    void StartRewardFree();
    // Back to waiting a full interval, the panel hidden.
    void OffRewardFree() { ResetRewardFree(); }
    // The panel's buttons: the box for a rewarded ad, or for tickets (too few open the shop's bank tab).
    void HandleRewardFreeClick();
    void HandleSkipAdTicketClick();

    // The products the box is drawn from, dearest first: licensed ones by licence key, then by piece cost.
    std::vector<const Config::ProductData*> Candidates() const;

    bool IsRunning() const { return _isRunRewardFree; }
    bool IsInterval() const { return isInterval; }
    bool IsStop() const { return isStop; }
    float Interval() const { return _interval; }
    float Duration() const { return _duration; }
    int TicketNeedSkip() const { return ticketNeedSkip; }

private:
    void OnTick();
    void ResetRewardFree();
    void GiveReward();

    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<GOPoolModule> _goPoolModule;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<UI::Hud::HudManager> _hudManager;  // none where no screens run

    bool _isRunRewardFree = false;
    float _interval = 0;
    float localTime = 0;
    bool isInterval = true;
    float _duration = 0;
    float localDuration = 0;
    int _countProductCheck = 1;
    bool isStop = false;
    int ticketNeedSkip = 1;
    bool _subscribed = false;
};

}  // namespace Game::Level::Modules
