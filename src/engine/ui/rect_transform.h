// The box of a canvas element. Anchors are fractions of the parent's box; the pivot is a fraction of this box;
// the anchored position places the pivot relative to the anchors (interpolated by the pivot); the size delta is
// the size beyond the anchors' span. The canvas lays boxes out in its Layout hook and writes the pivot's place
// into the node's local position; moving the node (a tween, say) moves the anchored position with it. The node's
// local rotation and scale turn and scale the box and everything under it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class Node;

// The canvas parts found on one node (kept by its box, refreshed when they change).
struct RectParts {
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

class RectTransform final : public ComponentOf<RectTransform> {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Anchors, pivot, position and size at once.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Fills the parent, inset by the given margins.
    void Stretch(Padding inset = {});
    // Distances of the lower-left and upper-right corners from their anchors.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2(1) - _pivot); }
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // Sets the size along one axis (0 x, 1 y) keeping the anchors, as layouts and fitters do.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // ---- computed by the last layout
    // The box in its own space, relative to the pivot.
    Rect GetRect() const { return _rect.value; }
    Vec2 Size() const { return _rect->size; }
    // From this box's space to canvas units of its root canvas.
    const Mat4& CanvasMatrix() const { return _canvasMatrix.value; }
    // Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> CanvasCorners() const;
    // Bounding box in canvas units of the root canvas.
    Rect CanvasRect() const;
    // Bounding box in screen pixels (projected, for a world canvas); empty when not on a canvas.
    Rect ScreenRect() const;
    // Corners in world space (for a world canvas, or the screen plane at z 0 for a screen canvas).
    std::array<Vec3, 4> WorldCorners() const;
    // A screen point in this box's space; false when it misses the canvas plane or there is no canvas.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The root canvas above (or on) this node; none until laid out under one.
    Canvas* RootCanvas() const { return _rootCanvas.value; }
    RectTransform* ParentRect() const;
    // Grows whenever the box or its matrix changed.
    std::uint64_t GeometryVersion() const { return _geometryVersion.value; }

    // Asks for a new layout of the canvas (after changing something layout reads).
    void MarkDirty() { Changed(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasWalker;
    friend class UiLayout;
    friend class UiBehaviour;
    friend class Canvas;
    friend class LayoutGroup;

    void RefreshParts();
    void RefreshChildren();
    void NotifyParent();
    void Changed();

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _anchoredPosition{0}, _sizeDelta{100};

    // Layout state, never copied.
    Transient<Rect> _rect;
    Transient<Vec2> _localPivot;  // where the pivot sits in the parent's box space
    Transient<Mat4> _canvasMatrix;
    Transient<std::uint64_t> _geometryVersion;
    Transient<Canvas*> _rootCanvas;
    Transient<bool> _hasWritten;
    Transient<Vec3> _written;
    Transient<Quat> _seenRotation;
    Transient<Vec3> _seenScale;
    Transient<bool> _dirty;  // set when enabled, so copies are laid out too
    Transient<RectParts> _parts;
    Transient<bool> _partsFresh;
    Transient<bool> _childrenFresh;
    Transient<std::vector<Node*>> _childNodes;
    Transient<std::vector<RectTransform*>> _childRects;
};

// A new child node with a box, for building screens in code.
RectTransform& AddUiNode(Node& parent, std::string name);

}  // namespace engine
