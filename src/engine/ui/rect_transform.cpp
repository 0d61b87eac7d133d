/*
 * Holds a UI box's anchors, pivot, position and size, and converts its computed rect between box,
 * canvas, screen and world space. Setters end in Changed(), which marks the box dirty and tells
 * the world; the conversions read the stored rect and canvas matrix without recomputing them.
 * Enabling or disabling a box makes its parent's child list stale. RefreshParts and
 * RefreshChildren rebuild the cached component and child pointers and mark them fresh.
 */
#include "engine/ui/rect_transform.h"

#include <limits>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Assigning an equal value returns early, so repeating the same settings does not dirty the box.
#define QV_RT_SETTER(Name, field)      \
    void RectTransform::Name(Vec2 v) { \
        if ((field) == v) return;      \
        (field) = v;                   \
        Changed();                     \
    }
QV_RT_SETTER(SetAnchorMin, _anchorMin)
QV_RT_SETTER(SetAnchorMax, _anchorMax)
QV_RT_SETTER(SetPivot, _pivot)
QV_RT_SETTER(SetAnchoredPosition, _anchoredPosition)
QV_RT_SETTER(SetSizeDelta, _sizeDelta)
#undef QV_RT_SETTER

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    SetAnchors(anchorMin, anchorMax);
    SetPivot(pivot);
    SetAnchoredPosition(anchoredPosition);
    SetSizeDelta(sizeDelta);
}

void RectTransform::Stretch(Padding inset) {
    SetAnchors(Vec2(0), Vec2(1));
    // With the anchors at the parent's corners, offsets are measured from those corners, so the
    // right and top insets are negated to point inwards.
    SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    Vec2 size = offsetMax - offsetMin;
    SetSizeDelta(size);
    // Uses the current pivot, so set the pivot first; changing it afterwards moves the box.
    // Offsets of 10 and -30 in x with pivot 0.5 give size -40 and position 10 - 20 = -10.
    SetAnchoredPosition(offsetMin + size * _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->Size()[axis] : 0.f;
    Vec2 delta = _sizeDelta;
    // The size delta is what is added to the span between the anchors. In a 400 wide parent with
    // anchors at 0.25 and 0.75, a size of 300 needs a delta of 300 - 200 = 100. Without a parent
    // rect the span counts as 0.
    delta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::CanvasCorners() const {
    Rect r = _rect.value;
    const Mat4& m = _canvasMatrix.value;
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    // Corner order is lower left, upper left, upper right, lower right in the box's own space.
    return {at(r.min.x, r.min.y), at(r.min.x, r.Max().y), at(r.Max().x, r.Max().y), at(r.Max().x, r.min.y)};
}

Rect RectTransform::CanvasRect() const {
    auto c = CanvasCorners();
    // Starting from inverted extremes lets the first corner set both bounds. The result is
    // axis-aligned, so it is larger than a rotated box.
    Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (Vec3 p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::FromMinMax(lo, hi);
}

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = RootCanvas();
    if (!canvas) return {};
    Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (Vec3 p : CanvasCorners()) {
        Vec3 s = canvas->CanvasToScreen(p);
        lo = glm::min(lo, Vec2(s));
        hi = glm::max(hi, Vec2(s));
    }
    return Rect::FromMinMax(lo, hi);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    auto c = CanvasCorners();
    // Without a root canvas the corners are returned still in canvas space, whereas ScreenRect
    // returns an empty rect.
    if (Canvas* canvas = RootCanvas()) {
        Mat4 m = canvas->CanvasToWorld();
        for (Vec3& p : c) p = Vec3(m * Vec4(p, 1));
    }
    return c;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    Canvas* canvas = RootCanvas();
    Vec2 point;
    if (!canvas || !canvas->ScreenToCanvas(screen, point)) return false;
    // The canvas point lies in the canvas plane; find the same point in this box's plane.
    Mat4 inverse = glm::inverse(_canvasMatrix.value);
    // Carries the line through the canvas point, along the canvas z axis, into box space. The w of
    // 1 transforms a position and the w of 0 a direction, which ignores translation.
    Vec4 origin = inverse * Vec4(point, 0, 1), direction = inverse * Vec4(0, 0, 1, 0);
    // Solves for where the line meets z = 0: an origin z of 6 and direction z of 2 give t = -3. A
    // box seen edge-on has no usable crossing, so the origin's x and y are taken as they are.
    float t = std::abs(direction.z) > 1e-6f ? -origin.z / direction.z : 0.f;
    local = Vec2(origin) + Vec2(direction) * t;
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenToLocal(screen, local) && _rect->Contains(local);
}

// Looks at the direct parent only; a parent node without a rect transform gives null even if one
// exists further up.
RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Changed() {
    // The flag is set even on a detached box, which has no world to notify yet.
    _dirty.value = true;
    if (IsAttached()) GetWorld().NoteChange();
}

void RectTransform::OnEnable() {
    // The canvas reads the node's own transform when it walks; a watched node's moves make it walk again.
    GetNode().SetWatched(true);
    // Everything cached counts as stale here, so it is rebuilt rather than reused from before the
    // box was disabled.
    _dirty.value = true;
    _partsFresh.value = false;
    _childrenFresh.value = false;
    NotifyParent();
}

void RectTransform::OnDisable() { NotifyParent(); }

void RectTransform::NotifyParent() {
    if (RectTransform* parent = ParentRect()) {
        parent->_childrenFresh.value = false;
        parent->Changed();
    }
}

void RectTransform::RefreshParts() {
    RectParts p;
    for (auto& c : GetNode().AllComponents()) {
        Component* raw = c.get();
        // Inactive components are skipped and the first active one of each kind wins, so the
        // cached parts must be marked stale whenever a component is switched on or off.
        if (!raw->IsActiveAndEnabled()) continue;
        if (!p.graphic) p.graphic = dynamic_cast<Graphic*>(raw);
        if (!p.mask) p.mask = dynamic_cast<RectMask*>(raw);
        if (!p.group) p.group = dynamic_cast<CanvasGroup*>(raw);
        if (!p.canvas) p.canvas = dynamic_cast<Canvas*>(raw);
        if (!p.layoutGroup) p.layoutGroup = dynamic_cast<LayoutGroup*>(raw);
        if (!p.element) p.element = dynamic_cast<LayoutElement*>(raw);
        if (!p.fitter) p.fitter = dynamic_cast<ContentSizeFitter*>(raw);
    }
    _parts.value = p;
    _partsFresh.value = true;
}

void RectTransform::RefreshChildren() {
    Node& node = GetNode();
    _childNodes->clear();
    _childRects->clear();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        _childNodes->push_back(&child);
        // Both lists get an entry for every child so that indices match; a null rect marks a child
        // that is being destroyed or has no rect transform.
        _childRects->push_back(child.IsDestroying() ? nullptr : child.GetComponent<RectTransform>());
    }
    _childrenFresh.value = true;
}

RectTransform& AddUiNode(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    // The new node takes its parent's layer before the rect transform is added.
    node.SetLayer(parent.Layer());
    return node.AddComponent<RectTransform>();
}

}  // namespace engine
