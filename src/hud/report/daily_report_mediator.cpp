/*
 * Drives the end-of-day report: ShowInfo stores and draws the figures, and the buttons then waive
 * the tax, accept it or close the report. An ad or tickets both lead to GetReward, which records
 * the waiver in the day's model and redraws through ShowInfo. Waiving and accepting meet in
 * CheckAutoNextDay, which starts the next day or returns to the gameplay HUD. Hiding the report
 * can release this mediator, so handlers that hide it first hold a shared pointer to it.
 */
#include "hud/report/daily_report_mediator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/online/analytics.h"
#include "foundation/config/economy_config.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "menus/shop/shop_container_mediator.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"
#include "services/mediation/mediation_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

using Analytics::AnalyticsManager;

namespace {

// Channels are clamped to 0..1 before scaling, so each gives exactly two hex digits: 0.5 becomes
// 127.5, rounds to 128 and prints as 80.
std::string HexOf(engine::Color color) {
    auto byte = [](float c) { return int(std::lround(std::clamp(c, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

void SetShown(const engine::Weak<ItemIPointBtn>& button, bool shown) {
    if (ItemIPointBtn* b = button.Get(); b && b->GetNode().ActiveSelf() != shown) b->GetNode().SetActive(shown);
}

}  // namespace

void DailyReportMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _gameManager, _dailyReportConfig);
}

void DailyReportMediator::Show() {
    DailyReportHudView& view = View();
    auto bind = [this](const engine::Weak<ItemIPointBtn>& button, void (DailyReportMediator::*handler)()) {
        if (ItemIPointBtn* b = button.Get()) b->RegisterOnClick(engine::Delegate<>::Bind(this, handler));
    };
    bind(view._btnClose, &DailyReportMediator::OnCloseClick);
    bind(view._btnAdsReward, &DailyReportMediator::OnAdsRewardClick);
    bind(view._btnSkipAd, &DailyReportMediator::OnSkipAdClick);
    bind(view._btnNoThank, &DailyReportMediator::OnNoThankClick);
    bind(view._btnNextDay, &DailyReportMediator::OnNextDayClick);
    // This tests for no tickets at all, not for too few: with 1 ticket and a price of 3 the button
    // still reads "3 TICKET", and a click then opens the shop.
    const bool noTickets = _gameManager->Model->GameData().Ticket <= 0;
    SetText(view._txtGetMoreButton, noTickets ? "GET MORE?" : "NO TAX");
    SetText(view._txtTicketButton, noTickets ? "TICKET" : fmt::format("{} TICKET", _dailyReportConfig->TicketSkip()));
}

// Uses ViewOrNone because the view may already be gone. All click handlers come off these buttons,
// so none is left pointing at this mediator and the next Show starts from a clean set.
void DailyReportMediator::Hide() {
    DailyReportHudView* view = ViewOrNone();
    if (!view) return;
    for (auto* button :
         {&view->_btnClose, &view->_btnAdsReward, &view->_btnSkipAd, &view->_btnNoThank, &view->_btnNextDay})
        if (ItemIPointBtn* b = button->Get()) b->RemoveAllEventOnClick();
}

// Going through Money puts the tax in money's own precision before it is shown or charged, so the
// two cannot differ by a fraction of a cent.
float DailyReportMediator::TaxOf(float income, float rate) {
    return Domain::Money::ConvertToMoney(income * rate).GetMoneyFloatValue();
}

void DailyReportMediator::ShowInfo(int day, float incomeValue, float supplyCost, float profit, int totalCustomer,
                                   int totalProduct, float taxRate) {
    // The figures are kept so that GetReward can redraw the same report with a rate of 0.
    _curday = day;
    _incomeValue = incomeValue;
    _supplyCost = supplyCost;
    _profit = profit;
    _totalCustomer = totalCustomer;
    _totalProduct = totalProduct;
    _tax = TaxOf(incomeValue, taxRate);

    DailyReportHudView& view = View();
    const Domain::DailyModel* daily = _gameManager->Model->GameData().DailyModel.get();
    // With no daily record yet, the tax counts as not waived and the ad button is offered.
    SetShown(view._btnAdsReward, !(daily && daily->IgnoreTax));
    const std::string green = HexOf(_dailyReportConfig->Green()), red = HexOf(_dailyReportConfig->Red());
    // The sign is written by hand and the amount made absolute, so it comes before the dollar
    // sign: -12.5 gives a red "-$12.50". Zero counts as a gain and gives a green "+$0.00".
    auto signedMoney = [&](float value) {
        return fmt::format("<color=#{}>{}${:.2f}</color>", value >= 0 ? green : red, value >= 0 ? "+" : "-",
                           std::fabs(value));
    };
    SetText(view._txtDayId, fmt::format("DAY {}", day));
    SetText(view._txtIncome, signedMoney(incomeValue));
    SetText(view._txtSupplyCost, fmt::format("<color=#{}>-${:.2f}</color>", red, std::fabs(supplyCost)));
    SetText(view._txtProfit, signedMoney(profit));
    SetText(view._txtTotalCustomer, std::to_string(totalCustomer));
    SetText(view._txtTotalProduct, std::to_string(totalProduct));
    SetText(view._txtTax, fmt::format("<color=#{}>-${:.2f}</color>", red, _tax));
    SetText(view._txtBalance, signedMoney(_gameManager->Model->GetBalance(_tax)));
}

void DailyReportMediator::OnAdsRewardClick() {
    // Set before the readiness check, so the reward type is recorded even when no ad can be shown.
    AnalyticsManager::SetRewardCurrent(Analytics::ActionSeeAd::free_fax);
    auto& ads = Mediation::MediationManager::Instance();
    if (!ads.IsRewardedReady()) return;
    // The ad can outlast the report, so the callback holds a weak reference; if the mediator is
    // gone by then, no waiver is made. The other two callbacks are empty and leave the report as
    // it is.
    std::weak_ptr<Core::UI::Mediator> weak = weak_from_this();
    ads.ShowRewardedVideo(
        [weak] {
            if (auto self = std::static_pointer_cast<DailyReportMediator>(weak.lock())) self->GetReward();
        },
        [] {}, [] {});
}

// Exactly the price is enough: with a price of 3, 3 tickets are spent down to 0, while 2 open the
// shop and leave the tax in place.
void DailyReportMediator::OnSkipAdClick() {
    Domain::GameModel& model = *_gameManager->Model;
    const int price = _dailyReportConfig->TicketSkip();
    if (model.GameData().Ticket >= price) {
        AnalyticsManager::SkipTicketAdReward("skipticket_free_tax");
        model.AddTicket(-price);
        GetReward();
        return;
    }
    if (auto shop = UI::Shop::ShopContainerMediator::Open(*_hudManager)) shop->OnActiveCustom(2);
}

// Records the waiver, redraws the report and moves on. A standard exception on the way goes to the
// crash log, if there is one, instead of reaching the caller.
void DailyReportMediator::GetReward() {
    try {
        SetShown(View()._btnAdsReward, false);
        _tax = 0;
        auto& daily = _gameManager->Model->GameData().DailyModel;
        if (!daily) daily = std::make_shared<Domain::DailyModel>();
        // Must be set before ShowInfo, which reads it to decide whether the ad button is shown;
        // otherwise the button hidden above would come back.
        daily->IgnoreTax = true;
        daily->TaxReported = 0;
        ShowInfo(_curday, _incomeValue, _supplyCost, _profit, _totalCustomer, _totalProduct, 0);
        CheckAutoNextDay();
    } catch (const std::exception& error) {
        if (auto* crash = Services::FindService<engine::online::CrashLog>()) crash->RecordError(error.what());
    }
}

void DailyReportMediator::OnNoThankClick() { CheckAutoNextDay(); }

// Shared end of waiving and accepting. With the toggle on it goes to the next day; otherwise it
// hides the report, marks and saves the day, and then lets the gameplay HUD update its button.
void DailyReportMediator::CheckAutoNextDay() {
    engine::Toggle* toggle = View()._toggleSkip.Get();
    if (toggle && toggle->IsOn()) {
        OnNextDayClick();
        return;
    }
    auto self = shared_from_this();  // the hide drops this mediator
    // Both references are taken before the hide, so the steps after it do not depend on this
    // mediator's injected fields.
    HudManager& huds = *_hudManager;
    Managers::GameManager& hub = *_gameManager;
    huds.HideAdditional<DailyReportMediator>();
    // Set before the save below, or the stored game would lack the choice.
    if (auto& daily = hub.Model->GameData().DailyModel) daily->SkipAutoNextDay = true;
    // The choice is kept: after a restart the button still offers the next day.
    hub.Model->SaveGameData();
    if (auto gameplay = huds.GetHUD<GamePlayHudMediator>()) gameplay->CheckRegisterAndShowBtnEndDay();
}

void DailyReportMediator::OnNextDayClick() {
    // Keeps this object alive while its own handler runs, as the hide may drop the last other
    // reference.
    auto self = shared_from_this();
    HudManager& huds = *_hudManager;
    huds.HideAdditional<DailyReportMediator>();
    if (auto gameplay = huds.GetHUD<GamePlayHudMediator>()) gameplay->OnNextDayBtnClick();
}

// The first call wins: a later one returns at once, and its button and callback are both ignored.
void DailyReportMediator::AddListenerBtn(ItemIPointBtn& button, std::function<void()> callback) {
    if (_isInitialized) return;
    _isInitialized = true;
    _listenerCallback = std::move(callback);
    button.RegisterOnClick(engine::Delegate<>::Bind(this, &DailyReportMediator::OnListenerClick));
}

void DailyReportMediator::OnListenerClick() {
    auto self = shared_from_this();  // the hide drops this mediator
    // A copy, so the call after the hide does not depend on the member. An empty callback simply
    // closes the report.
    auto callback = _listenerCallback;
    _hudManager->HideAdditional<DailyReportMediator>();
    if (callback) callback();
}

void DailyReportMediator::OnCloseClick() {
    auto self = shared_from_this();
    HudManager& huds = *_hudManager;
    huds.HideAdditional<DailyReportMediator>();
    // The day is still over: its button comes back, so the report can be opened again.
    if (auto gameplay = huds.GetHUD<GamePlayHudMediator>()) gameplay->CheckRegisterAndShowBtnEndDay();
}

}  // namespace Game::UI::Hud
