// The movement joystick and its siblings, pressed and dragged by real touches on a screen canvas.
#include <cmath>
#include <string>
#include <vector>

#include "characters/player/joysticks/joystick.h"
#include "engine/core/log.h"
#include "support/play_fixture.h"

namespace {

using namespace Game::Level::Player;
using engine::Vec2;

// Records every output the joystick raises.
struct Outputs {
    // Every raised output is kept in order, repeats included, so tests can count outputs as well
    // as read the latest.
    std::vector<Vec2> values;
    void Watch(Joystick2& joystick) {
        // The handler holds the address of this object, so it must not move or go away while the
        // joystick can still raise outputs.
        joystick.EventSetInput.Connect([this](Vec2 v) { values.push_back(v); });
    }
    // Before any output this returns (-99, -99), which lies far outside the unit circle. A missing
    // output then fails a check instead of passing for a released stick at (0, 0).
    Vec2 Last() const { return values.empty() ? Vec2(-99) : values.back(); }
};

class JoystickTest : public play::PlayFixture {
protected:
    // Watches the outputs before Wake, so that nothing raised at the start is missed, and measures
    // the ring after it, once the layout is done. At() relies on `rest` and `radius`, so it gives
    // useful points only after this or an equivalent measurement.
    template <class Kind = VariableJoystick>
    play::Stick Build() {
        play::Stick stick = MakeStick<Kind>();
        outputs.Watch(stick.joystick);
        Wake();
        rest = Centre(stick.ring);
        radius = stick.ring.ScreenRect().Width() / 2;
        return stick;
    }
    // A point `fraction` of the ring's radius from its resting centre, `degrees` anticlockwise from +x.
    Vec2 At(float fraction, float degrees = 30) const {
        // For example, At(0.5f, 90) is half a radius straight above the resting centre, and At(2,
        // 0) lies one radius beyond the right rim.
        float a = glm::radians(degrees);
        return rest + Vec2(std::cos(a), std::sin(a)) * (fraction * radius);
    }
    // The knob's offset from the ring's centre, in ring radii.
    static Vec2 KnobOffset(const play::Stick& s) {
        // Measured from where the ring is now, not from `rest`, so it also holds for a ring that
        // has moved. A result of length 1 puts the knob's centre on the rim.
        return (Centre(s.knob) - Centre(s.ring)) / (s.ring.ScreenRect().Width() / 2);
    }

    Outputs outputs;
    Vec2 rest{0};
    float radius = 0;
};

TEST_F(JoystickTest, SitsWhereTheGameplayScreenPutsIt) {
    Build();
    // Fixed screen pixels on purpose: most other tests start from the measured `rest` and
    // `radius`, and would not notice a ring in another place or of another size.
    EXPECT_NEAR(rest.x, 206.67f, 0.05f);
    EXPECT_NEAR(rest.y, 180.f, 0.05f);
    EXPECT_NEAR(radius, 83.33f, 0.05f);
}

// Pressed at the centre and dragged out: the output's length and the knob's place, dead zone included.
TEST_F(JoystickTest, OutputStaysInsideTheUnitCircleAndHonoursTheDeadZone) {
    struct Case {
        float deadZone, fraction, length;
    };
    // Past the rim the length is cut to 1. A drag of 0.15 within a dead zone of 0.2 gives 0, while
    // 0.25 gives the full 0.25: the output is not stretched to start from 0 at the zone's edge,
    // which would give 0.05 / 0.8 = 0.0625.
    const Case cases[] = {
        {0, 0.5f, 0.5f}, {0, 1, 1}, {0, 2, 1}, {0, 3.5f, 1}, {0.2f, 0.15f, 0}, {0.2f, 0.25f, 0.25f},
    };
    play::Stick s = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dead zone " << c.deadZone << ", drag " << c.fraction);
        s.joystick.SetDeadZone(c.deadZone);
        Press(1, rest);
        EXPECT_EQ(outputs.Last(), Vec2(0));
        DragTo(1, At(c.fraction));
        Frame();  // the knob is laid out
        Vec2 out = outputs.Last();
        EXPECT_NEAR(glm::length(out), c.length, 1e-3f);
        // A zero vector has no direction to compare.
        if (c.length > 0) {
            EXPECT_NEAR(std::atan2(out.y, out.x), glm::radians(30.f), 1e-3f);
        }
        // At the default handle range the knob mirrors the output, so inside the dead zone it
        // stays in the centre even though the finger has moved.
        Vec2 knob = KnobOffset(s);
        EXPECT_NEAR(knob.x, out.x, 2e-3f);
        EXPECT_NEAR(knob.y, out.y, 2e-3f);
        Lift(1);
        EXPECT_EQ(outputs.Last(), Vec2(0));
    }
}

TEST_F(JoystickTest, AnAxisOptionZeroesTheOtherAxis) {
    play::Stick s = Build();
    for (AxisOptions axis : {AxisOptions::Horizontal, AxisOptions::Vertical}) {
        s.joystick.axisOptions = axis;
        Press(1, rest);
        for (float degrees : {30.f, 120.f, 250.f, 300.f}) {
            // The remaining axis keeps its share of the drag and is not stretched to the full
            // length: at 120° a drag of 0.6 gives -0.3 horizontally or about 0.52 vertically.
            DragTo(1, At(0.6f, degrees));
            Vec2 out = outputs.Last();
            float a = glm::radians(degrees);
            if (axis == AxisOptions::Horizontal) {
                EXPECT_EQ(out.y, 0) << degrees;
                EXPECT_NEAR(out.x, 0.6f * std::cos(a), 1e-3f) << degrees;
            } else {
                EXPECT_EQ(out.x, 0) << degrees;
                EXPECT_NEAR(out.y, 0.6f * std::sin(a), 1e-3f) << degrees;
            }
        }
        Lift(1);
    }
}

// Snapping reads the angle from straight up: near an axis the other one snaps to 0, between them both to ±1.
TEST_F(JoystickTest, SnappedAxesFollowTheAngleFromUp) {
    struct Case {
        float degreesFromUp;  // clockwise
        float horizontal, vertical;
    };
    const Case cases[] = {{10, 0, 1}, {45, 1, 1}, {80, 1, 0}, {100, 1, 0}, {135, 1, -1}, {170, 0, -1}, {-60, -1, 1}};
    play::Stick s = Build();
    s.joystick.snapX = s.joystick.snapY = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degreesFromUp);
        Press(1, rest);
        // Converts an angle clockwise from up into At's angle anticlockwise from +x. The case 135
        // becomes -45, which is right and down and snaps to (1, -1); -60 becomes 150, left and up,
        // which gives (-1, 1).
        DragTo(1, At(0.7f, 90 - c.degreesFromUp));
        EXPECT_EQ(s.joystick.Horizontal(), c.horizontal);
        EXPECT_EQ(s.joystick.Vertical(), c.vertical);
        EXPECT_EQ(s.joystick.Direction(), Vec2(c.horizontal, c.vertical));
        Lift(1);
    }
    // With one axis only, a snapped value is the sign of what is left.
    s.joystick.axisOptions = AxisOptions::Horizontal;
    Press(1, rest);
    // The drag is about (-0.295, 0.052). The horizontal option drops the second part, and the
    // first snaps to -1 however short the drag is.
    DragTo(1, At(0.3f, 170));
    EXPECT_EQ(s.joystick.Horizontal(), -1);
    EXPECT_EQ(s.joystick.Vertical(), 0);
    Lift(1);
}

TEST_F(JoystickTest, OneFingerDrivesItAndOnlyThatFingerReleasesIt) {
    play::Stick s = Build();
    Press(1, rest);
    DragTo(1, At(1.5f, 0));
    ASSERT_NEAR(outputs.Last().x, 1, 1e-4f);
    // Counting outputs is stricter than comparing the last value: a repeated output with the same
    // value would also show that the second finger got through.
    std::size_t raised = outputs.values.size();
    // A second finger lands on the ring, drags across it and lifts: nothing changes.
    Press(2, At(0.5f, 180));
    DragTo(2, At(0.9f, 200));
    DragTo(2, At(0.2f, 90));
    Lift(2);
    EXPECT_EQ(outputs.values.size(), raised);
    EXPECT_NEAR(s.joystick.input.x, 1, 1e-4f);
    EXPECT_TRUE(s.joystick.IsJoytickMode);
    // The first finger still drives it, and its release sends exactly one zero.
    DragTo(1, At(0.5f, 90));
    EXPECT_NEAR(outputs.Last().y, 0.5f, 1e-3f);
    raised = outputs.values.size();
    Lift(1);
    // Exactly one more output: the release must not stay silent, nor send its zero twice.
    ASSERT_EQ(outputs.values.size(), raised + 1);
    EXPECT_EQ(outputs.Last(), Vec2(0));
    Frame();
    EXPECT_NEAR(glm::length(Centre(s.knob) - Centre(s.ring)), 0, 0.01f);
    EXPECT_FALSE(s.joystick.IsJoytickMode);
    // Another finger may take it now.
    Press(3, At(0.4f, 270));
    EXPECT_NEAR(outputs.Last().y, -0.4f, 1e-3f);
    Lift(3);
}

// Fixed stays put; Floating and Dynamic jump to the finger, read the drag from there, and go back on release.
TEST_F(JoystickTest, TheRingFollowsTheFingerOnlyWhenNotFixed) {
    for (JoystickType type : {JoystickType::Fixed, JoystickType::Floating, JoystickType::Dynamic}) {
        SCOPED_TRACE(int(type));
        play::Stick s = Build();
        auto& stick = static_cast<VariableJoystick&>(s.joystick);
        stick.SetMode(type);
        // About 125 pixels from the resting centre and so outside the ring, whose radius is about
        // 83. A fixed ring therefore reads a full-length output, while one that jumps to the
        // finger reads 0 from the same press.
        Vec2 landing = rest + Vec2(110, 60);
        Press(1, landing);
        bool follows = type != JoystickType::Fixed;
        if (follows) {
            EXPECT_NEAR(glm::length(outputs.Last()), 0, 1e-3f) << "the finger lands on the ring's centre";
            EXPECT_NEAR(glm::distance(Centre(s.ring), landing), 0, 0.05f);
        } else {
            EXPECT_NEAR(glm::length(outputs.Last()), 1, 1e-3f);
            EXPECT_NEAR(glm::distance(Centre(s.ring), rest), 0, 0.05f);
        }
        // Half a radius from the landing point reads 0.5 only if the drag is measured from the
        // ring's new centre. With a fixed ring the finger stays beyond the rim, so there is
        // nothing new to check.
        DragTo(1, landing + Vec2(radius * 0.5f, 0));
        if (follows) {
            EXPECT_NEAR(outputs.Last().x, 0.5f, 1e-3f);
            EXPECT_NEAR(outputs.Last().y, 0, 1e-3f);
        }
        Lift(1);
        EXPECT_EQ(outputs.Last(), Vec2(0));
        EXPECT_NEAR(glm::distance(Centre(s.ring), rest), 0, 0.05f);
        // VariableJoystick keeps its ring visible after the release in all three modes, unlike the
        // two siblings tested next.
        EXPECT_TRUE(s.ring.GetNode().ActiveInHierarchy());
        // Removes this canvas before the next mode builds its own, so that two sticks do not
        // compete for the same touch. Clearing the outputs keeps old values from satisfying the
        // next round's checks.
        s.canvas.Destroy();
        Frame();
        outputs.values.clear();
    }
}

// The two siblings show the ring only while pressed, where the finger landed.
TEST_F(JoystickTest, FloatingAndDynamicShowTheRingOnlyWhilePressed) {
    auto check = [this](play::Stick s) {
        // Build has already measured the ring's resting place, so the landing point can be worked
        // out although the ring is hidden.
        EXPECT_FALSE(s.ring.GetNode().ActiveSelf());
        Vec2 landing = rest + Vec2(-60, 90);
        Press(1, landing);
        EXPECT_TRUE(s.ring.GetNode().ActiveSelf());
        EXPECT_NEAR(glm::distance(Centre(s.ring), landing), 0, 0.05f);
        EXPECT_NEAR(glm::length(outputs.Last()), 0, 1e-3f);
        DragTo(1, landing + Vec2(0, -radius * 2));
        EXPECT_NEAR(outputs.Last().y, -1, 1e-3f);
        Lift(1);
        EXPECT_FALSE(s.ring.GetNode().ActiveSelf());
        EXPECT_EQ(outputs.Last(), Vec2(0));
        s.canvas.Destroy();
        Frame();
        outputs.values.clear();
    };
    {
        SCOPED_TRACE("floating");
        check(Build<FloatingJoystick>());
    }
    {
        SCOPED_TRACE("dynamic");
        check(Build<DynamicJoystick>());
    }
}

TEST_F(JoystickTest, StartMakesRangesNonNegativeAndCentresTheKnob) {
    // Uses MakeStick instead of Build, because Build wakes the stick at once and these values must
    // be in place before its start runs.
    play::Stick s = MakeStick();
    s.joystick.handleRange = -0.5f;
    s.joystick.deadZone = -0.1f;
    s.knob.SetAnchoredPosition({40, 40});
    play::Stick other = MakeStick<DynamicJoystick>();
    auto& dynamic = static_cast<DynamicJoystick&>(other.joystick);
    dynamic.SetMoveThreshold(-3);
    Wake();
    // The sign is dropped, not the value: -0.5 becomes 0.5 and -3 becomes 3, where clamping would
    // have given 0.
    EXPECT_EQ(s.joystick.HandleRange(), 0.5f);
    EXPECT_EQ(s.joystick.DeadZone(), 0.1f);
    EXPECT_EQ(dynamic.MoveThreshold(), 3);
    EXPECT_EQ(s.knob.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(s.knob.Pivot(), Vec2(0.5f));
    // Takes the second stick off the screen, so that the touches below reach the first one.
    other.canvas.SetActive(false);
    // With half the range the knob travels half as far as the output says.
    rest = Centre(s.ring);
    radius = s.ring.ScreenRect().Width() / 2;
    outputs.Watch(s.joystick);
    Press(1, rest);
    // Two radii out, the output is cut to 1, and the handle range of 0.5 then puts the knob at
    // half the radius. The range scales the picture and not the output.
    DragTo(1, At(2, 0));
    Frame();
    EXPECT_NEAR(outputs.Last().x, 1, 1e-4f);
    EXPECT_NEAR(KnobOffset(s).x, 0.5f, 2e-3f);
    Lift(1);
}

TEST_F(JoystickTest, AJoystickOutsideACanvasSaysSoAndIgnoresTouches) {
    std::vector<std::string> errors;
    int listening = world.GetLog().Subscribe([&errors](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    engine::Node& loose = level.AddChild("LooseStick");
    loose.AddComponent<engine::RectTransform>();
    auto& stick = loose.AddComponent<VariableJoystick>();
    Outputs seen;
    seen.Watch(stick);
    Wake();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The Joystick is not placed inside a canvas"), std::string::npos) << errors[0];
    engine::PointerEventData press;
    press.pointerId = 4;
    // The handlers are called directly with a hand-made event, since this stick has no canvas
    // around it. No output at all is expected, not even the zero that a press at the centre
    // normally raises.
    stick.OnPointerDown(press);
    stick.OnDrag(press);
    EXPECT_TRUE(seen.values.empty());
    world.GetLog().Unsubscribe(listening);
}

// The game view's simple joystick follows finger 0 only, from where it first moved.
TEST_F(JoystickTest, TheSimpleJoystickFollowsTheFirstFingerAndHidesOnRelease) {
    engine::Node& canvas = ScreenCanvas("GameView");
    engine::RectTransform& zone = TouchBox(canvas, "Zone", {0, 0}, {1920, 1080});
    engine::RectTransform& background = engine::AddUiNode(canvas, "Back");
    background.SetSizeDelta({170, 170});
    engine::RectTransform& handle = engine::AddUiNode(canvas, "Knob");
    handle.SetSizeDelta({60, 60});
    auto& stick = zone.GetNode().AddComponent<Joystick>();
    // The nodes are assigned before Wake because the start hides them both.
    stick._background = &background.GetNode();
    stick._handle = &handle.GetNode();
    Wake();
    EXPECT_FALSE(background.GetNode().ActiveSelf());
    EXPECT_FALSE(handle.GetNode().ActiveSelf());

    // Another finger id never drives it.
    Press(1, {600, 300});
    DragTo(1, {660, 300});
    EXPECT_FALSE(stick.IsTouched);
    Lift(1);

    Press(0, {600, 300});
    EXPECT_FALSE(stick.IsTouched) << "a press that has not moved does nothing";
    // The ring appears where the first drag event arrives, (640, 320), and not where the finger
    // went down, (600, 300). All later offsets are taken from that point.
    Vec2 start{640, 320};
    DragTo(0, start);
    Frame();
    EXPECT_TRUE(stick.IsTouched);
    EXPECT_TRUE(background.GetNode().ActiveSelf());
    EXPECT_NEAR(glm::distance(Centre(background), start), 0, 0.05f);
    DragTo(0, start + Vec2(30, -40));
    Frame();
    // The ring is 170 wide, so its radius is 85. The drag (30, -40) is 50 pixels long and stays
    // inside it, so each axis is simply divided by 85, giving about 0.353 and -0.471.
    EXPECT_NEAR(stick.Horizontal, 30.f / 85, 1e-4f);
    EXPECT_NEAR(stick.Vertical, -40.f / 85, 1e-4f);
    EXPECT_NEAR(glm::distance(Centre(handle), start + Vec2(30, -40)), 0, 0.05f);
    // Farther than 85 pixels the knob stays on the rim.
    DragTo(0, start + Vec2(0, 300));
    Frame();
    // The 300-pixel drag is cut to 85 before the division, so the vertical axis reads exactly 1
    // and the knob sits 85 pixels above the start.
    EXPECT_NEAR(stick.Horizontal, 0, 1e-4f);
    EXPECT_NEAR(stick.Vertical, 1, 1e-4f);
    EXPECT_NEAR(glm::distance(Centre(handle), start + Vec2(0, 85)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(Centre(background), start), 0, 0.05f) << "the ring stays where it appeared";
    Lift(0);
    EXPECT_FALSE(stick.IsTouched);
    EXPECT_FALSE(background.GetNode().ActiveSelf());
    EXPECT_FALSE(handle.GetNode().ActiveSelf());
}

}  // namespace
