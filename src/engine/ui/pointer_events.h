// Pointer events. A component receives an event by implementing its handler interface; the event goes to the
// nearest node, from the one hit up through its parents, that has an active handler for it. Each finger (the
// mouse is finger kMouseFinger) is its own pointer, so several can press, drag and click at once.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Graphic;
class Canvas;

struct RaycastResult {
    Node* node = nullptr;  // the graphic's node
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it is drawn in (maybe nested)
    Vec2 screenPosition{0};
    float distance = 0;  // metres from the camera for a world canvas, 0 on a screen canvas
    int sortingOrder = 0;
};

struct PointerEventData {
    std::int32_t pointerId = 0;
    Vec2 position{0};       // screen pixels, bottom-left origin
    Vec2 pressPosition{0};  // where the pointer went down
    Vec2 delta{0};          // movement since the last event of this pointer
    Vec2 scrollDelta{0};    // wheel lines, y up (away from the player)
    bool dragging = false;
    // Whether releasing now would still count as a click (no drag took over).
    bool eligibleForClick = false;
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    // The nodes that took the press, the drag, and the node under the pointer.
    Weak<Node> pointerPress;
    Weak<Node> pointerDrag;
    Weak<Node> pointerEnter;
    // A handler may mark the event used, for its parents' benefit.
    bool used = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
// Told when a press lands on a draggable, before any drag starts (a scroll view stops its glide here).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine
