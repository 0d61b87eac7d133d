/*
 * Drives widgets with simulated touches, wheel and keys, and checks which of them react and what
 * they report. Each test builds its widgets under the canvas that SetUp makes, runs a frame so
 * that the layout settles, then sends input and reads click counts, values and lookup results. The
 * middle of the screen is 960, 540 and y grows upward, so a widget placed at an offset from the
 * centre is tapped at that sum. The scrolling tests share MakeList, which returns the rows
 * together with the counters their clicks go to.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct UiEvents : UiFixture {
    // Set anew for each test, since the test framework builds a fresh fixture object every time.
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = &MakeCanvas(); }

    // A vertical list of `count` buttons (100 high, 10 apart) in a 400×300 viewport centred on the screen.
    struct List {
        ScrollView* view = nullptr;
        RectTransform* content = nullptr;
        // Borrowed: the rows belong to their nodes. Index i here matches index i in `clicks`.
        std::vector<Button*> buttons;
        std::vector<Clicks> clicks;
    };
    List MakeList(int count) {
        List list;
        // Sized once, before any row is made: each button's handler counts into its own element,
        // and growing the vector later would move the elements away from under the handlers.
        // Returning the list is fine, as moving a vector keeps its elements where they are.
        list.clicks.resize(std::size_t(count));
        RectTransform& view = Centered(canvas->GetNode(), "List", Vec2(0), Vec2(400, 300));
        view.GetNode().AddComponent<Image>().SetColor({0.9f, 0.9f, 0.9f, 1});
        view.GetNode().AddComponent<RectMask>();
        // Anchored along the viewport's top edge with the pivot on top, so the content grows
        // downward and a positive anchored y means scrolled toward later rows.
        RectTransform& content =
            Box(view.GetNode(), "Content", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0));
        auto& layout = content.GetNode().AddComponent<VerticalLayout>();
        layout.spacing = 10;
        // The rows are made with width 0 and get theirs from the layout; their height stays at 100
        // because it is not force-expanded.
        layout.controlChildWidth = true;
        layout.childForceExpandHeight = false;
        // Makes the content as tall as its rows: 12 of them give 12 × 100 + 11 × 10 = 1310, which
        // leaves 1310 − 300 = 1010 to scroll.
        content.GetNode().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
        for (int i = 0; i < count; ++i)
            list.buttons.push_back(&MakeButton(content.GetNode(), "Row " + std::to_string(i), Vec2(0), Vec2(0, 100),
                                               list.clicks[std::size_t(i)], "Row " + std::to_string(i)));
        list.view = &view.GetNode().AddComponent<ScrollView>();
        list.view->content = &content;
        list.content = &content;
        // Callers read row rectangles right after this returns, so the layout has to have run by
        // then.
        Frame();
        return list;
    }
};

TEST_F(UiEvents, TapLandsOnTheTopmostWidget) {
    Clicks under, over, other;
    MakeButton(canvas->GetNode(), "Under", Vec2(0), Vec2(300, 200), under);
    MakeButton(canvas->GetNode(), "Over", Vec2(50, 0), Vec2(300, 200), over);  // later sibling: drawn on top
    Frame();
    // Under spans x 810 to 1110 and Over 860 to 1160, so 1020 lies on both and 830, tapped next,
    // on Under alone.
    Tap({960 + 60, 540});
    EXPECT_EQ(over.count, 1);
    EXPECT_EQ(under.count, 0);
    Tap({960 - 130, 540});  // only the lower one is there
    EXPECT_EQ(under.count, 1);

    // A canvas of higher sorting order wins over hierarchy order, wherever it was made.
    Canvas& popup = MakeCanvas("Popup", 5);
    MakeButton(popup.GetNode(), "Popup Button", Vec2(0), Vec2(100, 100), other);
    Canvas& low = MakeCanvas("Low", -5);
    Clicks lowest;
    // Made last and larger than everything else, yet its order of -5 keeps it beneath the widgets
    // of the first canvas.
    MakeButton(low.GetNode(), "Low Button", Vec2(0), Vec2(1000, 1000), lowest);
    Frame();
    Tap({960, 540});
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(over.count, 1);
    EXPECT_EQ(lowest.count, 0);
    // Unlike a tap, this lists everything under the point, frontmost first: by canvas order, then
    // by hierarchy within a canvas.
    auto hits = ui.RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].node->Name(), "Popup Button");
    EXPECT_EQ(hits[1].node->Name(), "Over");
    EXPECT_EQ(hits[2].node->Name(), "Under");
    EXPECT_EQ(hits[3].node->Name(), "Low Button");
    EXPECT_TRUE(ui.IsPointerOverUI({960, 540}));
    // Low Button is the largest and starts at x 460, y 40, so this corner is clear of all widgets.
    EXPECT_FALSE(ui.IsPointerOverUI({5, 5}));
}

TEST_F(UiEvents, WidgetsScrolledOutOfViewCannotBeHit) {
    Clicks backdrop;
    Button& back = MakeButton(canvas->GetNode(), "Backdrop", Vec2(0), Vec2(1920, 1080), backdrop);
    List list = MakeList(12);
    back.GetNode().SetAsFirstSibling();
    Frame();
    RectTransform& row3 = *list.buttons[3]->GetRectTransform();
    // Row 3 lies below the viewport, on screen: its box is there, but the mask hides it from touches too.
    Vec2 where = row3.ScreenRect().Center();
    // The viewport spans y 390 to 690. Row 3 starts 3 × 110 below its top, so it covers 260 to 360
    // with its centre at 310: under the viewport but still on the screen.
    EXPECT_LT(where.y, 540 - 150);
    EXPECT_GT(where.y, 0);
    Tap(where);
    EXPECT_EQ(list.clicks[3].count, 0);
    // The tap must fall through to the backdrop; a masked row that swallowed it would leave this
    // at 0.
    EXPECT_EQ(backdrop.count, 1);
    EXPECT_EQ(ui.FindWidget("Row 3").visibility, WidgetVisibility::OffScreen);
    EXPECT_EQ(ui.FindWidget("Row 1").visibility, WidgetVisibility::Visible);

    // The wheel over the list scrolls it (60 units a line); then row 4 can be tapped.
    input.MouseMove({960, 540});
    // Four lines move the content up by 240, which takes row 4 from 150–250 to 390–490, just
    // inside the viewport's lower edge.
    input.Wheel(-4);
    Frame(2);
    WidgetLookup found = ui.FindWidget("Row 4");
    ASSERT_EQ(found.visibility, WidgetVisibility::Visible);
    Tap(found.tapPoint);
    EXPECT_EQ(list.clicks[4].count, 1);
    // The wheel goes no further than the end.
    input.Wheel(-100);
    Frame(2);
    float bottom = list.content->CanvasRect().min.y;
    // At the end of the scroll the content's lower edge rests on the viewport's, at 390. Without
    // the limit, 100 lines would have moved it by 6000.
    EXPECT_NEAR(bottom, 540 - 150, 0.5f);
}

TEST_F(UiEvents, DragInAScrollViewScrollsInsteadOfClicking) {
    List list = MakeList(12);
    Vec2 start = list.buttons[1]->GetRectTransform()->ScreenRect().Center();
    float before = list.content->AnchoredPosition().y;
    input.FingerDown(3, start);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // Offsets count from the start point, so the finger rises 12 a frame and 120 in all; the
        // check below asks for more than 100 of that to reach the content.
        input.FingerMove(3, start + Vec2(0, 12.f * float(i)));
        Frame();
    }
    input.FingerUp(3);
    Frame();
    EXPECT_EQ(list.clicks[1].count, 0);
    EXPECT_GT(list.content->AnchoredPosition().y, before + 100);
    // It glides on a little, then stops; pulled past the end it springs back.
    float released = list.content->AnchoredPosition().y;
    Frame(5);
    EXPECT_GT(list.content->AnchoredPosition().y, released);
    Frame(240);
    // Compared exactly, so the glide has to end at zero and not merely fade toward it.
    EXPECT_EQ(list.view->Velocity(), Vec2(0));

    input.FingerDown(3, {960, 680});
    Frame();
    for (int i = 1; i <= 20; ++i) {
        // Goes down 800 in all, leaving the viewport and then the screen; the drag has to keep
        // following the finger outside the list.
        input.FingerMove(3, Vec2(960, 680) + Vec2(0, -40.f * float(i)));
        Frame();
    }
    EXPECT_LT(list.content->AnchoredPosition().y, -1.f);  // past the top edge, on the elastic
    input.FingerUp(3);
    Frame(120);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(UiEvents, TwoFingersPressTwoButtonsAtOnce) {
    Clicks left, right;
    Button& a = MakeButton(canvas->GetNode(), "Left", Vec2(-300, 0), Vec2(200, 200), left);
    Button& b = MakeButton(canvas->GetNode(), "Right", Vec2(300, 0), Vec2(200, 200), right);
    Frame();
    input.FingerDown(1, {660, 540});
    input.FingerDown(2, {1260, 540});
    Frame();
    EXPECT_TRUE(a.IsPressed());
    EXPECT_TRUE(b.IsPressed());
    EXPECT_TRUE(ui.IsFingerOnUI(1));
    EXPECT_TRUE(ui.IsFingerOnUI(2));
    // The pressed look tints the target graphic.
    EXPECT_EQ(a.targetGraphic->Tint(), a.tints.pressed);
    input.FingerUp(1);
    Frame();
    EXPECT_EQ(left.count, 1);
    // Lifting one finger must neither click nor release the button held by the other.
    EXPECT_EQ(right.count, 0);
    EXPECT_TRUE(b.IsPressed());
    input.FingerUp(2);
    Frame();
    EXPECT_EQ(right.count, 1);
    EXPECT_FALSE(ui.IsFingerOnUI(2));
    EXPECT_EQ(a.targetGraphic->Tint(), a.tints.normal);

    // A finger that slides off before lifting does not click.
    input.FingerDown(1, {660, 540});
    Frame();
    // Left covers 560 to 760 by 440 to 640, so this point is well outside it.
    input.FingerMove(1, {900, 900});
    Frame();
    EXPECT_FALSE(a.IsPressed());
    input.FingerUp(1);
    Frame();
    EXPECT_EQ(left.count, 1);
}

TEST_F(UiEvents, CanvasGroupsGateTouches) {
    Clicks behind, front;
    MakeButton(canvas->GetNode(), "Behind", Vec2(0), Vec2(400, 400), behind);
    Button& panel = MakeButton(canvas->GetNode(), "Front", Vec2(0), Vec2(200, 200), front);
    auto& group = panel.GetNode().AddComponent<CanvasGroup>();
    Frame();
    Tap({960, 540});
    EXPECT_EQ(front.count, 1);
    group.SetBlocksRaycasts(false);  // touches pass through to what lies behind
    Tap({960, 540});
    EXPECT_EQ(front.count, 1);
    EXPECT_EQ(behind.count, 1);
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);  // hit, but does nothing
    Tap({960, 540});
    EXPECT_EQ(front.count, 1);
    EXPECT_EQ(behind.count, 1);
    EXPECT_FALSE(panel.IsInteractable());
    // A modal panel covering a button: the driver sees it covered.
    group.SetInteractable(true);
    // Behind still shows a rim 100 wide around Front, yet counts as covered, since its middle is
    // under Front. No frame runs between these changes and the lookups, so each lookup must see
    // the current state.
    EXPECT_EQ(ui.FindWidget("Behind").visibility, WidgetVisibility::Covered);
    EXPECT_EQ(ui.FindWidget("Front").visibility, WidgetVisibility::Visible);
    panel.GetNode().SetActive(false);
    EXPECT_EQ(ui.FindWidget("Front").visibility, WidgetVisibility::Hidden);
    EXPECT_EQ(ui.FindWidget("Behind").visibility, WidgetVisibility::Visible);
    // Missing means that nothing has that name, while an inactive widget is still found and
    // reported as Hidden.
    EXPECT_EQ(ui.FindWidget("Nowhere").visibility, WidgetVisibility::Missing);
}

TEST_F(UiEvents, SlidersTogglesAndDropdowns) {
    // Slider: 600 wide from 0 to 10 in whole numbers; dragging to 3/4 of the way gives 8 (7.5 rounded).
    RectTransform& track = Centered(canvas->GetNode(), "Slider", Vec2(0, 300), Vec2(600, 40));
    track.GetNode().AddComponent<Image>();
    RectTransform& fill = AddUiNode(track.GetNode(), "Fill");
    fill.Stretch();
    Slider& slider = track.GetNode().AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> seen;
    slider.onValueChanged.Connect([&](float v) { seen.push_back(v); });
    Frame();
    // The track starts at x 660, so this is 30 of 600 along: 0.5 on the 0 to 10 range, which
    // rounds up to 1.
    input.FingerDown(1, {960 - 300 + 30, 840});
    Frame();
    EXPECT_EQ(slider.Value(), 1);
    input.FingerMove(1, {960 + 150, 840});
    Frame();
    input.FingerUp(1);
    Frame();
    EXPECT_EQ(slider.Value(), 8);
    // One report per change of value: lifting the finger adds none.
    EXPECT_EQ(seen, (std::vector<float>{1, 8}));
    // The fill follows the rounded value: 8 tenths of 600 is 480, where the raw finger position
    // would give 450.
    EXPECT_NEAR(fill.CanvasRect().size.x, 480, 0.5f);

    // A toggle turns over at each tap, showing its check while on, and not while it cannot be used.
    RectTransform& toggleRect = Centered(canvas->GetNode(), "Toggle", Vec2(300, 0), Vec2(100, 100));
    toggleRect.GetNode().AddComponent<Image>();
    RectTransform& checkRect = AddUiNode(toggleRect.GetNode(), "Check");
    checkRect.Stretch();
    Image& check = checkRect.GetNode().AddComponent<Image>();
    Toggle& toggle = toggleRect.GetNode().AddComponent<Toggle>();
    toggle.checkGraphic = &check;
    std::vector<bool> turned;
    toggle.onValueChanged.Connect([&](bool on) { turned.push_back(on); });
    Frame();
    Tap({960 + 300, 540});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    Tap({960 + 300, 540});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    toggle.SetInteractable(false);
    Tap({960 + 300, 540});
    EXPECT_FALSE(toggle.IsOn());
    // The tap on the disabled toggle reports nothing, so only the first two are here.
    EXPECT_EQ(turned, (std::vector<bool>{true, false}));
}

TEST_F(UiEvents, DropdownOpensAboveEverythingAndClosesOnChoiceOrOutsideTap) {
    RectTransform& rt = Centered(canvas->GetNode(), "Dropdown", Vec2(0, 200), Vec2(400, 90));
    rt.GetNode().AddComponent<Image>();
    RectTransform& caption = AddUiNode(rt.GetNode(), "Caption");
    caption.Stretch();
    Label& captionLabel = caption.GetNode().AddComponent<Label>();
    // The template: a list box under the dropdown with an item row.
    RectTransform& tmpl = Box(rt.GetNode(), "Template", Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 1), Vec2(0), Vec2(0, 600));
    tmpl.GetNode().AddComponent<Image>();
    auto& layout = tmpl.GetNode().AddComponent<VerticalLayout>();
    layout.controlChildWidth = true;
    layout.childForceExpandHeight = false;
    RectTransform& item = Box(tmpl.GetNode(), "Item", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(0, 90));
    item.GetNode().AddComponent<Image>();
    RectTransform& itemLabel = AddUiNode(item.GetNode(), "Item Label");
    itemLabel.Stretch();
    // Lets touches through the text to the item's image.
    itemLabel.GetNode().AddComponent<Label>().SetRaycastTarget(false);
    tmpl.GetNode().SetActive(false);
    // Something drawn later in the same canvas, where the list will open.
    Clicks covered;
    // Spans y 465 to 615, so the open list lies across it.
    MakeButton(canvas->GetNode(), "Later", Vec2(0, 0), Vec2(600, 150), covered);

    Dropdown& d = rt.GetNode().AddComponent<Dropdown>();
    d.captionText = &captionLabel;
    d.listTemplate = &tmpl.GetNode();
    d.options = {{"Small", nullptr}, {"Medium", nullptr}, {"Large", nullptr}};
    d.RefreshShownValue();
    std::vector<int> chosen;
    d.onValueChanged.Connect([&](int v) { chosen.push_back(v); });
    Frame();
    EXPECT_EQ(captionLabel.Text(), "Small");

    Tap({960, 740});
    ASSERT_TRUE(d.IsExpanded());
    Frame();
    // "Medium" is the second row: above the later button, which it covers.
    WidgetLookup medium = ui.FindWidget("Medium");
    ASSERT_EQ(medium.visibility, WidgetVisibility::Visible);
    EXPECT_EQ(ui.FindWidget("Later").visibility, WidgetVisibility::Covered);
    Tap(medium.tapPoint);
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.Value(), 1);
    EXPECT_EQ(captionLabel.Text(), "Medium");
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(covered.count, 0);

    // Opened again, a tap outside closes it and reaches nothing else.
    Tap({960, 740});
    ASSERT_TRUE(d.IsExpanded());
    Tap({100, 100});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.Value(), 1);
    Frame();
    // Missing and not Hidden: closing removes the rows instead of only switching them off.
    EXPECT_EQ(ui.FindWidget("Large").visibility, WidgetVisibility::Missing);
    Tap({960, 740});  // left open: the game may end with a list showing
    EXPECT_TRUE(d.IsExpanded());
}

TEST_F(UiEvents, TextFieldTakesTypingByContentType) {
    RectTransform& rt = Centered(canvas->GetNode(), "Amount", Vec2(0), Vec2(400, 90));
    rt.GetNode().AddComponent<Image>();
    RectTransform& textRt = AddUiNode(rt.GetNode(), "Text");
    textRt.Stretch({10, 0, 10, 0});
    Label& text = textRt.GetNode().AddComponent<Label>();
    text.SetRaycastTarget(false);
    RectTransform& holderRt = AddUiNode(rt.GetNode(), "Placeholder");
    holderRt.Stretch({10, 0, 10, 0});
    Label& holder = holderRt.GetNode().AddComponent<Label>();
    holder.SetText("Amount");
    holder.SetRaycastTarget(false);
    TextField& field = rt.GetNode().AddComponent<TextField>();
    field.textLabel = &text;
    field.placeholder = &holder;
    field.contentType = TextField::ContentType::Decimal;
    field.characterLimit = 5;
    std::vector<std::string> changes, ends;
    field.onValueChanged.Connect([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.Connect([&](const std::string& s) { ends.push_back(s); });
    Frame();
    EXPECT_TRUE(holder.Enabled());

    Tap({960, 540});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(ui.FocusedField(), &field);
    input.Text("-1a2.5.9");  // letters and a second point are refused; five characters at most
    Frame();
    EXPECT_EQ(field.Text(), "-12.5");
    EXPECT_FALSE(holder.Enabled());
    // Input sent within one frame has to be handled in order. The caret steps from 5 to 4, then
    // backspace removes the point before it, leaving -125 with the caret at 3.
    input.KeyDown("left");
    input.KeyUp("left");
    input.KeyDown("backspace");
    Frame();
    EXPECT_EQ(field.Text(), "-125");
    EXPECT_EQ(field.CaretPosition(), 3u);
    // Goes in at the caret, before the 5, and brings the text back to the limit of five
    // characters. Return follows in the same frame and must come after it.
    input.Text("7");
    input.KeyDown("return");
    Frame();
    EXPECT_EQ(field.Text(), "-1275");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"-1275"});
    EXPECT_EQ(changes.back(), "-1275");
    EXPECT_EQ(text.Text(), "-1275");

    // A tap elsewhere ends editing too.
    Tap({960, 540});
    EXPECT_TRUE(field.IsFocused());
    Tap({100, 100});
    EXPECT_FALSE(field.IsFocused());
    // Editing ended without a change still reports its end.
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace

TEST_F(UiEvents, ACopiedButtonRunsOnlyItsOwnHandlers) {
    Clicks original, copied;
    Button& button = MakeButton(canvas->GetNode(), "Template", Vec2(-300, 0), Vec2(200, 100), original);
    // The original already has its click handler here, so a copy that carried it along would raise
    // `original` when tapped.
    Node& copy = world.Instantiate(button.GetNode(), &canvas->GetNode());
    // The copy goes 600 to the right of its template; both are 200 wide, so each tap reaches one
    // button only.
    copy.GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
    copy.GetComponent<Button>()->onClick.Connect([&copied] { ++copied.count; });
    Frame();
    Tap({960 + 300, 540});
    EXPECT_EQ(copied.count, 1);
    EXPECT_EQ(original.count, 0) << "the copy kept its template's handler";
    Tap({960 - 300, 540});
    EXPECT_EQ(original.count, 1);
    EXPECT_EQ(copied.count, 1);
}
