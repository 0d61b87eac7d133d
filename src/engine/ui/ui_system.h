// The canvas system: fonts, layout, pointer events and drawing of every canvas.
//
// Frame order. Add it to the engine after Input. In PollInput (after Input's) it brings layouts up to date and
// turns this frame's touches, wheel and typed text into pointer events, hit-testing what was last laid out —
// what the player saw — so widget handlers run before Update. Widgets that move by themselves (a gliding
// scroll view) do so in LateUpdate. In the Layout hook it lays out the canvases in which something changed.
// In the Draw hook, after the 3D renderer's, it builds the triangles that changed and draws every canvas:
// world canvases first, then screen canvases, each set in sorting order — only when the Screen says to draw
// this frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/ui/font.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Input;
class Node;
class TextField;

enum class WidgetVisibility { Missing, Hidden, OffScreen, Covered, Visible };

struct WidgetLookup {
    Node* node = nullptr;
    WidgetVisibility visibility = WidgetVisibility::Missing;
    Rect screenRect;            // the part on screen and inside its masks, pixels
    Vec2 tapPoint{0};           // where a tap would land on it
    Node* coveredBy = nullptr;  // the node hit instead, when covered
};

struct VisibleLabel {
    std::string text;  // markup removed
    std::string node;
    Rect rect;  // screen pixels
};

class UiSystem final : public System {
public:
    UiSystem(World& world, Input& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // ---- fonts
    // Loads a font under a name (throws FontError naming the file when it cannot).
    std::shared_ptr<Font> LoadFont(const std::string& name, const std::string& path);
    std::shared_ptr<Font> GetFont(const std::string& name) const;
    // The font of labels that have none of their own.
    const std::shared_ptr<Font>& DefaultFont() const;
    void SetDefaultFont(std::shared_ptr<Font> font);
    // Fonts asked, in order, for characters a label's font lacks.
    const std::vector<std::shared_ptr<Font>>& FallbackFonts() const;
    void SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts);
    // Quicksand Bold as "text" (the default), Inter Bold as "inter", and colour emoji then Material Icons as
    // fallbacks.
    void LoadStandardFonts();
    // Grows when fonts change, so labels lay themselves out again.
    std::uint64_t FontsVersion() const;

    // ---- hit testing (screen pixels, bottom-left origin)
    // Every raycast target under the point, topmost first: canvases by sorting order, then hierarchy order.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    // Over a widget of a screen canvas: a label or panel of a world-space canvas is part of the scene, and a tap
    // on it is a tap on the world.
    bool IsPointerOverUI(Vec2 screenPoint);
    // Whether this finger went down on a canvas (so that looking around should ignore it).
    bool IsFingerOnUI(std::int32_t fingerId) const;
    // Screen pixels a pointer must move before a press becomes a drag.
    float DragThreshold() const;

    // ---- finding what is on screen (for the test driver)
    // A widget by the plain text of a label in it (exact first, then contained) or by node name.
    WidgetLookup FindWidget(std::string_view textOrName);
    std::vector<VisibleLabel> VisibleLabels();

    // ---- text entry
    TextField* FocusedField() const;
    void SetFocusedField(TextField* field);

    // ---- the frame
    void PollInput() override;
    void Layout() override;
    void Draw() override;
    // Lays every canvas out now, as the Layout hook does.
    void UpdateLayout();

    struct Stats {
        int layouts = 0;      // canvases laid out
        int meshesBuilt = 0;  // graphics whose triangles were built
        int uploads = 0;      // canvases whose triangles went to the GPU
        int drawCalls = 0;
    };
    // Counts of the last frame's work.
    const Stats& LastStats() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
