// Automatic layout. A layout group places and sizes the boxes of its node's children; a layout element
// overrides what a box asks for (smallest, preferred and flexible size); a content size fitter sizes its own
// box to what its content asks for. The canvas runs them in its Layout hook, x before y, only for canvases in
// which something changed. Children a group places have their anchors set to its top-left corner.
#pragma once

#include <span>

#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_types.h"

namespace engine {

// What one box asks of its parent's layout, per axis (0 x, 1 y).
struct LayoutChild {
    RectTransform* rect = nullptr;
    float min[2] = {0, 0};
    float preferred[2] = {0, 0};
    float flexible[2] = {0, 0};
};

class LayoutElement final : public ComponentOf<LayoutElement, UiBehaviour> {
public:
    // Negative leaves a value to the content.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    // Left out of its parent's layout altogether.
    bool ignoreLayout = false;
    // Call after changing a field.
    void Apply() const { SetLayoutDirty(); }
};

class LayoutGroup : public UiBehaviour {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Call after changing a field.
    void Apply() const { SetLayoutDirty(); }

    // What the group asks for along an axis, given its children's wishes; `box` is its current box.
    virtual void CalculateAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children, float& min,
                                    float& preferred, float& flexible) const = 0;
    // Places the children along an axis inside `box`.
    virtual void SetAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children) const = 0;

protected:
    // Places a child `pos` from the group's left (x) or top (y) edge, with `size` (negative keeps its size).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    // Offset from the left or top edge at which content of `required` size starts, after alignment.
    float StartOffset(int axis, const Rect& box, float required) const;
};

// Children in a row (horizontal) or a column (vertical).
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    // The group sets its children's sizes (from their min, preferred and flexible sizes).
    bool controlChildWidth = false, controlChildHeight = false;
    // Children take a share of spare space even with no flexible size of their own.
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void CalculateAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children, float& min,
                            float& preferred, float& flexible) const override;
    void SetAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children) const override;

protected:
    explicit LinearLayout(bool vertical) : _vertical(vertical) {}

private:
    void ChildSizes(const LayoutChild& child, int axis, float& min, float& preferred, float& flexible) const;
    bool _vertical;
};

class HorizontalLayout final : public ComponentOf<HorizontalLayout, LinearLayout> {
public:
    HorizontalLayout() : ComponentOf<HorizontalLayout, LinearLayout>(false) {}
};

class VerticalLayout final : public ComponentOf<VerticalLayout, LinearLayout> {
public:
    VerticalLayout() : ComponentOf<VerticalLayout, LinearLayout>(true) {}
};

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayout final : public ComponentOf<GridLayout, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children, float& min,
                            float& preferred, float& flexible) const override;
    void SetAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children) const override;

private:
    // Columns and rows the children fill inside `box`.
    IVec2 Cells(const Rect& box, int count) const;
};

// Sizes its own box to what the content asks for, per axis.
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter, UiBehaviour> {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
    void Apply() const { SetLayoutDirty(); }
};

}  // namespace engine
