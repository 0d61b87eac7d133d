// A scrolling area: the content box (a direct child of the viewport) moves under the viewport, which should
// carry a RectMask so that what is scrolled out is neither drawn nor hit. Dragged by touch with inertia and
// elastic edges, or scrolled by the mouse wheel (canvas units per wheel line: scrollSensitivity). Vertical,
// horizontal or both. A drag that starts on a button inside scrolls instead of clicking it.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class ScrollView final : public ComponentOf<ScrollView, UiBehaviour>,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Weak<RectTransform> content;
    // None: this node's own box.
    Weak<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of speed kept after a second
    float scrollSensitivity = 60;
    Signal<Vec2> onValueChanged;

    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    // 0..1 per axis: 0 shows the left or bottom end, 1 the right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void LateUpdate() override;
    void OnUiDisable() override;

private:
    struct Bounds {
        Rect view, content;
    };
    RectTransform* View() const;
    Bounds CurrentBounds() const;
    // How far the content must move to stand inside its limits after moving by `delta`.
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void Wake();

    Vec2 _velocity{0};
    bool _dragging = false;
    int _dragPointer = -1;
    Vec2 _pointerStart{0}, _contentStart{0}, _previousPosition{0};
    bool _awake = false;
};

}  // namespace engine
