// Grids and lists that size their cells from a rectangle, once, when they start.
#include "hud/layout/auto_calculator_layout.h"
#include "engine/ui/layout_group.h"
#include "support/play_fixture.h"

namespace {

using namespace Game::UI;
using engine::GridLayout;
using engine::Padding;
using engine::Vec2;

// Checks three components that work out cell or row sizes from a rectangle when they start. A test
// builds a grid or list on a screen canvas, adds the sizer, sets its fields and then calls Wake,
// at which the sizer computes once; the layout then applies the result to the children. MakeGrid
// authors values that are easy to recognise, so a side the sizer leaves alone still reads 7 and
// untouched spacing reads 3.
class LayoutTest : public play::PlayFixture {
protected:
    engine::Node& canvas = ScreenCanvas("Menu");

    // A grid of `size` with two children, its paddings and spacing authored as 7 and (3, 3).
    GridLayout& MakeGrid(engine::Node& parent, Vec2 size) {
        engine::RectTransform& rect = Box(parent, "Grid", {10, 10}, size);
        auto& grid = rect.GetNode().AddComponent<GridLayout>();
        grid.padding = {7, 7, 7, 7};
        grid.spacing = {3, 3};
        for (const char* name : {"Cell0", "Cell1"}) engine::AddUiNode(rect.GetNode(), name);
        return grid;
    }
    static Vec2 ChildSize(const GridLayout& grid) {
        return grid.GetNode().Find("Cell0")->GetComponent<engine::RectTransform>()->Size();
    }
};

// Printed when the check of one side fails, so the other three sides can be seen with it.
std::string Describe(const Padding& p) {
    return "left " + std::to_string(p.left) + ", right " + std::to_string(p.right) + ", top " + std::to_string(p.top) +
           ", bottom " + std::to_string(p.bottom);
}

TEST_F(LayoutTest, TheGridSizesItsCellsFromOneAxis) {
    struct Case {
        const char* what;
        Vec2 size;
        Axis axis;
        int count;
        // In the column cases ratioSides is the share of the width that both sides take together:
        // 0.1 of 1080 is 108, so 54 a side, and two columns split the remaining 972 into 486.
        // ratioCell sets the cell's height from the rectangle's: 0.45 of 600 is 270. The values
        // expected for rows depend on neither.
        float ratioCell, ratioSides;
        AxisPadding extra;
        // The extra padding is a share of the width, even for top and bottom: 0.05 of 1000 gives
        // 50 in a rectangle 500 high. It counts when the side fits the axis, left or right for
        // rows and top or bottom for columns; the column case with a Left share of 0.2 is
        // unaffected by it.
        float extraRatio;
        // Mirroring gives the opposite side a fifth of the extra: 100 on the right puts 20 on the
        // left. Without it the opposite side keeps its authored 7.
        bool mirror;
        Padding padding;  // left, right, top, bottom
        Vec2 cell;
    };
    // Row cells take the full height of the rectangle whatever the count, and 0.7 of it as their
    // width: a height of 200 gives 140 by 200. Fractions are cut off, so 999 by 333 gives 99 on
    // the right, 19 on the left and a cell width of 233 from 233.1. Columns write left and right
    // even when the share is zero, which is why the authored 7 becomes 0 there.
    const Case cases[] = {
        {"rows, right share mirrored",
         {1000, 200},
         Axis::Horizontal,
         2,
         0.45f,
         0,
         AxisPadding::Right,
         0.1f,
         true,
         {20, 100, 7, 7},
         {140, 200}},
        {"rows, left share mirrored",
         {1000, 200},
         Axis::Horizontal,
         2,
         0.45f,
         0,
         AxisPadding::Left,
         0.1f,
         true,
         {100, 20, 7, 7},
         {140, 200}},
        {"rows, left share alone",
         {1000, 200},
         Axis::Horizontal,
         3,
         0.45f,
         0,
         AxisPadding::Left,
         0.1f,
         false,
         {100, 7, 7, 7},
         {140, 200}},
        {"rows, no extra padding",
         {1000, 200},
         Axis::Horizontal,
         2,
         0.45f,
         0.3f,
         AxisPadding::None,
         0.1f,
         true,
         {7, 7, 7, 7},
         {140, 200}},
        {"rows, truncated",
         {999, 333},
         Axis::Horizontal,
         2,
         0.45f,
         0,
         AxisPadding::Right,
         0.1f,
         true,
         {19, 99, 7, 7},
         {233, 333}},
        {"columns with side paddings",
         {1080, 600},
         Axis::Vertical,
         2,
         0.45f,
         0.1f,
         AxisPadding::Left,
         0.2f,
         true,
         {54, 54, 7, 7},
         {486, 270}},
        {"columns, bottom share mirrored",
         {1000, 500},
         Axis::Vertical,
         2,
         0.45f,
         0,
         AxisPadding::Bottom,
         0.05f,
         true,
         {0, 0, 10, 50},
         {500, 225}},
        {"columns, top share mirrored",
         {1000, 500},
         Axis::Vertical,
         2,
         0.45f,
         0,
         AxisPadding::Top,
         0.05f,
         true,
         {0, 0, 50, 10},
         {500, 225}},
        {"three columns, truncated",
         {1000, 500},
         Axis::Vertical,
         3,
         0.3f,
         0.05f,
         AxisPadding::Top,
         0.011f,
         false,
         {25, 25, 11, 7},
         {316, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridLayout& grid = MakeGrid(canvas, c.size);
        auto& sizer = grid.GetNode().AddComponent<AutoCalculatorGridLayoutGroup>();
        sizer.AsisStart = c.axis;
        sizer.ConstranintCount = c.count;
        sizer.RatioCellNotAsis = c.ratioCell;
        sizer.RatioLeftRightPadding = c.ratioSides;
        sizer.AddPaddingMore = c.extra;
        sizer.ValueRatioPaddingAdd = c.extraRatio;
        sizer.IsAddPaddingMirror = c.mirror;
        // The fields have to be set by now, because the sizer reads them when it starts and does
        // not look again.
        Wake();
        EXPECT_EQ(grid.padding.left, c.padding.left) << Describe(grid.padding);
        EXPECT_EQ(grid.padding.right, c.padding.right) << Describe(grid.padding);
        EXPECT_EQ(grid.padding.top, c.padding.top) << Describe(grid.padding);
        EXPECT_EQ(grid.padding.bottom, c.padding.bottom) << Describe(grid.padding);
        EXPECT_EQ(grid.cellSize, c.cell);
        EXPECT_EQ(grid.spacing, Vec2(3, 3)) << "spacing stays as authored";
        EXPECT_EQ(grid.constraint, c.axis == Axis::Horizontal ? GridLayout::Constraint::FixedRowCount
                                                              : GridLayout::Constraint::FixedColumnCount);
        EXPECT_EQ(grid.constraintCount, c.count);
        Frame();
        EXPECT_EQ(ChildSize(grid), c.cell) << "the cells are laid out at the new size";
        grid.GetNode().Destroy();
        Frame();
    }
}

TEST_F(LayoutTest, TheGridReadsTheGivenRectangleOnceOnly) {
    engine::RectTransform& panel = Box(canvas, "Panel", {0, 0}, {1000, 200});
    // The grid itself is 50 by 50, which would give cells of 35 by 50; cells of 140 by 200 prove
    // that the panel's height was used.
    GridLayout& grid = MakeGrid(panel.GetNode(), {50, 50});
    auto& sizer = grid.GetNode().AddComponent<AutoCalculatorGridLayoutGroup>();
    sizer.RectTransformParent = &panel;
    Wake();
    EXPECT_EQ(grid.cellSize, Vec2(140, 200));
    // A second calculation at this height would give 280 by 400.
    panel.SetSizeDelta({1000, 400});
    Frame(3);
    EXPECT_EQ(grid.cellSize, Vec2(140, 200)) << "a later resize is not followed";
}

TEST_F(LayoutTest, TheSecondGridFormSplitsBothAxesByCounts) {
    struct Case {
        Vec2 size;
        int columns, rows;
        float spaceCol, spaceRow;
        Vec2 spacing, cell;
    };
    // At 900 wide, 0.07 makes 63 of spacing in total, 21 for a column, and the remaining 837 gives
    // three cells of 279. The 1001 by 333 case pins the order of truncation: 0.07 of 333 is 23,
    // the spacing is 23 / 4 = 5, and the cell is (333 - 23) / 4 = 77. Taking off four spacings of
    // 5 instead would give 78.
    const Case cases[] = {
        {{900, 1200}, 3, 4, 0.07f, 0.07f, {21, 21}, {279, 279}},
        {{1000, 500}, 4, 2, 0.1f, 0.1f, {25, 25}, {225, 225}},
        {{1001, 333}, 3, 4, 0.07f, 0.07f, {23, 5}, {310, 77}},  // whole numbers truncate at every step
        {{800, 600}, 2, 3, 0, 0, {0, 0}, {400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " by " << c.size.y);
        GridLayout& grid = MakeGrid(canvas, c.size);
        auto& sizer = grid.GetNode().AddComponent<AutoCalculatorGridLayoutGroupV2>();
        sizer.CountCol = c.columns;
        sizer.CountRow = c.rows;
        sizer.SpaceCol = c.spaceCol;
        sizer.SpaceRow = c.spaceRow;
        Wake();
        EXPECT_EQ(grid.spacing, c.spacing);
        EXPECT_EQ(grid.cellSize, c.cell);
        EXPECT_EQ(ChildSize(grid), c.cell);
        grid.GetNode().Destroy();
        Frame();
    }
    // Counts that are not positive leave the grid alone.
    GridLayout& grid = MakeGrid(canvas, {900, 1200});
    grid.GetNode().AddComponent<AutoCalculatorGridLayoutGroupV2>().CountRow = 0;
    Wake();
    // One zero count skips the whole calculation, columns included. MakeGrid sets no cell size, so
    // this is the value the grid started with.
    EXPECT_EQ(grid.cellSize, Vec2(100, 100));
    EXPECT_EQ(grid.spacing, Vec2(3, 3));
}

TEST_F(LayoutTest, TheListSharesTheTargetsHeightAmongItsRows) {
    engine::RectTransform& list = Box(canvas, "List", {100, 100}, {600, 400});
    auto& group = list.GetNode().AddComponent<engine::VerticalLayout>();
    // Switched on first, so that the sizer can be seen to switch it off.
    group.controlChildHeight = true;
    auto& sizer = list.GetNode().AddComponent<AutoCalculatorVerticalLayoutGroup>();
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform& row = engine::AddUiNode(list.GetNode(), "Row" + std::to_string(i));
        // The widths run from 300 to 330, so a single width written over the rows would be
        // noticed.
        row.SetSizeDelta({300 + 10.f * float(i), 40});
        sizer.RectTransformsTargetHeight.push_back(&row);
    }
    Wake();
    Frame();
    EXPECT_FALSE(group.controlChildHeight);
    EXPECT_EQ(sizer.Height, 400);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* row = list.GetNode().Find("Row" + std::to_string(i))->GetComponent<engine::RectTransform>();
        // 400 shared by four rows is 100 apiece, and a row comes out half a unit below that.
        EXPECT_FLOAT_EQ(row->Size().y, 99.5f);
        EXPECT_FLOAT_EQ(row->Size().x, 300 + 10.f * float(i)) << "widths stay";
    }
}

}  // namespace
