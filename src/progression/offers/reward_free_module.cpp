/*
 * Runs the free-box offer as a two-phase clock driven by the timer's tick: wait out the interval,
 * then count down the offer. `isInterval` tells the phases apart and `isStop` freezes either one;
 * the side-panel queue moves both through the callbacks it is handed. Claiming, running out and
 * switching off all meet in ResetRewardFree, which starts the next wait. StartRewardFree must have
 * run before a tick counts anything.
 */
#include "progression/offers/reward_free_module.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/loop/engine.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/per_run.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "progression/offers/offer_claims.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"
#include "world/pool/go_pool_module.h"

namespace Game::Level::Modules {

namespace {

using Analytics::AnalyticsManager;

struct RewardFreeStatics {
    RewardFreeModule* instance = nullptr;
};
// Null while no run is going on, so callers test the result before use.
RewardFreeStatics* Statics() { return Core::IsRunning() ? &Core::PerRun<RewardFreeStatics>() : nullptr; }

}  // namespace

RewardFreeModule::~RewardFreeModule() {
    // The comparison with `this` keeps an old module's end from clearing a newer one that has
    // already registered.
    if (RewardFreeStatics* statics = Core::FindPerRun<RewardFreeStatics>(); statics && statics->instance == this)
        statics->instance = nullptr;
}

RewardFreeModule* RewardFreeModule::Instance() {
    RewardFreeStatics* statics = Statics();
    return statics ? statics->instance : nullptr;
}

void RewardFreeModule::InjectFields(Injection::Injector& inject) {
    inject(_timer, _gameManager, _goPoolModule, _productConfig);
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void RewardFreeModule::Initialize() {
    if (RewardFreeStatics* statics = Statics()) statics->instance = this;
    // The ticket price is read here from the asset alone; StartRewardFree does not replace it with
    // a remote value.
    ticketNeedSkip = Config::RewardFreeConfig::Load()->TicketSkip;
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &RewardFreeModule::OnTick));
    _subscribed = true;
}

void RewardFreeModule::Dispose() {
    // The flag makes a second Dispose, or one without Initialize, leave the timer alone.
    if (_subscribed) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &RewardFreeModule::OnTick));
    _subscribed = false;
    if (RewardFreeStatics* statics = Statics(); statics && statics->instance == this) statics->instance = nullptr;
}

void RewardFreeModule::StartRewardFree() {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto group = remote ? remote->RemoteRewardFreeConfig() : nullptr;
    // The settings are taken as a whole from one source: the remote group if there is one,
    // otherwise the asset. Fields of the two are not mixed.
    const Config::RewardFreeFields fields =
        group ? Config::RewardFreeFields(*group) : *Config::RewardFreeConfig::Load();
    _interval = fields.RewardFreeInterval;
    _duration = fields.RewardFreeDurationOffer;
    _countProductCheck = fields.ProductCount;
    isInterval = true;
    _isRunRewardFree = true;
}

void RewardFreeModule::OnTick() {
    if (isStop || !_isRunRewardFree) return;
    const float dt = _timer->DeltaTime();
    if (isInterval) {
        localTime += dt;
        if (localTime < _interval) return;
        // Set before the event is raised, because a queue with room may call `resume` from inside
        // it; set afterwards, the flag would undo that and freeze the offer. While it is set the
        // ticks return early, so the same offer is not raised again each frame.
        isStop = true;  // until the queue puts the panel on screen
        auto [shown, resume, pause] = Offers::Guarded(
            weak_from_this(),
            [this] {
                isInterval = false;
                AnalyticsManager::EvenImpressionReward("free_box");
            },
            [this] { isStop = false; }, [this] { isStop = true; });
        if (EventActiveRewardFree) EventActiveRewardFree(true, _duration, shown, resume, pause);
        return;
    }
    localDuration += dt;
    // Rounded up, so with 30 seconds and 0.4 gone the panel still shows 30, and 0 appears only
    // when the time is used up.
    if (EventUpdateTimeReward) EventUpdateTimeReward(int(std::ceil(_duration - localDuration)));
    if (localDuration >= _duration) ResetRewardFree();
}

void RewardFreeModule::ResetRewardFree() {
    localTime = 0;
    localDuration = 0;
    if (EventActiveRewardFree) EventActiveRewardFree(false, _duration, nullptr, nullptr, nullptr);
    // The flags are set after the hide event, so a `pause` called while the panel is being taken
    // down cannot leave the new wait frozen.
    isInterval = true;
    isStop = false;
}

void RewardFreeModule::HandleRewardFreeClick() {
    // The lambda's bare `this` depends on the weak owner passed beside it: an ad that ends after
    // the module is gone gives nothing.
    Offers::ClaimForAd(Analytics::ActionSeeAd::free_box, weak_from_this(), [this] { GiveReward(); });
}

void RewardFreeModule::HandleSkipAdTicketClick() {
    // The box's save carries the tickets taken.
    Offers::ClaimForTickets(*_gameManager->Model, _hudManager.Get(), ticketNeedSkip, "skipticket_free_box",
                            [this] { GiveReward(); });
}

std::vector<const Config::ProductData*> RewardFreeModule::Candidates() const {
    std::vector<const Config::ProductData*> rows;
    for (const auto& entry : _productConfig->GetProductDataDict()) rows.push_back(&entry.Value);
    // Sorted by licence key first so that the stable sort by cost below leaves products of equal
    // cost in key order, whatever order the dictionary yields. With no list of owned licences,
    // every row is dropped.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->LicenseKey < b->LicenseKey; });
    const auto& owned = _gameManager->Model->GameData().LicenseKeysActive;
    std::erase_if(rows, [&](const Config::ProductData* row) {
        return !owned ||
               std::find(owned->begin(), owned->end(), Core::EnumUtils::GetName(row->LicenseKey)) == owned->end();
    });
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Cost > b->Cost; });
    return rows;
}

void RewardFreeModule::GiveReward() {
    ResetRewardFree();
    const std::vector<const Config::ProductData*> candidates = Candidates();
    if (candidates.empty()) return;  // a store always owns a licence; nothing to draw from otherwise
    // Draws among the dearest few: with 5 candidates and a count of 3 the bound is 3, with a count
    // of 10 it is 5, and a count of 0 is raised to 1. The index relies on Range leaving out its
    // upper end.
    const int bound = std::min(int(candidates.size()), std::max(_countProductCheck, 1));
    const int pick = engine::Engine::Current()->GetRandom().Range(0, bound);
    _goPoolModule->SpawnProductBoxReward(candidates[std::size_t(pick)]);
}

}  // namespace Game::Level::Modules
