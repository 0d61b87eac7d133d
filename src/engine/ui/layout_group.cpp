/*
 * Turns children's size wishes into a group's own wishes, then writes positions and sizes into the
 * children's rect transforms. Both layouts work one axis at a time through the same pair of
 * methods: CalculateAlongAxis adds up minimum, preferred and flexible sizes, and SetAlongAxis
 * hands out the space of the actual box. Placement goes through SetChildAlongAxis, with
 * StartOffset aligning content that does not fill the box. The linear layout treats its two axes
 * separately, while the grid places both in the y pass and so needs the width settled first.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

// Writes the child's fields directly instead of through its setters, so placing a child neither
// marks it dirty nor reports a change to the world.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (size < 0) size = child._sizeDelta[axis];
    // Anchored to the group's left edge (x) or top edge (y).
    float anchor = axis == 0 ? 0.f : 1.f;
    child._anchorMin[axis] = anchor;
    child._anchorMax[axis] = anchor;
    child._sizeDelta[axis] = size;
    // The anchored position locates the pivot, so the pivot's share of the size is added to the
    // edge distance. Canvas y points up while pos counts down from the top, hence the negation:
    // pos 10, size 40 and pivot 0.5 give -10 - 20 = -30.
    child._anchoredPosition[axis] =
        axis == 0 ? pos + size * child._pivot[axis] : -pos - size * (1 - child._pivot[axis]);
}

float LayoutGroup::StartOffset(int axis, const Rect& box, float required) const {
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // The surplus turns negative when the content is larger than the box; any alignment above 0
    // then moves the start back past the padding. With a 200 wide box, 10 padding on each side,
    // 100 required and alignment 0.5, the start is 10 + 80 * 0.5 = 50.
    float surplus = box.size[axis] - (required + pad);
    float alignment = axis == 0 ? AnchorColumn(childAlignment) : AnchorRowFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

// ---- rows and columns

void LinearLayout::ChildSizes(const LayoutChild& c, int axis, float& min, float& preferred, float& flexible) const {
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        // A child whose size is not controlled asks for exactly the size it has, so its slot
        // cannot shrink below it.
        min = preferred = c.rect->SizeDelta()[axis];
        flexible = 0;
    } else {
        min = c.min[axis];
        // Preferred is kept at or above min, because SetAlongAxis interpolates from one to the
        // other.
        preferred = std::max(c.min[axis], c.preferred[axis]);
        flexible = c.flexible[axis];
    }
    // This also applies to uncontrolled children: their slot grows, and the child is then aligned
    // inside it at its own size.
    if (expand) flexible = std::max(flexible, 1.f);
}

void LinearLayout::CalculateAlongAxis(int axis, const Rect&, std::span<const LayoutChild> children, float& totalMin,
                                      float& totalPreferred, float& totalFlexible) const {
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True for x in a column and for y in a row. Across the line the largest child decides the
    // size; along it the children add up.
    bool across = _vertical != (axis == 1);  // this axis runs across the line of children
    totalMin = totalPreferred = pad;
    totalFlexible = 0;
    for (const LayoutChild& c : children) {
        float min, preferred, flexible;
        ChildSizes(c, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, so the last one is taken off again. An empty group
    // has no gap to remove and asks for its padding alone.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
}

void LinearLayout::SetAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children) const {
    float size = box.size[axis];
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    bool across = _vertical != (axis == 1);
    float alignment = axis == 0 ? AnchorColumn(childAlignment) : AnchorRowFromTop(childAlignment);
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    if (across) {
        float inner = size - pad;
        for (const LayoutChild& c : children) {
            float min, preferred, flexible;
            ChildSizes(c, axis, min, preferred, flexible);
            // The child fills the inner space within its limits. With 180 inside, min 50 and
            // preferred 100, it gets 100, or the full 180 if it is flexible.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, box, required);
            if (control) {
                SetChildAlongAxis(*c.rect, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: a 100 wide child in a
                // 180 slot at alignment 0.5 moves in by 40.
                float offset = (required - c.rect->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*c.rect, axis, start + offset);
            }
        }
        return;
    }
    float totalMin, totalPreferred, totalFlexible;
    CalculateAlongAxis(axis, box, children, totalMin, totalPreferred, totalFlexible);
    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    float surplus = size - totalPreferred;
    // Spare space either shifts the whole line by the alignment, when nobody is flexible, or is
    // shared out by flexible weight. The padding is subtracted from the total because StartOffset
    // adds it itself.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = StartOffset(axis, box, totalPreferred - pad);
        else
            perFlexible = surplus / totalFlexible;
    }
    // How far the box lies between the minimum and preferred totals: totals of 100 and 300 in a
    // box of 200 give 0.5. Below the minimum it stays 0, so children keep their min sizes and run
    // past the box. Equal totals would divide by zero.
    float lerp = totalMin != totalPreferred ? Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.f;
    for (const LayoutChild& c : children) {
        float min, preferred, flexible;
        ChildSizes(c, axis, min, preferred, flexible);
        // A surplus of 60 over flexible weights 1 and 2 makes perFlexible 20, so those children
        // grow by 20 and 40 beyond their preferred sizes.
        float childSize = min + (preferred - min) * lerp + flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*c.rect, axis, pos, childSize);
        } else {
            float offset = (childSize - c.rect->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*c.rect, axis, pos + offset);
        }
        // Advances by the slot rather than the child's own size, so uncontrolled children stay in
        // step with the computed totals.
        pos += childSize + spacing;
    }
}

// ---- grid

IVec2 GridLayout::Cells(const Rect& box, int count) const {
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Division rounded up, so a partly filled last row counts: 7 children in 3 columns need 3
        // rows.
        rows = std::max(1, (count + columns - 1) / columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = std::max(1, (count + rows - 1) / rows);
    } else {
        float width = box.size.x - padding.Horizontal(), height = box.size.y - padding.Vertical();
        // One spacing is added to the width because n cells have only n - 1 gaps: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit
        // from being rounded down. A step of zero or less cannot be divided by, so all children go
        // in one line.
        columns = cellSize.x + spacing.x <= 0
                      ? std::max(1, count)
                      : std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = cellSize.y + spacing.y <= 0
                   ? std::max(1, count)
                   : std::max(1, int(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        // Fill along the start axis; the other axis takes what is left.
        if (startAxis == Axis::Horizontal)
            rows = std::max(1, (count + columns - 1) / columns);
        else
            columns = std::max(1, (count + rows - 1) / rows);
    }
    return {columns, rows};
}

void GridLayout::CalculateAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children, float& min,
                                    float& preferred, float& flexible) const {
    int count = int(children.size());
    flexible = 0;
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = std::max(1, constraintCount);
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = std::max(1, (count + constraintCount - 1) / std::max(1, constraintCount));
        } else {
            // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum
            // stays at 1.
            preferredColumns = std::max(1, int(std::ceil(std::sqrt(float(count)))));
        }
        min = padding.Horizontal() + (cellSize.x + spacing.x) * float(minColumns) - spacing.x;
        preferred = padding.Horizontal() + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x;
        return;
    }
    // A flexible grid's row count depends on the current box, so the height asked for is right
    // only once the width is final.
    int rows = Cells(box, count).y;
    min = preferred = padding.Vertical() + (cellSize.y + spacing.y) * float(rows) - spacing.y;
}

void GridLayout::SetAlongAxis(int axis, const Rect& box, std::span<const LayoutChild> children) const {
    // Both axes are placed in the y pass, once the width is known.
    if (axis == 0) {
        for (const LayoutChild& c : children) SetChildAlongAxis(*c.rect, 0, padding.left, cellSize.x);
        return;
    }
    int count = int(children.size());
    IVec2 cells = Cells(box, count);
    int perLine = startAxis == Axis::Horizontal ? cells.x : cells.y;
    // Counts only the columns actually occupied, so 2 children in a grid with room for 4 are
    // aligned as a block of 2.
    int usedX = startAxis == Axis::Horizontal ? std::min(cells.x, count) : (count + perLine - 1) / perLine;
    int usedY = startAxis == Axis::Horizontal ? (count + perLine - 1) / perLine : std::min(cells.y, count);
    Vec2 required(float(usedX) * cellSize.x + float(std::max(0, usedX - 1)) * spacing.x,
                  float(usedY) * cellSize.y + float(std::max(0, usedY - 1)) * spacing.y);
    Vec2 start(StartOffset(0, box, required.x), StartOffset(1, box, required.y));
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirroring within the occupied cells keeps the block where StartOffset put it. With 3
        // columns used, column 0 becomes column 2. Rows count down from the top, so a lower start
        // corner flips y the same way.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        RectTransform& rt = *children[std::size_t(i)].rect;
        SetChildAlongAxis(rt, 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(rt, 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace engine
