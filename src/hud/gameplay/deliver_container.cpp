/*
 * Slides the delivery panel in and out and writes its labels. OnActiveDeliver picks the texts from
 * the player's ticket count and moves the panel between x = -width, off screen, and x = 0. The
 * nodes go inactive only when the slide-out has finished, and a new slide-in cancels a slide-out
 * that is still running. The ticket price arrives through SettingEnegySpeedUp and stays in
 * enegyUse, so the next opening can show it. Labels and buttons are held weakly, and one that is
 * absent is skipped.
 */
#include "hud/gameplay/deliver_container.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/domain/game_model.h"
#include "hud/gameplay/projection_container.h"
#include "hud/widgets/item_ipoint.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {

constexpr float kSlideIn = 0.35f, kSlideOut = 0.4f;
constexpr const char* kTicketIcon = "<sprite=1>";

void Write(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

// Gives 0 while there is no hub or no model, which the labels treat like a player without tickets.
int DeliverContainer::Tickets() const {
    Managers::GameManager* hub = Managers::GameManager::Instance();
    return hub && hub->Model ? hub->Model->GameData().Ticket : 0;
}

void DeliverContainer::SetX(float x) {
    if (engine::RectTransform* rect = rectTransformCurrent.Get())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void DeliverContainer::OnActiveDeliver(bool isActive) {
    engine::RectTransform* rect = rectTransformCurrent.Get();
    if (isActive) {
        // A slide-out left running would reach its completion and deactivate the nodes switched on
        // just below.
        SequenceOff.Kill();
        GetNode().SetActive(true);
        if (engine::Node* parent = _parent.Get()) parent->SetActive(true);
        // Only an empty stock changes the texts. With 2 tickets and a price of 5 the panel still
        // reads "SPEED UP" with the icon and 5.
        if (Tickets() <= 0) {
            Write(_textGetMore, "GET MORE?");
            Write(_textValueSpeedEnegy, kTicketIcon);
        } else {
            Write(_textGetMore, "SPEED UP");
            Write(_textValueSpeedEnegy, fmt::format("{} {}", kTicketIcon, enegyUse));
        }
        // Puts the panel at the start of the slide, wherever the last slide left it.
        SetX(-width);
        if (rect) engine::Value<float>(*rect, -width, 0.f, kSlideIn, [this](float x) { SetX(x); });
        return;
    }
    // Without a rect there is nothing to slide and no completion to wait for, so the panel is
    // switched off at once.
    if (!rect) {
        GetNode().SetActive(false);
        return;
    }
    SequenceOff.Kill();
    // Starts from the present position, so a panel closed halfway in leaves from there without a
    // jump.
    const float from = rect->AnchoredPosition().x;
    SequenceOff = engine::Value<float>(*rect, from, -width, kSlideOut, [this](float x) { SetX(x); })
                      .SetEase(engine::Ease::OutQuart)
                      .OnComplete([this] {
                          if (engine::Node* parent = _parent.Get()) parent->SetActive(false);
                          GetNode().SetActive(false);
                          // Drops the finished slide, so that a later Kill has nothing old to act
                          // on.
                          SequenceOff = engine::Tween();
                      });
}

void DeliverContainer::UpdateTextTimeDeliver(int timeDeliver) {
    // Minutes are not padded and seconds are: 125 gives "2:05".
    Write(_textTime, fmt::format("Next delivery in {}:{:02}", timeDeliver / 60, timeDeliver % 60));
}

void DeliverContainer::SettingEnegySpeedUp(int enegy) {
    enegyUse = enegy;
    Write(_textValueSpeedEnegy, fmt::format("{} {}", kTicketIcon, enegy));
    // Without tickets the price just written gives way to the bare icon, though enegyUse keeps it.
    if (Tickets() <= 0) {
        Write(_textGetMore, "GET MORE?");
        Write(_textValueSpeedEnegy, kTicketIcon);
    }
}

void DeliverContainer::RegisterSpeedAd(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnSpeedUpAd.Get(); button && action) button->RegisterOnClick(action);
}
void DeliverContainer::UnRegisterSpeedAd(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnSpeedUpAd.Get(); button && action) button->UnRegisterOnClick(action);
}
void DeliverContainer::RegisterSpeedEnegy(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnSpeedUpEnegy.Get(); button && action) button->RegisterOnClick(action);
}
void DeliverContainer::UnRegisterSpeedEnegy(const engine::Delegate<>& action) {
    if (ItemIPointBtn* button = _btnSpeedUpEnegy.Get(); button && action) button->UnRegisterOnClick(action);
}

// Lists each weak reference the panel declares; a new one needs its line here too.
void DeliverContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_projectionContainer);
    map.Remap(_parent);
    map.Remap(_btnSpeedUpAd);
    map.Remap(_btnSpeedUpEnegy);
    map.Remap(_textTime);
    map.Remap(_textGetMore);
    map.Remap(_textValueSpeedEnegy);
    map.Remap(rectTransformCurrent);
}

}  // namespace Game::UI::Hud
