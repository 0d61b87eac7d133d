/*
 * Animates the two offer panels: slide in, wobbling badge, a slider that runs down, and slide out.
 * Both panels enter through Activate with a ticket price read from their own config. The
 * slide-out, wobble and slider tweens are kept in members and killed before they are replaced, so
 * a panel can be shown again without doubling them. The slider reaching its end does not close the
 * panel; the owner has to call again with false.
 */
#include "hud/gameplay/offer_container.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "foundation/config/ads_config.h"
#include "foundation/domain/game_model.h"
#include "hud/gameplay/projection_container.h"
#include "hud/gameplay/reward_free_container.h"
#include "hud/widgets/item_ipoint.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {

constexpr float kSlideIn = 0.35f, kSlideOut = 0.4f;
constexpr float kWobbleDegrees = 3, kWobbleStep = 0.1f, kWobbleDelay = 0.5f;
constexpr float kSliderEnd = 0.001f;

// Skips the label when the text is unchanged, so repeated updates cost no redraw.
void Write(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get(); l && l->Text() != text) l->SetText(text);
}

// A missing hub or model counts as no tickets, which makes the panel read "GET MORE?".
int Tickets() {
    Managers::GameManager* hub = Managers::GameManager::Instance();
    return hub && hub->Model ? hub->Model->GameData().Ticket : 0;
}

}  // namespace

// ---- both panels

void OfferPanel::SetX(float x) {
    if (engine::RectTransform* rect = rectTransformCurrent.Get())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Killing the tween can leave the badge tilted by up to 3 degrees, so the angle is set back to
// upright.
void OfferPanel::StopWobble() {
    SequenceWatchAd.Kill();
    SequenceWatchAd = engine::Tween();
    if (engine::RectTransform* badge = rectWatchAd.Get()) badge->GetNode().SetLocalEulerAngles({0, 0, 0});
}

// Showing starts one panel width left of the resting place at x 0, and the wobble begins once the
// slide is done. Hiding slides back the same way and deactivates the nodes only at the end, since
// deactivating them first would cut the animation off.
void OfferPanel::Activate(bool isActive, float seconds, int ticketPrice) {
    const std::string priced = fmt::format("{} {}", kTicketIcon, ticketPrice);
    Write(_textTicket, priced);
    engine::RectTransform* rect = rectTransformCurrent.Get();
    // A slide-out still running is cut short either way: shown again, the panel stays; hidden, it starts over.
    SequenceOff.Kill();
    SequenceOff = engine::Tween();
    if (isActive) {
        GetNode().SetActive(true);
        if (engine::Node* parent = _parent.Get()) parent->SetActive(true);
        SetX(-width);
        // With no rect there is nothing to slide, so the wobble starts right away.
        if (rect)
            engine::Value<float>(*rect, -width, 0.f, kSlideIn, [this](float x) { SetX(x); }).OnComplete([this] {
                DelayFx();
            });
        else
            DelayFx();
        if (engine::Slider* slider = _activeSlider.Get()) slider->SetValueWithoutNotify(1);
        UpdateSliderActive(seconds);
        // Replaces the priced text written above: with no tickets the line keeps only the icon,
        // while with at least one it keeps icon and price.
        if (Tickets() <= 0) {
            Write(_textGetMore, "GET MORE?");
            Write(_textTicket, kTicketIcon);
        } else {
            Write(_textGetMore, "USE TICKET");
        }
        return;
    }
    // Shared by the animated and the immediate hide, so both leave the nodes inactive and the
    // tweens cleared. Until it runs, the wobble and the slider go on during the slide-out.
    auto finish = [this] {
        if (engine::Node* parent = _parent.Get()) parent->SetActive(false);
        GetNode().SetActive(false);
        SequenceOff = engine::Tween();
        StopWobble();
        sliderSequence.Kill();
        sliderSequence = engine::Tween();
    };
    // A panel that is not active in the scene has no visible slide to play, so it is closed at
    // once.
    if (!rect || !GetNode().ActiveInHierarchy()) {
        finish();
        return;
    }
    // Starting from the current x means that a second hide during a slide-out goes on from where
    // the panel stands instead of jumping back to 0.
    const float from = rect->AnchoredPosition().x;
    SequenceOff = engine::Value<float>(*rect, from, -width, kSlideOut, [this](float x) { SetX(x); })
                      .SetEase(engine::Ease::OutQuart)
                      .OnComplete(finish);
}

void OfferPanel::UpdateSliderActive(float activeTime) {
    sliderSequence.Kill();
    sliderSequence = engine::Tween();
    engine::Slider* slider = _activeSlider.Get();
    if (!slider) return;
    // The run lasts one second longer than the offer: 30 seconds give a 31-second run, so the
    // slider has not quite reached its end when the offer's time is up.
    sliderSequence = engine::Value<float>(*slider, 1.f, kSliderEnd, activeTime + 1, [this](float value) {
        if (engine::Slider* s = _activeSlider.Get()) s->SetValueWithoutNotify(value);
    });
}

// Waits half a second, then swings the badge between 3 and -3 degrees. The loop count of -1
// repeats without end, so StopWobble is what ends it; calling it first also makes each wobble
// start from upright.
void OfferPanel::DelayFx() {
    StopWobble();
    engine::RectTransform* badge = rectWatchAd.Get();
    if (!badge) return;
    engine::Node& node = badge->GetNode();
    engine::Sequence wobble = engine::MakeSequence();
    wobble.Append(engine::LocalRotate(node, engine::Vec3(0, 0, kWobbleDegrees), kWobbleStep));
    wobble.Append(engine::LocalRotate(node, engine::Vec3(0, 0, -kWobbleDegrees), kWobbleStep));
    wobble.SetDelay(kWobbleDelay);
    wobble.SetLoops(-1, engine::LoopType::Yoyo);
    SequenceWatchAd = wobble;
}

// A missing button or an empty delegate is ignored. To remove a handler later, pass an equal
// delegate to UnRegisterReward.
void OfferPanel::RegisterReward(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnReward.Get(); button && action) button->RegisterOnClick(action);
}
void OfferPanel::UnRegisterReward(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnReward.Get(); button && action) button->UnRegisterOnClick(action);
}
void OfferPanel::RegisterSkipAd(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnSkipAd.Get(); button && action) button->RegisterOnClick(action);
}
void OfferPanel::UnRegisterSkipAd(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnSkipAd.Get(); button && action) button->UnRegisterOnClick(action);
}

void OfferPanel::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_projectionContainer);
    map.Remap(_parent);
    map.Remap(_btnReward);
    map.Remap(_btnSkipAd);
    map.Remap(_textTicket);
    map.Remap(_textGetMore);
    map.Remap(_textTime);
    map.Remap(_activeSlider);
    map.Remap(rectTransformCurrent);
    map.Remap(rectWatchAd);
}

// ---- the income boost

void OfferContainer::OnActiveOffer(bool isActive, float duration) {
    Activate(isActive, duration, Config::OfferAdsConfig::Load()->TicketSkip);
}

// The g format drops trailing zeros: 50.0 reads "50%" and 12.5 reads "12.5%".
std::string OfferContainer::TextOffer(float amoutup) { return fmt::format("{:g}% bonus for all bills!", amoutup); }

// From 60 seconds up, the text counts whole minutes and drops the rest: 90 gives "1 minute" and
// 150 gives "2 minutes". Below that it stays in seconds, so 45 gives "45 seconds".
std::string OfferContainer::TextDuration(float duration) {
    if (duration / 60 >= 1) {
        const long minutes = long(std::trunc(duration)) / 60;
        return fmt::format("<sprite name=\"WatchAd\"> {} {}", minutes, minutes == 1 ? "minute" : "minutes");
    }
    return fmt::format("{:g} {}", duration, duration == 1 ? "second" : "seconds");
}

void OfferContainer::UpdateTextOffer(float amoutup) { Write(_textTime, TextOffer(amoutup)); }

void OfferContainer::SetDurationTimeBuffPriceOffer(float duration) {
    Write(_textdurationoffer, TextDuration(duration));
}

// The base call covers the shared widgets; only this panel's own label is added here.
void OfferContainer::RemapReferences(const engine::CloneMap& map) {
    OfferPanel::RemapReferences(map);
    map.Remap(_textdurationoffer);
}

// ---- the free box

void RewardFreeContainer::OnActiveRewardFree(bool isActive, float duration) {
    Activate(isActive, duration, Config::RewardFreeConfig::Load()->TicketSkip);
}

// The argument is not used: the line reads the same for every delivery time.
void RewardFreeContainer::UpdateTextTimeDeliver(int) { Write(_textTime, kText); }

}  // namespace Game::UI::Hud
