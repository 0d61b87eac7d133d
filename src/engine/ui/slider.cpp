/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill box and a handle box. Taps
 * and drags are turned into a 0..1 fraction by SetFromPointer, which goes through
 * SetNormalizedValue and SetValue to Set, where the value is clamped, stored, drawn and announced
 * in that order.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    Set(_value, true);
    // Set returns early when the value stays the same, yet its fraction may have moved: 5 is
    // halfway in 0..10 but a quarter of the way in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    v = std::clamp(v, _min, _max);
    return _wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.f; }

void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * Clamp01(t)); }

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    // Compared after clamping, so dragging on past an end raises no further signals.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged(v);
}

void Slider::UpdateVisuals() {
    int axis = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed directions grow from the far end: at t = 0.25, RightToLeft spans 0.75..1, while
        // LeftToRight spans 0..0.25.
        Vec2 lo(0), hi(1);
        (reverse ? lo : hi)[axis] = reverse ? 1 - t : t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors meet at the value on the sliding axis; the other axis keeps the anchors it
        // had.
        Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reverse ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnUiEnable() {
    Selectable::OnUiEnable();
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The value follows the pointer along the handle's (or fill's) area.
    RectTransform* area = nullptr;
    // The parent is measured because the anchors set in UpdateVisuals are fractions of it, so the
    // handle lands under the pointer.
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = GetRectTransform();
    Vec2 local;
    if (!area || !area->ScreenToLocal(e.position, local)) return;
    int axis = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    Rect r = area->GetRect();
    // An area with no extent gives 0 instead of dividing by zero.
    float t = r.size[axis] > 0 ? Clamp01((local[axis] - r.min[axis]) / r.size[axis]) : 0.f;
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
