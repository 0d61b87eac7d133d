/*
 * Plays sequences of tweens on a fixture that steps time in frames, and compares node positions,
 * callbacks and the active state at chosen moments. Parts are added first, then frames run the
 * sequence, which drives its parts itself. The cases cover loops, a frame longer than the whole
 * sequence, the placing of parts on the timeline, and who controls a part once it belongs to a
 * sequence.
 */
#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

using namespace engine;
using engine::testing::ExpectNear;
using engine::testing::TweenTest;

namespace {

// Frame counts are relative, so changing one sample shifts the moment of those after it.
struct Sample {
    int frames;  // quarter-second frames since the last sample
    Vec3 position;
};

}  // namespace

// Two moves, one after the other, played three times back and forth, then twice from the start.
TEST_F(TweenTest, ASequenceWithLoopsLandsOnTheRightValues) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<Sample> samples;
        int callbacks;  // passes over the point between the two moves, going forwards
    };
    // One loop lasts 2 s, or 8 frames. The Yoyo samples add up to 24 frames, three loops; the
    // second runs backwards, so the callback counts in loops one and three only. The Restart
    // samples add up to 16, and the one after 9 frames is 0.25 s into the second loop, at x =
    // 0.25.
    const Case cases[] = {
        {LoopType::Yoyo,
         3,
         {{2, {0.5f, 0, 0}},
          {4, {1, 1, 0}},
          {2, {1, 2, 0}},
          {2, {1, 1, 0}},  // second loop, backwards
          {4, {0.5f, 0, 0}},
          {2, {0, 0, 0}},
          {2, {0.5f, 0, 0}},  // third loop, forwards again
          {6, {1, 2, 0}}},
         2},
        {LoopType::Restart, 2, {{6, {1, 1, 0}}, {3, {0.25f, 0, 0}}, {7, {1, 2, 0}}}, 2},
    };
    for (const Case& c : cases) {
        // The previous case leaves the node at its end position, and the moves start from wherever
        // the node is.
        node.SetLocalPosition({0, 0, 0});
        int passes = 0, completions = 0;
        Sequence seq = MakeSequence();
        seq.Append(LocalMove(node, {1, 0, 0}, 1).SetEase(Ease::Linear))
            .AppendCallback([&] { ++passes; })
            .Append(LocalMove(node, {1, 2, 0}, 1).SetEase(Ease::Linear));
        seq.SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        EXPECT_FLOAT_EQ(seq.Duration(), 2.f);
        for (const Sample& s : c.samples) {
            Frames(s.frames);
            ExpectNear(node.LocalPosition(), s.position);
        }
        EXPECT_EQ(passes, c.callbacks) << int(c.type);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(TweenTest, ALongFrameStillPlaysEveryPartAndCallbackOfEachLoop) {
    int passes = 0;
    Sequence seq = MakeSequence();
    seq.AppendCallback([&] { ++passes; }).Append(LocalMove(node, {1, 0, 0}, 0.05f)).SetLoops(5);
    // Five loops of 0.05 s take 0.25 s, so 0.3 s passes the end.
    Frame(0.3);  // one frame over all five loops
    EXPECT_EQ(passes, 5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 1.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, JoinInsertAndIntervalsPlaceThePartsOnTheTimeline) {
    Node& a = scene.CreateNode("a");
    Node& b = scene.CreateNode("b");
    Node& c = scene.CreateNode("c");
    std::vector<std::string> calls;
    Sequence seq = MakeSequence();
    seq.Append(LocalMove(a, {1, 0, 0}, 1).SetEase(Ease::Linear))            // 1..2 once prepended
        .Join(LocalMove(b, {2, 0, 0}, 1).SetEase(Ease::Linear))             // 1..2
        .AppendInterval(1)                                                  // 2..3
        .AppendCallback([&] { calls.push_back("at 3"); })                   // 3
        .Insert(0.5f, LocalMove(c, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))  // 1.5..2
        .PrependInterval(1);
    // The append and the interval make 2 s, and the prepended second makes 3; the joined and
    // inserted parts lie within that span.
    EXPECT_FLOAT_EQ(seq.Duration(), 3.f);
    Frames(4);
    ExpectNear(a.LocalPosition(), {0, 0, 0});
    // Now at 1.5 s: a and b are halfway, and c is just about to start.
    Frames(2);
    ExpectNear(a.LocalPosition(), {0.5f, 0, 0});
    ExpectNear(b.LocalPosition(), {1, 0, 0});
    ExpectNear(c.LocalPosition(), {0, 0, 0});
    // At 1.75 s, c is halfway through its half second, so x is 2 of 4.
    Frame();
    ExpectNear(c.LocalPosition(), {2, 0, 0});
    // At 2.75 s the callback is still one frame away.
    Frames(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(seq.IsActive());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"at 3"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PartsOfASequenceLeaveTheSystemAndAStartedTweenCannotJoin) {
    engine.GetLog().SetEcho(false);
    Tween early = LocalMove(node, {1, 0, 0}, 1);
    Frame();
    Sequence seq = MakeSequence();
    // The frame above started this tween, so it stays on its own and adds nothing to the duration.
    seq.Append(early);  // refused: it has started
    Tween part = Scale(node, 2.f, 1);
    seq.Append(part);
    part.Kill();  // parts are run by their sequence
    Frame();
    EXPECT_EQ(tweens.Count(), 2u);  // `early` and the sequence
    // Only the scale part counts; had the refused move been appended too, this would be 2.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    EXPECT_TRUE(part.IsActive());
    // Ending the sequence ends its parts, which the part's own Kill could not do.
    seq.Kill();
    EXPECT_FALSE(part.IsActive());
}
