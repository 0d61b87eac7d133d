#include "physics_fixture.h"

using namespace engine;
using namespace engine::test;

namespace {

struct TriggerTest : PhysicsTest {
    // A static box at the origin and a trigger ball, without a rigid body, to the left of it.
    Node& box = StaticBox("box", Vec3(0), Vec3(1));
    Node& ball = MakeBall();
    Node& MakeBall() {
        Node& node = scene.CreateNode("ball");
        node.SetPosition(Vec3(-3, 0, 0));
        node.AddComponent<SphereCollider>(0.25f).SetTrigger(true);
        node.AddComponent<Recorder>(&journal);
        return node;
    }
    void SetUp() override { box.AddComponent<Recorder>(&journal); }
};

TEST_F(TriggerTest, TriggerMovedByItsNodeThroughAStaticBoxEntersStaysAndExits) {
    for (int i = 0; i < 60; ++i) {
        ball.Translate(Vec3(0.1f, 0, 0), Space::World);
        Frames(1);
    }
    ASSERT_GT(ball.Position().x, 2.9f);
    auto lines = Lines("ball:");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "ball: trigger-enter box");
    EXPECT_EQ(lines.back(), "ball: trigger-exit box");
    EXPECT_EQ(Count("ball: trigger-enter box"), 1u);
    EXPECT_EQ(Count("ball: trigger-exit box"), 1u);
    // The ball overlaps the box over 1.5 m: some 12 physics steps of Stay.
    EXPECT_GE(Count("ball: trigger-stay box"), 8u);
    EXPECT_EQ(Count("box: trigger-enter ball"), 1u);
    EXPECT_EQ(Count("box: trigger-exit ball"), 1u);
    EXPECT_TRUE(Lines("box: enter").empty());  // a trigger never collides
}

TEST_F(TriggerTest, ATriggerAtRestInsideSaysNothingMore) {
    ball.SetPosition(Vec3(0.4f, 0, 0));
    Frames(3);
    ASSERT_EQ(Count("ball: trigger-enter box"), 1u);
    std::size_t before = journal.size();
    Frames(30);
    EXPECT_EQ(journal.size(), before);
    EXPECT_EQ(Count("ball: trigger-exit box"), 0u);
}

TEST_F(TriggerTest, ATriggerAtRestInsideAndPutFarAwayInOneStepExits) {
    ball.SetPosition(Vec3(0.4f, 0, 0));
    Frames(30);
    ASSERT_EQ(Count("ball: trigger-enter box"), 1u);
    for (Vec3 far : {Vec3(0, 0, 40), Vec3(3000, 0, 0)}) {
        ball.SetPosition(far);
        Frames(3);
        ball.SetPosition(Vec3(0.4f, 0, 0));
        Frames(3);
    }
    ball.Translate(Vec3(0, 500, 0), Space::World);
    Frames(3);
    EXPECT_EQ(Count("ball: trigger-enter box"), 3u);
    EXPECT_EQ(Count("ball: trigger-exit box"), 3u);
    EXPECT_EQ(Count("box: trigger-exit ball"), 3u);
}

TEST_F(TriggerTest, LeavingTheWorldEndsTheOverlapForTheOtherSide) {
    ball.SetPosition(Vec3(0.4f, 0, 0));
    Frames(3);
    ASSERT_EQ(Count("ball: trigger-enter box"), 1u);

    box.SetActive(false);  // at once, not at the next step
    EXPECT_EQ(Count("ball: trigger-exit box"), 1u);
    EXPECT_EQ(Count("box: trigger-exit ball"), 0u);  // the side that left hears nothing
    box.SetActive(true);
    Frames(2);
    EXPECT_EQ(Count("ball: trigger-enter box"), 2u);

    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Count("ball: trigger-exit box"), 2u);
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Count("ball: trigger-enter box"), 3u);

    ball.Destroy();
    Frames(1);
    EXPECT_EQ(Count("box: trigger-exit ball"), 1u);
    EXPECT_EQ(world.FindNode("ball"), nullptr);
}

// Takes its own node's collider out of the world as soon as something enters it.
class Shy final : public ComponentOf<Shy> {
public:
    void OnTriggerEnter(Collider&) override { GetComponent<BoxCollider>()->SetEnabled(false); }
};

TEST_F(TriggerTest, ASideThatNeverHeardTheEnterHearsNoExit) {
    box.AddComponent<Shy>();  // the box hears first: it was made first
    ball.SetPosition(Vec3(0.4f, 0, 0));
    Frames(3);
    EXPECT_EQ(Count("box: trigger-enter ball"), 1u);
    EXPECT_TRUE(Lines("ball:").empty());
    EXPECT_FALSE(box.GetComponent<BoxCollider>()->InWorld());
}

TEST_F(TriggerTest, ATriggerOnAFallingBodySeesWhatItFallsThrough) {
    Node& drop = scene.CreateNode("drop");
    drop.SetPosition(Vec3(0, 3, 0));
    drop.AddComponent<Rigidbody>();
    drop.AddComponent<SphereCollider>(0.2f).SetTrigger(true);
    drop.AddComponent<Recorder>(&journal);
    ASSERT_EQ(drop.GetComponent<SphereCollider>()->AttachedRigidbody(), drop.GetComponent<Rigidbody>());
    Frames(90);
    EXPECT_LT(drop.Position().y, -2.f);  // a body of triggers only falls through everything
    EXPECT_EQ(Count("drop: trigger-enter box"), 1u);
    EXPECT_EQ(Count("drop: trigger-exit box"), 1u);
    EXPECT_EQ(Count("box: trigger-enter drop"), 1u);
}

TEST_F(TriggerTest, TurningAColliderIntoATriggerSwapsTheKindOfContact) {
    Floor();
    Node& crate = DynamicBox("crate", Vec3(5, 0.25f, 0));
    crate.AddComponent<Recorder>(&journal);
    Frames(5);
    ASSERT_EQ(Count("crate: enter floor"), 1u);
    auto& body = *crate.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    crate.GetComponent<BoxCollider>()->SetTrigger(true);
    Frames(3);
    EXPECT_EQ(Count("crate: exit floor"), 1u);
    EXPECT_EQ(Count("crate: trigger-enter floor"), 1u);
    // Solid again and falling: the trigger contact ends and the crate lands once more.
    crate.GetComponent<BoxCollider>()->SetTrigger(false);
    body.SetKinematic(false);
    Frames(10);
    EXPECT_EQ(Count("crate: trigger-exit floor"), 1u);
    EXPECT_EQ(Count("crate: enter floor"), 2u);
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f);
}

}  // namespace
