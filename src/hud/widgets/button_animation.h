// Scales an ordinary button down on press and back with an overshoot on release.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Game::UI {

class ButtonAnimation final : public engine::ComponentOf<ButtonAnimation>,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
public:
    bool _depensOnInteactability = true;  // with no button on the object, animate only when false
    float _animationDurationIn = 0.05f;   // s
    float _animationDurationOut = 0.15f;  // s
    float _toScaleIn = 0.9f;
    float _amplitude = 1;  // overshoot of the release

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool IsInteractable();
    void Animate(float scale, float seconds, engine::Ease ease, float overshoot);

    engine::Weak<engine::Button> _buttonCached;
    bool _buttonLooked = false;
    engine::Weak<engine::RectTransform> _rectTransform;
};

}  // namespace Game::UI
