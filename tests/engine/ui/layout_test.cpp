/*
 * Lays out nodes under a 600 by 400 group and compares the resulting boxes with hand-worked
 * values, for stacked, side-by-side and grid layouts, a group that fits its content, and labels
 * that fit their box. The layout tests add a component to the shared group, set its plain fields
 * and run a frame before reading boxes. Fields changed after a first layout are followed by
 * Apply(). y grows upward, so boxes stacked from the top have falling y.
 */
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The group stands at (100, 100), off the canvas origin, so a box measured from the wrong corner
// shows. It has no layout until a test adds one.
struct UiLayouts : UiFixture {
    Canvas* canvas = nullptr;
    RectTransform* group = nullptr;
    void SetUp() override {
        canvas = &MakeCanvas();
        group = &Box(canvas->GetNode(), "group", Vec2(0), Vec2(0), Vec2(0), Vec2(100, 100), Vec2(600, 400));
    }
    // Anchored by its middle with no offset: a child that no layout moves stays centred in the
    // group.
    RectTransform& Child(const std::string& name, Vec2 size) {
        return Box(group->GetNode(), name, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), size);
    }
    // A child's box relative to the group's lower-left corner.
    Rect Local(const RectTransform& rt) const {
        Rect r = rt.CanvasRect();
        r.min -= group->CanvasRect().min;
        return r;
    }
};

void ExpectBox(const Rect& r, Vec2 min, Vec2 size, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f) << what;
    EXPECT_NEAR(r.min.y, min.y, 0.01f) << what;
    EXPECT_NEAR(r.size.x, size.x, 0.01f) << what;
    EXPECT_NEAR(r.size.y, size.y, 0.01f) << what;
}

TEST_F(UiLayouts, VerticalLayoutPlacesAndSizesChildren) {
    auto& v = group->GetNode().AddComponent<VerticalLayout>();
    v.padding = {10, 20, 30, 40};  // left, right, top, bottom
    v.spacing = 5;
    RectTransform& a = Child("a", {100, 50});
    RectTransform& b = Child("b", {200, 80});
    struct Case {
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        Rect a, b;
    };
    // Inner box: x 10..580, y from the top at 30 down to 40 above the bottom (inner height 330).
    const Case cases[] = {
        // Sizes kept, no expansion: stacked from the top-left.
        {false, false, false, false, {{10, 320}, {100, 50}}, {{10, 235}, {200, 80}}},
        // Width controlled and expanded: full inner width; heights kept.
        {true, false, true, false, {{10, 320}, {570, 50}}, {{10, 235}, {570, 80}}},
        // Heights controlled and expanded: the children have no preferred height, so they share the height.
        {true, true, true, true, {{10, 207.5f}, {570, 162.5f}}, {{10, 40}, {570, 162.5f}}},
    };
    // Stacking from the top, a lies at 400 - 30 - 50 = 320 and b at 320 - 5 - 80 = 235. When they
    // share the height, each gets (330 - 5) / 2 = 162.5.
    for (const Case& c : cases) {
        v.controlChildWidth = c.controlWidth;
        v.controlChildHeight = c.controlHeight;
        v.childForceExpandWidth = c.expandWidth;
        v.childForceExpandHeight = c.expandHeight;
        v.Apply();
        // The case before may have left its own sizes in the children, and a case that keeps sizes
        // starts from what it finds.
        a.SetSizeDelta({100, 50});
        b.SetSizeDelta({200, 80});
        Frame();
        std::string what = std::to_string(c.controlWidth) + std::to_string(c.controlHeight) +
                           std::to_string(c.expandWidth) + std::to_string(c.expandHeight);
        ExpectBox(Local(a), c.a.min, c.a.size, what + " a");
        ExpectBox(Local(b), c.b.min, c.b.size, what + " b");
    }
}

TEST_F(UiLayouts, HorizontalLayoutAlignsAndHonoursLayoutElements) {
    auto& h = group->GetNode().AddComponent<HorizontalLayout>();
    h.spacing = 10;
    h.childAlignment = TextAnchor::MiddleCenter;
    h.controlChildWidth = h.controlChildHeight = true;
    h.childForceExpandWidth = h.childForceExpandHeight = false;
    // Zero-sized, so the sizes checked below can come only from the layout elements.
    RectTransform& a = Child("a", {0, 0});
    RectTransform& b = Child("b", {0, 0});
    auto& ea = a.GetNode().AddComponent<LayoutElement>();
    ea.preferredWidth = 100;
    ea.preferredHeight = 60;
    auto& eb = b.GetNode().AddComponent<LayoutElement>();
    eb.preferredWidth = 150;
    eb.preferredHeight = 80;
    Frame();
    // 260 wide together, centred in 600: starts at 170; each centred vertically.
    ExpectBox(Local(a), {170, 170}, {100, 60}, "a");
    ExpectBox(Local(b), {280, 160}, {150, 80}, "b");

    // A flexible child takes the spare width; an ignored child is left alone.
    eb.flexibleWidth = 1;
    eb.Apply();
    RectTransform& loose = Child("loose", {40, 40});
    loose.GetNode().AddComponent<LayoutElement>().ignoreLayout = true;
    Frame();
    // a keeps its 100 and the gap its 10, leaving b 600 - 110 = 490. With no width to spare the
    // row starts at 0, whatever the alignment.
    ExpectBox(Local(b), {110, 160}, {490, 80}, "flexible b");
    // Its own anchors still centre it: (600 - 40) / 2 = 280, (400 - 40) / 2 = 180.
    ExpectBox(Local(loose), {280, 180}, {40, 40}, "ignored");
}

TEST_F(UiLayouts, GridFillsCellsFromItsStartCorner) {
    auto& g = group->GetNode().AddComponent<GridLayout>();
    g.cellSize = {100, 50};
    g.spacing = {10, 20};
    g.padding = {5, 0, 15, 0};
    g.constraint = GridLayout::Constraint::FixedColumnCount;
    // Seven cells in three columns make rows of 3, 3 and 1, at y 335, 265 and 195.
    g.constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Child("cell" + std::to_string(i), {10, 10}));
    struct Case {
        GridLayout::Corner corner;
        GridLayout::Axis axis;
        int index;
        Vec2 min;
    };
    // Top row's cells stand 15 below the top (400): y 335..385; columns at x 5, 115, 225.
    const Case cases[] = {
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal, 0, {5, 335}},
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal, 2, {225, 335}},
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal, 3, {5, 265}},
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal, 6, {5, 195}},
        {GridLayout::Corner::UpperRight, GridLayout::Axis::Horizontal, 0, {225, 335}},
        {GridLayout::Corner::LowerLeft, GridLayout::Axis::Horizontal, 0, {5, 195}},
        // Filling down first: three columns of rows; 7 cells make three rows.
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Vertical, 1, {5, 265}},
        {GridLayout::Corner::UpperLeft, GridLayout::Axis::Vertical, 3, {115, 335}},
    };
    // The start corner changes the order of filling, not where the block of cells lies: from the
    // upper right, cell 0 takes the third column at x 225, not the group's right edge; from the
    // lower left it takes the third row at y 195, not the group's bottom.
    for (const Case& c : cases) {
        g.startCorner = c.corner;
        g.startAxis = c.axis;
        g.Apply();
        Frame();
        ExpectBox(Local(*cells[std::size_t(c.index)]), c.min, {100, 50},
                  "corner " + std::to_string(int(c.corner)) + " axis " + std::to_string(int(c.axis)) + " cell " +
                      std::to_string(c.index));
    }
}

// Sizes pass upward here: a label's text gives its row a height, the layout adds up rows and
// padding, and the fitter makes that sum the group's height.
TEST_F(UiLayouts, ContentSizeFitterGrowsWithLabelsAndCostFollowsChange) {
    auto& v = group->GetNode().AddComponent<VerticalLayout>();
    v.controlChildWidth = v.controlChildHeight = true;
    v.childForceExpandWidth = v.childForceExpandHeight = false;
    v.padding = {0, 0, 10, 10};
    group->SetPivot({0, 1});
    auto& fit = group->GetNode().AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<Label*> labels;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rt = Child("row" + std::to_string(i), {0, 0});
        labels.push_back(&rt.GetNode().AddComponent<Label>());
        labels.back()->SetFontSize(40);
        labels.back()->SetText("Row " + std::to_string(i));
    }
    Frame();
    // The height of one line with 600 units of width on offer. It depends on the font, so the sums
    // below use it instead of a fixed number.
    float line = labels[0]->PreferredSize(1, 600);
    EXPECT_GT(line, 40.f);
    EXPECT_NEAR(group->Size().y, 3 * line + 20, 0.01f);

    // Wrapping a long text in the 600-wide group makes its row taller, and the group with it.
    labels[1]->SetText("A much longer row of text that cannot fit on one line of six hundred units");
    Frame();
    EXPECT_GT(labels[1]->GetRectTransform()->Size().y, line * 1.5f);
    EXPECT_NEAR(group->Size().y, 2 * line + labels[1]->GetRectTransform()->Size().y + 20, 0.01f);

    // Nothing changed: no layout, whatever is set to what it already is.
    Frame();
    labels[0]->SetText("Row 0");
    labels[0]->SetFontSize(40);
    group->SetPivot({0, 1});
    Frame();
    EXPECT_EQ(ui.LastStats().layouts, 0);
    labels[0]->SetText("Row zero");
    Frame();
    // How many layouts a changed text costs is left open, but it must cost some, or the zero above
    // would prove nothing.
    EXPECT_GE(ui.LastStats().layouts, 1);
}

}  // namespace

namespace {

TEST_F(UiLayouts, BestFitShrinksTextToItsBoxAndTheDriverReadsPlainText) {
    RectTransform& rt = Box(group->GetNode(), "Fit", Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(300, 60));
    Label& label = rt.GetNode().AddComponent<Label>();
    label.SetBestFit(true, 26, 72);
    // Kept on one line, a longer text can fit the width only by being drawn smaller.
    label.SetWrap(false);
    label.SetText("<color=#ff0000>Short</color>");
    Frame();
    float shortSize = label.DrawnFontSize();
    label.SetText("<color=#ff0000>A much longer caption</color>");
    Frame();
    float longSize = label.DrawnFontSize();
    EXPECT_LT(longSize, shortSize);
    EXPECT_GE(longSize, 26.f);
    EXPECT_LE(label.Layout().size.x, 300.f);
    EXPECT_LE(shortSize, 72.f);
    label.SetText("A caption far too long to fit the box even at the smallest size allowed");
    Frame();
    // The lower limit wins over fitting: the size stops at 26 though the text is still too wide.
    EXPECT_FLOAT_EQ(label.DrawnFontSize(), 26.f);

    label.SetText("<sprite=0> <color=#C5F67F>$12.50</color>");
    // No frame has run since SetText, so the new text must show at once, without its tags, the
    // sprite or the space after it.
    auto texts = ui.VisibleLabels();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "$12.50");
    EXPECT_EQ(texts[0].node, "Fit");
    EXPECT_NEAR(texts[0].rect.min.x, 100, 0.5f);
    EXPECT_NEAR(texts[0].rect.size.y, 60, 0.5f);
    rt.GetNode().SetActive(false);
    EXPECT_TRUE(ui.VisibleLabels().empty());
}

}  // namespace
