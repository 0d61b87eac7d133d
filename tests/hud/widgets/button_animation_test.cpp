// The ordinary button's press animation: in quickly, out with an overshoot, only when the button can be used.
#include <algorithm>

#include "hud/widgets/button_animation.h"
#include "widget_fixture.h"

namespace {

using namespace Game::UI;
using play::WidgetTest;

// MakeButton<void> leaves out the usual press feedback, so whatever changes the scale here is
// ButtonAnimation.
TEST_F(WidgetTest, APressShrinksAndTheReleaseOvershootsBackToOne) {
    Built b = MakeButton<void>("Plain", {100, 100});
    auto& animation = b.node.AddComponent<ButtonAnimation>();
    animation._toScaleIn = 0.8f;
    animation._amplitude = 3;
    Wake();
    Press(1, Middle(b));
    Frame(3);  // 0.05 s
    EXPECT_FLOAT_EQ(ScaleOf(b), 0.8f);
    EXPECT_EQ(b.node.LocalScale(), engine::Vec3(0.8f));
    Up(1);
    // The peak can fall on any frame of the release, so the largest scale of the 12 frames is kept
    // instead of checking one chosen frame.
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        Frame();
        highest = std::max(highest, ScaleOf(b));
    }
    EXPECT_GT(highest, 1.02f) << "the release overshoots";
    EXPECT_FLOAT_EQ(ScaleOf(b), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"click Plain"});
}

TEST_F(WidgetTest, AQuickReleaseStopsThePressAnimation) {
    Built b = MakeButton<void>("Plain", {100, 100});
    b.node.AddComponent<ButtonAnimation>()._animationDurationIn = 0.5f;
    Wake();
    Press(1, Middle(b));
    Lift(1);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1) << "the slow press tween would have left it at 0.9";
}

// When there is a button, its interactable state decides and the flag changes nothing. The flag
// matters only without a button: depending on one that is not there means no animation.
TEST_F(WidgetTest, ButtonAnimationRunsOnlyWhenTheButtonCanBeUsed) {
    struct Case {
        const char* what;
        bool hasButton, interactable, dependsOnInteractability, animates;
    };
    const Case cases[] = {
        {"interactable button", true, true, true, true},
        {"disabled button", true, false, true, false},
        {"disabled button, not depending", true, false, false, false},
        {"no button", false, true, true, false},
        {"no button, not depending", false, true, false, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each box is 200 wide and stands 300 further right, so a touch meets only its own case.
        engine::Vec2 offset{100.f + 300 * float(index++), 100};
        engine::Node* node = nullptr;
        if (c.hasButton) {
            Built b = MakeButton<void>(c.what, offset);
            b.button.SetInteractable(c.interactable);
            node = &b.node;
        } else {
            node = &TouchBox(canvas, c.what, offset, {200, 120}).GetNode();
        }
        node->AddComponent<ButtonAnimation>()._depensOnInteactability = c.dependsOnInteractability;
        Wake();
        Press(1, Centre(*node->GetComponent<engine::RectTransform>()));
        Frame(4);
        EXPECT_FLOAT_EQ(node->LocalScale().x, c.animates ? 0.9f : 1.f);
        Lift(1);
        Frame(10);
        EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
    }
}

}  // namespace
