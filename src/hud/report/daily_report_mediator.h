// The daily report at the end of a day, shown by the gameplay HUD's end-day step, which passes the figures in
// (ShowInfo). The player waives the day's tax by a rewarded ad or skip tickets, or accepts it; then the report
// goes on: straight to the next day with the auto toggle on, else it closes and the gameplay HUD's end-day button
// turns into "Start Next Day". The waiver is kept in the day's record, so the next day charges nothing.
#pragma once

#include <functional>

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/report/daily_report_hud_view.h"

namespace Game::Config {
class DailyReportConfig;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

class DailyReportMediator final : public Core::UI::MediatorOf<DailyReportHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    // Fills the report; `taxRate` 0..1 of the income.
    void ShowInfo(int day, float incomeValue, float supplyCost, float profit, int totalCustomer, int totalProduct,
                  float taxRate);
    float Tax() const { return _tax; }
    // The day's tax on `income` at `rate`, in whole cents: what the report shows is what the next day charges.
    static float TaxOf(float income, float rate);

    void OnCloseClick();
    void OnNextDayClick();
    void OnAdsRewardClick();
    void OnSkipAdClick();
    void OnNoThankClick();
    // Binds `button`, once per report, to close the report and then run `callback`.
    void AddListenerBtn(ItemIPointBtn& button, std::function<void()> callback);

protected:
    void Show() override;
    void Hide() override;

private:
    void GetReward();
    void OnListenerClick();
    void CheckAutoNextDay();

    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::DailyReportConfig> _dailyReportConfig;

    float _incomeValue = 0, _supplyCost = 0, _profit = 0;
    float _tax = 0;  // dollars
    int _curday = 0, _totalCustomer = 0, _totalProduct = 0;
    bool _isInitialized = false;
    std::function<void()> _listenerCallback;
};

}  // namespace Game::UI::Hud
