// What the two timed offers (the free box and the income boost) share: the side-panel queue's three actions, and
// taking the offer for a rewarded ad or for skip tickets.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/analytics/tracking_types.h"

namespace Game::Domain {
class GameModel;
}
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level {
class Module;
}

namespace Game::Level::Modules::Offers {

using Action = std::function<void()>;

// What the queue calls: `shown` each time the panel is put on screen, then `resume`; `pause` when it is pushed out.
struct QueueActions {
    Action shown, resume, pause;
};
// The three, each doing nothing once `owner` is gone.
QueueActions Guarded(const std::weak_ptr<Module>& owner, Action shown, Action resume, Action pause);

// Plays a rewarded ad for `reason`; `give` runs when it is watched to its end, whatever became of the offer
// meanwhile, and never for an ad that fails or is not ready (then nothing happens at all).
void ClaimForAd(Analytics::ActionSeeAd reason, const std::weak_ptr<Module>& owner, Action give);
// Takes `price` tickets and runs `give`, after the tracking event `trackingEvent`; with too few tickets the shop
// opens on its bank tab instead and nothing is taken.
void ClaimForTickets(Domain::GameModel& model, UI::Hud::HudManager* hud, int price, const std::string& trackingEvent,
                     const Action& give);

}  // namespace Game::Level::Modules::Offers
