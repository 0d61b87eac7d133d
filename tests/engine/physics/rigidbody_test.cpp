/*
 * Drives bodies through falls, forces, sleep, kinematic moves and changes to the scene, then
 * compares positions, velocities and journal lines with values worked out by hand. Tests build
 * nodes with the fixture's helpers, run frames so that the clock brings on physics steps, and read
 * the result from the body, the node or the journal. The force test calls the step itself, because
 * it needs exactly one, and the last test builds an engine of its own. Resting heights rely on the
 * floor's top being at y = 0.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "physics_fixture.h"

using namespace engine;
using namespace engine::test;

namespace {

TEST_F(PhysicsTest, BoxFallsRestsSleepsAndReportsEnterStayExitWhenLifted) {
    Node& floor = Floor();
    floor.AddComponent<Recorder>(&journal);
    Node& box = DynamicBox("box", Vec3(0, 2, 0));
    box.AddComponent<Recorder>(&journal);
    auto& body = *box.GetComponent<Rigidbody>();

    int frames = 0;
    // The cap of 600 frames, 10 s, turns a body that never sleeps into a failure instead of a
    // hang.
    while (!body.IsSleeping() && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(body.IsSleeping()) << "still awake after 10 s";
    EXPECT_NEAR(box.Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.f, 1e-4f);

    auto boxLines = Lines("box:");
    // The lines are indexed below, so too few must stop the test here.
    ASSERT_GE(boxLines.size(), 3u);
    EXPECT_EQ(boxLines.front(), "box: enter floor");
    EXPECT_EQ(boxLines[1], "box: stay floor");
    EXPECT_EQ(Count("floor: enter box"), 1u);
    EXPECT_EQ(Count("box: exit floor"), 0u);
    // Seen from the box: the floor pushes up, and came at it from below.
    const Collision& hit = box.GetComponent<Recorder>()->lastEnter;
    // Each side is told about the other: the box sees a floor without a body, the floor sees the
    // box's body, and the two normals point opposite ways.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.ContactCount(), 0u);
    EXPECT_GT(hit.Normal().y, 0.99f);
    // Seen from a falling box, a floor at rest comes upwards, hence the positive y.
    EXPECT_GT(hit.relativeVelocity.y, 4.f);
    EXPECT_EQ(floor.GetComponent<Recorder>()->lastEnter.rigidbody, &body);
    EXPECT_LT(floor.GetComponent<Recorder>()->lastEnter.Normal().y, -0.99f);

    // Asleep, the pair costs nothing and says nothing.
    std::size_t before = journal.size();
    Frames(60);
    EXPECT_EQ(journal.size(), before);

    // Moving the node has to wake the body as well; still asleep, it would hang at 3 m and never
    // report the exit.
    box.SetPosition(Vec3(0, 3, 0));
    Frames(2);
    EXPECT_EQ(Count("box: exit floor"), 1u);
    EXPECT_EQ(Count("floor: exit box"), 1u);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_GT(box.Position().y, 2.9f);  // the lift held: it falls from there
}

TEST_F(PhysicsTest, KinematicSwitchFreezesAndReleasesTheBody) {
    Floor();
    Node& box = DynamicBox("box", Vec3(0, 5, 0));
    auto& body = *box.GetComponent<Rigidbody>();
    Frames(30);
    // Kept as the height to hold: the body is switched in mid-fall, after half a second, while it
    // still has speed to lose.
    float falling = box.Position().y;
    ASSERT_LT(falling, 4.5f);
    ASSERT_LT(body.Velocity().y, -2.f);

    body.SetKinematic(true);
    Frames(60);
    // Compared without a tolerance of its own, as a frozen body may not drift at all over 60
    // frames.
    EXPECT_FLOAT_EQ(box.Position().y, falling);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    body.AddForce(Vec3(0, 100, 0), ForceMode::Impulse);  // nothing pushes a kinematic body
    Frames(10);
    EXPECT_FLOAT_EQ(box.Position().y, falling);

    // Moved by its node while kinematic, it stays put there.
    box.SetPosition(Vec3(1, 3, 0));
    Frames(10);
    EXPECT_EQ(box.Position(), Vec3(1, 3, 0));

    // The body starts again from rest at the height its node was given, 3 m, not from where or how
    // fast it was falling before the switch.
    body.SetKinematic(false);
    Frames(30);
    EXPECT_LT(box.Position().y, 2.5f);
    Frames(120);
    EXPECT_NEAR(box.Position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsTest, IgnoreCollisionLetsTwoBodiesPassThrough) {
    Floor();
    // Already at its resting height, so it stays in the path of the upper box.
    Node& lower = DynamicBox("lower", Vec3(0, 0.25f, 0));
    Node& upper = DynamicBox("upper", Vec3(0, 1.5f, 0));
    upper.AddComponent<Recorder>(&journal);
    physics.IgnoreCollision(*lower.GetComponent<BoxCollider>(), *upper.GetComponent<BoxCollider>());
    // Asked with the colliders the other way round: the ignored pair has no order.
    EXPECT_TRUE(physics.IsIgnoringCollision(*upper.GetComponent<BoxCollider>(), *lower.GetComponent<BoxCollider>()));
    Frames(120);
    // Both lie on the floor in the same place; the upper one never met the lower one.
    EXPECT_NEAR(upper.Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(lower.Position().y, 0.25f, 0.03f);
    EXPECT_EQ(Count("upper: enter lower"), 0u);
    EXPECT_EQ(Count("upper: enter floor"), 1u);

    // Undone, the two meet again: the overlapping pair is pushed apart.
    physics.IgnoreCollision(*lower.GetComponent<BoxCollider>(), *upper.GetComponent<BoxCollider>(), false);
    // Long enough for the boxes, which share one place, to meet and be pushed apart.
    Frames(60);
    EXPECT_EQ(Count("upper: enter lower"), 1u);
    // Adds up the offsets on all three axes, because the direction in which the overlapping boxes
    // separate is not fixed.
    EXPECT_GT(std::abs(upper.Position().y - lower.Position().y) + std::abs(upper.Position().x - lower.Position().x) +
                  std::abs(upper.Position().z - lower.Position().z),
              0.3f);
}

TEST_F(PhysicsTest, IgnoringATouchingPairEndsItsContact) {
    Node& floor = Floor();
    Node& box = DynamicBox("box", Vec3(0, 0.25f, 0));
    box.AddComponent<Recorder>(&journal);
    Frames(10);
    ASSERT_EQ(Count("box: enter floor"), 1u);
    physics.IgnoreCollision(*box.GetComponent<BoxCollider>(), *floor.GetComponent<BoxCollider>());
    // Ten frames hold 8 steps of 0.02 s and leave about 0.007 s over, so this single frame
    // completes a ninth step, in time for the exit.
    Frames(1);
    EXPECT_EQ(Count("box: exit floor"), 1u);
    Frames(30);
    EXPECT_LT(box.Position().y, -0.5f);  // through the floor
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    // Without gravity, the force is the only thing that changes the velocity in the step.
    physics.SetGravity(Vec3(0));
    struct Case {
        ForceMode mode;
        Vec3 input;
        Vec3 velocity;  // after one step, for a 2 kg body
    };
    // Impulse is divided by the mass, 4 / 2 kg = 2 m/s, while VelocityChange is taken as it
    // stands. Neither depends on the length of the step, unlike the two rows after them.
    const Case cases[] = {
        {ForceMode::Impulse, Vec3(4, 0, 0), Vec3(2, 0, 0)},
        {ForceMode::VelocityChange, Vec3(0, 3, 0), Vec3(0, 3, 0)},
        {ForceMode::Force, Vec3(0, 0, 100), Vec3(0, 0, 1)},        // 100 N × 0.02 s / 2 kg
        {ForceMode::Acceleration, Vec3(50, 0, 0), Vec3(1, 0, 0)},  // 50 m/s² × 0.02 s
    };
    int i = 0;
    for (const Case& c : cases) {
        // 3 m apart, so the bodies do not meet: those from earlier rows stay in the world and keep
        // moving, b0 by 2 m/s × 0.02 s = 0.04 m a step.
        Node& node = DynamicBox(fmt::format("b{}", i), Vec3(float(i) * 3, 0, 0));
        ++i;
        auto& body = *node.GetComponent<Rigidbody>();
        body.SetMass(2);
        body.SetAngularDrag(0);
        body.AddForce(c.input, c.mode);
        // Stepped by hand and not through Frames, which would not give exactly one step for each
        // case.
        physics.FixedStep(0.02f);
        physics.Contacts();
        EXPECT_NEAR(glm::length(body.Velocity() - c.velocity), 0.f, 1e-4f) << int(c.mode);
    }
}

TEST_F(PhysicsTest, DragSlowsAsDocumented) {
    physics.SetGravity(Vec3(0));
    Node& node = DynamicBox("box", Vec3(0));
    auto& body = *node.GetComponent<Rigidbody>();
    body.SetDrag(1);
    body.SetVelocity(Vec3(10, 0, 0));
    Frames(3);  // two physics steps
    // Each step divides the speed by 1 + drag × 0.02, giving 9.612 after two. Multiplying by 1 -
    // 0.02 instead would give 9.604, which the tolerance tells apart.
    EXPECT_NEAR(body.Velocity().x, 10 / (1.02f * 1.02f), 1e-3f);
}

TEST_F(PhysicsTest, ABodyPutToSleepHangsUntilWoken) {
    Node& node = DynamicBox("box", Vec3(0, 2, 0));
    auto& body = *node.GetComponent<Rigidbody>();
    Frames(3);
    // Put to sleep in mid-air with nothing under it, so only sleep can hold it up against gravity.
    body.Sleep();
    float y = node.Position().y;
    Frames(30);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_FLOAT_EQ(node.Position().y, y);
    body.WakeUp();
    Frames(30);
    EXPECT_LT(node.Position().y, y - 0.5f);
}

TEST_F(PhysicsTest, AKinematicMoveReachesItsTargetAndPushesWhatIsInTheWay) {
    Floor();
    Node& crate = DynamicBox("crate", Vec3(1, 0.25f, 0));
    Node& paddle = scene.CreateNode("paddle");
    paddle.SetPosition(Vec3(0, 0.5f, 0));
    auto& body = paddle.AddComponent<Rigidbody>();
    // Set before any frame runs, so the paddle never starts to fall.
    body.SetKinematic(true);
    paddle.AddComponent<BoxCollider>(Vec3(0.2f, 1, 2));
    Frames(10);
    for (int i = 1; i <= 60; ++i) {
        // The targets are absolute and advance 0.05 m and half a degree a frame, ending at x = 3
        // and 30 degrees.
        body.MovePosition(Vec3(i * 0.05f, 0.5f, 0));
        body.MoveRotation(FromEuler(Vec3(0, i * 0.5f, 0)));
        Frames(1);
    }
    // A frame may hold no step, but two frames last 0.033 s and hold at least one, so the last
    // target is reached before the checks.
    Frames(2);
    EXPECT_NEAR(paddle.Position().x, 3.f, 1e-4f);
    EXPECT_NEAR(AngleBetween(paddle.Rotation(), FromEuler(Vec3(0, 30, 0))), 0.f, 0.01f);
    EXPECT_GT(crate.Position().x, 3.f);  // shoved ahead of the paddle
}

TEST_F(PhysicsTest, FrozenAxesStayPut) {
    physics.SetGravity(Vec3(0));
    Node& node = DynamicBox("box", Vec3(0));
    auto& body = *node.GetComponent<Rigidbody>();
    // Constraints are bits joined with |: height and all turning are locked, X and Z stay free.
    body.SetConstraints(kFreezePositionY | kFreezeRotation);
    body.AddForce(Vec3(1, 1, 1), ForceMode::VelocityChange);
    body.AddTorque(Vec3(5, 5, 5), ForceMode::VelocityChange);
    Frames(30);
    // 1 m/s over half a second is about 0.5 m on each free axis.
    EXPECT_GT(node.Position().x, 0.4f);
    EXPECT_GT(node.Position().z, 0.4f);
    EXPECT_FLOAT_EQ(node.Position().y, 0);
    EXPECT_LT(AngleBetween(node.Rotation(), Quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(PhysicsTest, RemovingTheFloorWakesWhatRestsOnIt) {
    Node& floor = Floor();
    Node& box = DynamicBox("box", Vec3(0, 0.25f, 0));
    box.AddComponent<Recorder>(&journal);
    auto& body = *box.GetComponent<Rigidbody>();
    // Four seconds, so that the box is asleep. An awake one would fall by itself and show nothing
    // about waking.
    Frames(240);
    ASSERT_TRUE(body.IsSleeping());
    floor.SetActive(false);
    EXPECT_EQ(Count("box: exit floor"), 1u);  // at once: the floor left the world
    Frames(30);
    EXPECT_LT(box.Position().y, -0.5f);
}

TEST_F(PhysicsTest, CollidersBelowABodyMoveWithItAndItsCentreOfMass) {
    Floor();
    // A dumbbell: two spheres on children, the node's origin off to one side.
    Node& bell = scene.CreateNode("bell");
    bell.SetPosition(Vec3(0, 1, 0));
    auto& body = bell.AddComponent<Rigidbody>();
    for (float x : {1.f, 2.f}) {
        Node& end = bell.AddChild("end");
        end.SetLocalPosition(Vec3(x, 0, 0));
        end.AddComponent<SphereCollider>(0.25f);
    }
    // Two equal spheres at x = 1 and 2 balance at 1.5. This is read before any frame, so adding
    // the colliders has to bring the centre up to date by itself.
    EXPECT_NEAR(body.WorldCenterOfMass().x, 1.5f, 1e-4f);
    auto ends = bell.GetComponentsInChildren<SphereCollider>();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]->AttachedRigidbody(), &body);
    Frames(90);
    // It landed level on both ends, without turning about its centre.
    EXPECT_NEAR(ends[0]->GetNode().Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(ends[1]->GetNode().Position().y, 0.25f, 0.03f);
    // The weight hangs to one side of the node's origin; a body turning about that origin, and not
    // its centre of mass, would tip and shift it.
    EXPECT_NEAR(bell.Position().x, 0.f, 0.02f);

    // Without the body the spheres are static where they are; with it again they join it again.
    body.SetEnabled(false);
    EXPECT_EQ(ends[0]->AttachedRigidbody(), nullptr);
    // Losing the body takes the spheres out of it but not out of the world.
    EXPECT_TRUE(ends[0]->InWorld());
    body.SetEnabled(true);
    EXPECT_EQ(ends[1]->AttachedRigidbody(), &body);

    // A static collider moved under the body joins it at the next step.
    Node& loose = scene.CreateNode("loose");
    loose.SetPosition(bell.Position() + Vec3(1.5f, 0, 1));
    auto& third = loose.AddComponent<SphereCollider>(0.25f);
    ASSERT_EQ(third.AttachedRigidbody(), nullptr);
    loose.SetParent(&bell);
    // Unlike the switch of the body above, a change of parent is picked up by a step, and two
    // frames hold one.
    Frames(2);
    EXPECT_EQ(third.AttachedRigidbody(), &body);
    // Three equal spheres, one of them 1 m off along Z: (0 + 0 + 1) / 3.
    EXPECT_NEAR(body.WorldCenterOfMass().z, bell.Position().z + 1.f / 3, 0.02f);
}

TEST_F(PhysicsTest, CopiesOfATemplateJoinTheWorld) {
    Floor();
    Node& source = DynamicBox("crate", Vec3(0, 3, 0));
    // Under the template root the source leaves the world, so it can neither fall nor get in the
    // copy's way.
    source.SetParent(&world.TemplateRoot());
    EXPECT_FALSE(source.GetComponent<Rigidbody>()->InWorld());
    // The position is the copy's own; the source's (0, 3, 0) plays no part. The copy is live at
    // once, before a frame runs.
    Node& copy = world.Instantiate(source, nullptr, Vec3(2, 1, 0), Quat(1, 0, 0, 0));
    ASSERT_TRUE(copy.GetComponent<Rigidbody>()->InWorld());
    Frames(90);
    EXPECT_NEAR(copy.Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(copy.Position().x, 2.f, 0.01f);
}

// Destroys its own node and disables the other collider from inside the message.
class Spoiler final : public ComponentOf<Spoiler> {
public:
    // The counter belongs to the test, since the component goes away with its node.
    explicit Spoiler(int* hits) : _hits(hits) {}
    void OnCollisionEnter(const Collision& c) override {
        c.collider->SetEnabled(false);
        // The count is raised after this through a member, so Destroy must leave the component
        // alive until the message returns.
        GetNode().Destroy();
        ++*_hits;
    }

private:
    int* _hits;
};

TEST_F(PhysicsTest, DestroyingAndDisablingInsideAMessageIsSafe) {
    Node& floor = Floor();
    floor.AddComponent<Recorder>(&journal);
    // Both boxes have the same 0.05 m to fall, so they land in the same step; a was made first and
    // its message comes first.
    Node& a = DynamicBox("a", Vec3(0, 0.3f, 0));
    Node& b = DynamicBox("b", Vec3(3, 0.3f, 0));
    int hitsA = 0, hitsB = 0;
    a.AddComponent<Spoiler>(&hitsA);
    b.AddComponent<Spoiler>(&hitsB);
    b.AddComponent<Recorder>(&journal);
    Frames(60);
    // Both landed in one step; a's message took the floor out before b's could go, so b hears nothing at
    // all, neither an Enter nor an Exit without one.
    EXPECT_EQ(hitsA, 1);
    EXPECT_EQ(hitsB, 0);
    // Taken out by a's message, which leaves b nothing to rest on.
    EXPECT_FALSE(floor.GetComponent<BoxCollider>()->InWorld());
    EXPECT_EQ(world.FindNode("a"), nullptr);
    EXPECT_EQ(Count("floor: enter a"), 1u);
    EXPECT_TRUE(Lines("b:").empty());
    EXPECT_LT(b.Position().y, -0.5f);
}

TEST_F(PhysicsTest, PhysicsAddedLateTakesInWhatIsAlreadyLive) {
    // A second engine is needed because the fixture's already has its Physics before a test can
    // add a node.
    Engine late{std::make_unique<SimulatedClock>(0), 2};
    Scene& s = late.GetWorld().CreateScene("late", 0);
    Node& node = s.CreateNode("ball");
    node.SetPosition(Vec3(0, 1, 0));
    node.AddComponent<Rigidbody>();
    node.AddComponent<SphereCollider>(0.5f);
    Node& ground = s.CreateNode("ground");
    ground.AddComponent<BoxCollider>(Vec3(10, 1, 10), Vec3(0, -0.5f, 0));
    Physics& p = late.AddSystem(std::make_unique<Physics>(late));
    EXPECT_TRUE(node.GetComponent<Rigidbody>()->InWorld());
    // No frame has run, so adding the system must itself have taken in both colliders. The ball's
    // top at 1.5 m comes before the ground at 0.
    auto hit = p.Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &node);
    EXPECT_EQ(&hit->HitNode(), &node);
}

}  // namespace
