/*
 * Scrolls a content box behind a viewport by dragging, wheel or code, with glide and spring-back
 * afterwards. These all move the content through SetContentPosition, which honours the enabled
 * axes and raises onValueChanged, while Offset tells how far a move would leave the content off
 * its limits. A drag starts LateUpdate through Wake; LateUpdate measures the speed during the
 * drag, plays out the motion after it and switches itself off once the content rests within its
 * limits.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Movement past the edge, slowed the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Guards the division below; a view without size gets no stretch.
    if (viewSize <= 0) return 0;
    // Approaches the view size without reaching it: in a view of 100, pulling 100 past the edge
    // shows about 35 and pulling 1000 about 85.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring step, where e approximates exp(-x). The velocity is carried between
// calls by the caller, and dt must be above zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target: going from 0 to 10, an out of 10.2 makes both
    // sides true. It then lands on the target with no speed left.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollView::View() const {
    RectTransform* v = viewport.Get();
    return v ? v : GetRectTransform();
}

void ScrollView::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

// Gives default bounds when the view or the content is missing.
ScrollView::Bounds ScrollView::CurrentBounds() const {
    Bounds b;
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return b;
    b.view = view->GetRect();
    // The content's box in the viewport's space from its anchors and anchored position now (its last
    // layout may be a frame old while it moves).
    Vec2 a0 = b.view.min + b.view.size * c->AnchorMin(), a1 = b.view.min + b.view.size * c->AnchorMax();
    // Anchors, pivot and anchored position place the content's pivot in view space: with a view
    // from 0 to 200, anchors 0 and 1, pivot 0.5 and position 10, it lies at 110.
    Vec2 pivot = a0 + (a1 - a0) * c->Pivot() + c->AnchoredPosition();
    Vec2 scale = Vec2(c->GetNode().LocalScale());
    Vec2 size = c->Size() * scale;
    b.content = {pivot - c->Pivot() * size, size};
    // Content smaller than the view counts as the view's size, placed by its pivot.
    for (int a = 0; a < 2; ++a) {
        float excess = b.view.size[a] - b.content.size[a];
        if (excess > 0) {
            // The extra length is split by the pivot: content 60 high in a view of 100 with pivot
            // 1 grows 40 downwards, so its top stays put.
            b.content.min[a] -= excess * c->Pivot()[a];
            b.content.size[a] = b.view.size[a];
        }
    }
    return b;
}

// The correction that would bring the content back within its limits after moving by delta; zero
// on a disabled axis or with unrestricted movement.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 offset(0);
    if (movement == Movement::Unrestricted) return offset;
    Bounds b = CurrentBounds();
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float lo = b.content.min[a] + delta[a], hi = b.content.Max()[a] + delta[a];
        // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high
        // edge. As CurrentBounds makes the content at least as large as the view, both cannot
        // occur at once.
        float minOffset = b.view.min[a] - lo, maxOffset = b.view.Max()[a] - hi;
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // An unchanged position raises no event, so resting content does not keep notifying listeners.
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged(NormalizedPosition());
}

void ScrollView::Wake() {
    if (_awake) return;
    _awake = true;
    // Starts the speed measurement from here; an old position would read as a sudden jump in the
    // first frame.
    if (RectTransform* c = content.Get()) _previousPosition = c->AnchoredPosition();
    WantCallbacks(kLateUpdate);
}

Vec2 ScrollView::NormalizedPosition() const {
    Bounds b = CurrentBounds();
    Vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        float range = b.content.size[a] - b.view.size[a];
        // 0 shows the low edge and 1 the high one: a view from 0 to 100 over content from -50 to
        // 250 gives 50 / 200 = 0.25.
        out[a] = range > 0.001f ? (b.view.min[a] - b.content.min[a]) / range
                                : (b.view.min[a] > b.content.min[a] ? 1.f : 0.f);
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds b = CurrentBounds();
    Vec2 target = c->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float range = b.content.size[a] - b.view.size[a];
        float newMin = b.view.min[a] - Clamp01(position[a]) * range;
        // The box moves one for one with its anchored position, so the shift wanted in the low
        // edge is added directly.
        target[a] += newMin - b.content.min[a];
    }
    _velocity = Vec2(0);
    SetContentPosition(target);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { _velocity = Vec2(0); }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c || _dragging) return;
    // Measures from where the press began, so the distance moved before the drag was recognised is
    // not lost.
    if (!view->ScreenToLocal(e.pressPosition, _pointerStart)) return;
    _contentStart = c->AnchoredPosition();
    _dragging = true;
    _dragPointer = e.pointerId;
    Wake();
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!_dragging || e.pointerId != _dragPointer || !view || !c) return;
    Vec2 local;
    if (!view->ScreenToLocal(e.position, local)) return;
    // Worked out from the start of the drag, not from the last event, so the content stays with
    // the pointer even after being held at an edge.
    Vec2 position = _contentStart + (local - _pointerStart);
    Vec2 offset = Offset(position - c->AnchoredPosition());
    position += offset;
    if (movement == Movement::Elastic) {
        Vec2 viewSize = view->Size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == _dragPointer) _dragging = false;
}

void ScrollView::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Wheel away from the player shows what lies above (or to the left).
    Vec2 delta = horizontal && !vertical ? Vec2(e.scrollDelta.y, 0) : Vec2(-e.scrollDelta.x, -e.scrollDelta.y);
    Vec2 position = c->AnchoredPosition() + delta * scrollSensitivity;
    // The wheel stops at the limits even in elastic mode. With no speed and no overshoot left,
    // nothing here needs LateUpdate.
    if (movement != Movement::Unrestricted) position += Offset(position - c->AnchoredPosition());
    _velocity = Vec2(0);
    SetContentPosition(position);
    e.used = true;
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    Engine* engine = GetWorld().GetSystem<Engine>();
    float dt = engine ? engine->GetTime().unscaledDeltaTime : 1.f / 60;
    // Speed is found by dividing by dt, so a frame without time is skipped; the callback stays on.
    if (!c || dt <= 0) return;
    Vec2 current = c->AnchoredPosition();
    Vec2 offset = Offset(Vec2(0));
    if (!_dragging && (offset != Vec2(0) || _velocity != Vec2(0))) {
        Vec2 position = current;
        for (int a = 0; a < 2; ++a) {
            if (movement == Movement::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                // Takes over the glide's speed, so a throw runs on past the edge before it is
                // pulled back.
                position[a] = SmoothDamp(current[a], current[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[a] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: a rate of 0.25 keeps half
                // the speed after half a second and a quarter after two such steps.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (movement == Movement::Clamped) position += Offset(position - current);
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        // Blends in the newest speed, about a sixth per frame at 60 frames a second, so one uneven
        // frame does not decide the throw. Must run before _previousPosition is updated.
        Vec2 fresh = (c->AnchoredPosition() - _previousPosition) / dt;
        _velocity = glm::mix(_velocity, fresh, std::min(1.f, dt * 10));
    }
    _previousPosition = c->AnchoredPosition();
    if (!_dragging && _velocity == Vec2(0) && Offset(Vec2(0)) == Vec2(0)) {
        _awake = false;
        WantCallbacks(0);
    }
}

void ScrollView::OnUiDisable() {
    // OnBeginDrag refuses to start while this is set, so a drag cut short here must not leave it
    // on.
    _dragging = false;
    _velocity = Vec2(0);
}

}  // namespace engine
