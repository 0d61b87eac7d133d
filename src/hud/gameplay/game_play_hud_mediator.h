// The gameplay HUD's logic, shown once when play starts and hidden only when play ends. It binds the view to the
// game model, lays out the top bar, follows the world hub (what the player looks at, the sign, an empty store,
// hired staff, the desk), forwards the action button to the hub, runs the staff countdowns, checks the network
// every 120 frames and samples the frame rate for tracking (30 s of waiting, then 10 s of sampling).
//
// It also carries the store's day (game_play_hud_day.cpp): a clock from the opening to the closing hour that
// advances once a real second while the sign is open, night lighting from the night hour, the end of the day once
// the store is empty, and the next day with its tax. The clock and weekday counter live in the stored settings
// ("Time", "Day"), written on pause and on quit; the day's tax, once the report has shown it, in the day's record.
// And the level bar with the level-up handler (game_play_hud_level.cpp).
#pragma once

#include <string>

#include "engine/loop/cancel.h"
#include "engine/loop/task.h"

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "services/analytics/analytics_manager.h"
#include "world/entity/entity_type.h"

namespace Game::Config {
class DailyReportConfig;
class ExperienceConfig;
class GameConfig;
class GrowthConfig;
class LicenseConfig;
class ProductConfig;
class RatingConfig;
struct RemoteInGameConfig;
}  // namespace Game::Config
namespace Game::Core {
class Timer;
}
namespace Game::Level {
class LevelView;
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

    // ---- the day (game_play_hud_day.cpp)
    static constexpr const char* Key_Day = "Day";    // weekday counter 0..6
    static constexpr const char* Key_Time = "Time";  // game seconds since opening
    // Once, from Show: the restored clock (brought into range), day light, the day's number, the ticks.
    void InitDayTime();
    // Each real second while the sign is open and the day runs: the clock, and the day's end at closing time.
    void HandleOneSecondTick();
    // "hh:mm", the hour capped at closing time; switches to night lighting on the way at the night hour.
    std::string ConvertTimeToString(int seconds);
    // The end-day button: shown once the day is over and neither the furniture-holding nor the style HUD is
    // open; "Start Next Day" once the report was dealt with, else "End Day".
    void CheckRegisterAndShowBtnEndDay();
    // Hides the button and shows the daily report with the day's figures; keeps the tax shown.
    void OnEndDayBtnClick();
    // Charges the tax the report showed, starts a new day record and clock, closes the sign, may roll market
    // prices and offer the rating popup, and saves.
    void OnNextDayBtnClick();
    void RefreshConfigInGame(const Config::RemoteInGameConfig& remote);
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();
    // The weekday of a counter value, 0 Sunday.
    static std::string ConvertDayToString(int day);
    // The tax rate of the day as the record stands: 0 when waived, a loss day or before the taxed weekday.
    float TaxRate() const;
    int CurrentTime() const { return _currentTime; }
    int CurrentDay() const { return _currentDay; }
    float TimeScale() const { return _timeScale; }
    bool IsDayEnded() const { return _isDayEnded; }
    bool IsNight() const { return _isNight; }

    // ---- the level bar (game_play_hud_level.cpp)
    // One level gained: saved, tracked, and the popup when the new level unlocks something.
    void OnLevelUp();
    void OnAddExperienceToSave(int amount);
    void OnAddExperience(int amount);
    bool IsHasRewardLevelUp(int level) const;

    // ---- handlers (public so that the hub's events can hold them)
    void OnOpenSignDoor();
    void OnHintMessageCondition(const std::string& text, const std::function<void(bool)>& callback);
    void OnStoreEmpty(bool empty);
    void OnCashierRented();
    void OnRestockerRented();
    void OnUpdateIconOpenClose();
    void OnPlayerChangeStateCheckout(bool enabled);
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
    // The income boost's countdown (game_play_hud_offers.cpp): started by the offer module, one step a second.
    void OnBuffPriceActive(float seconds);
    void BuffPriceCountDown();
    // The tutorial's texts, into the side panels.
    void OnShowContentTut(bool active, const std::string& content);
    void OnShowContentCustom(bool active, const std::string& content);
    void OnShowContentMessageNoti(bool active, float seconds, const std::string& content, bool slider);
    // A notification hidden again after `durationNotification` seconds of frame time, counted here.
    void OnNotification(const std::string& text);
    void OnTickNotification();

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
    // The free-box and income-boost offers: their events into the side panels, their buttons, their start
    // (game_play_hud_offers.cpp).
    void BindOffers(bool bind);
    // The tutorial's text events, its shop-button anchor and its first step (at show).
    void BindTutorial(bool bind);
    // The quest panel: bound once, shown after the base tutorial (game_play_hud_quest.cpp).
    void BindQuest(bool bind);
    // Whether the set-price guide may show: a free place near the top of the queue, no price just confirmed, and
    // some rack still selling at its product's default price.
    bool IsGuidePriceDue() const;
    // The level bar's events and its first load (at show).
    void BindExperience(bool bind);
    void StoreClock();
    void SetDayLight(bool night);
    void ShowDayText(int dayNumber);
    int DayLengthSeconds() const { return (_endHour - _startHour) * 3600; }
    engine::Task WaitStoreEmpty(engine::CancelToken cancel);
    // The shop button and the two bank buttons (game_play_hud_shop.cpp).
    void BindShopButtons(bool bind);
    // The red-dot registry learns the shop button's dot, the root of the shop's dots, and lights it if due.
    void InitShopIndicator();
    // The developer button: shown and bound on a developer device only (game_play_hud_developer.cpp).
    void BindDeveloperButton(bool bind);
    void OnClickDeveloper();
    void BindSettingButton(bool bind);
    void OnClickSetting();
    void OnClickShopContainer();
    void OpenBanking();

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Level::LevelView> _levelView;
    Injection::Inject<Config::ExperienceConfig> _experienceConfig;
    Injection::Inject<Config::DailyReportConfig> _dailyReportConfig;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Config::RatingConfig> _ratingConfig;
    Injection::Inject<Config::LicenseConfig> _licenseConfig;
    Injection::Inject<Config::GrowthConfig> _growthConfig;

    // The day clock.
    int _startHour = 6, _endHour = 22;
    int _currentTime = 0;  // game seconds since opening
    int _currentDay = 0;   // weekday counter 0..6; not the day number
    float _timeScale = 1;  // game seconds per real second
    bool _isDayEnded = false, _isNight = false;
    bool _dayInit = false;
    engine::CancelSource _waitEmpty;

    float _durationCashierWorkTime = 0, _durationRestockerWorkTime = 0;
    CountDown _cashier, _restocker, _buffPrice;
    float _durationBuffPrice = 0;                          // the last boost's length
    float durationNotification = 3, locationNotiTime = 0;  // seconds, for OnNotification

    // Frame-rate sampling.
    Analytics::FrameRateData _dataFrame;
    float _deltaTime = 0;  // smoothed frame time, seconds
    float _startTime = 0;
    int _startFrame = 0;
    int _secondCurrent = 0, _secondWait = 0;
    bool _isWait = true;
};

}  // namespace Game::UI::Hud
