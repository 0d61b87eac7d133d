/*
 * Runs the timed offer that raises income for a while in return for an ad or tickets. After
 * StartOfferAds, OnTick counts the wait, ShowOfferPopup hands the panel's listener the offer with
 * its callbacks, and the panel's time counts once it is shown. Either a timeout or a claim ends in
 * ResetOfferPopup, which starts the next wait. A claim also goes through GiveBoost, which adds the
 * income effect and picks the longer-term interval setting for the next wait. Expired boosts lead
 * to a redraw of the checkout monitor.
 */
#include "progression/offers/offer_ads_module.h"

#include <algorithm>
#include <string>

#include "foundation/config/ads_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/per_run.h"
#include "foundation/core/timer.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "progression/offers/offer_claims.h"
#include "progression/stats/store_stat_data.h"
#include "services/analytics/analytics_manager.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_model.h"
#include "world/checkout/checkout_monitor_view.h"
#include "world/checkout/checkout_view.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Modules {

namespace {

using Analytics::AnalyticsManager;

struct OfferAdsStatics {
    OfferAdsModule* instance = nullptr;
};
// Outside a run there is no slot, so Instance() gives null and callers have to check for it.
OfferAdsStatics* Statics() { return Core::IsRunning() ? &Core::PerRun<OfferAdsStatics>() : nullptr; }

}  // namespace

OfferAdsModule::~OfferAdsModule() {
    // Only the module still registered clears the slot, so destroying an old one does not
    // unregister its successor.
    if (OfferAdsStatics* statics = Core::FindPerRun<OfferAdsStatics>(); statics && statics->instance == this)
        statics->instance = nullptr;
}

OfferAdsModule* OfferAdsModule::Instance() {
    OfferAdsStatics* statics = Statics();
    return statics ? statics->instance : nullptr;
}

void OfferAdsModule::InjectFields(Injection::Injector& inject) {
    inject(_timer, _gameManager, _storeStatData);
    // The HUD manager is optional: where none is bound, _hudManager stays empty and the ticket
    // claim receives null.
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void OfferAdsModule::Initialize() {
    if (OfferAdsStatics* statics = Statics()) statics->instance = this;
    ticketNeedSkip = Config::OfferAdsConfig::Load()->TicketSkip;
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &OfferAdsModule::OnTick));
    _subscribed = true;
}

void OfferAdsModule::Dispose() {
    // The flag keeps Dispose away from _timer when Initialize never ran and the timer may not have
    // been injected.
    if (_subscribed) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &OfferAdsModule::OnTick));
    _subscribed = false;
    EventActiveOfferAdsNewDay.Remove(engine::Delegate<>::Bind(this, &OfferAdsModule::ShowOfferPopup));
    if (OfferAdsStatics* statics = Statics(); statics && statics->instance == this) statics->instance = nullptr;
}

void OfferAdsModule::StartOfferAds() {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto group = remote ? remote->RemoteOfferAdsConfig() : nullptr;
    // The remote group replaces the local settings as a whole; the two are not merged field by
    // field.
    const Config::OfferAdsFields fields = group ? Config::OfferAdsFields(*group) : *Config::OfferAdsConfig::Load();
    _intervalDoneAds = fields.OfferAdsIntervalDoneAds;
    _intervalFailAds = fields.OfferAdsIntervalFailAds;
    // The first wait uses the interval for offers not taken, since nothing has been claimed yet.
    _nowInterval = _intervalFailAds;
    _duration = fields.OfferAdsDurationOffer;
    _option = fields.Option;
    _amoutUp = fields.AmoutUp;
    _durationBuffPrice = fields.DurationBuffPrice;
    isInterval = true;
    _isRunOfferAds = true;
    EventActiveOfferAdsNewDay.Add(engine::Delegate<>::Bind(this, &OfferAdsModule::ShowOfferPopup));
}

// Expired boosts are checked before the early returns, so the monitor is also updated while the
// offer clock is stopped or not yet started.
void OfferAdsModule::OnTick() {
    // A boost runs out in the totals' own tick, which comes first: the monitor is redrawn in that frame.
    if (std::erase_if(_boosts, [](const auto& boost) { return boost.expired(); }) > 0) RefreshCheckoutMonitor();
    if (isStop || !_isRunOfferAds) return;
    const float dt = _timer->DeltaTime();
    if (_isOfferShow) {
        localDuration += dt;
        if (localDuration < _duration) return;
        // An offer left to run out falls back to the other interval. With 300 seconds after a
        // claim and 120 otherwise, a claim makes the next offer wait 300; if that one is ignored,
        // the following one waits 120.
        if (_nowInterval == _intervalDoneAds) _nowInterval = _intervalFailAds;
        ResetOfferPopup();
        return;
    }
    // Only option 2 brings offers by waiting. Under any other option, ShowOfferPopup has to be
    // called from elsewhere, as EventActiveOfferAdsNewDay does.
    if (!isInterval || _option != 2 || _isOfferUp) return;
    localTime += dt;
    if (localTime >= _nowInterval) ShowOfferPopup();
}

void OfferAdsModule::ShowOfferPopup() {
    // _isOfferUp covers the time in the queue as well, while _isOfferShow starts only when the
    // panel appears. Testing the former keeps the timer and the new-day event from queuing two
    // offers at once.
    if (_isOfferUp) return;
    _isOfferUp = true;
    // The panel's two texts are written before every offer, whichever option brought it.
    if (EventUpdateTextOffer) EventUpdateTextOffer(float(_amoutUp));
    if (EventSetDurationTextOffer) EventSetDurationTextOffer(_durationBuffPrice);
    isStop = true;  // until the queue puts the panel on screen
    // The offer's duration starts counting only after both shown and resume have run: shown turns
    // on _isOfferShow, and resume lifts the stop set above. A pause freezes localDuration where it
    // is.
    auto [shown, resume, pause] = Offers::Guarded(
        weak_from_this(),
        [this] {
            isInterval = false;
            _isOfferShow = true;
            AnalyticsManager::EvenImpressionReward("buff_price");
        },
        [this] { isStop = false; }, [this] { isStop = true; });
    if (EventActiveOfferAds) EventActiveOfferAds(true, _duration, shown, resume, pause);
}

void OfferAdsModule::ResetOfferPopup() {
    localTime = 0;
    localDuration = 0;
    _isOfferShow = false;
    _isOfferUp = false;
    if (EventActiveOfferAds) EventActiveOfferAds(false, _duration, nullptr, nullptr, nullptr);
    isInterval = true;
    // Set after the panel has been told to close, so a pause it sends while closing cannot leave
    // the next wait frozen.
    isStop = false;
}

void OfferAdsModule::HandleOfferAdsClick() {
    Offers::ClaimForAd(Analytics::ActionSeeAd::offer_ads, weak_from_this(), [this] { GiveBoost(); });
}

void OfferAdsModule::HandleSkipAdTicketClick() {
    Offers::ClaimForTickets(*_gameManager->Model, _hudManager.Get(), ticketNeedSkip, "skipticket_offer_ads",
                            [this] { GiveBoost(); });
}

void OfferAdsModule::GiveBoost() {
    // Closes the offer first, which also zeroes both clocks, so the next wait counts from the
    // claim and runs alongside the boost.
    ResetOfferPopup();
    _nowInterval = _intervalDoneAds;
    if (EventOnBuffPriceActive) EventOnBuffPriceActive(_durationBuffPrice);
    auto effect = std::make_shared<Managers::StatEffect>();
    effect->Stat = Config::Stat{Config::StatType::Increase_Income, float(_amoutUp), {}};
    effect->Duration = _durationBuffPrice;
    // _boosts holds weak references and does not keep the effect alive. Once its last owner lets
    // go of it, the entry expires and OnTick redraws the monitor. An effect that was not accepted
    // is not tracked.
    if (_storeStatData->AddEffectStat(effect)) _boosts.push_back(effect);
    RefreshCheckoutMonitor();
}

void OfferAdsModule::RefreshCheckoutMonitor() {
    Managers::GameManager* hub = Managers::GameManager::Instance();
    Entity::CheckoutController* desk = hub ? hub->CheckoutController.get() : nullptr;
    Entity::CheckoutView* view = desk ? desk->View() : nullptr;
    Entity::CheckoutMonitorView* monitor = view ? view->CheckoutMonitorView() : nullptr;
    if (!monitor) return;
    // A bill already open keeps the bonus fixed at its first scan; the idle screen shows the store's total.
    const Entity::CheckoutModel* bill = desk->CheckoutModel.get();
    // The bill keeps its bonus as a fraction and the monitor takes percent, so 0.25 is shown as
    // 25. A bill with a total of 0 counts as not open.
    monitor->RefreshUI(bill && bill->TotalPrice > 0 ? bill->Bonus * 100.f
                                                    : Entity::CheckoutMonitorView::StoreBonusPercent());
}

}  // namespace Game::Level::Modules
