// The gameplay HUD's logic, shown once when play starts and hidden only when play ends. It binds the view to the
// game model, lays out the top bar, follows the world hub (what the player looks at, the sign, an empty store,
// hired staff, the desk), forwards the action button to the hub, runs the staff countdowns, checks the network
// every 120 frames and samples the frame rate for tracking (30 s of waiting, then 10 s of sampling).
#pragma once

#include <string>

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "services/analytics/analytics_manager.h"
#include "world/entity/entity_type.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

class GamePlayHudMediator final : public Core::UI::MediatorOf<GamePlayHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    // The action button's long-press fill: 0 or less hides it, else it shows filled to `progress` (0..1).
    void SetLongHoldProgress(float progress);
    // The action-button icon and ring for what the player looks at.
    void ChangeIconGamePad(Level::Entity::EntityType type);
    // Whole seconds as "mm:ss" (minutes past 99 in full).
    static std::string ConvertSecondtoString(float seconds);

    // ---- handlers (public so that the hub's events can hold them)
    void OnOpenSignDoor();
    void OnHintMessageCondition(const std::string& text, const std::function<void(bool)>& callback);
    void OnStoreEmpty(bool empty);
    void OnCashierRented();
    void OnRestockerRented();
    void OnUpdateIconOpenClose();
    void OnPlayerChangeStateCheckout(bool atDesk);
    void OnChangeStateMainGamePad(bool active);
    void OnClickAllInButton();
    void OnClickDownAllInButton();
    void OnClickUpAllInButton();
    void OnTick();
    void OnOneSecondTick();
    void CashierCountDown();
    void RestockerCountDown();
    // The delivery module's events, into the side panels.
    void OnActiveDeliver(bool active);
    // The tutorial's texts, into the side panels.
    void OnShowContentTut(bool active, const std::string& content);
    void OnShowContentCustom(bool active, const std::string& content);
    void OnShowContentMessageNoti(bool active, float seconds, const std::string& content, bool slider);

protected:
    void Show() override;
    void Hide() override;

private:
    struct CountDown {
        float secondsLeft = 0;
    };
    void StartCountDown(CountDown& countDown, float duration, engine::Node* container, engine::Label* text,
                        void (GamePlayHudMediator::*tick)());
    void StepCountDown(CountDown& countDown, engine::Node* container, engine::Label* text,
                       void (GamePlayHudMediator::*tick)());
    void SetIcon(int index);
    void StartFrameRate();
    void BindDelivery(bool bind);
    // The tutorial's text events, its shop-button anchor and its first step (at show).
    void BindTutorial(bool bind);
    // Whether the set-price guide may show: a free place near the top of the queue, no price just confirmed, and
    // some rack still selling at its product's default price.
    bool IsGuidePriceDue() const;
    // The shop button and the two bank buttons (game_play_hud_shop.cpp).
    void BindShopButtons(bool bind);
    void OnClickShopContainer();
    void OpenBanking();

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<HudManager> _hudManager;

    float _durationCashierWorkTime = 0, _durationRestockerWorkTime = 0;
    CountDown _cashier, _restocker;

    // Frame-rate sampling.
    Analytics::FrameRateData _dataFrame;
    float _deltaTime = 0;  // smoothed frame time, seconds
    float _startTime = 0;
    int _startFrame = 0;
    int _secondCurrent = 0, _secondWait = 0;
    bool _isWait = true;
};

}  // namespace Game::UI::Hud
