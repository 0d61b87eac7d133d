/*
 * Carries out the player's choice on a timed offer and keeps late callbacks from reaching a module
 * that is gone. An ad pays out through a callback that can come later, so WhileAlive wraps it, as
 * it wraps the queue's three actions. Tickets pay out before the call returns, so there `give`
 * runs unwrapped.
 */
#include "progression/offers/offer_claims.h"

#include <utility>

#include "foundation/core/module.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "menus/shop/shop_container_mediator.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"

namespace Game::Level::Modules::Offers {

namespace {

constexpr int kBankTab = 2;

// The lock holds a strong reference until `action` returns, so the module cannot be destroyed
// halfway through its own callback.
Action WhileAlive(const std::weak_ptr<Module>& owner, Action action) {
    return [owner, action = std::move(action)] {
        if (auto alive = owner.lock()) action();
    };
}

}  // namespace

QueueActions Guarded(const std::weak_ptr<Module>& owner, Action shown, Action resume, Action pause) {
    return {WhileAlive(owner, std::move(shown)), WhileAlive(owner, std::move(resume)),
            WhileAlive(owner, std::move(pause))};
}

void ClaimForAd(Analytics::ActionSeeAd reason, const std::weak_ptr<Module>& owner, Action give) {
    Analytics::AnalyticsManager::SetRewardCurrent(reason);
    auto& ads = Mediation::MediationManager::Instance();
    if (!ads.IsRewardedReady()) return;
    ads.ShowRewardedVideo(
        WhileAlive(owner, std::move(give)), [] {}, [] {});
}

void ClaimForTickets(Domain::GameModel& model, UI::Hud::HudManager* hud, int price, const std::string& trackingEvent,
                     const Action& give) {
    // A balance equal to the price is enough: 1 ticket at price 1 leaves 0.
    if (model.GameData().Ticket < price) {
        if (hud)
            if (auto shop = UI::Shop::ShopContainerMediator::Open(*hud)) shop->OnActiveCustom(kBankTab);
        return;
    }
    Analytics::AnalyticsManager::SkipTicketAdReward(trackingEvent);
    model.AddTicket(-price);
    give();
}

}  // namespace Game::Level::Modules::Offers
