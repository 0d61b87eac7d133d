// The delivery panel, a side panel of the gameplay HUD: while a timed delivery runs it shows the time to the next
// arrival and two speed-ups, a rewarded ad and skip tickets. The side-panel queue decides when it is on screen; the
// gameplay HUD forwards the delivery module's events to it and binds its buttons to the module.
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Game::UI {
class ItemIPointBtn;
}

namespace Game::UI::Hud {

class ProjectionContainer;

class DeliverContainer final : public engine::ComponentOf<DeliverContainer> {
public:
    engine::Weak<ProjectionContainer> _projectionContainer;
    engine::Weak<engine::Node> _parent;  // the panel's frame
    engine::Weak<ItemIPointBtn> _btnSpeedUpAd, _btnSpeedUpEnegy;
    engine::Weak<engine::Label> _textTime, _textGetMore, _textValueSpeedEnegy;
    engine::Weak<engine::RectTransform> rectTransformCurrent;
    float width = 440;  // slide distance
    int enegyUse = 0;   // the last ticket price received

    // Slides in with its labels filled, or out.
    void OnActiveDeliver(bool isActive);
    // "Next delivery in m:ss" for the seconds left.
    void UpdateTextTimeDeliver(int timeDeliver);
    // The ticket price of ending the wait at once.
    void SettingEnegySpeedUp(int enegy);
    void RegisterSpeedAd(const engine::Delegate<>& action);
    void UnRegisterSpeedAd(const engine::Delegate<>& action);
    void RegisterSpeedEnegy(const engine::Delegate<>& action);
    void UnRegisterSpeedEnegy(const engine::Delegate<>& action);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    int Tickets() const;
    void SetX(float x);

    engine::Tween SequenceOff;  // the running slide-out
};

}  // namespace Game::UI::Hud
