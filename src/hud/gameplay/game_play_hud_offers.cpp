// The gameplay HUD's share of the two timed offers: the modules' show and hide events become entries of the
// side-panel queue (tier 1 each, timed by the offer's seconds), their texts go to the panels, the panels' buttons
// go to the modules, and a claimed income boost is counted down beside the staff countdowns.
#include <memory>

#include "foundation/config/remote_config_service.h"
#include "foundation/core/timer.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/gameplay/offer_container.h"
#include "hud/gameplay/projection_container.h"
#include "hud/gameplay/reward_free_container.h"
#include "progression/offers/offer_ads_module.h"
#include "progression/offers/reward_free_module.h"
#include "services/loading/loading_screen_container.h"

namespace Game::UI::Hud {

namespace {

using Level::Modules::OfferAdsModule;
using Level::Modules::RewardFreeModule;
using Action = std::function<void()>;

constexpr int kTierOffer = 1;

// The offers start once the remote settings are in: now, or when the loading screen's remote step ends.
bool RemoteReady() {
    // Three cases: settings fetched gives true; not fetched while a loading screen exists gives
    // false, and the caller waits for that screen's event; not fetched with no loading screen
    // gives true, because there is then no event left to wait for and the offer would otherwise
    // not start.
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    return (remote && remote->isFinishFetching) || !Services::LoadingScreenContainer::Instance();
}

// A queue entry for an offer panel: shown with the seconds left, then the module's "shown" and "resume"; pushed
// out, the panel slides away and the module pauses.
template <class TPanel>
std::shared_ptr<ProjectionData> OfferEntry(TPanel& panel, ProjectionType type, float duration,
                                           void (TPanel::*activate)(bool, float), Action shown, Action resume,
                                           Action pause) {
    // The entry is shared, and its callbacks can be called long after this function returns, so
    // they capture what they need by value and take nothing by reference from here.
    auto entry = std::make_shared<ProjectionData>();
    entry->Obj = &panel.GetNode();
    entry->Tier = kTierOffer;
    entry->projectionType = type;
    entry->ParamFloat = duration;
    // The callbacks hold the panel weakly. If it is gone when one runs, only the slide is skipped;
    // the module's own callback still runs, so the module still hears that its offer was shown or
    // pushed out.
    engine::Weak<TPanel> weak = &panel;
    // The time comes from the queue at the moment of showing, not from the captured duration. An
    // entry made for 60 seconds and shown with 45 left calls the panel with (true, 45).
    entry->ActiveEvent = [weak, activate, shown = std::move(shown)](float seconds) {
        if (TPanel* p = weak.Get()) (p->*activate)(true, seconds);
        if (shown) shown();
    };
    entry->ShowEvent = std::move(resume);
    // Hiding passes the full original duration, so the same entry calls the panel with (false, 60)
    // however much time was left. The panel is told before the module pauses.
    entry->UnShowEvent = [weak, activate, duration, pause = std::move(pause)] {
        if (TPanel* p = weak.Get()) (p->*activate)(false, duration);
        if (pause) pause();
    };
    return entry;
}

}  // namespace

// Called with true to connect both offers and with false to cut the same links. Unbinding does not
// stop a running offer, it only detaches the HUD from it. A module that does not exist is skipped,
// and the other is still handled.
void GamePlayHudMediator::BindOffers(bool bind) {
    ProjectionContainer* queue = View()._projectionContainer.Get();
    engine::Weak<ProjectionContainer> weakQueue = queue;
    Services::LoadingScreenContainer* loading = Services::LoadingScreenContainer::Instance();

    if (RewardFreeModule* free = RewardFreeModule::Instance()) {
        RewardFreeContainer* panel = queue ? queue->rewardFreeContainer.Get() : nullptr;
        // These delegates are built anew on each call, so removal on unbind relies on the same
        // object and method being named here as when they were added.
        const auto ad = engine::Delegate<>::Bind(free, &RewardFreeModule::HandleRewardFreeClick);
        const auto tickets = engine::Delegate<>::Bind(free, &RewardFreeModule::HandleSkipAdTicketClick);
        const auto start = engine::Delegate<>::Bind(free, &RewardFreeModule::StartRewardFree);
        if (!bind) {
            // The module's events are single slots, so clearing them is enough. The loading
            // screen's event and the panel's buttons take registrations, which have to be removed
            // one by one.
            free->EventActiveRewardFree = nullptr;
            free->EventUpdateTimeReward = nullptr;
            // The start may still be waiting here if the HUD unbinds before the remote step ends;
            // without the removal the offer would start with no HUD attached.
            if (loading) loading->EventStartRewardFreeModule.Remove(start);
            if (panel) {
                panel->UnRegisterReward(ad);
                panel->UnRegisterSkipAd(tickets);
            }
        } else {
            engine::Weak<RewardFreeContainer> weakPanel = panel;
            free->EventActiveRewardFree = [weakQueue, weakPanel](bool active, float duration, Action shown,
                                                                 Action resume, Action pause) {
                ProjectionContainer* q = weakQueue.Get();
                RewardFreeContainer* p = weakPanel.Get();
                // With the queue or the panel gone the request is dropped whole: no entry is made
                // and none of the three callbacks is called.
                if (!q || !p) return;
                if (!active) {
                    p->OnActiveRewardFree(false, duration);
                    q->UnregisterProjection(ProjectionType::RewardFree);
                    return;
                }
                q->RegisterProjection(OfferEntry(*p, ProjectionType::RewardFree, duration,
                                                 &RewardFreeContainer::OnActiveRewardFree, std::move(shown),
                                                 std::move(resume), std::move(pause)));
            };
            free->EventUpdateTimeReward = [weakPanel](int seconds) {
                if (RewardFreeContainer* p = weakPanel.Get()) p->UpdateTextTimeDeliver(seconds);
            };
            // An offer can still be running from an earlier bind, as unbinding leaves it alone, so
            // it is not started twice. The event slots are filled above first, so that whatever
            // the start raises reaches the panel.
            if (!free->IsRunning()) {
                if (RemoteReady())
                    free->StartRewardFree();
                else if (loading)
                    loading->EventStartRewardFreeModule.Add(start);
            }
            if (panel) {
                panel->RegisterReward(ad);
                panel->RegisterSkipAd(tickets);
            }
        }
    }

    if (OfferAdsModule* offer = OfferAdsModule::Instance()) {
        OfferContainer* panel = queue ? queue->offerContainer.Get() : nullptr;
        const auto ad = engine::Delegate<>::Bind(offer, &OfferAdsModule::HandleOfferAdsClick);
        const auto tickets = engine::Delegate<>::Bind(offer, &OfferAdsModule::HandleSkipAdTicketClick);
        const auto start = engine::Delegate<>::Bind(offer, &OfferAdsModule::StartOfferAds);
        if (!bind) {
            offer->EventActiveOfferAds = nullptr;
            offer->EventUpdateTextOffer = nullptr;
            offer->EventSetDurationTextOffer = nullptr;
            offer->EventOnBuffPriceActive = nullptr;
            if (loading) loading->EventStartOfferAdsModule.Remove(start);
            if (panel) {
                panel->UnRegisterReward(ad);
                panel->UnRegisterSkipAd(tickets);
            }
            // A boost may still be counting down at unbind; its tick is taken off so that the
            // timer no longer calls this mediator.
            if (_timer)
                _timer->ONE_SECOND_TICK.Remove(
                    engine::Delegate<>::Bind(this, &GamePlayHudMediator::BuffPriceCountDown));
            // Unbinding ends here, so any teardown added below this block would not run.
            return;
        }
        engine::Weak<OfferContainer> weakPanel = panel;
        offer->EventActiveOfferAds = [weakQueue, weakPanel](bool active, float duration, Action shown, Action resume,
                                                            Action pause) {
            ProjectionContainer* q = weakQueue.Get();
            OfferContainer* p = weakPanel.Get();
            if (!q || !p) return;
            if (!active) {
                p->OnActiveOffer(false, duration);
                q->UnregisterProjection(ProjectionType::OfferAds);
                return;
            }
            q->RegisterProjection(OfferEntry(*p, ProjectionType::OfferAds, duration, &OfferContainer::OnActiveOffer,
                                             std::move(shown), std::move(resume), std::move(pause)));
        };
        offer->EventUpdateTextOffer = [weakPanel](float percent) {
            if (OfferContainer* p = weakPanel.Get()) p->UpdateTextOffer(percent);
        };
        offer->EventSetDurationTextOffer = [weakPanel](float seconds) {
            if (OfferContainer* p = weakPanel.Get()) p->SetDurationTimeBuffPriceOffer(seconds);
        };
        // Unlike the handlers above, this one holds the mediator itself and not a weak handle, so
        // the slot has to be cleared through BindOffers(false) before the mediator goes away.
        offer->EventOnBuffPriceActive = [this](float seconds) { OnBuffPriceActive(seconds); };
        if (!offer->IsRunning()) {
            if (RemoteReady())
                offer->StartOfferAds();
            else if (loading)
                loading->EventStartOfferAdsModule.Add(start);
        }
        if (panel) {
            panel->RegisterReward(ad);
            panel->RegisterSkipAd(tickets);
        }
    }
}

// The tick method handed over must be the one that BuffPriceCountDown passes on and
// BindOffers(false) removes; with a different one the tick would stay registered. There is one
// countdown state for the boost, so two boosts are never counted separately.
void GamePlayHudMediator::OnBuffPriceActive(float seconds) {
    GamePlayHudView& view = View();
    _durationBuffPrice = seconds;
    StartCountDown(_buffPrice, seconds, view._buffPriceCountDownTimeContainer.Get(), view._countDownBuffPriceText.Get(),
                   &GamePlayHudMediator::BuffPriceCountDown);
}

// The step comes first and the check then reads the time it left, so the monitor is refreshed in
// the very tick that uses up the last second.
void GamePlayHudMediator::BuffPriceCountDown() {
    GamePlayHudView& view = View();
    StepCountDown(_buffPrice, view._buffPriceCountDownTimeContainer.Get(), view._countDownBuffPriceText.Get(),
                  &GamePlayHudMediator::BuffPriceCountDown);
    // At every boost's end, whichever countdowns still run: the monitor must not keep the boosted figure.
    if (_buffPrice.secondsLeft <= 0) OfferAdsModule::RefreshCheckoutMonitor();
}

}  // namespace Game::UI::Hud
