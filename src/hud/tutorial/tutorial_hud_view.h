// The screen hand of the tutorial's later steps: a pulsing pointing hand laid over the HUD button a step asks the
// player to press, in whatever screen that button is. Its HUD is shown once when the tutorial starts and stays; the
// hand itself shows from an extra step's start to its finish.
#pragma once

#include "engine/core/math.h"
#include "engine/loop/task.h"
#include "engine/tween/tween.h"
#include "hud/base/base_hud.h"

namespace engine {
class HorizontalLayout;
class VerticalLayout;
}  // namespace engine

namespace Game::UI::Hud {

class TutorialHudView final : public engine::ComponentOf<TutorialHudView, BaseHud> {
public:
    // The hand's offset from its root when a step gives none, reference pixels: just below and right of the target.
    static constexpr engine::Vec3 kDefaultHandOffset{23, -13, 0};

    engine::Weak<engine::Node> _parentTut2D;     // the hand's root, moved onto the target
    engine::Weak<engine::Node> _tut2DContainer;  // the part that pulses
    engine::Weak<engine::Node> _tut2DHand;       // the hand image, at the hand offset in the root
    // Optional groups of the root whose spacing follows the target's size.
    engine::Weak<engine::VerticalLayout> _verLayoutGroup;
    engine::Weak<engine::HorizontalLayout> _horLayoutGroup;

    engine::Node* Tut2DContainer() const { return _tut2DContainer.Get(); }
    bool IsPulsing() const { return canAnimate; }

    // Shows the hand on `target` plus `offset` (canvas units) or hides it, at the end of this frame when the
    // target's layout is final. A zero hand offset places the hand image at kDefaultHandOffset.
    void OnActiveTut2DGlobal(bool active, engine::Node* target, engine::Vec3 offset, engine::Vec3 handOffset);
    // Hides the hand and stops its pulse.
    void OnDeactiveTut();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Task PlaceAtEndOfFrame(bool active, engine::Weak<engine::Node> target, engine::Vec3 offset,
                                   engine::Vec3 handOffset);
    void Place(bool active, engine::Node* target, engine::Vec3 offset, engine::Vec3 handOffset);

    engine::Tween SequenceFxHand;  // the pulse
    bool canAnimate = false;
};

}  // namespace Game::UI::Hud
