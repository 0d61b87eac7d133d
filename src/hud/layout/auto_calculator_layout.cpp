/*
 * Turns a measured rectangle into paddings, gaps and cell sizes. Awake finds the layout on the
 * component's own node and looks for a rectangle only if none was set; Start then computes. The
 * two grids write their results into the layout and finish with Apply, while the vertical list
 * applies first, measures, and sets the heights of its listed rectangles itself.
 */
#include "hud/layout/auto_calculator_layout.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Game::UI {

namespace {
int Whole(float value) { return int(value); }  // truncates toward zero, as the layouts expect
// `total` split in `parts`, in whole pixels.
float WholeShare(int total, int parts) {
    // Integer division drops the remainder: 108 in 5 parts gives 21. The parts must not be zero.
    const int share = total / parts;
    return float(share);
}

// The rectangle's size as the current layout has it.
engine::Vec2 LaidOutSize(engine::RectTransform& rect) {
    // The size may still date from before the last change, so a layout pass is forced first.
    if (auto* ui = rect.GetWorld().GetSystem<engine::UiSystem>()) ui->UpdateLayout();
    return rect.Size();
}
}  // namespace

// ---- grid from one axis

void AutoCalculatorGridLayoutGroup::RemapReferences(const engine::CloneMap& map) {
    map.Remap(GridLayout);
    map.Remap(RectTransformParent);
}

void AutoCalculatorGridLayoutGroup::Awake() {
    GridLayout = GetComponent<engine::GridLayout>();
    if (!RectTransformParent) RectTransformParent = GetNode().GetComponentInParent<engine::RectTransform>();
}

void AutoCalculatorGridLayoutGroup::Calculator() {
    engine::GridLayout* grid = GridLayout.Get();
    engine::RectTransform* parent = RectTransformParent.Get();
    if (!grid || !parent) return;
    engine::Vec2 size = LaidOutSize(*parent);
    float w = size.x, h = size.y;
    engine::Padding& pad = grid->padding;
    // With a fixed row count a cell takes the full height and 0.7 of it as width: a height of 405
    // gives cells of 283 by 405. Only Left and Right add padding here, and the mirrored side gets
    // a fifth, so 250 on the left puts 50 on the right.
    if (AsisStart == Axis::Horizontal) {
        grid->constraint = engine::GridLayout::Constraint::FixedRowCount;
        grid->constraintCount = ConstranintCount;
        if (AddPaddingMore == AxisPadding::Right) {
            pad.right = float(Whole(w * ValueRatioPaddingAdd));
            if (IsAddPaddingMirror) pad.left = WholeShare(int(pad.right), 5);
        } else if (AddPaddingMore == AxisPadding::Left) {
            pad.left = float(Whole(w * ValueRatioPaddingAdd));
            if (IsAddPaddingMirror) pad.right = WholeShare(int(pad.left), 5);
        }
        grid->cellSize = {float(Whole(h * 0.7f)), float(Whole(h))};
    } else {
        // Half the ratio goes to each side and the columns share the rest. A width of 1000, a
        // ratio of 0.125 and 3 columns give a side of 62 and cells (1000 - 124) / 3 = 292 wide.
        int side = Whole(w * RatioLeftRightPadding * 0.5f);
        pad.left = pad.right = float(side);
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = ConstranintCount;
        // Top and bottom paddings are shares of the width too.
        if (AddPaddingMore == AxisPadding::Bottom) {
            pad.bottom = float(Whole(w * ValueRatioPaddingAdd));
            if (IsAddPaddingMirror) pad.top = WholeShare(int(pad.bottom), 5);
        } else if (AddPaddingMore == AxisPadding::Top) {
            pad.top = float(Whole(w * ValueRatioPaddingAdd));
            if (IsAddPaddingMirror) pad.bottom = WholeShare(int(pad.top), 5);
        }
        // The width is divided by the count next, so zero or less stops here, before Apply.
        if (ConstranintCount <= 0) return;
        grid->cellSize = {float(Whole((w - float(2 * side)) / float(ConstranintCount))),
                          float(Whole(h * RatioCellNotAsis))};
    }
    grid->Apply();
}

// ---- grid from counts

void AutoCalculatorGridLayoutGroupV2::RemapReferences(const engine::CloneMap& map) {
    map.Remap(RectTransformParent);
    map.Remap(GridLayout);
}

void AutoCalculatorGridLayoutGroupV2::Awake() {
    GridLayout = GetComponent<engine::GridLayout>();
    if (!RectTransformParent) RectTransformParent = GetComponent<engine::RectTransform>();
}

void AutoCalculatorGridLayoutGroupV2::Calculator() {
    engine::GridLayout* grid = GridLayout.Get();
    engine::RectTransform* rect = RectTransformParent.Get();
    if (!grid || !rect || CountCol <= 0 || CountRow <= 0) return;
    engine::Vec2 size = LaidOutSize(*rect);
    int gapsX = Whole(size.x * SpaceCol);
    int gapsY = Whole(size.y * SpaceRow);
    // The gap total is split by the number of cells, not of spaces between them, so a row stays
    // within the width: 1000 with 3 columns and 0.07 gives gaps of 23 and cells of 310, and 3 *
    // 310 + 2 * 23 = 976.
    grid->spacing = {WholeShare(gapsX, CountCol), WholeShare(gapsY, CountRow)};
    grid->cellSize = {float(Whole((size.x - float(gapsX)) / float(CountCol))),
                      float(Whole((size.y - float(gapsY)) / float(CountRow)))};
    grid->Apply();
}

// ---- vertical list

void AutoCalculatorVerticalLayoutGroup::RemapReferences(const engine::CloneMap& map) {
    map.Remap(VerticalLayoutGroup);
    map.Remap(TargetRect);
    for (auto& r : RectTransformsTargetHeight) map.Remap(r);
}

void AutoCalculatorVerticalLayoutGroup::Awake() {
    VerticalLayoutGroup = GetComponent<engine::VerticalLayout>();
    if (!TargetRect && VerticalLayoutGroup) TargetRect = GetComponent<engine::RectTransform>();
}

void AutoCalculatorVerticalLayoutGroup::Start() {
    engine::VerticalLayout* group = VerticalLayoutGroup.Get();
    engine::RectTransform* target = TargetRect.Get();
    if (!group || !target) return;
    group->controlChildHeight = false;
    group->Apply();
    Height = LaidOutSize(*target).y;
    if (RectTransformsTargetHeight.empty()) return;
    // Taking half a unit off each equal share keeps the sum below the full height: 600 over 4
    // gives 149.5 each, 598 in all. The group no longer controls child heights, so these values
    // are left to stand.
    float each = Height / float(RectTransformsTargetHeight.size()) - 0.5f;
    for (auto& weak : RectTransformsTargetHeight)
        if (auto* rect = weak.Get()) rect->SetSizeDelta({rect->SizeDelta().x, each});
}

}  // namespace Game::UI
