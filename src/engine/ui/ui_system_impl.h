// Engine-private. The canvas system's state: fonts, the walked canvases, pointers and the renderer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

class UiRenderer;
class TextField;

// A draw list with where it stands in the order of all canvases.
struct OrderedList {
    CanvasTree* tree = nullptr;
    CanvasDrawList* list = nullptr;
    bool world = false;
    float distance = 0;  // camera to canvas, metres (world canvases)
};

struct PointerState {
    PointerEventData data;
    bool onUi = false;
};

struct UiSystem::Impl {
    Impl(UiSystem& owner, World& w, Input& i);
    ~Impl();

    UiSystem& self;
    World& world;
    Input& input;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::shared_ptr<Font> defaultFont;
    std::vector<std::shared_ptr<Font>> fallbacks;
    std::uint64_t fontsVersion = 1;
    std::vector<std::unique_ptr<CanvasTree>> trees;
    // What the last walk saw: the world's change and structure versions, the fonts, the screen.
    bool refreshed = false;
    std::uint64_t refreshedChange = 0, rootsVersion = 0, refreshedFonts = 0;
    IVec2 refreshedScreen{0};
    std::map<std::int32_t, PointerState> pointers;
    Weak<TextField> focused;
    Vec2 lastMouse{-1};
    std::unique_ptr<UiRenderer> renderer;
    Stats stats;

    Screen ScreenInfo() const;
    // Walks every canvas and lays out those that changed, unless nothing changed since the last walk.
    void Refresh();
    // Every draw list, in drawing order (the reverse is the order touches try them).
    std::vector<OrderedList> DrawOrder();
    std::vector<RaycastResult> Raycast(Vec2 screen);

    // ---- pointer events
    void ProcessInput();
    void Press(PointerState& p, Vec2 position);
    void Move(PointerState& p, Vec2 position, Vec2 delta);
    void Release(PointerState& p, bool click);
    void EnterExit(PointerState& p, Node* now);
    void Scroll(Vec2 position, float lines);
    RaycastResult TopHit(Vec2 screen);
};

}  // namespace engine
