// The tutorial's screen pieces: the hand placed on a button at the end of the frame, and the side panel's three
// parts sliding in and out, with the timed tip's countdown.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "hud/tutorial/tut_system_container.h"
#include "hud/tutorial/tutorial_hud_view.h"
#include "support/play_fixture.h"

namespace {

using engine::Vec2;
using Game::UI::Hud::TutorialHudView;
using Game::UI::Hud::TutSystemContainer;

// Builds the hand's node tree in code: the layer holds the root, the root holds the pulse node,
// and the pulse node holds the hand. Moving, pulsing and hand offset thus act on separate nodes
// and do not disturb one another. Members are initialised in the order they are declared, so the
// canvas has to come before the button placed on it.
struct TutorialHandTest : play::PlayFixture {
    engine::Node& canvas = ScreenCanvas("Hud");
    engine::RectTransform& button = Box(canvas, "Button", {400, 300}, {200, 100});
    TutorialHudView& view = MakeView();

    TutorialHudView& MakeView() {
        // The tutorial has a canvas of its own, so the button's position cannot simply be copied:
        // it has to be carried over from one canvas to the other.
        engine::RectTransform& layer = engine::AddUiNode(ScreenCanvas("Tutorial", 5), "TutorialHud");
        layer.Stretch();
        auto& v = layer.GetNode().AddComponent<TutorialHudView>();
        engine::RectTransform& root = engine::AddUiNode(layer.GetNode(), "Tut2D");
        engine::RectTransform& pulse = engine::AddUiNode(root.GetNode(), "Pulse");
        engine::RectTransform& hand = engine::AddUiNode(pulse.GetNode(), "Hand");
        hand.SetSizeDelta({100, 100});
        // The root starts hidden, so a root found active later was switched on by the view.
        root.GetNode().SetActive(false);
        v._parentTut2D = &root.GetNode();
        v._tut2DContainer = &pulse.GetNode();
        v._tut2DHand = &hand.GetNode();
        return v;
    }
    engine::RectTransform& Hand() { return *view._tut2DHand->GetComponent<engine::RectTransform>(); }
    engine::RectTransform& Root() { return *view._parentTut2D->GetComponent<engine::RectTransform>(); }
};

TEST_F(TutorialHandTest, TheHandLandsOnItsTargetAtTheEndOfTheFrameAndAZeroOffsetTakesTheDefault) {
    Wake();
    // The first vector moves the whole root away from the target, the second places the hand
    // within it. Zero in the second asks for the default, which is the (23, -13) checked below.
    view.OnActiveTut2DGlobal(true, &button.GetNode(), {0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(view._parentTut2D->ActiveSelf()) << "placed only once the frame's layout is final";
    Frame(2);
    ASSERT_TRUE(view._parentTut2D->ActiveSelf());
    EXPECT_EQ(Hand().AnchoredPosition(), Vec2(23, -13));
    // The root's pivot on the button's middle, on screen, though the button is pinned by its lower-left corner.
    const engine::Rect rootOnScreen = Root().ScreenRect();
    // The pivot point is worked out from the rectangle's corner, size and pivot, so the check
    // holds whatever pivot the root uses. The tolerance of 0.6 leaves room for half a pixel of
    // rounding.
    const Vec2 rootPoint = rootOnScreen.min + rootOnScreen.size * Root().Pivot();
    const Vec2 buttonPoint = button.ScreenRect().min + button.ScreenRect().size * 0.5f;
    EXPECT_NEAR(rootPoint.x, buttonPoint.x, 0.6f);
    EXPECT_NEAR(rootPoint.y, buttonPoint.y, 0.6f);
    EXPECT_TRUE(view.IsPulsing());

    // The hand is already showing when this call comes, so it also covers moving it to a new place
    // without hiding it in between.
    view.OnActiveTut2DGlobal(true, &button.GetNode(), {-100, 50, 0}, {54, -13, 0});
    Frame(2);
    EXPECT_EQ(Hand().AnchoredPosition(), Vec2(54, -13)) << "a given hand offset is used as it is";
    const engine::Rect moved = Root().ScreenRect();
    // Offsets are given in canvas units and the rectangles in screen pixels. At 720 / 1080 a unit
    // is two thirds of a pixel, so -100 moves the root 66.7 pixels to the left and 50 moves it
    // 33.3 up.
    const float pixelsPerUnit = 720.f / 1080.f;
    EXPECT_NEAR((moved.min + moved.size * Root().Pivot()).x, buttonPoint.x - 100 * pixelsPerUnit, 0.6f);
    EXPECT_NEAR((moved.min + moved.size * Root().Pivot()).y, buttonPoint.y + 50 * pixelsPerUnit, 0.6f);

    // Unlike showing, hiding is checked with no frame in between. The pulse may be caught at any
    // size, so its scale has to be set back to 1, or the next hand would start from the size where
    // this one stopped.
    view.OnDeactiveTut();
    EXPECT_FALSE(view._parentTut2D->ActiveSelf());
    EXPECT_FALSE(view.IsPulsing());
    EXPECT_EQ(view._tut2DContainer->LocalScale(), engine::Vec3(1)) << "the pulse is undone";
}

// Builds the side panel: a container with one sliding node, and in it the three parts with their
// labels. The parts share that one node, so none of them can slide out without carrying the others
// along, and the tests below depend on this.
struct TutorialPanelTest : play::PlayFixture {
    engine::Node& canvas = ScreenCanvas("Hud");
    TutSystemContainer& panel = MakePanel();
    int tipsEnded = 0;

    TutSystemContainer& MakePanel() {
        engine::RectTransform& node = Box(canvas, "TutSystemContainer", {32, 400}, {420, 0});
        auto& p = node.GetNode().AddComponent<TutSystemContainer>();
        engine::RectTransform& slide = engine::AddUiNode(node.GetNode(), "Slide");
        slide.Set({0, 0}, {0, 1}, {0, 1}, {0, 0}, {420, 0});
        // Makes one part and fills the two fields passed by reference, so the component finds its
        // box and label as if they had been assigned in a scene. Each box starts hidden.
        auto part = [&](const char* name, engine::Weak<engine::Node>& parent, engine::Weak<engine::Label>& text) {
            engine::RectTransform& box = Box(slide.GetNode(), name, {0, 0}, {420, 150});
            engine::RectTransform& label = engine::AddUiNode(box.GetNode(), "Text");
            label.Stretch();
            text = &label.GetNode().AddComponent<engine::Label>();
            box.GetNode().SetActive(false);
            parent = &box.GetNode();
        };
        part("TutText", p._parent, p._textContentTut);
        part("GuidePrice", p._parentCustom, p._textContentTutCustom);
        part("MessageNoti", p._parentMessageNoti, p._textContentMessageNoti);
        // The bar is placed inside the message box, so the three calls above must have run first
        // to fill `_parentMessageNoti`.
        engine::RectTransform& bar = Box(*p._parentMessageNoti, "SliderTime", {0, 0}, {300, 14});
        p._sliderTime = &bar.GetNode().AddComponent<engine::Slider>();
        p.rectTransformCurrent = &slide;
        // The container itself is off too, so the first show has to switch on both the container
        // and the part.
        node.GetNode().SetActive(false);
        return p;
    }
    float SlideX() const { return panel.rectTransformCurrent->AnchoredPosition().x; }
    std::string Text(const engine::Weak<engine::Label>& label) const { return label->Text(); }
};

TEST_F(TutorialPanelTest, ShowingTheStepTextCancelsARunningSlideOutSoThePanelStays) {
    Wake();
    panel.OnActiveTutorial(true, "Tap the laptop to open the shop.");
    Seconds(0.5f);
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_NEAR(SlideX(), 0, 0.01f) << "slid in";
    panel.OnActiveTutorial(false, "");
    // The wait is short enough to land in the middle of the slide-out, which the next check
    // confirms. Without that, the test would say nothing about cancelling.
    Seconds(0.2f);
    EXPECT_TRUE(panel.IsSlidingOut());
    panel.OnActiveTutorial(true, "Add a tray of Red Apples to your cart.");
    // A full second outlasts the slide: if the old movement still ran to its end, it would have
    // hidden the panel by now.
    Seconds(1);
    EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "the cancelled slide-out never hides it";
    EXPECT_TRUE(panel.ParentTut()->ActiveSelf());
    EXPECT_NEAR(SlideX(), 0, 0.01f);
    EXPECT_EQ(Text(panel._textContentTut), "Add a tray of Red Apples to your cart.");

    panel.OnActiveTutorial(false, "");
    Seconds(0.6f);
    EXPECT_FALSE(panel.GetNode().ActiveSelf()) << "an empty panel goes";
    EXPECT_EQ(Text(panel._textContentTut), "Add a tray of Red Apples to your cart.") << "no text keeps the old";
}

TEST_F(TutorialPanelTest, TheGuideHiddenWithNoTextStaysAndAPartThatStaysKeepsThePanel) {
    Wake();
    panel.OnActiveGuideSetPrice(true, "Set your prices");
    Seconds(0.5f);
    // The guide hides only when some text comes with the call. The same call with text, at the end
    // of this test, does hide it.
    panel.OnActiveGuideSetPrice(false, "");
    Seconds(1);
    EXPECT_TRUE(panel.ParentGuideSetPrice()->ActiveSelf()) << "hiding with empty content leaves the guide";

    panel.OnActiveTutorial(true, "Tap the door sign");
    Seconds(0.5f);
    // Hiding the step text slides the shared node out with the guide on it. Once the step's box is
    // off, the node has to come back to 0, or the guide would be active but out of sight.
    panel.OnActiveTutorial(false, "");
    Seconds(1);
    EXPECT_FALSE(panel.ParentTut()->ActiveSelf());
    EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "the guide still shows in it";
    EXPECT_NEAR(SlideX(), 0, 0.01f) << "and is back where it is seen";

    panel.OnActiveGuideSetPrice(false, "Set your prices");
    Seconds(1);
    EXPECT_FALSE(panel.ParentGuideSetPrice()->ActiveSelf());
}

// The callback counts how many tips came to their end, which tells an ended tip from one that was
// dropped or hidden by a call.
TEST_F(TutorialPanelTest, OneTipAtATimeAndASliderTipEndsByItsCountdownOnly) {
    Wake();
    auto ended = [this] { ++tipsEnded; };
    panel.OnShowMessageCustom(true, 10, "Customers find Red Apples too dear", true, ended);
    panel.OnShowMessageCustom(true, 10, "A second tip", true, ended);
    EXPECT_EQ(Text(panel._textContentMessageNoti), "Customers find Red Apples too dear") << "the second is dropped";
    Seconds(4);
    // The slider shows the seconds left: 10 at the start, less the 4 that have passed. The
    // tolerance covers a few frames.
    EXPECT_NEAR(panel._sliderTime->Value(), 6, 0.1f);
    panel.OnShowMessageCustom(false, 10, "", true, ended);
    EXPECT_TRUE(panel.ParentMarketPrice()->ActiveSelf()) << "a hide is ignored while a slider counts down";
    // 4 + 6.2 = 10.2 seconds, just past the tip's 10, so the countdown alone closes it, and the
    // ignored hide has not shortened it.
    Seconds(6.2f);
    EXPECT_FALSE(panel.ParentMarketPrice()->ActiveSelf());
    EXPECT_EQ(tipsEnded, 1) << "the dropped second tip ends nothing";
    EXPECT_FALSE(panel.IsCooldownTips());

    // With the slider off, the 10 seconds have no effect: the tip is still there after 12. The
    // hide then works at once, and it does not run the callback, so the count stays at 1.
    panel.OnShowMessageCustom(true, 10, "Stays until hidden", false, ended);
    Seconds(12);
    EXPECT_TRUE(panel.ParentMarketPrice()->ActiveSelf());
    panel.OnShowMessageCustom(false, 10, "", false, ended);
    EXPECT_FALSE(panel.ParentMarketPrice()->ActiveSelf());
    EXPECT_EQ(tipsEnded, 1);
}

// In a raw string a backslash and an n are two separate characters, which is how the texts carry
// their line breaks.
TEST(TutorialPanelText, BackslashNBreaksTheLine) {
    EXPECT_EQ(TutSystemContainer::BreakLines(R"(Below the market\nthey buy)"), "Below the market\nthey buy");
    // The text is a, backslash, backslash, n. The first backslash is followed by another backslash
    // and is kept; the second forms a pair with the n and becomes the line break.
    EXPECT_EQ(TutSystemContainer::BreakLines(R"(a\\n)"), "a\\\n") << "each backslash-n pair, left to right";
    // A backslash at the very end has no next character to look at, and it must be kept.
    EXPECT_EQ(TutSystemContainer::BreakLines(R"(ends with \)"), R"(ends with \)");
}

}  // namespace
