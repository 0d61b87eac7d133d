// The two timed-offer side panels of the gameplay HUD: the income boost (OfferContainer) and the free box
// (RewardFreeContainer, reward_free_container.h). Each has a watch-ad button whose badge wobbles to draw the eye,
// a ticket button with its price ("GET MORE?" while the player has no tickets) and a slider that runs down over
// the offer's time. The side-panel queue puts them on screen and pushes them out; the gameplay HUD forwards the
// offer modules' events to them and binds their buttons to the modules.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
class RectTransform;
class Slider;
}  // namespace engine

namespace Game::UI {
class ItemIPointBtn;
}

namespace Game::UI::Hud {

class ProjectionContainer;

// What both offer panels share: the slide in and out, the wobble, the slider and the two buttons.
class OfferPanel : public engine::Component {
public:
    static constexpr const char* kTicketIcon = "<sprite=1>";

    engine::Weak<ProjectionContainer> _projectionContainer;
    engine::Weak<engine::Node> _parent;  // the panel's frame, shown and hidden with the panel
    engine::Weak<ItemIPointBtn> _btnReward, _btnSkipAd;
    engine::Weak<engine::Label> _textTicket;   // "<sprite=1> {price}", or the bare icon with no tickets
    engine::Weak<engine::Label> _textGetMore;  // "USE TICKET" or "GET MORE?"
    engine::Weak<engine::Label> _textTime;
    engine::Weak<engine::Slider> _activeSlider;  // 1 down to 0.001 over the offer's time
    engine::Weak<engine::RectTransform> rectTransformCurrent;
    engine::Weak<engine::RectTransform> rectWatchAd;  // the badge that wobbles
    float width = 440;                                // slide distance

    // Click handlers of the ad and the ticket button; nothing for an empty action.
    void RegisterReward(const engine::Delegate<>& action);
    void UnRegisterReward(const engine::Delegate<>& action);
    void RegisterSkipAd(const engine::Delegate<>& action);
    void UnRegisterSkipAd(const engine::Delegate<>& action);
    // Runs the slider from 1 down to 0.001 over `activeTime` + 1 seconds.
    void UpdateSliderActive(float activeTime);
    // Wobbles the watch-ad badge, 3 degrees each way, after half a second, for as long as the panel shows.
    void DelayFx();

    bool IsSlidingOut() const { return SequenceOff.IsActive(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // On screen with `seconds` left, or off. `ticketPrice` is the price the ticket button asks.
    void Activate(bool isActive, float seconds, int ticketPrice);

    engine::Tween SequenceOff, SequenceWatchAd, sliderSequence;

private:
    void SetX(float x);
    void StopWobble();
};

class OfferContainer final : public engine::ComponentOf<OfferContainer, OfferPanel> {
public:
    engine::Weak<engine::Label> _textdurationoffer;  // how long a boost lasts

    // Put on screen with the seconds left, or taken off; the ticket price is the boost's.
    void OnActiveOffer(bool isActive, float duration);
    // "{percent}% bonus for all bills!"
    void UpdateTextOffer(float amoutup);
    // Whole minutes after the stopwatch icon from a minute up, else the seconds.
    void SetDurationTimeBuffPriceOffer(float duration);

    static std::string TextOffer(float amoutup);
    static std::string TextDuration(float duration);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
