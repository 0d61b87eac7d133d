/*
 * Plays small clips on a four-node body under a simulated clock and checks the poses, the state
 * reports and whether the animation system still has work. Clips address nodes by their path below
 * the node that carries the player, such as Arm/Hand. Time moves only when a test asks for frames,
 * so each expected pose can be worked out from the frame count. Animator blends states and layers,
 * while Animation plays single named clips; both go to sleep once nothing moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

// One simulated frame at 60 a second: 15 frames make a quarter of a second and 30 make half.
constexpr float kFrame = 1.f / 60;

// A clip that holds the arm at `x` (and turned `yaw` degrees) for its whole length.
std::shared_ptr<AnimationClip> Hold(const char* name, float x, float yaw = 0, float length = 1,
                                    WrapMode wrap = WrapMode::Loop) {
    // With a constant pose, any value between two such clips can come only from blending. The turn
    // has a single key, which holds for the whole length.
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    clip->AddPosition("Arm", {{0, {x, 0, 0}}, {length, {x, 0, 0}}});
    clip->AddRotation("Arm", {{0, FromEuler({0, yaw, 0})}});
    return clip;
}

// A body with an arm (holding a hand) and a leg.
struct AnimTest : ::testing::Test {
    // The order of these members matters: each is built from those above it, and the references
    // stay valid only as long as the engine does.
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    AnimationSystem& system = engine.AddSystem(std::make_unique<AnimationSystem>());
    Scene& scene = world.CreateScene("test", 0);
    Node& body = scene.CreateNode("Body");
    Node& arm = body.AddChild("Arm");
    Node& hand = arm.AddChild("Hand");
    Node& leg = body.AddChild("Leg");

    // The clock moves before the engine runs, so every frame sees a step of exactly kFrame. The
    // cast holds because the engine was built with a SimulatedClock.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            static_cast<SimulatedClock&>(engine.GetClock()).Advance(kFrame);
            engine.Frame();
        }
    }
    Animator& WithAnimator(AnimatorController controller) {
        auto& animator = body.AddComponent<Animator>();
        animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
        return animator;
    }
};

TEST_F(AnimTest, CrossFadeBlendsBetweenTwoClipsOverItsDuration) {
    // The layer begins in its first state, A, without a call to Play.
    Animator& animator = WithAnimator({{{"Base", 1, {}, {{"A", Hold("A", 1, 0)}, {"B", Hold("B", 3, 90)}}, 0}}});
    Frames(2);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
    const int b = Animator::StringToHash("B");
    animator.CrossFade(b, 0.5f);  // half of A's one second
    EXPECT_TRUE(animator.IsInTransition(0));
    Frames(15);  // a quarter second: halfway
    // Half of the way from 1 to 3 is 2, and half of 90 degrees is 45.
    EXPECT_NEAR(arm.LocalPosition().x, 2, 0.01f);
    EXPECT_NEAR(AngleBetween(arm.LocalRotation(), FromEuler({0, 45, 0})), 0, 0.5f);
    EXPECT_NEAR(animator.GetTransitionInfo(0).normalizedTime, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(animator.GetTransitionInfo(0).duration, 0.5f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).hash, Animator::StringToHash("A")) << "the source, while fading";
    EXPECT_EQ(animator.GetNextStateInfo(0).hash, b);

    // Asking again for the fade under way changes nothing.
    animator.CrossFade(b, 0.5f);
    // 15 + 16 = 31 frames, one more than the 30 that the half-second fade takes. Had the second
    // call restarted the fade, it would still be running here.
    Frames(16);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetCurrentStateInfo(0).hash, b);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3);
    EXPECT_NEAR(AngleBetween(arm.LocalRotation(), FromEuler({0, 90, 0})), 0, 0.1f);

    // Fading to what already plays is nothing; with an offset it starts it again from there.
    float before = animator.GetCurrentStateInfo(0).normalizedTime;
    // B has been playing since the fade began, about 0.5 of its length by now. A value clearly
    // above 0 is needed for the next check to tell a restart from no change.
    EXPECT_GT(before, 0.2f);
    animator.CrossFade(b, 0.2f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, before);
    // The explicit start offset forces a fade even though B is already the current state.
    animator.CrossFade(b, 0.2f, 0, 0.1f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(animator.GetNextStateInfo(0).normalizedTime, 0.1f, 1e-5f);
}

TEST_F(AnimTest, UpperLayerOverridesOnlyTheNodesOfItsMaskByItsWeight) {
    auto base = std::make_shared<AnimationClip>("Stand", 1, WrapMode::Loop);
    base->AddPosition("Arm", {{0, {1, 0, 0}}}).AddPosition("Leg", {{0, {1, 0, 0}}});
    auto over = std::make_shared<AnimationClip>("Carry", 1, WrapMode::Loop);
    over->AddPosition("Arm", {{0, {5, 0, 0}}})
        .AddPosition("Arm/Hand", {{0, {0, 2, 0}}})
        .AddPosition("Leg", {{0, {5, 0, 0}}});
    // The upper layer starts at weight 0 and masks Arm, which takes in Hand below it. Its clip
    // also moves Leg, so an ignored mask would show up there.
    Animator& animator =
        WithAnimator({{{"Base", 1, {}, {{"Stand", base}}, 0}, {"Carry", 0, {"Arm"}, {{"Carry", over}}, 0}}});
    struct Case {
        float weight;
        float arm, hand, leg;
    };
    // At weight 0.5 the arm is 1 + (5 - 1) * 0.5 = 3, and the hand, which the base clip does not
    // move, goes half of the way from its rest at 0 to 2. The last case returns to weight 0 to
    // show that the hand goes back to rest and does not keep its last pose.
    const Case cases[] = {{0, 1, 0, 1}, {1, 5, 2, 1}, {0.5f, 3, 1, 1}, {0, 1, 0, 1}};
    for (const Case& c : cases) {
        animator.SetLayerWeight(1, c.weight);
        Frames(1);
        EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), c.weight);
        EXPECT_FLOAT_EQ(arm.LocalPosition().x, c.arm) << "weight " << c.weight;
        EXPECT_FLOAT_EQ(hand.LocalPosition().y, c.hand) << "below a masked node counts; weight " << c.weight;
        EXPECT_FLOAT_EQ(leg.LocalPosition().x, c.leg) << "outside the mask; weight " << c.weight;
    }
    animator.SetLayerWeight(0, 0);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1) << "the base layer always weighs 1";
}

// A clip made without a wrap mode plays once. The test follows it to its end and then checks that
// the system has dropped it and leaves the nodes alone.
TEST_F(AnimTest, OnceClipEndsOnItsLastKeyReportsNotPlayingAndCostsNothingAfter) {
    auto open = std::make_shared<AnimationClip>("Open", 0.5f);
    open->AddRotation("Arm", {{0, Quat(1, 0, 0, 0)}, {0.5f, FromEuler({-90, 0, 0})}});
    auto close = std::make_shared<AnimationClip>("Close", 0.5f);
    close->AddRotation("Arm", {{0, FromEuler({-90, 0, 0})}, {0.5f, Quat(1, 0, 0, 0)}});
    auto& lid = body.AddComponent<Animation>();
    lid.AddClip(open);
    lid.AddClip(close);
    EXPECT_EQ(lid.GetClip("Open"), open.get());
    EXPECT_EQ(lid.GetClip("UnlockBlock_3"), nullptr);
    EXPECT_FALSE(lid.Play("UnlockBlock_3"));

    ASSERT_TRUE(lid.Play("Open"));
    EXPECT_TRUE(lid.IsPlaying("Open"));
    EXPECT_FALSE(lid.IsPlaying("Close"));
    Frames(15);
    // One frame turns the lid by 3 degrees, 90 over 30 frames, so a tolerance of 4 forgives being
    // one frame off.
    EXPECT_NEAR(AngleBetween(arm.LocalRotation(), FromEuler({-45, 0, 0})), 0, 4) << "halfway round";
    Frames(20);
    EXPECT_FALSE(lid.IsPlaying());
    EXPECT_NEAR(AngleBetween(arm.LocalRotation(), FromEuler({-90, 0, 0})), 0, 0.01f);
    EXPECT_EQ(system.AwakeCount(), 0u);
    // The version changes when a transform is written, so it reveals even a write that would leave
    // the pose the same.
    auto version = arm.TransformVersion();
    Frames(5);
    EXPECT_EQ(arm.TransformVersion(), version) << "a finished clip writes nothing";

    // Jumping to the end shows the last pose at once, with no motion between.
    ASSERT_TRUE(lid.Play("Close", 1));
    // Play sets only the start time, here the very end of the clip; the pose reaches the nodes in
    // the next frame.
    Frames(1);
    EXPECT_FALSE(lid.IsPlaying());
    EXPECT_NEAR(AngleBetween(arm.LocalRotation(), Quat(1, 0, 0, 0)), 0, 0.01f);
}

// An animator in a looping state stays awake; in a finished state it must drop out of the system's
// count, and only a call that really changes something may wake it.
TEST_F(AnimTest, AnimatorWithAFinishedOnceStateSleepsUntilAskedAgain) {
    auto wave = std::make_shared<AnimationClip>("Wave", 0.25f);
    wave->AddPosition("Arm", {{0, {0, 0, 0}}, {0.25f, {2, 0, 0}}});
    Animator& animator = WithAnimator({{{"Base", 1, {}, {{"Idle", Hold("Idle", 0)}, {"Wave", wave}}, 0}}});
    Frames(1);
    EXPECT_EQ(system.AwakeCount(), 1u) << "a looping state keeps going";
    animator.Play(Animator::StringToHash("Wave"));
    // 20 frames are a third of a second, past the clip's 0.25, and the reported time then stays at
    // 1.
    Frames(20);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1);
    EXPECT_EQ(system.AwakeCount(), 0u);
    animator.SetLayerWeight(0, 1);  // nothing changes: still asleep
    EXPECT_EQ(system.AwakeCount(), 0u);
    // The explicit start time of 0 replays the state, though it is already the current one.
    animator.Play(Animator::StringToHash("Wave"), 0, 0);
    EXPECT_EQ(system.AwakeCount(), 1u);
    Frames(1);
    // One frame is 1/15 of the clip, which puts the arm at about 0.13; after two frames it would
    // be over 0.2.
    EXPECT_LT(arm.LocalPosition().x, 0.2f);
}

TEST_F(AnimTest, HashesAreStableAndTheSameForTheSameName) {
    // Compiles only if the hash can be computed at compile time, so state hashes can be constants.
    static_assert(Animator::StringToHash("Walk") == Animator::StringToHash("Walk"));
    EXPECT_EQ(Animator::StringToHash(""), int(0x811c9dc5u));  // the hash's published offset basis
    EXPECT_EQ(Animator::StringToHash("a"), int(0xe40c292cu));
    std::string built = std::string("Wa") + "lk";
    // The string is put together at run time, so the hash depends on the characters and not on the
    // address of a literal.
    EXPECT_EQ(Animator::StringToHash(built), Animator::StringToHash("Walk"));
    const char* names[] = {"Walk",    "Idle",       "PickingItemMid", "PickingItemHigh", "PickingItemLow",
                           "Payment", "LookAround", "Carry",          "WalkBag",         "EndPay"};
    for (const char* a : names)
        for (const char* b : names)
            if (a != b) {
                // States are found by hash alone, so two names with the same hash would be taken
                // for one state. The pointer comparison above skips only a name paired with
                // itself, as both loops walk one array.
                EXPECT_NE(Animator::StringToHash(a), Animator::StringToHash(b)) << a << " " << b;
            }
}

// The copy is made from a body that has already played a frame, so the nodes its animator has
// found must not be carried over: playing B on the copy moves the copy's arm to 3 and leaves the
// original at 1 in state A.
TEST_F(AnimTest, ACopyDrivesItsOwnNodes) {
    Animator& animator = WithAnimator({{{"Base", 1, {}, {{"A", Hold("A", 1)}, {"B", Hold("B", 3)}}, 0}}});
    Frames(1);
    Node& copy = world.Instantiate(body);
    Frames(1);
    copy.GetComponent<Animator>()->Play(Animator::StringToHash("B"));
    Frames(1);
    EXPECT_FLOAT_EQ(copy.Find("Arm")->LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).hash, Animator::StringToHash("A"));
}

}  // namespace
