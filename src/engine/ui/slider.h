// A value between a minimum and a maximum, set by dragging along the slider (or tapping it). The fill box
// stretches from the start to the value and the handle box stands at the value; both are laid out through
// their anchors inside their parents.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider final : public ComponentOf<Slider, Selectable>, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Weak<RectTransform> fillRect;
    Weak<RectTransform> handleRect;
    Signal<float> onValueChanged;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 between the minimum and the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnUiEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& event);

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
};

}  // namespace engine
