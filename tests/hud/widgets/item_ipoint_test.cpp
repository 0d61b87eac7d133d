// Press feedback and click handlers of the game's buttons, pressed by real touches.
#include <algorithm>
#include <functional>

#include "widget_fixture.h"

namespace {

using namespace Game::UI;
using engine::Vec2;
using play::WidgetTest;

constexpr Vec2 kNowhere{1000, 530};  // screen pixels over no widget

// The shrink is relative to the scale found on waking: 1.5 x 0.9 = 1.35, not a plain 0.9. The
// scale therefore has to be set before Wake.
TEST_F(WidgetTest, APressShrinksTheTargetAndTheReleaseSpringsItBack) {
    Built a = MakeButton("A", {100, 100});
    a.node.SetLocalScale(engine::Vec3(1.5f));  // the resting scale is whatever the target had when it woke
    Wake();
    Press(1, Middle(a));
    EXPECT_GT(ScaleOf(a), 1.5f * 0.9f) << "it takes a tenth of a second";
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.5f * 0.9f);
    EXPECT_EQ(a.node.LocalScale(), engine::Vec3(1.5f * 0.9f));
    Lift(1);
    EXPECT_EQ(journal, std::vector<std::string>{"click A"});
    // Right after the lift the scale is still below 1.5, so the way back is animated as well.
    EXPECT_LT(ScaleOf(a), 1.5f);
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.5f);
}

// The feedback elements share one held press, and while A has it, B does not shrink. The click
// comes from the button itself, so B still works.
TEST_F(WidgetTest, WhileOneElementIsHeldASecondGetsNoFeedbackButStillClicks) {
    Built a = MakeButton("A", {100, 100});
    Built b = MakeButton("B", {500, 100});
    Wake();
    Press(1, Middle(a));
    Frame(6);
    Press(2, Middle(b));
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 0.9f);
    Lift(2);
    EXPECT_EQ(journal, std::vector<std::string>{"click B"});
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 0.9f) << "the held element stays down";
    Lift(1);
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
}

// Leaving the element gives up the shared press but not the shrink: A stays at 0.9 until its own
// finger lifts, while B may already be pressed.
TEST_F(WidgetTest, SlidingOffLeavesTheElementShrunkUntilTheLiftAndFreesThePress) {
    Built a = MakeButton("A", {100, 100});
    Built b = MakeButton("B", {500, 100});
    Wake();
    Press(1, Middle(a));
    DragTo(1, kNowhere);
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 0.9f);
    // After the exit another element can be pressed.
    Press(2, Middle(b));
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(b), 0.9f);
    Lift(1);
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
    Lift(2);
    EXPECT_EQ(journal, std::vector<std::string>{"click B"}) << "lifted off A: no click";
}

// A screen that hides while its button is held (a HUD closing under the finger) restores the button at once,
// and the press it held does not block every other button.
TEST_F(WidgetTest, DisablingAShrunkElementRestoresItAndLetsOthersBePressed) {
    Built a = MakeButton("A", {100, 100});
    Built b = MakeButton("B", {500, 100});
    Wake();
    Press(1, Middle(a));
    // Three frames leave the tween half way, so switching the node off meets a running animation
    // and not a finished one.
    Frame(3);
    a.node.SetActive(false);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1) << "at once";
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1) << "and the press tween is gone";
    Press(2, Middle(b));
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(b), 0.9f);
    Lift(2);
    // This finger went down on A before it was disabled; its lift must not change the scale that
    // has already been restored.
    Lift(1);
    a.node.SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
}

// Writes to the shared journal, so the tests can check the order of the calls as well as their
// number.
struct Counter {
    std::vector<std::string>* journal;
    void First() { journal->push_back("first"); }
    void Second() { journal->push_back("second"); }
};

TEST_F(WidgetTest, ClickHandlersAreAddedRemovedOneByOneOrAllAtOnce) {
    Built a = MakeButton("A", {100, 100});
    auto& feedback = *a.node.GetComponent<ItemIPointBtn>();
    Wake();
    Counter counter{&journal};
    auto first = engine::Delegate<>::Bind(&counter, &Counter::First);
    auto second = engine::Delegate<>::Bind(&counter, &Counter::Second);
    // Clicks once and returns just the handlers' lines: the journal is emptied first, and the line
    // from the button's own onClick is taken out.
    auto tap = [&] {
        journal.clear();
        Press(1, Middle(a));
        Lift(1);
        journal.erase(std::remove(journal.begin(), journal.end(), "click A"), journal.end());
        return journal;
    };
    using Lines = std::vector<std::string>;
    feedback.RegisterOnClick(first);
    feedback.RegisterOnClick(second);
    feedback.RegisterOnClick(first);
    feedback.RegisterOnClick({});  // ignored
    EXPECT_EQ(tap(), (Lines{"first", "second", "first"}));
    // One call removes one entry, and it is the last equal one: first, second, first becomes
    // first, second. Removing the earliest would have left second, first.
    feedback.UnRegisterOnClick(engine::Delegate<>::Bind(&counter, &Counter::First));  // equal by object and method
    EXPECT_EQ(tap(), (Lines{"first", "second"}));
    feedback.UnRegisterOnClick({});
    feedback.RemoveAllEventOnClick();
    EXPECT_EQ(tap(), Lines{});
    // A handler may remove itself while the click runs.
    engine::Delegate<> once;
    std::function<void()> body = [&] {
        journal.push_back("once");
        feedback.UnRegisterOnClick(once);
    };
    once = engine::Delegate<>::From(body);
    feedback.RegisterOnClick(once);
    feedback.RegisterOnClick(second);
    // The list gets shorter while the click is going through it, and the handler after the removed
    // one must still be called.
    EXPECT_EQ(tap(), (Lines{"once", "second"}));
    EXPECT_EQ(tap(), Lines{"second"});
}

TEST_F(WidgetTest, TheHoldButtonTellsOfPressReleaseAndLeave) {
    Built hold = MakeButton<Item2IPointBtn>("Hold", {100, 100});
    auto& events = *hold.node.GetComponent<Item2IPointBtn>();
    Wake();
    auto note = [this](const char* what) {
        return engine::Delegate<>::From([this, what] { journal.push_back(what); });
    };
    events.ON_BUTTON_CLICK_DOWN.push_back(note("down"));
    events.ON_BUTTON_CLICK_UP.push_back(note("up"));
    events.ON_BUTTON_CLICK_EXIT.push_back(note("exit"));
    events.RegisterOnClick(note("handler"));
    Press(1, Middle(hold));
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(hold), 0.9f);
    Lift(1);
    // A lifted finger is over nothing any more, so the release also leaves.
    using Lines = std::vector<std::string>;
    // The release is told before the click, and the handlers registered through RegisterOnClick
    // run after the button's own onClick.
    EXPECT_EQ(journal, (Lines{"down", "up", "click Hold", "handler", "exit"}));
    journal.clear();
    Press(1, Middle(hold));
    DragTo(1, kNowhere);
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(hold), 0.9f) << "leaving keeps it shrunk";
    Lift(1);
    Frame(6);
    EXPECT_FLOAT_EQ(ScaleOf(hold), 1);
    // After sliding off, the exit comes before the release, and neither the button's click nor the
    // handler runs.
    EXPECT_EQ(journal, (Lines{"down", "exit", "up"}));
}

}  // namespace
