// The free-box side panel (the offer panels are described in offer_container.h).
#pragma once

#include "hud/gameplay/offer_container.h"

namespace Game::UI::Hud {

class RewardFreeContainer final : public engine::ComponentOf<RewardFreeContainer, OfferPanel> {
public:
    static constexpr const char* kText = "Get a free box <sprite=2> !";

    // Put on screen with the seconds left, or taken off; the ticket price is the free box's.
    void OnActiveRewardFree(bool isActive, float duration);
    // The panel's line, every frame while the offer runs; it does not change with the seconds.
    void UpdateTextTimeDeliver(int timeRewardLife);
};

}  // namespace Game::UI::Hud
