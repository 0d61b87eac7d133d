// The gameplay HUD's day: the clock from the opening to the closing hour, night lighting, the end of the day once
// the store is empty, the daily report's figures and the next day with its tax.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/player_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/decor/decor_tex_container_hud_mediator.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "hud/market/market_price_noti_hud_mediator.h"
#include "hud/rating/rating_view.h"
#include "hud/report/daily_report_mediator.h"
#include "progression/offers/offer_ads_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"

namespace Game::UI::Hud {

using Analytics::AnalyticsManager;

namespace {

constexpr const char* kNightHint = "No customers will come at night";

// Null when no engine is running; the callers then start from 0 or skip storing.
engine::Settings* StoredSettings() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetWorld().GetSystem<engine::Settings>() : nullptr;
}

void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

// ---- the clock

void GamePlayHudMediator::InitDayTime() {
    // Run here for the button's text and click. The next line hides the button whatever this call
    // decided, since the hub may still carry the ended flag that is cleared further down.
    CheckRegisterAndShowBtnEndDay();
    if (ItemIPointBtn* button = View()._endDayButton.Get()) SetShown(&button->GetNode(), false);
    _startHour = _gameConfig->OpenDay;
    // Closing comes at least one hour after opening, so the day has a length: with both set to 9,
    // the day closes at 10.
    _endHour = std::max(_gameConfig->CloseDay, _startHour + 1);
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    // A finished fetch is read at once, and only a positive length replaces the configured one.
    // While the fetch is still running, the callback below delivers the value later through
    // RefreshConfigInGame.
    if (remote && remote->isFinishFetching) {
        if (auto inGame = remote->RemoteInGameConfig(); inGame && inGame->DayInRealTime > 0)
            _gameConfig->DayInRealTime = inGame->DayInRealTime;
    } else if (remote) {
        // The callback sits in the service's list and can outlast this HUD, so it holds the
        // mediator weakly and does nothing once that is gone.
        std::weak_ptr<Core::UI::Mediator> weak = weak_from_this();
        remote->CallBackInGameFinish.push_back([weak](const Config::RemoteInGameConfig& group) {
            if (auto self = std::static_pointer_cast<GamePlayHudMediator>(weak.lock()))
                self->RefreshConfigInGame(group);
        });
    }
    // Has to come before the time text is written: ConvertTimeToString switches the night on again
    // when the stored hour calls for it, and a later reset would undo that.
    SetDayLight(false);
    engine::Settings* settings = StoredSettings();
    // Numbers written by hand or by an older game are brought into range: the clock within the day, the weekday
    // counter within the week.
    _currentTime = std::clamp(settings ? settings->GetInt(Key_Time) : 0, 0, DayLengthSeconds());
    _currentDay = std::clamp(settings ? settings->GetInt(Key_Day) : 0, 0, 6);
    if (engine::Label* time = View()._timeText.Get()) time->SetText(ConvertTimeToString(_currentTime));
    // A length of zero or less falls back to 15 minutes, which keeps the division below valid.
    const float minutes = _gameConfig->DayInRealTime > 0 ? _gameConfig->DayInRealTime : 15;
    // Game seconds added per real second. A day length of 50400 seconds spread over 15 minutes
    // gives 50400 / 900 = 56 a tick.
    _timeScale = float(DayLengthSeconds()) / (minutes * 60);
    // The day begins as running even when the stored clock stands at its end; the first tick with
    // the store open then ends it again.
    _isDayEnded = false;
    _gameManager->IsDayEnded = false;
    // The stored id counts from 0 and the label from 1, so id 0 reads "Day 1".
    ShowDayText(AnalyticsManager::DayIdSave() + 1);
    // Hide takes this tick and the two application callbacks off the timer again.
    _timer->ONE_SECOND_TICK.Add(engine::Delegate<>::Bind(this, &GamePlayHudMediator::HandleOneSecondTick));
    _timer->AddApplicationPause(engine::Delegate<bool>::Bind(this, &GamePlayHudMediator::OnApplicationPause));
    _timer->AddApplicationQuit(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnApplicationQuit));
    // From here on StoreClock may write. Before this the clock members hold nothing loaded, and
    // storing them would overwrite the saved time.
    _dayInit = true;
}

void GamePlayHudMediator::RefreshConfigInGame(const Config::RemoteInGameConfig& remote) {
    // Written as a negated comparison so that NaN is turned away as well as zero and negative
    // lengths.
    if (!(remote.DayInRealTime > 0)) return;
    _gameConfig->DayInRealTime = remote.DayInRealTime;
    // Only the speed changes; the time already reached today stays.
    _timeScale = float(DayLengthSeconds()) / (remote.DayInRealTime * 60);
}

void GamePlayHudMediator::HandleOneSecondTick() {
    // The clock stands still while the store is closed and after the day has ended.
    if (_isDayEnded || !_gameManager->Model->IsOpenStore()) return;
    // The fraction of the scale is lost at every tick, as the clock has always counted.
    _currentTime = int(std::trunc(float(_currentTime) + _timeScale));
    // Comes before the end check, so the last tick of the day still shows the closing hour.
    if (engine::Label* time = View()._timeText.Get()) time->SetText(ConvertTimeToString(_currentTime));
    if (_currentTime < DayLengthSeconds()) return;
    // Set before anything else at closing time: the guard at the top then stops later ticks, so
    // the steps below run once a day.
    _isDayEnded = true;
    // The hub's copy is the one CheckRegisterAndShowBtnEndDay reads, so it must be set before
    // either path to the button.
    _gameManager->IsDayEnded = true;
    View().SetHintMessage(kNightHint);
    // The hub's check counts a shopper stuck somewhere as gone, so a day always ends.
    if (!_gameManager->IsHasCustomerInStore()) {
        CheckRegisterAndShowBtnEndDay();
        return;
    }
    // Cancels an earlier wait before starting another, so that two do not poll side by side. The
    // new source is the one that Hide and the next-day click cancel.
    _waitEmpty.Cancel();
    _waitEmpty = engine::CancelSource();
    WaitStoreEmpty(_waitEmpty.Token());
}

engine::Task GamePlayHudMediator::WaitStoreEmpty(engine::CancelToken cancel) {
    // Looks once per frame, and looks before waiting, so a store that has just emptied shows the
    // button without another frame's delay. The hub is fetched anew after each frame.
    while (true) {
        Managers::GameManager* hub = _gameManager.Get();
        if (!hub || !hub->IsHasCustomerInStore()) break;
        co_await engine::NextFrame(cancel);
    }
    CheckRegisterAndShowBtnEndDay();
}

// More than a conversion: it also turns on the night lighting once the hour reaches NightStart.
// With an opening hour of 8, 5400 seconds give "09:30".
std::string GamePlayHudMediator::ConvertTimeToString(int seconds) {
    const int hour = _startHour + seconds / 3600;
    // The flag keeps the lights from being switched again at each tick of the evening. Nothing
    // here turns them off; that takes SetDayLight(false) at the start of a day.
    if (hour >= _gameConfig->NightStart && !_isNight) SetDayLight(true);
    // A tick may carry the clock past closing, so the text stops at the closing hour. Open from 8
    // to 22, 50520 seconds would be 22:02 but read "22:00".
    const int shownHour = std::min(hour, _endHour);
    const int minutes = hour < _endHour ? (seconds % 3600) / 60 : 0;
    return fmt::format("{:02}:{:02}", shownHour, minutes);
}

void GamePlayHudMediator::SetDayLight(bool night) {
    // Recorded even when there is no level to light, so that ConvertTimeToString does not try
    // again at each tick.
    _isNight = night;
    if (!_levelView) return;
    if (engine::Light* sun = _levelView->Light()) sun->color = night ? _gameConfig->NightColor : _gameConfig->DayColor;
    _levelView->SetStoreLightOnOff(night);
}

void GamePlayHudMediator::ShowDayText(int dayNumber) {
    if (engine::Label* day = View()._dayText.Get()) day->SetText(fmt::format("Day {}", dayNumber));
}

std::string GamePlayHudMediator::ConvertDayToString(int day) {
    static constexpr std::array<const char*, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
    // The second modulo brings negative days into range: -1 becomes 6, Saturday.
    return kNames[std::size_t(((day % 7) + 7) % 7)];
}

void GamePlayHudMediator::StoreClock() {
    engine::Settings* settings = StoredSettings();
    // Does nothing until InitDayTime has loaded the clock.
    if (!settings || !_dayInit) return;
    settings->SetInt(Key_Time, _currentTime);
    settings->SetInt(Key_Day, _currentDay);
    settings->Save();
}

// The flag is ignored: the clock is stored whichever value comes in.
void GamePlayHudMediator::OnApplicationPause(bool) { StoreClock(); }
// Quitting keeps the clock just as going to the background does.
void GamePlayHudMediator::OnApplicationQuit() { StoreClock(); }

// ---- the end of the day

void GamePlayHudMediator::CheckRegisterAndShowBtnEndDay() {
    GamePlayHudView& view = View();
    ItemIPointBtn* button = view._endDayButton.Get();
    if (!button) return;
    // A screen closing calls this from its own Hide, while it is still listed: only a shown view counts.
    auto open = [](const auto& mediator) {
        return mediator && mediator->PairedView() && mediator->PairedView()->IsActive();
    };
    // The button needs an ended day and none of the three screens open: shelf holding, decoration
    // and daily report.
    const bool shown = _gameManager->IsDayEnded && !open(_hudManager->GetHUD<HoldingShelfMediator>()) &&
                       !open(_hudManager->GetHUD<DecorTexContainerHudMediator>()) &&
                       !open(_hudManager->GetHUD<DailyReportMediator>());
    SetShown(&button->GetNode(), shown);
    // This method runs many times a day. Clearing first keeps clicks from piling up and keeps the
    // end-day and next-day handlers from both being registered.
    button->RemoveAllEventOnClick();
    const Domain::DailyModel* daily = _gameManager->Model->GameData().DailyModel.get();
    // With SkipAutoNextDay set on the day's record the click starts the next day directly;
    // otherwise it opens the report first.
    const bool next = daily && daily->SkipAutoNextDay;
    if (engine::Label* label = view._txtEndDayBtn.Get()) label->SetText(next ? "Start Next Day" : "End Day");
    button->RegisterOnClick(engine::Delegate<>::Bind(
        this, next ? &GamePlayHudMediator::OnNextDayBtnClick : &GamePlayHudMediator::OnEndDayBtnClick));
}

float GamePlayHudMediator::TaxRate() const {
    const Domain::DailyModel* daily = _gameManager->Model->GameData().DailyModel.get();
    // A day without a record, or one whose tax is waived, has a rate of 0.
    if (!daily || daily->IgnoreTax) return 0;
    float income = 0, supply = 0;
    if (const auto& sold = daily->ProductCheckoutModel) {
        for (const auto& entry : *sold) {
            if (!entry) continue;
            income += entry->CurrentPriceModel.Price;
            // A sold product without a row in the product table adds to the income but not to the
            // supply cost.
            if (const auto* data = _productConfig->GetProductData(entry->ProductType)) supply += data->Cost;
        }
    }
    // Taxed only with a profit and from weekday DayTax on. Income 100, supply 60 and DayTax 3 give
    // TaxValue on weekday 3 and 0 on weekday 2. The counter wraps after 6, so each week starts
    // again below the limit when DayTax is above 0.
    return income - supply > 0 && _currentDay >= _dailyReportConfig->DayTax() ? _dailyReportConfig->TaxValue() : 0;
}

void GamePlayHudMediator::OnEndDayBtnClick() {
    if (ItemIPointBtn* button = View()._endDayButton.Get()) SetShown(&button->GetNode(), false);
    Domain::GameModel& model = *_gameManager->Model;
    auto& daily = model.GameData().DailyModel;
    // A day without a record gets an empty one, because the reported flag and tax are kept in it.
    if (!daily) daily = std::make_shared<Domain::DailyModel>();
    float income = 0, supply = 0;
    int products = 0;
    if (const auto& sold = daily->ProductCheckoutModel) {
        for (const auto& entry : *sold) {
            if (!entry) continue;
            ++products;
            income += entry->CurrentPriceModel.Price;
            if (const auto* data = _productConfig->GetProductData(entry->ProductType)) supply += data->Cost;
        }
    }
    const float rate = TaxRate();
    // What the report shows is what the next day charges, even after a restart in between.
    daily->IsReported = true;
    daily->TaxReported = DailyReportMediator::TaxOf(income, rate);
    model.SaveGameData();
    auto report = _hudManager->ShowAdditional<DailyReportMediator>();
    report->ShowInfo(AnalyticsManager::DayIdSave() + 1, income, supply, income - supply,
                     daily->CustomersCheckoutFinishedCount, products, rate);
    AnalyticsManager::EvenImpressionReward("free_tax_daily_report");
}

// Closes the old day, then opens the new one. Everything that depends on the old record, such as
// analytics and tax, is read before the record is replaced; the rating check still uses the old
// weekday.
void GamePlayHudMediator::OnNextDayBtnClick() {
    Domain::GameModel& model = *_gameManager->Model;
    Domain::GameData& data = model.GameData();
    const int licences = data.LicenseKeysActive ? int(data.LicenseKeysActive->size()) : 0;
    // Sent first, while the checkout and earnings counters still hold the day's figures and the
    // cash is still untaxed.
    AnalyticsManager::EventEndDay(data.Ticket, data.Cash, AnalyticsManager::CustomCheckOut(),
                                  int(_gameManager->ProductsAvailable().size()), AnalyticsManager::MoneyEarn(),
                                  licences, data.Level);

    // The tax the report showed (none when waived); a day never reported is taxed by the rule.
    float tax = 0;
    if (const Domain::DailyModel* daily = data.DailyModel.get(); daily && !daily->IgnoreTax) {
        if (daily->IsReported) {
            // Keeps a negative stored figure from turning the charge into a gift of cash.
            tax = std::max(0.f, daily->TaxReported);
        } else {
            float income = 0;
            if (const auto& sold = daily->ProductCheckoutModel)
                for (const auto& entry : *sold)
                    if (entry) income += entry->CurrentPriceModel.Price;
            // TaxRate reads the day's record and weekday itself, so this must run before both are
            // replaced below.
            tax = DailyReportMediator::TaxOf(income, TaxRate());
        }
    }

    // The old sales and the reported tax go with the old record; the tax has already been taken
    // out of it.
    data.DailyModel = std::make_shared<Domain::DailyModel>();
    data.CountDeliverCurrent = 0;
    data.DailyModel->SkipAutoNextDay = false;
    data.InstantDelivery = Domain::GameData::kInstantDeliveryPerDay;
    model.SetInstanceDeliver(Domain::GameModel::kInstantDeliveryShowPerDay);

    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto market = remote ? remote->RemoteMarketConfig() : nullptr;
    // The chance is rolled here, but prices move only if the switch and the unlock day checked
    // further down also allow it.
    const bool rolled = market && Core::GameStattics::RandomPercentage(market->RateMarketPriceChange) &&
                        data.marketPriceModels && !data.marketPriceModels->empty();

    model.AddCash(-tax);

    // Compares the weekday that is ending, so this must stay above the step to the next one.
    if (RatingView* rating = RatingView::Instance();
        rating && rating->IsRating() &&
        (_currentDay == _ratingConfig->DayStartShow() || _currentDay == _ratingConfig->DayShowAgain()))
        rating->Show();

    _currentTime = 0;
    // Saturday, 6, is followed by Sunday, 0.
    _currentDay = (_currentDay + 1) % 7;
    // The stored id is raised only further down, hence 2: with id 4 the old day read "Day 5" and
    // the new one reads "Day 6".
    ShowDayText(AnalyticsManager::DayIdSave() + 2);
    // Both flags are cleared: this one lets the clock tick again, and the hub's keeps the end-day
    // button hidden.
    _isDayEnded = false;
    _gameManager->IsDayEnded = false;
    _waitEmpty.Cancel();
    // Clears the night flag before the time text is rewritten, as in InitDayTime.
    SetDayLight(false);
    if (engine::Label* time = View()._timeText.Get()) time->SetText(ConvertTimeToString(0));
    if (engine::Settings* settings = StoredSettings()) {
        settings->SetInt(Key_Time, _currentTime);
        settings->SetInt(Key_Day, _currentDay);
    }
    AnalyticsManager::SetDayIdSave(AnalyticsManager::DayIdSave() + 1);

    // The id has been raised by now, so adding 1 gives the number of the new day as the label
    // shows it.
    if (market && market->TurnOnMarketPrice && rolled && AnalyticsManager::DayIdSave() + 1 >= market->DayUnlock) {
        _gameManager->ResetMarketpriceProductOnshelfRack(*_productConfig);
        _hudManager->ShowAdditional<MarketPriceNotiHudMediator>();
    }

    if (ItemIPointBtn* button = View()._endDayButton.Get()) SetShown(&button->GetNode(), false);
    _gameManager->SetSignOpenClose(false);
    _gameManager->UpdateOpenCloseIconButton();
    // Zeroed for the new day, now that the end-of-day event has sent them.
    AnalyticsManager::SetCustomCheckOut(0);
    AnalyticsManager::SetMoneyEarn(0);
    // With the offer set to come with each new day, here it comes.
    if (auto* offer = Level::Modules::OfferAdsModule::Instance(); offer && offer->Option() == 1)
        offer->EventActiveOfferAdsNewDay.Invoke();
    if (engine::Settings* settings = StoredSettings()) settings->Save();
    // The charged cash and the new day's record reach the file together, so the tax is never charged twice.
    model.SaveGameData();
}

}  // namespace Game::UI::Hud
