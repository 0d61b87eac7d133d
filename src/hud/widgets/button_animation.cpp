/*
 * Turns pointer presses into scale tweens on the component's own rect, down on press and back to 1
 * on release, as long as the button, if there is one, is interactable.
 */
#include "hud/widgets/button_animation.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Game::UI {

void ButtonAnimation::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_buttonCached);
    map.Remap(_rectTransform);
}

void ButtonAnimation::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

bool ButtonAnimation::IsInteractable() {
    // The lookup is done once and a null result is remembered too, so a button added later isn't
    // noticed.
    if (!_buttonLooked) {
        _buttonCached = GetComponent<engine::Button>();
        _buttonLooked = true;
    }
    if (auto* button = _buttonCached.Get()) return button->Interactable();
    return !_depensOnInteactability;
}

void ButtonAnimation::Animate(float scale, float seconds, engine::Ease ease, float overshoot) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // Stops a press tween still running when the release comes, so the two don't both write the
    // scale. It hits other tweens on this node as well.
    engine::KillTweensOf(rect->GetNode());
    engine::Scale(rect->GetNode(), engine::Vec3(scale), seconds).SetEase(ease, overshoot);
}

void ButtonAnimation::OnPointerDown(engine::PointerEventData&) {
    if (IsInteractable()) Animate(_toScaleIn, _animationDurationIn, engine::Ease::InOutQuad, engine::kDefaultOvershoot);
}

void ButtonAnimation::OnPointerUp(engine::PointerEventData&) {
    if (IsInteractable()) Animate(1, _animationDurationOut, engine::Ease::OutBack, _amplitude);
}

}  // namespace Game::UI
