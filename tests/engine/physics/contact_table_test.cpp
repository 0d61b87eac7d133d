// The table of touching pairs across changes to what the pairs are made of.
#include "physics_fixture.h"

using namespace engine;
using namespace engine::test;

namespace {

struct ContactTableTest : PhysicsTest {};

// A static box rebuilt in place (a new size) while a trigger rests inside it: the pair carries on, and when the
// trigger leaves, both sides hear one exit.
TEST_F(ContactTableTest, APairWhoseColliderIsRebuiltWhileAtRestStillEndsOnce) {
    Node& box = StaticBox("box", Vec3(0), Vec3(1));
    box.AddComponent<Recorder>(&journal);
    Node& ball = scene.CreateNode("ball");
    ball.SetPosition(Vec3(0.2f, 0, 0));
    ball.AddComponent<SphereCollider>(0.25f).SetTrigger(true);
    ball.AddComponent<Recorder>(&journal);
    StaticBox("other", Vec3(0, 0, 4), Vec3(1)).AddComponent<Recorder>(&journal);  // a second pair, left alone
    Node& pebble = scene.CreateNode("pebble");
    pebble.SetPosition(Vec3(0, 0, 4));
    pebble.AddComponent<SphereCollider>(0.2f).SetTrigger(true);
    pebble.AddComponent<Recorder>(&journal);
    Frames(3);
    ASSERT_EQ(Count("ball: trigger-enter box"), 1u);
    ASSERT_EQ(Count("pebble: trigger-enter other"), 1u);
    Frames(10);  // both pairs at rest

    box.GetComponent<BoxCollider>()->SetSize(Vec3(1.2f));
    Frames(10);
    EXPECT_EQ(Count("ball: trigger-exit box"), 0u);
    EXPECT_EQ(Count("ball: trigger-enter box"), 1u);

    for (int i = 0; i < 20; ++i) {
        ball.Translate(Vec3(-0.1f, 0, 0), Space::World);
        Frames(1);
    }
    EXPECT_EQ(Count("ball: trigger-exit box"), 1u);
    EXPECT_EQ(Count("box: trigger-exit ball"), 1u);
    EXPECT_EQ(Count("pebble: trigger-exit other"), 0u);
    for (int i = 0; i < 20; ++i) {
        pebble.Translate(Vec3(0, 0, 0.1f), Space::World);
        Frames(1);
    }
    EXPECT_EQ(Count("pebble: trigger-exit other"), 1u);
    EXPECT_EQ(Count("other: trigger-exit pebble"), 1u);
}

}  // namespace
