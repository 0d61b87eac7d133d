// A canvas: the root of a tree of boxes that is laid out, drawn and hit as one. A screen canvas covers the
// window and scales its reference resolution (1920×1080) to it; a world canvas lies in the plane of its node
// (canvas units times the node's scale give metres) and is drawn with the main camera. A canvas on a node under
// another canvas is nested: laid out with its parent, drawn and hit on its own, above or below by sorting order.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Canvas final : public ComponentOf<Canvas, UiBehaviour> {
public:
    enum class RenderMode { ScreenOverlay, WorldSpace };
    // How a screen canvas scales: by a fixed factor, or the reference resolution to the screen.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // With ScaleWithScreenSize: Expand keeps the whole reference area on screen (the canvas grows along the
    // longer side), Shrink fills the screen with it (the canvas is cut), Match blends width and height by
    // `MatchWidthOrHeight` (0 width, 1 height) on a log scale.
    enum class ScreenMatch { Expand, Shrink, Match };

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode);
    ScreenMatch GetScreenMatch() const { return _screenMatch; }
    void SetScreenMatch(ScreenMatch match, float matchWidthOrHeight = 0.5f);
    float MatchWidthOrHeight() const { return _match; }
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 size);
    // Canvas units to pixels for ConstantPixelSize.
    float ConstantScale() const { return _constantScale; }
    void SetConstantScale(float scale);
    // Higher draws later and is hit first. A nested canvas has its own order only with override sorting.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on);
    // World canvases test against the depth the 3D renderer left, so walls hide them.
    bool DepthTest() const { return _depthTest; }
    void SetDepthTest(bool on) { _depthTest = on; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // Pixels per canvas unit of a screen canvas for the current screen (1 for world canvases).
    float ScaleFactor() const;
    // Size in canvas units (the screen over the scale factor; the box's size for a world canvas).
    Vec2 CanvasSize() const;
    // The order this canvas draws in: its own, or its parent canvas's when not overriding.
    int EffectiveSortingOrder() const;

    // ---- canvas units and the screen (for a nested canvas, those of its root)
    // Canvas units of the root canvas, from its lower-left corner, to world space (a screen canvas: to screen
    // pixels at z 0). Nodes under a screen canvas are not placed in that frame: their positions are canvas units
    // around the root canvas's pivot, as layout writes them; go through RectTransform::ScreenRect for pixels.
    Mat4 CanvasToWorld() const;
    // Screen pixels of a point in canvas units (x, y; z the distance in front of the camera for a world canvas).
    Vec3 CanvasToScreen(Vec3 canvasPoint) const;
    // Canvas units where a screen point meets the canvas plane; false when it misses (or no camera).
    bool ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const;

    // Scale factor for a screen size, as ScaleFactor() computes it.
    static float ScaleFor(Vec2 screen, Vec2 reference, ScaleMode mode, ScreenMatch match, float matchWidthOrHeight,
                          float constantScale);

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenOverlay;
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatch _screenMatch = ScreenMatch::Expand;
    float _match = 0.5f;
    Vec2 _reference{1920, 1080};
    float _constantScale = 1;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _depthTest = true;
    // The root canvas as of the world's structure version, which any change that could move it grows.
    Transient<Canvas*> _root;
    Transient<std::uint64_t> _rootVersion;
};

// Fades and gates a subtree: alpha multiplies down the tree; without interactable its widgets ignore input;
// without blocks raycasts nothing under it is hit (touches go through to what lies behind).
class CanvasGroup final : public ComponentOf<CanvasGroup, UiBehaviour> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on);
    // Stops the groups above from applying here.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on);

private:
    void Set(bool& field, bool on);

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
