/*
 * Turns a canvas's scene nodes into laid-out boxes and draw lists. Walk flattens the active nodes
 * into an array where each parent stands before its children, and reports whether a layout is
 * needed. Layout and Resolve work on that array, so they need a Walk first. Looping backwards over
 * it reaches children before parents, which suits sizes that add up from below; looping forwards
 * suits positions, matrices and inherited state that come from above. Layout finishes the x axis
 * before it starts y, then writes positions back to the nodes, and the next Walk compares against
 * those to notice outside moves.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

bool CanvasWalker::Walk(CanvasTree& tree) {
    // The last walk's entries become the ones to compare with, and the two vectors trade storage
    // instead of allocating anew. With no active root the new list stays empty.
    std::swap(tree.entries, tree.previous);
    tree.entries.clear();
    Canvas* root = tree.root.Get();
    RectTransform* rootRect = root && root->IsActiveAndEnabled() ? root->GetRectTransform() : nullptr;
    bool changed = !tree.laidOut;
    if (rootRect && rootRect->IsActiveAndEnabled()) Visit(tree, *rootRect, -1, root, changed);
    if (tree.entries.size() != tree.previous.size()) {
        changed = true;
    } else {
        // The lists match only when the same boxes come in the same order under the same parents,
        // so swapping two siblings counts as a change even though the size is equal.
        for (std::size_t i = 0; i < tree.entries.size() && !changed; ++i)
            changed =
                tree.entries[i].rect != tree.previous[i].rect || tree.entries[i].parent != tree.previous[i].parent;
    }
    if (root) {
        Vec2 size = root->CanvasSize();
        if (size != tree.canvasSize) changed = true;
    }
    return changed;
}

void CanvasWalker::Visit(CanvasTree& tree, RectTransform& rt, int parent, Canvas* root, bool& changed) {
    // The index is taken before the children are added, because a parent must stand ahead of its
    // subtree.
    int index = int(tree.entries.size());
    tree.entries.push_back({});
    if (!rt._partsFresh.value) rt.RefreshParts();
    // This reference holds only until the recursion below appends more entries and the vector may
    // reallocate.
    TreeEntry& e = tree.entries.back();
    e.rect = &rt;
    e.parent = parent;
    e.parts = rt._parts.value;
    rt._rootCanvas.value = root;
    if (rt._dirty.value) changed = true;
    Node& node = rt.GetNode();
    if (parent >= 0) {
        // Someone moved the node (a tween, say): its box moves with it.
        Vec3 local = node.LocalPosition();
        Vec3& written = rt._written.value;
        // Only the difference is added: last written x 10 and node now at x 15 move the anchored
        // position by 5. Before the first layout there is nothing written to compare with, so the
        // node's position is not taken as a move.
        if (rt._hasWritten.value && (local.x != written.x || local.y != written.y)) {
            rt._anchoredPosition += Vec2(local) - Vec2(written);
            changed = true;
        }
        if (local.z != written.z) changed = true;
        // Remembering the position now keeps the next walk from adding the same difference twice.
        written = local;
        if (node.LocalRotation() != rt._seenRotation.value || node.LocalScale() != rt._seenScale.value) changed = true;
    }
    // The child list is cached; a change of children shows as a different sequence of nodes.
    bool fresh = rt._childrenFresh.value && rt._childNodes->size() == node.ChildCount();
    // Compares node by node, since a reordered child list has the same count.
    for (std::size_t i = 0; fresh && i < node.ChildCount(); ++i) fresh = rt._childNodes.value[i] == &node.Child(i);
    if (!fresh) rt.RefreshChildren();
    // An inactive or dying child is left out with its whole subtree, so it takes no room in a
    // layout and is not drawn.
    for (RectTransform* child : rt._childRects.value)
        if (child && child->IsActiveAndEnabled() && !child->GetNode().IsDestroying())
            Visit(tree, *child, index, root, changed);
    // Found again by index because the entry may have moved in memory. An entry at 2 with two
    // childless children at 3 and 4 gets end 5.
    tree.entries[std::size_t(index)].end = int(tree.entries.size());
}

// Collects the direct children by jumping from each one to its end: under entry 0, a child at 1
// with end 4 is followed by the sibling at 4, and entries 2 and 3 are passed over. The layouts are
// copied, so they must already be computed for the axis in use.
void CanvasWalker::Children(CanvasTree& tree, int index, std::vector<LayoutChild>& out) {
    out.clear();
    const TreeEntry& e = tree.entries[std::size_t(index)];
    for (int j = index + 1; j < e.end; j = tree.entries[std::size_t(j)].end) {
        const TreeEntry& c = tree.entries[std::size_t(j)];
        if (c.parts.element && c.parts.element->ignoreLayout) continue;
        out.push_back(c.layout);
    }
}

// Works out the minimum, preferred and flexible size on one axis. A layout group takes precedence
// over a graphic, and a LayoutElement then overrides single values.
void CanvasWalker::ComputeProps(CanvasTree& tree, int index, int axis) {
    TreeEntry& e = tree.entries[std::size_t(index)];
    LayoutChild& l = e.layout;
    l.rect = e.rect;
    float min = 0, preferred = 0, flexible = 0;
    if (e.parts.layoutGroup) {
        Children(tree, index, tree.scratch);
        e.parts.layoutGroup->CalculateAlongAxis(axis, e.rect->_rect.value, tree.scratch, min, preferred, flexible);
    } else if (e.parts.graphic) {
        // In the y pass the width handed in is the one just placed, so a height that depends on
        // width follows the new layout.
        preferred = std::max(0.f, e.parts.graphic->PreferredSize(axis, e.rect->_rect->size.x));
    }
    if (const LayoutElement* le = e.parts.element) {
        float m = axis == 0 ? le->minWidth : le->minHeight;
        float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float f = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        // A negative value means not set: preferred -1 keeps a computed 120, while 0 replaces it
        // with 0.
        if (m >= 0) min = m;
        if (p >= 0) preferred = p;
        if (f >= 0) flexible = f;
    }
    l.min[axis] = min;
    // Preferred never falls below the minimum: minimum 50 and preferred 30 give 50.
    l.preferred[axis] = std::max(min, preferred);
    l.flexible[axis] = flexible;
}

void CanvasWalker::Place(CanvasTree& tree, int index, int axis) {
    TreeEntry& e = tree.entries[std::size_t(index)];
    RectTransform& rt = *e.rect;
    // The root has no parent to anchor to; Layout sets its rectangle itself.
    if (e.parent < 0) return;
    const Rect& pr = tree.entries[std::size_t(e.parent)].rect->_rect.value;
    auto compute = [&](int a) {
        // In a parent from -100 to 100, anchors 0 and 1, size delta -20, pivot 0.5 and no offset
        // give size 180, a box minimum of -90 measured from its own pivot, and a local pivot of 0.
        float a0 = pr.min[a] + pr.size[a] * rt._anchorMin[a];
        float a1 = pr.min[a] + pr.size[a] * rt._anchorMax[a];
        float size = a1 - a0 + rt._sizeDelta[a];
        rt._rect->size[a] = size;
        rt._rect->min[a] = -rt._pivot[a] * size;
        rt._localPivot.value[a] = a0 + (a1 - a0) * rt._pivot[a] + rt._anchoredPosition[a];
    };
    // In the y pass x is placed again too: a grid places its cells' x only once the width is known.
    if (axis == 1) compute(0);
    compute(axis);
    if (const ContentSizeFitter* f = e.parts.fitter) {
        auto fit = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (fit != ContentSizeFitter::Fit::Unconstrained) {
            float size = fit == ContentSizeFitter::Fit::MinSize ? e.layout.min[axis] : e.layout.preferred[axis];
            // Solves the size formula for the size delta: to be 80 wide in a parent of 200 with
            // anchors 0.25 and 0.5, which span 50, the delta is 30. The box is then computed
            // again, as its minimum depends on the size.
            rt._sizeDelta[axis] = size - pr.size[axis] * (rt._anchorMax[axis] - rt._anchorMin[axis]);
            compute(axis);
        }
    }
}

void CanvasWalker::Layout(CanvasTree& tree) {
    if (tree.entries.empty()) return;
    Canvas* root = tree.root.Get();
    // Kept so that Matrices can tell which boxes really changed.
    for (TreeEntry& e : tree.entries) {
        e.oldRect = e.rect->_rect.value;
        e.oldMatrix = e.rect->_canvasMatrix.value;
    }
    RectTransform& rootRect = *tree.entries[0].rect;
    Vec2 size = root->CanvasSize();
    rootRect._rect.value = {-rootRect._pivot * size, size};
    tree.canvasSize = size;
    std::vector<LayoutChild> children;
    for (int axis = 0; axis < 2; ++axis) {
        for (int i = int(tree.entries.size()) - 1; i >= 0; --i) ComputeProps(tree, i, axis);
        // A group arranges its children right after its own box is placed and before the loop
        // reaches them, so their Place uses what the group set.
        for (int i = 0; i < int(tree.entries.size()); ++i) {
            Place(tree, i, axis);
            TreeEntry& e = tree.entries[std::size_t(i)];
            if (e.parts.layoutGroup) {
                Children(tree, i, children);
                e.parts.layoutGroup->SetAlongAxis(axis, e.rect->_rect.value, children);
            }
        }
    }
    Matrices(tree);
    // Cleared last, so marks set during the passes do not ask for another layout.
    for (TreeEntry& e : tree.entries) e.rect->_dirty.value = false;
    tree.laidOut = true;
}

void CanvasWalker::Matrices(CanvasTree& tree) {
    for (TreeEntry& e : tree.entries) {
        RectTransform& rt = *e.rect;
        Node& node = rt.GetNode();
        Mat4 m(1);
        if (e.parent < 0) {
            // Canvas units start at the root box's lower-left corner.
            m = glm::translate(Mat4(1), Vec3(-rt._rect->min, 0));
        } else {
            Vec3 local(rt._localPivot.value, node.LocalPosition().z);
            // The parent's matrix is already final because parents come first. The local position
            // comes from the layout in x and y, but z stays the node's own.
            m = tree.entries[std::size_t(e.parent)].rect->_canvasMatrix.value * glm::translate(Mat4(1), local) *
                glm::mat4_cast(node.LocalRotation()) * glm::scale(Mat4(1), node.LocalScale());
            // The node is written only when x or y differs, so an unchanged box leaves it
            // untouched.
            if (!rt._hasWritten.value || Vec2(node.LocalPosition()) != rt._localPivot.value)
                node.SetLocalPosition(local);
            rt._written.value = local;
            rt._hasWritten.value = true;
            rt._seenRotation.value = node.LocalRotation();
            rt._seenScale.value = node.LocalScale();
        }
        rt._canvasMatrix.value = m;
        // A layout that ends with the same matrix and rectangle leaves the version alone.
        if (m != e.oldMatrix || rt._rect.value != e.oldRect) ++rt._geometryVersion.value;
    }
}

void CanvasWalker::Resolve(CanvasTree& tree) {
    tree.lists.clear();
    if (tree.entries.empty()) return;
    // List 0 belongs to the root canvas. Entries refer to lists by index, as adding a nested
    // canvas may move the vector's storage.
    tree.lists.push_back({tree.root.Get(), tree.root->EffectiveSortingOrder(), {}});
    for (int i = 0; i < int(tree.entries.size()); ++i) {
        TreeEntry& e = tree.entries[std::size_t(i)];
        if (e.parent >= 0) {
            const TreeEntry& p = tree.entries[std::size_t(e.parent)];
            e.clip = p.clip;
            e.alpha = p.alpha;
            e.raycast = p.raycast;
            e.interactable = p.interactable;
            e.list = p.list;
        } else {
            e.clip = kNoClip;
            e.alpha = 1;
            e.raycast = e.interactable = true;
            e.list = 0;
        }
        const RectParts& parts = e.parts;
        // Alpha, raycast and interactable are still inherited across a nested canvas; only the
        // list and the clip start anew.
        if (i > 0 && parts.canvas) {
            // A nested canvas draws on its own and is not clipped by the masks around it.
            tree.lists.push_back({parts.canvas, parts.canvas->EffectiveSortingOrder(), {}});
            e.list = int(tree.lists.size()) - 1;
            e.clip = kNoClip;
        }
        if (const CanvasGroup* g = parts.group) {
            // Two nested groups of alpha 0.5 give 0.25, but an inner one that ignores its parents
            // gives 0.5.
            if (g->IgnoreParentGroups()) {
                e.alpha = g->Alpha();
                e.raycast = g->BlocksRaycasts();
                e.interactable = g->Interactable();
            } else {
                e.alpha *= g->Alpha();
                e.raycast = e.raycast && g->BlocksRaycasts();
                e.interactable = e.interactable && g->Interactable();
            }
        }
        if (parts.mask) {
            // The clip holds left, bottom, right and top edges and can only shrink: 0 to 100 cut
            // by a mask from 40 to 160 leaves 40 to 100. It comes after the nested-canvas reset,
            // so a canvas's own mask still applies.
            Rect r = e.rect->CanvasRect();
            e.clip = Vec4(std::max(e.clip.x, r.min.x), std::max(e.clip.y, r.min.y), std::min(e.clip.z, r.Max().x),
                          std::min(e.clip.w, r.Max().y));
        }
        // Items keep depth-first order, a parent's graphic before its children's. The stored index
        // points into the entries of this walk only.
        if (parts.graphic)
            tree.lists[std::size_t(e.list)].items.push_back(
                {parts.graphic, e.rect, i, e.clip, e.alpha, e.raycast && parts.graphic->RaycastTarget()});
    }
}

}  // namespace engine
