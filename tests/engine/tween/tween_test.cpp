#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

using namespace engine;
using engine::testing::ExpectNear;
using engine::testing::TweenTest;

namespace {

// A view with a value that only tweens reach, through getters and setters.
class Gauge final : public ComponentOf<Gauge> {
public:
    Vec2 anchored{0, 0};
    Color tint{1, 1, 1, 1};
    float fill = 0;
    int touched = 0;  // callbacks bump it; after the node is gone that would be a use after free
};

}  // namespace

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndCallbacksRunInOrder) {
    std::vector<std::string> calls;
    Tween t = LocalMove(node, {4, 0, 0}, 1)
                  .SetDelay(0.5f)
                  .OnStart([&] { calls.push_back("start"); })
                  .OnUpdate([&] { calls.push_back("update"); })
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); });
    Frame();  // in the delay
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(t.IsPlaying());
    Frame();  // the delay is over: it starts, at its own time 0
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update"}));
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0.f);
    Frames(2);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 3.f);  // OutQuad at half time: three quarters of the way
    Frames(2);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 4.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "update", "update", "complete",
                                               "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.Count(), 0u);
}

// A pulse that loops for ever is running, not left behind: only tweens that end by themselves count as ending.
TEST_F(TweenTest, EndlessLoopsAreNotCountedAsEnding) {
    Node& other = scene.CreateNode("other");
    Tween pulse = Scale(other, 1.2f, 1).SetLoops(-1, LoopType::Yoyo);
    Tween twice = LocalMove(node, {1, 0, 0}, 1).SetLoops(2);
    Frame();
    EXPECT_EQ(tweens.Count(), 2u);
    EXPECT_EQ(tweens.CountEnding(), 1u);
    Frames(12);
    EXPECT_FALSE(twice.IsActive());
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(tweens.CountEnding(), 0u);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesGoOn) {
    Node& other = scene.CreateNode("other");
    LocalMove(node, {1, 0, 0}, 1).SetEase(Ease::Linear);
    LocalMove(other, {1, 0, 0}, 1).SetEase(Ease::Linear).SetUnscaled();
    Frame();
    engine.GetTime().timeScale = 0;
    Frames(2);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.75f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutTouchingItOrRunningCallbacks) {
    Node& view = scene.CreateNode("view");
    auto& gauge = view.AddComponent<Gauge>();
    Gauge* raw = &gauge;
    int calls = 0;
    auto bump = [raw, &calls] {
        ++raw->touched;
        ++calls;
    };
    Tween move = Move(view, {0, 5, 0}, 2).OnUpdate(bump).OnComplete(bump).OnKill(bump);
    Sequence seq = MakeSequence();
    seq.Append(Scale(view, 2.f, 1)).Append(LocalMove(node, {1, 1, 1}, 1)).OnComplete(bump).OnKill(bump);
    Frame();
    int before = calls;
    view.Destroy();
    Frame();  // the node goes at the end of this frame
    Frames(12);
    EXPECT_EQ(calls, before + 1);  // the update of the frame it was still there, nothing after
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_EQ(KillTweensOf(view), 0);
}

TEST_F(TweenTest, KillWithOrWithoutCompletingAndKillTweensOf) {
    std::vector<std::string> calls;
    Tween plain = LocalMove(node, {2, 0, 0}, 1).OnComplete([&] { calls.push_back("complete a"); }).OnKill([&] {
        calls.push_back("kill a");
    });
    Frame();
    plain.Kill();
    EXPECT_EQ(calls, (std::vector<std::string>{"kill a"}));
    EXPECT_FALSE(plain.IsActive());
    float left = node.LocalPosition().x;
    Frames(4);
    EXPECT_EQ(node.LocalPosition().x, left);

    Node& other = scene.CreateNode("other");
    LocalMove(node, {5, 0, 0}, 1).OnComplete([&] { calls.push_back("complete b"); });
    Sequence seq = MakeSequence();
    seq.Append(LocalMove(other, {1, 0, 0}, 1)).Append(Scale(node, 3.f, 1));
    Tween spared = LocalMove(other, {0, 0, 7}, 1);
    Frame();
    EXPECT_EQ(KillTweensOf(node, true), 2);
    EXPECT_EQ(calls.back(), "complete b");
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 5.f);
    ExpectNear(node.LocalScale(), Vec3(3));  // the sequence went to its end
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(spared.IsActive());
    plain.Kill();  // ended already: nothing happens
}

TEST_F(TweenTest, RelativeFromAndPause) {
    node.SetLocalPosition({2, 0, 0});
    LocalMove(node, {1, 0, 0}, 0.5f).SetRelative();
    Frames(2);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 3.f);

    Tween back = LocalMove(node, {9, 0, 0}, 1).From().SetEase(Ease::Linear);
    Frame();
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 7.5f);  // from 9 back toward 3
    back.Pause();
    EXPECT_FALSE(back.IsPlaying());
    EXPECT_TRUE(back.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 7.5f);
    back.Play();
    Frames(3);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 3.f);
}

TEST_F(TweenTest, JumpsRotationsAndScalesLandOnTheirGoals) {
    Node& box = scene.CreateNode("box");
    Tween hop = Jump(box, {4, 0, 0}, 0.4f, 2, 1).SetEase(Ease::Linear);
    Frame();  // a quarter of the way: the top of the first hop
    ExpectNear(box.Position(), {1, 0.4f, 0});
    Frame();
    ExpectNear(box.Position(), {2, 0, 0});  // between the hops, on the path
    Frames(2);
    ExpectNear(box.Position(), {4, 0, 0});
    EXPECT_FALSE(hop.IsActive());

    LocalRotate(node, Vec3{0, 90, 0}, 0.5f);
    Rotate(box, FromEuler({0, 0, 45}), 0.5f);
    Scale(box, Vec3{1, 2, 3}, 0.5f);
    Frames(2);
    EXPECT_LT(AngleBetween(node.LocalRotation(), FromEuler({0, 90, 0})), 0.01f);
    EXPECT_LT(AngleBetween(box.Rotation(), FromEuler({0, 0, 45})), 0.01f);
    ExpectNear(box.LocalScale(), {1, 2, 3});
}

TEST_F(TweenTest, GettersAndSettersTweenAnyValueOfAnObject) {
    auto& gauge = node.AddComponent<Gauge>();
    Gauge* g = &gauge;
    To<Vec2>(
        gauge, [g] { return g->anchored; }, [g](Vec2 v) { g->anchored = v; }, Vec2{-440, 0}, 0.5f)
        .SetEase(Ease::OutQuart);
    To<Color>(
        gauge, [g] { return g->tint; }, [g](Color c) { g->tint = c; }, Color{0, 0, 0, 0}, 0.5f)
        .SetEase(Ease::Linear);
    Value<float>(gauge, 3.f, 0.f, 1, [g](float v) { g->fill = v; }).SetEase(Ease::Linear);
    Frame();
    EXPECT_FLOAT_EQ(gauge.tint.a, 0.5f);
    EXPECT_FLOAT_EQ(gauge.fill, 2.25f);  // from the given start, not from what the field held
    Frame();
    EXPECT_EQ(gauge.anchored, Vec2(-440, 0));
    EXPECT_EQ(gauge.tint, Color(0, 0, 0, 0));
    Frames(2);
    EXPECT_EQ(gauge.fill, 0.f);
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    Tween bob = LocalMove(node, {0, 0.45f, 0}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(4 * 10 + 2);  // ten loops and a half: on the way up again
    EXPECT_NEAR(node.LocalPosition().y, 0.225f, 1e-5f);
    Frames(4);
    EXPECT_NEAR(node.LocalPosition().y, 0.225f, 1e-5f);  // half way down
    EXPECT_TRUE(bob.IsActive());
    bob.Kill(true);  // endless: there is no end to jump to
    EXPECT_FALSE(bob.IsActive());
    EXPECT_NEAR(node.LocalPosition().y, 0.225f, 1e-5f);
}

TEST_F(TweenTest, ACallbackMayKillItsTweenAndAThrowingOneEndsOnlyItsOwn) {
    engine.GetLog().SetEcho(false);
    std::vector<std::string> errors;
    engine.GetLog().Subscribe([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    Node& other = scene.CreateNode("other");
    Tween self;
    int updates = 0;
    self = LocalMove(node, {1, 0, 0}, 1).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    LocalMove(other, {0, 1, 0}, 1).OnUpdate([] { throw std::runtime_error("bad view"); });
    Tween fine = LocalMove(other, {0, 0, 1}, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"exception in a tween callback: bad view"}));
    EXPECT_FLOAT_EQ(other.LocalPosition().z, 1.f);
    EXPECT_FALSE(fine.IsActive());
}

TEST(TweenEngines, FactoriesNeedATweenSystem) {
    Engine engine(std::make_unique<SimulatedClock>(0), 1);
    Node& node = engine.GetWorld().CreateScene("s", 0).CreateNode("n");
    EXPECT_THROW(LocalMove(node, {1, 0, 0}, 1), std::logic_error);
    EXPECT_EQ(KillTweensOf(node), 0);
}
