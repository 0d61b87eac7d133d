/*
 * Drives the navigation system through a real engine whose clock moves only when a test steps it,
 * so results do not depend on how fast the machine runs. Nodes carrying surface and obstacle
 * components feed the mesh, and agents walk on it as frames pass. Each test places its obstacles
 * and agents, sets destinations, runs frames until a condition holds or simulated time runs out,
 * and then reads node positions and agent state. Distances are mostly compared on the ground
 * plane, with slack for the mesh's coarseness and the frame step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_sources.h"
#include "engine/nav/navigation.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

// A 12 x 12 m floor with its corner at the origin; the mesh keeps 0.3 m clear of its edges.
struct NavTest : ::testing::Test {
    // The order of these members matters: the world, the navigation system and the scene are all
    // taken from the engine, and the constructor body then needs the scene to place the floor.
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Navigation& navigation = engine.AddSystem(std::make_unique<Navigation>(engine));
    Scene& scene = world.CreateScene("test", 0);

    // The slab is 0.1 m thick and centred at y -0.05, so its top lies at y 0, the height the tests
    // expect agents to stand at.
    NavTest() { Surface("floor", {6, -0.05f, 6}, {12, 0.1f, 12}); }

    void Surface(const char* name, Vec3 centre, Vec3 size) {
        Node& node = scene.CreateNode(name);
        node.SetPosition(centre);
        node.AddComponent<NavSurface>().SetBox(Vec3(0), size);
    }
    // Returns the component so that a test can move its node or disable it later. The box is
    // centred on the node, so moving the node moves the whole obstacle.
    NavObstacle& Obstacle(const char* name, Vec3 centre, Vec3 size) {
        Node& node = scene.CreateNode(name);
        node.SetPosition(centre);
        auto& obstacle = node.AddComponent<NavObstacle>();
        obstacle.SetBox(Vec3(0), size);
        return obstacle;
    }
    // The defaults suit most tests: a 0.1 m stopping distance and no braking. A test that needs
    // other values sets them on the returned agent before it gives a destination.
    NavMeshAgent& Agent(const char* name, Vec3 at, float speed = 2) {
        Node& node = scene.CreateNode(name);
        node.SetPosition(at);
        auto& agent = node.AddComponent<NavMeshAgent>();
        agent.SetSpeed(speed);
        agent.SetStoppingDistance(0.1f);
        agent.SetAutoBraking(false);
        return agent;
    }
    // The clock is advanced before the engine runs, so the frame sees kFrame seconds gone by;
    // without that step no time would pass and no agent would move.
    void Frame() {
        static_cast<SimulatedClock&>(engine.GetClock()).Advance(kFrame);
        engine.Frame();
    }
    // Runs frames until `done` holds, calling `each` after every frame; false when `seconds` run out first.
    bool RunUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
        // The condition is checked only after a frame, so one that already holds still costs one
        // frame. A condition that is always false turns this into a plain wait, and callers then
        // ignore the result.
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            Frame();
            if (each) each();
            if (done()) return true;
        }
        return false;
    }
    // Leaves out height, so a small difference in y between an agent and its goal does not count
    // as distance left.
    static float Flat(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
};

// What a finished agent must look like, however it finished. The remaining distance is not simply
// the straight line to the requested point: the walled-in agent passes this check while more than
// a metre from its target.
void ExpectFinished(const NavMeshAgent& agent) {
    EXPECT_TRUE(agent.Arrived());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_LE(agent.RemainingDistance(), agent.StoppingDistance());
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavTest, AgentWalksRoundAShelfPlacedAfterItSetOutAndArrives) {
    NavMeshAgent& agent = Agent("walker", {1, 0, 6});
    Vec3 goal{11, 0, 6};
    ASSERT_TRUE(agent.SetDestination(goal));
    // The path is not ready when the call returns, so the agent is pending and must not yet pass
    // for arrived, although it is standing still.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(agent.Arrived());
    // At 2 m/s, half a second covers at most 1 m from x 1. Gaining speed at 8 m/s² takes a quarter
    // second and 0.25 m, and the rest adds 0.5 m, so about x 1.75 is expected.
    RunUntil([] { return false; }, 0.5f);
    ASSERT_GT(agent.GetNode().Position().x, 1.5f) << "set out along the straight line";
    EXPECT_FALSE(agent.PathPending());

    // Read before the shelf exists, so that the whole detour can be shown to cost exactly one
    // rebuild however many frames it takes.
    auto rebuilds = navigation.RebuildCount();
    Obstacle("shelf", {6, 1, 6}, {1, 2, 5});  // across the way, z 3.5 .. 8.5
    float widest = 0;
    bool inside = false;
    bool arrived = RunUntil([&] { return agent.Arrived(); }, 20,
                            [&] {
                                Vec3 p = agent.GetNode().Position();
                                widest = std::max(widest, std::abs(p.z - 6));
                                // Latches, so a single frame inside is enough to fail. The shelf's
                                // half sizes, 0.5 and 2.5, are widened by 0.15, half the 0.3 m the
                                // mesh keeps clear, which leaves room for an agent cutting a
                                // corner closely.
                                inside =
                                    inside || (std::abs(p.x - 6) < 0.5f + 0.15f && std::abs(p.z - 6) < 2.5f + 0.15f);
                            });
    ASSERT_TRUE(arrived);
    EXPECT_EQ(navigation.RebuildCount(), rebuilds + 1);
    EXPECT_FALSE(inside) << "walked through the shelf";
    EXPECT_GT(widest, 2.5f) << "went round an end of the shelf";
    ExpectFinished(agent);
    // The stopping distance plus a centimetre of slack.
    EXPECT_LE(Flat(agent.GetNode().Position(), goal), 0.1f + 0.01f);
    // Arriving keeps the path, unlike a warp, which drops it.
    EXPECT_TRUE(agent.HasPath());
    // Facing the way it walked: it came in toward +x.
    EXPECT_GT(agent.GetNode().Forward().x, 0.5f);
}

TEST_F(NavTest, StopsAtTheStoppingDistanceWithAndWithoutBraking) {
    struct Case {
        bool braking;
        float stop;
    };
    // The cases include a stopping distance of zero, where the agent must come to rest on the goal
    // itself and neither overshoot nor hover round it.
    const Case cases[] = {{false, 0.1f}, {false, 0}, {true, 0}, {true, 0.5f}};
    for (const Case& c : cases) {
        NavMeshAgent& agent = Agent("walker", {2, 0, 6});
        agent.SetSpeed(3.5f);
        agent.SetAutoBraking(c.braking);
        agent.SetStoppingDistance(c.stop);
        ASSERT_TRUE(agent.SetDestination({10, 0, 6}));
        float lastSpeed = 0;
        float time = 0;
        ASSERT_TRUE(RunUntil([&] { return agent.Arrived(); }, 10,
                             [&] {
                                 time += kFrame;
                                 // Arrival sets the velocity to zero, so only the frames before it
                                 // are recorded; what remains is the speed of the last frame of
                                 // walking.
                                 if (!agent.Arrived()) lastSpeed = glm::length(agent.Velocity());
                             }))
            << "braking " << c.braking << " stop " << c.stop;
        float left = Flat(agent.GetNode().Position(), {10, 0, 6});
        EXPECT_NEAR(left, c.stop, 0.01f) << "braking " << c.braking << " stop " << c.stop;
        // 8 m at 3.5 m/s takes about 2.29 s; the extra 1.2 s covers speeding up and braking, so
        // the limit is about 3.49 s.
        EXPECT_LT(time, 8 / 3.5f + 1.2f) << "crept to the end";
        if (c.braking)
            EXPECT_LT(lastSpeed, 1.5f) << "slowed down before the end";
        else
            EXPECT_GT(lastSpeed, 3) << "walked at full speed to the stop";
        // Every case starts from the same spot, so the old agent must be gone, with a frame run in
        // between, before the next one is created there.
        agent.GetNode().Destroy();
        Frame();
    }
}

TEST_F(NavTest, AnAgentAlreadyThereArrivesAtOnceWithoutMoving) {
    NavMeshAgent& agent = Agent("walker", {5, 0, 5});
    // Lets the agent settle on the mesh first, so that the position read next is the one it should
    // keep.
    Frame();
    Vec3 at = agent.GetNode().Position();
    // The goal is 0.05 m away, inside the 0.1 m stopping distance, so the agent is finished when
    // the call returns, with no pending state and before any frame has run.
    ASSERT_TRUE(agent.SetDestination({5.05f, 0, 5}));
    ExpectFinished(agent);
    EXPECT_NEAR(agent.RemainingDistance(), 0.05f, 0.001f);
    Frame();
    ExpectFinished(agent);
    EXPECT_EQ(agent.GetNode().Position(), at);
}

TEST_F(NavTest, WalledInTargetEndsNearTheWallAndReportsDone) {
    // A closed pen of walls round (9, 9), 2 m inside.
    Obstacle("north", {9, 1, 10.1f}, {2.4f, 2, 0.2f});
    // Each wall is 2.4 m long and 0.2 m thick, so they overlap at the corners and leave no gap:
    // the outer faces lie 1.2 m from the centre and the inner ones 1 m.
    Obstacle("south", {9, 1, 7.9f}, {2.4f, 2, 0.2f});
    Obstacle("east", {10.1f, 1, 9}, {0.2f, 2, 2.4f});
    Obstacle("west", {7.9f, 1, 9}, {0.2f, 2, 2.4f});
    NavMeshAgent& agent = Agent("walker", {2, 0, 2});
    Vec3 target{9, 0, 9};
    // The call succeeds although no route leads inside; the agent is sent to the nearest place it
    // can reach.
    ASSERT_TRUE(agent.SetDestination(target));
    ASSERT_TRUE(RunUntil([&] { return agent.Arrived(); }, 30));
    ExpectFinished(agent);
    Vec3 at = agent.GetNode().Position();
    EXPECT_FALSE(std::abs(at.x - 9) < 1.2f && std::abs(at.z - 9) < 1.2f) << "got into the pen";
    // With 0.3 m of clearance the agent can stand 1.5 m from the centre along each axis. At a
    // corner that makes 1.5 * 1.41, about 2.12 m, so 2.2 covers every side it may end on.
    EXPECT_LT(Flat(at, target), 2.2f) << "stopped short of the wall";
    // Done means done: it stays put and stays finished.
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(agent.GetNode().Position(), at);
    ExpectFinished(agent);
}

TEST_F(NavTest, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    Obstacle("crate", {4, 0.5f, 4}, {1, 1, 1});
    struct Case {
        Vec3 point;
        float maxDistance;
        bool found;
        Vec3 expected;
    };
    const Case cases[] = {
        {{6, 0.5f, 6}, 1, true, {6, 0, 6}},     // above the floor: straight down
        {{14, 0, 6}, 1, false, {}},             // 2.3 m beyond the mesh edge at x = 11.7
        {{14, 0, 6}, 3, true, {11.7f, 0, 6}},   // the edge
        {{6, 3, 6}, 2, false, {}},              // too high above
        {{4, 0, 4.2f}, 2, true, {4, 0, 4.8f}},  // inside the crate: out to its side, an agent radius off
    };
    for (const Case& c : cases) {
        auto hit = navigation.SamplePosition(c.point, c.maxDistance);
        // Fatal on a mismatch, so the dereferences below are reached only with a value.
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << "," << c.point.z << " within " << c.maxDistance;
        if (!c.found) continue;
        // The mesh follows edges only roughly, so x and z get 0.16 m of slack, while height on the
        // flat floor must be within a centimetre.
        EXPECT_NEAR(hit->x, c.expected.x, 0.16f);
        EXPECT_NEAR(hit->y, c.expected.y, 0.01f);
        EXPECT_NEAR(hit->z, c.expected.z, 0.16f);
        // The limit counts height too: a point 3 m above the floor is not found within 2 m, though
        // mesh lies right below it.
        EXPECT_LE(glm::distance(*hit, c.point), c.maxDistance);
    }
}

TEST_F(NavTest, ChangesRebuildOncePerFrameAndQueriesSeeThem) {
    Frame();  // builds the floor
    Frame();
    // Taken after two frames, so that building the floor is over and every later increase comes
    // from the crate.
    auto before = navigation.RebuildCount();
    NavObstacle& crate = Obstacle("crate", {3, 0.5f, 3}, {1, 1, 1});
    crate.GetNode().SetPosition({6, 0.5f, 6});  // moved in the same frame: one change
    // No frame has run since the crate was added, so the query itself must bring the mesh up to
    // date; the count below shows that it did.
    auto inside = navigation.SamplePosition({6, 0, 6}, 2);
    ASSERT_TRUE(inside);
    // The crate's side is 0.5 m from its centre and the mesh starts 0.3 m further out, so about
    // 0.8 m is expected, less the mesh's slack.
    EXPECT_GT(Flat(*inside, {6, 0, 6}), 0.7f) << "the query saw the crate where it now stands";
    EXPECT_EQ(navigation.RebuildCount(), before + 1);

    crate.GetNode().SetPosition({9, 0.5f, 9});  // a second change this frame waits for the next
    // Still answered from the mesh already rebuilt this frame, with the crate at its former place.
    // Code that moves an obstacle twice in a frame must expect this until the next frame.
    EXPECT_GT(Flat(*navigation.SamplePosition({6, 0, 6}, 2), {6, 0, 6}), 0.7f);
    EXPECT_EQ(navigation.RebuildCount(), before + 1);
    Frame();
    EXPECT_EQ(navigation.RebuildCount(), before + 2);
    EXPECT_LT(Flat(*navigation.SamplePosition({6, 0, 6}, 2), {6, 0, 6}), 0.01f);

    // Disabling counts as a change and causes the third rebuild; the frame after it adds none.
    crate.SetEnabled(false);
    Frame();
    EXPECT_LT(Flat(*navigation.SamplePosition({9, 0, 9}, 2), {9, 0, 9}), 0.01f) << "a disabled obstacle is gone";
    Frame();
    EXPECT_EQ(navigation.RebuildCount(), before + 3) << "nothing changed, nothing rebuilt";
}

TEST_F(NavTest, CrossingAgentsAvoidEachOther) {
    NavMeshAgent& a = Agent("a", {2, 0, 6});
    NavMeshAgent& b = Agent("b", {10, 0, 6.05f});
    ASSERT_TRUE(a.SetDestination({10, 0, 6}));
    ASSERT_TRUE(b.SetDestination({2, 0, 6}));
    float closest = 100;
    float aside = -1;  // how far apart across the line they were when a metre apart along it
    auto watch = [&] {
        Vec3 pa = a.GetNode().Position(), pb = b.GetNode().Position();
        closest = std::min(closest, Flat(pa, pb));
        // Measured once, at the first frame in which the two are less than 1 m apart along x; -1
        // means not yet measured. It shows whether they turned aside early and did not merely push
        // apart on contact.
        if (aside < 0 && std::abs(pa.x - pb.x) < 1) aside = std::abs(pa.z - pb.z);
    };
    ASSERT_TRUE(RunUntil([&] { return a.Arrived() && b.Arrived(); }, 20, watch));
    // The radii add up to 0.6 m, so 0.45 allows a brief overlap but not a walk through the middle.
    EXPECT_GT(closest, 0.45f) << "they walked through each other (radii 0.3 each)";
    EXPECT_GT(aside, 0.3f) << "they did not make way before they met";
    EXPECT_LT(Flat(a.GetNode().Position(), {10, 0, 6}), 0.2f);
    EXPECT_LT(Flat(b.GetNode().Position(), {2, 0, 6}), 0.2f);
}

TEST_F(NavTest, AgentsSentToOneSpotAllFinish) {
    std::vector<NavMeshAgent*> agents;
    // The first is nearest and gets there first; the rest crowd round it.
    const Vec3 starts[] = {{4, 0, 6}, {11, 0, 1}, {1, 0, 11}, {11, 0, 11}, {6, 0, 1}, {6, 0, 11}};
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i) agents.push_back(&Agent(names[i], starts[i]));
    // Six agents of 0.3 m radius cannot all stand within 0.1 m of one point, so most of them have
    // to finish short of it.
    for (NavMeshAgent* agent : agents) ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    auto all = [&] {
        for (NavMeshAgent* agent : agents)
            if (!agent->Arrived()) return false;
        return true;
    };
    ASSERT_TRUE(RunUntil(all, 20));
    for (NavMeshAgent* agent : agents) {
        ExpectFinished(*agent);
        EXPECT_LT(Flat(agent->GetNode().Position(), {6, 0, 6}), 2) << "gave up far from the crowd";
    }
    // This one starts 2 m away and the next nearest 5 m, so it takes the spot before a crowd
    // forms, and the crowd must not push it off.
    EXPECT_LE(Flat(agents[0]->GetNode().Position(), {6, 0, 6}), 0.11f);
    RunUntil([] { return false; }, 1);
    EXPECT_TRUE(all()) << "a finished agent stays finished among others";
}

TEST_F(NavTest, AStoppedAgentHaltsKeepingItsPathAndGoesOnWhenLetGo) {
    NavMeshAgent& agent = Agent("walker", {2, 0, 6});
    ASSERT_TRUE(agent.SetDestination({10, 0, 6}));
    RunUntil([] { return false; }, 1);
    agent.SetStopped(true);
    RunUntil([] { return false; }, 1);  // 2 m/s at 8 m/s² stops within a quarter second
    // Read once the agent has halted, so the three seconds after it would reveal even a slow
    // drift.
    Vec3 at = agent.GetNode().Position();
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
    RunUntil([] { return false; }, 3);
    EXPECT_LT(Flat(agent.GetNode().Position(), at), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.Arrived()) << "stopped is not given up";
    agent.SetStopped(false);
    ASSERT_TRUE(RunUntil([&] { return agent.Arrived(); }, 10));
    EXPECT_LT(Flat(agent.GetNode().Position(), {10, 0, 6}), 0.11f);
}

TEST_F(NavTest, WarpMovesAtOnceAndADisabledAgentStandsStill) {
    NavMeshAgent& agent = Agent("walker", {2, 0, 2});
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    RunUntil([] { return false; }, 0.5f);

    // The point is 0.2 m above the floor; the agent is put on the mesh below it, at y 0.
    ASSERT_TRUE(agent.Warp({3, 0.2f, 9}));
    EXPECT_NEAR(glm::distance(agent.GetNode().Position(), Vec3(3, 0, 9)), 0, 0.01f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.Arrived()) << "no path: nothing left to do";
    Vec3 at = agent.GetNode().Position();
    // A failed warp leaves the agent where it was.
    EXPECT_FALSE(agent.Warp({30, 0, 30})) << "no mesh there";
    EXPECT_EQ(agent.GetNode().Position(), at);
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(agent.GetNode().Position(), at) << "a warp drops the path";

    // Moving the node from outside is a warp too.
    agent.GetNode().SetPosition({5, 0, 5});
    Frame();
    EXPECT_NEAR(glm::distance(agent.GetNode().Position(), Vec3(5, 0, 5)), 0, 0.01f);

    ASSERT_TRUE(agent.SetDestination({10, 0, 5}));
    RunUntil([] { return false; }, 0.5f);
    agent.SetEnabled(false);
    // Read after disabling, so it is the place the agent must keep. The walk began at x 5, and
    // passing 5.5 shows it was under way when it was switched off.
    at = agent.GetNode().Position();
    EXPECT_GT(at.x, 5.5f);
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(agent.GetNode().Position(), at);
    // A disabled agent refuses a destination, and the refused one is not taken up when it is
    // enabled again.
    EXPECT_FALSE(agent.SetDestination({10, 0, 5}));
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath()) << "joins again where it stands, with no path";
    ASSERT_TRUE(agent.SetDestination({10, 0, 5}));
    EXPECT_TRUE(RunUntil([&] { return agent.Arrived(); }, 10));
    EXPECT_LT(Flat(agent.GetNode().Position(), {10, 0, 5}), 0.11f);
}

}  // namespace
