// Engine-private. One root canvas's boxes in depth-first order, as walked this frame, and the draw lists
// made from them (the root canvas and each nested canvas has its own). Walking is cheap and happens before
// every use; layout runs only when the walk found a change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic;

struct TreeEntry {
    RectTransform* rect = nullptr;
    int parent = -1;
    int end = 0;  // one past the last entry under this one
    RectParts parts;
    LayoutChild layout;
    // Inherited at this entry: clipping (canvas units), alpha, whether hits and input are allowed, draw list.
    Vec4 clip{0};
    float alpha = 1;
    bool raycast = true;
    bool interactable = true;
    int list = 0;
    // Before this layout, to tell whether the geometry changed.
    Rect oldRect;
    Mat4 oldMatrix{1};
};

struct DrawItem {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    int entry = 0;
    Vec4 clip{0};
    float alpha = 1;
    bool raycast = true;
};

struct CanvasDrawList {
    Canvas* canvas = nullptr;
    int order = 0;
    std::vector<DrawItem> items;
};

struct CanvasTree {
    Weak<Canvas> root;
    std::vector<TreeEntry> entries, previous;
    std::vector<CanvasDrawList> lists;
    Vec2 canvasSize{-1};
    bool laidOut = false;
    std::vector<LayoutChild> scratch;
};

class CanvasWalker {
public:
    // Rebuilds the entries from the scene; true when something asks for a new layout.
    static bool Walk(CanvasTree& tree);
    // Lays out every box of the tree.
    static void Layout(CanvasTree& tree);
    // Works out clipping, alpha and the draw lists.
    static void Resolve(CanvasTree& tree);

private:
    static void Visit(CanvasTree& tree, RectTransform& rect, int parent, Canvas* root, bool& changed);
    static void ComputeProps(CanvasTree& tree, int index, int axis);
    static void Place(CanvasTree& tree, int index, int axis);
    static void Children(CanvasTree& tree, int index, std::vector<LayoutChild>& out);
    static void Matrices(CanvasTree& tree);
};

}  // namespace engine
