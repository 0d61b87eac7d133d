/*
 * Converts between canvas units, screen pixels and world space, and asks for a new layout when a
 * canvas setting changes. Scale, size and conversions read the settings of the root canvas, so a
 * nested canvas gives the same answers as its root; only the sorting order can be its own. Setting
 * an equal value does nothing. The canvas groups at the end report their changes to the world
 * instead, and only while attached.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
Vec2 ScreenSize(const World& world) {
    const Screen* screen = world.GetSystem<Screen>();
    // Without a Screen system a fixed size stands in. With the default 1920×1080 reference it
    // gives a scale of 2/3 on both axes.
    return screen ? Vec2(screen->size) : Vec2(1280, 720);
}
}  // namespace

#define QV_CANVAS_SETTER(Name, field, Type) \
    void Canvas::Name(Type value) {         \
        if ((field) == value) return;       \
        (field) = value;                    \
        SetLayoutDirty();                   \
    }
QV_CANVAS_SETTER(SetRenderMode, _renderMode, RenderMode)
QV_CANVAS_SETTER(SetScaleMode, _scaleMode, ScaleMode)
QV_CANVAS_SETTER(SetReferenceResolution, _reference, Vec2)
QV_CANVAS_SETTER(SetConstantScale, _constantScale, float)
QV_CANVAS_SETTER(SetSortingOrder, _sortingOrder, int)
QV_CANVAS_SETTER(SetOverrideSorting, _overrideSorting, bool)
#undef QV_CANVAS_SETTER

void Canvas::SetScreenMatch(ScreenMatch match, float matchWidthOrHeight) {
    if (match == _screenMatch && matchWidthOrHeight == _match) return;
    _screenMatch = match;
    _match = matchWidthOrHeight;
    SetLayoutDirty();
}

void Canvas::OnUiEnable() { GetWorld().Enlist(this); }
void Canvas::OnUiDisable() { GetWorld().Delist(this); }

Canvas* Canvas::RootCanvas() const {
    // Asked for every canvas several times a frame; the answer changes only with the shape of the scene.
    const std::uint64_t version = GetWorld().StructureVersion();
    if (_root.value && _rootVersion.value == version) return _root.value;
    Canvas* root = const_cast<Canvas*>(this);
    // The walk does not stop at the first match, so the outermost active canvas wins. With none
    // above, a canvas is its own root, even while it is disabled itself.
    for (Node* n = GetNode().Parent(); n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
    auto* self = const_cast<Canvas*>(this);
    self->_root.value = root;
    self->_rootVersion.value = version;
    return root;
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, ScaleMode mode, ScreenMatch match, float matchWidthOrHeight,
                       float constantScale) {
    // A reference side of zero or less cannot be divided by, so it falls back to the constant
    // scale in either mode.
    if (mode == ScaleMode::ConstantPixelSize || reference.x <= 0 || reference.y <= 0) return constantScale;
    float sx = screen.x / reference.x, sy = screen.y / reference.y;
    switch (match) {
        // For a 1920×1200 screen and a 1920×1080 reference, sx is 1 and sy about 1.11. Expand
        // takes 1, a canvas of 1920×1200; Shrink takes 1.11, a canvas of 1728×1080.
        case ScreenMatch::Expand:
            return std::min(sx, sy);
        case ScreenMatch::Shrink:
            return std::max(sx, sy);
        case ScreenMatch::Match:
            break;
    }
    // Blend on a log scale so that halving one side and doubling the other cancel out.
    float t = Clamp01(matchWidthOrHeight);
    // With sx 2, sy 0.5 and t 0.5 the logarithms 1 and -1 average to 0, giving a scale of 1, where
    // a plain mean would give 1.25.
    return std::exp2(std::log2(sx) * (1 - t) + std::log2(sy) * t);
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode == RenderMode::WorldSpace) return 1;
    float s = ScaleFor(ScreenSize(GetWorld()), root->_reference, root->_scaleMode, root->_screenMatch, root->_match,
                       root->_constantScale);
    // Zero, negative and NaN scales become 1, because CanvasSize and ScreenToCanvas divide by the
    // result.
    return s > 0 ? s : 1;
}

Vec2 Canvas::CanvasSize() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode == RenderMode::WorldSpace) {
        RectTransform* rt = root->GetRectTransform();
        return rt ? rt->SizeDelta() : Vec2(0);
    }
    return ScreenSize(GetWorld()) / ScaleFactor();
}

int Canvas::EffectiveSortingOrder() const {
    // Without override the question passes up from canvas to canvas until one overrides or is the
    // root.
    if (IsRootCanvas() || _overrideSorting) return _sortingOrder;
    Node* parent = GetNode().Parent();
    Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->EffectiveSortingOrder() : _sortingOrder;
}

Mat4 Canvas::CanvasToWorld() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode == RenderMode::ScreenOverlay)
        return glm::scale(Mat4(1), Vec3(ScaleFactor(), ScaleFactor(), 1));
    RectTransform* rt = root->GetRectTransform();
    // Canvas units count from the box's corner, not from the node's origin. With a rect minimum of
    // (-50, -50), canvas point (0, 0) lands at local (-50, -50).
    Vec2 min = rt ? rt->GetRect().min : Vec2(0);
    return glm::translate(root->GetNode().LocalToWorld(), Vec3(min, 0));
}

Vec3 Canvas::CanvasToScreen(Vec3 p) const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode == RenderMode::ScreenOverlay) return Vec3(Vec2(p) * ScaleFactor(), 0);
    Camera* camera = Camera::Main(GetWorld());
    // With no camera the point goes far off screen, with a negative depth.
    if (!camera) return Vec3(-1e9f, -1e9f, -1);
    return camera->WorldToScreenPoint(Vec3(CanvasToWorld() * Vec4(p, 1)));
}

bool Canvas::ScreenToCanvas(Vec2 screen, Vec2& out) const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode == RenderMode::ScreenOverlay) {
        out = screen / ScaleFactor();
        return true;
    }
    Camera* camera = Camera::Main(GetWorld());
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screen);
    Mat4 inverse = glm::inverse(CanvasToWorld());
    // The direction takes w = 0 so that the matrix's translation does not move it. In canvas space
    // the canvas is the plane z = 0.
    Vec3 o = Vec3(inverse * Vec4(ray.origin, 1)), d = Vec3(inverse * Vec4(ray.direction, 0));
    if (std::abs(d.z) < 1e-7f) return false;
    // An origin at z -10 with a direction of z 2 meets the plane at t = 5. A negative t means the
    // plane lies behind the ray; `out` is left untouched then.
    float t = -o.z / d.z;
    if (t < 0) return false;
    out = Vec2(o + d * t);
    return true;
}

// The canvas works out alpha and input gates when it walks its boxes: a change asks for a walk.
void CanvasGroup::Set(bool& field, bool on) {
    if (field == on) return;
    field = on;
    if (IsAttached()) GetWorld().NoteChange();
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping comes before the comparison, so setting 1.5 on a group already at 1 causes no new
    // walk.
    alpha = Clamp01(alpha);
    if (alpha == _alpha) return;
    _alpha = alpha;
    if (IsAttached()) GetWorld().NoteChange();
}
void CanvasGroup::SetInteractable(bool on) { Set(_interactable, on); }
void CanvasGroup::SetBlocksRaycasts(bool on) { Set(_blocksRaycasts, on); }
void CanvasGroup::SetIgnoreParentGroups(bool on) { Set(_ignoreParentGroups, on); }

}  // namespace engine
