/*
 * Keeps the canvases laid out, ordered and drawn, and answers which widget lies under a point.
 * Everything passes through one refresh, which returns at once when the world, fonts and screen
 * size are as it last saw them, so each entry point can call it freely. The refreshed trees give
 * one back-to-front order: drawing follows it forwards and hit testing backwards, so what looks
 * topmost is hit first. That order points into the trees and is made anew for each use.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_system_impl.h"

namespace engine {

UiSystem::Impl::Impl(UiSystem& owner, World& w, Input& i) : self(owner), world(w), input(i) {}
// Defined here, where UiRenderer is a complete type, because the unique_ptr to it cannot be
// destroyed with only the forward declaration in the header.
UiSystem::Impl::~Impl() = default;

UiSystem::UiSystem(World& world, Input& input) : _impl(std::make_unique<Impl>(*this, world, input)) {}
UiSystem::~UiSystem() = default;

// ---- fonts

std::shared_ptr<Font> UiSystem::LoadFont(const std::string& name, const std::string& path) {
    // Loading comes first, so a font that fails to load leaves the table, the default and the
    // version untouched. Loading under a name already taken replaces the entry, but the default
    // font stays the one it was.
    auto font = Font::Load(path, name);
    _impl->fonts[name] = font;
    if (!_impl->defaultFont) _impl->defaultFont = font;
    ++_impl->fontsVersion;
    return font;
}

std::shared_ptr<Font> UiSystem::GetFont(const std::string& name) const {
    auto it = _impl->fonts.find(name);
    return it == _impl->fonts.end() ? nullptr : it->second;
}

const std::shared_ptr<Font>& UiSystem::DefaultFont() const { return _impl->defaultFont; }
void UiSystem::SetDefaultFont(std::shared_ptr<Font> font) {
    _impl->defaultFont = std::move(font);
    ++_impl->fontsVersion;
}
const std::vector<std::shared_ptr<Font>>& UiSystem::FallbackFonts() const { return _impl->fallbacks; }
void UiSystem::SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts) {
    _impl->fallbacks = std::move(fonts);
    ++_impl->fontsVersion;
}

void UiSystem::LoadStandardFonts() {
    // Set explicitly because LoadFont makes a font the default only when there is none yet.
    SetDefaultFont(LoadFont("text", kQuicksandBoldPath));
    LoadFont("inter", kInterBoldPath);
    SetFallbackFonts({LoadFont("emoji", kEmojiFontPath), LoadFont("icons", kMaterialIconsPath)});
}

std::uint64_t UiSystem::FontsVersion() const { return _impl->fontsVersion; }

// ---- the frame

Screen UiSystem::Impl::ScreenInfo() const {
    const Screen* s = world.GetSystem<Screen>();
    // Returned by value, with a default Screen standing in when the world has no such system.
    return s ? *s : Screen{};
}

void UiSystem::Impl::Refresh() {
    // Nothing a walk reads has changed since the last one: the boxes, their layout and the draw lists stand.
    const IVec2 screenSize = ScreenInfo().size;
    // Whatever a walk depends on must move one of these four values, or the canvases keep their
    // old layout and draw lists.
    if (refreshed && world.ChangeVersion() == refreshedChange && fontsVersion == refreshedFonts &&
        screenSize == refreshedScreen)
        return;
    // One tree per root canvas, in the order the canvases were enabled; which canvases are roots changes only
    // with the shape of the scene.
    if (!refreshed || world.StructureVersion() != rootsVersion) {
        // Trees of surviving roots are moved over with the state of their last walk. A tree whose
        // root is gone is not kept and dies with the old vector.
        std::unordered_map<const Canvas*, std::unique_ptr<CanvasTree>> kept;
        for (auto& tree : trees)
            if (const Canvas* root = tree->root.Get()) kept.emplace(root, std::move(tree));
        std::vector<std::unique_ptr<CanvasTree>> next;
        for (Canvas* c : world.Registry<Canvas>()) {
            if (!c->IsRootCanvas()) continue;
            auto it = kept.find(c);
            if (it != kept.end() && it->second) {
                next.push_back(std::move(it->second));
            } else {
                next.push_back(std::make_unique<CanvasTree>());
                next.back()->root = c;
            }
        }
        trees = std::move(next);
        rootsVersion = world.StructureVersion();
    }
    for (auto& tree : trees) {
        // Layout runs only for a tree whose walk asks for it, but Resolve runs for each tree,
        // after any layout.
        if (CanvasWalker::Walk(*tree)) {
            CanvasWalker::Layout(*tree);
            ++stats.layouts;
        }
        CanvasWalker::Resolve(*tree);
    }
    // Taken after the layout, whose own writes to the boxes' nodes are no change to walk for.
    refreshed = true;
    refreshedChange = world.ChangeVersion();
    refreshedFonts = fontsVersion;
    refreshedScreen = screenSize;
}

std::vector<OrderedList> UiSystem::Impl::DrawOrder() {
    std::vector<OrderedList> out;
    Camera* camera = Camera::Main(world);
    for (auto& tree : trees) {
        bool isWorld = tree->root->GetRenderMode() == Canvas::RenderMode::WorldSpace;
        float distance = 0;
        if (isWorld && camera) distance = glm::length(tree->root->GetNode().Position() - camera->GetNode().Position());
        // Points into the tree's own lists, so the result must not be used after another Refresh.
        for (CanvasDrawList& list : tree->lists) out.push_back({tree.get(), &list, isWorld, distance});
    }
    // World canvases first (far before near), then screen canvases; each in sorting order. The sort is stable,
    // so canvases of one order keep their hierarchy order.
    std::stable_sort(out.begin(), out.end(), [](const OrderedList& a, const OrderedList& b) {
        // Sorting order outranks distance: a world canvas of order 1 at 20 m is drawn after one of
        // order 0 at 3 m, and distance decides only between equals. Lists of one tree never
        // compare by distance, so nested canvases stay in hierarchy order.
        if (a.world != b.world) return a.world;
        if (a.list->order != b.list->order) return a.list->order < b.list->order;
        if (a.world && a.tree != b.tree) return a.distance > b.distance;
        return false;
    });
    return out;
}

void UiSystem::PollInput() {
    // Counting starts here, so the stats run from input polling through the draw that follows.
    _impl->stats = {};
    _impl->Refresh();
    _impl->ProcessInput();
}

void UiSystem::Layout() { _impl->Refresh(); }
void UiSystem::UpdateLayout() { _impl->Refresh(); }

void UiSystem::Draw() {
    Screen screen = _impl->ScreenInfo();
    if (!screen.drawThisFrame) return;
    _impl->Refresh();
    // Made on the first draw, as its constructor compiles a shader and needs a GL context; layout
    // and hit testing work without it.
    if (!_impl->renderer) _impl->renderer = std::make_unique<UiRenderer>();
    auto order = _impl->DrawOrder();
    _impl->renderer->Draw(order, screen.size, Camera::Main(_impl->world), _impl->stats);
}

const UiSystem::Stats& UiSystem::LastStats() const { return _impl->stats; }

// ---- hit testing

std::vector<RaycastResult> UiSystem::Impl::Raycast(Vec2 screen) {
    std::vector<RaycastResult> out;
    auto order = DrawOrder();
    Camera* camera = Camera::Main(world);
    // Walked from the last drawn to the first, and so are the items within each list, which puts
    // the topmost hit at the front of the result.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas* root = it->tree->root.Get();
        Vec2 point;
        if (!root->ScreenToCanvas(screen, point)) continue;
        float distance = 0;
        if (it->world && camera) {
            Vec3 worldPoint = Vec3(root->CanvasToWorld() * Vec4(point, 0, 1));
            distance = glm::length(worldPoint - camera->GetNode().Position());
        }
        const auto& items = it->list->items;
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!item->raycast) continue;
            // Clip rectangles are in canvas units, like the point, so this cheap test comes before
            // the matrix inverse.
            if (point.x < item->clip.x || point.y < item->clip.y || point.x > item->clip.z || point.y > item->clip.w)
                continue;
            Mat4 inverse = glm::inverse(item->rect->CanvasMatrix());
            // The rect may be tilted out of the canvas plane, so a line through the point along
            // canvas z is taken into the rect's space and followed to z = 0. For a rect turned 60
            // degrees about y, a point 10 units from its pivot gives o = (5, 8.66) and d =
            // (-0.866, 0.5) in x and z, so t = -17.32 and local x = 20. Seen edge-on, d.z is near
            // zero and t stays 0.
            Vec4 o = inverse * Vec4(point, 0, 1), d = inverse * Vec4(0, 0, 1, 0);
            float t = std::abs(d.z) > 1e-6f ? -o.z / d.z : 0.f;
            Vec2 local = Vec2(o) + Vec2(d) * t;
            if (!item->rect->GetRect().Contains(local) || !item->graphic->HitTest(local)) continue;
            out.push_back(
                {&item->graphic->GetNode(), item->graphic, it->list->canvas, screen, distance, it->list->order});
        }
    }
    return out;
}

RaycastResult UiSystem::Impl::TopHit(Vec2 screen) {
    // Raycast does not refresh, so the trees must be up to date before this is called.
    auto hits = Raycast(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vec2 screenPoint) {
    _impl->Refresh();
    return _impl->Raycast(screenPoint);
}

bool UiSystem::IsPointerOverUI(Vec2 screenPoint) {
    for (const RaycastResult& hit : RaycastAll(screenPoint)) {
        Canvas* root = hit.canvas ? hit.canvas->RootCanvas() : nullptr;
        // Hits on world canvases are passed over rather than ending the search. A hit with no root
        // canvas counts as UI.
        if (!root || root->GetRenderMode() != Canvas::RenderMode::WorldSpace) return true;
    }
    return false;
}

bool UiSystem::IsFingerOnUI(std::int32_t fingerId) const {
    auto it = _impl->pointers.find(fingerId);
    return it != _impl->pointers.end() && it->second.onUi;
}

// 1.2 % of the screen height, but at least 6 pixels: a height of 1000 gives 12, and 400 would give
// 4.8 and so gets 6.
float UiSystem::DragThreshold() const { return std::max(6.f, float(_impl->ScreenInfo().Height()) * 0.012f); }

TextField* UiSystem::FocusedField() const { return _impl->focused.Get(); }

void UiSystem::SetFocusedField(TextField* field) {
    TextField* old = _impl->focused.Get();
    if (old == field) return;
    // Stored before either field is told, so code they call that asks for the focused field
    // already gets the new one, and setting that same field again returns at the check above.
    _impl->focused = field;
    if (old) old->DeactivateInput();
    if (field) field->ActivateInput();
}

}  // namespace engine
