/*
 * Asks the physics world what a ray, a swept sphere or a sphere at rest meets, and checks the
 * answers against distances worked out by hand. QueryTest sets four boxes in a row along +Z, so
 * the nearest hit depends on the mask, the trigger setting and the reach. Only the scaled-node
 * check runs frames; elsewhere colliders must be found as soon as they are added. Changes to the
 * row stay within one test, since gtest builds a new fixture for each.
 */
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Layer numbers, not masks: as bits they are 1 << 6 = 64 and 1 << 8 = 256, so the 320 used below
// means both layers.
constexpr int kItem = 6;
constexpr int kWall = 8;

// Along +Z from the origin: a default-layer box at 2 m, an item trigger at 3 m, an item at 4 m, a wall at 6 m.
struct QueryTest : PhysicsTest {
    // Each box is 0.2 m thick, so a ray from the origin meets its face 0.1 m before its centre:
    // 1.9, 2.9, 3.9 and 5.9 m.
    Node& plain = StaticBox("plain", Vec3(0, 0, 2), Vec3(1, 1, 0.2f));
    Node& itemTrigger = MakeTrigger();
    Node& item = StaticBox("item", Vec3(0, 0, 4), Vec3(1, 1, 0.2f), kItem);
    Node& wall = StaticBox("wall", Vec3(0, 0, 6), Vec3(4, 4, 0.2f), kWall);
    Node& MakeTrigger() {
        Node& node = StaticBox("itemTrigger", Vec3(0, 0, 3), Vec3(1, 1, 0.2f), kItem);
        node.GetComponent<BoxCollider>()->SetTrigger(true);
        return node;
    }
    // A miss gives "none", so hits and misses fit the same column of a table.
    const char* FirstHit(unsigned mask, QueryTriggers triggers, float distance = kMaxQueryDistance) {
        auto hit = physics.Raycast(Vec3(0), Vec3(0, 0, 1), distance, mask, triggers);
        return hit ? hit->collider->GetNode().Name().c_str() : "none";
    }
};

// Each row changes what the same ray may see. With 320 the nearest hit is the trigger at 2.9 m;
// ignoring triggers moves it on to the item at 3.9 m, and a reach of 3.8 m stops just short of
// that.
TEST_F(QueryTest, MaskedRaysHitTheRightLayerAndSkipTriggersWhenAsked) {
    struct Case {
        unsigned mask;
        QueryTriggers triggers;
        float distance;
        const char* expected;
    } const cases[] = {
        {320, QueryTriggers::Collide, kMaxQueryDistance, "itemTrigger"},
        {320, QueryTriggers::Ignore, kMaxQueryDistance, "item"},
        {64, QueryTriggers::Ignore, kMaxQueryDistance, "item"},
        {1u << kWall, QueryTriggers::Collide, kMaxQueryDistance, "wall"},
        {kDefaultRaycastLayers, QueryTriggers::Collide, kMaxQueryDistance, "plain"},
        {64, QueryTriggers::Ignore, 3.8f, "none"},  // the item's face is at 3.9 m
        {1u << 3, QueryTriggers::Collide, kMaxQueryDistance, "none"},
    };
    // EXPECT_STREQ compares the text; comparing the pointers would prove nothing about the names.
    // The mask and distance are printed to tell which row failed.
    for (const Case& c : cases)
        EXPECT_STREQ(FirstHit(c.mask, c.triggers, c.distance), c.expected) << c.mask << " " << c.distance;

    // The direction is 5 long on purpose: the distance must still come back in metres, 3.9 and not
    // 3.9 / 5 = 0.78.
    auto hit = physics.Raycast(Vec3(0), Vec3(0, 0, 5), kMaxQueryDistance, 64, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.9f, 1e-3f);
    EXPECT_NEAR(glm::length(hit->point - Vec3(0, 0, 3.9f)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(hit->normal - Vec3(0, 0, -1)), 0.f, 1e-3f);
    // A static collider has no body to report, so HitNode falls back to the collider's own node.
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(&hit->HitNode(), &item);
}

TEST_F(QueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
    auto hits = physics.RaycastAll(Vec3(0), Vec3(0, 0, 1), 100, kAllLayers);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->GetNode().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"plain", "itemTrigger", "item", "wall"}));
    // Strictly rising, so a tie fails too. An empty result would skip the loop, but the list of
    // names has already ruled that out.
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(QueryTest, ADisabledOrInactiveColliderIsNotHit) {
    item.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_STREQ(FirstHit(64, QueryTriggers::Ignore), "none");
    // With the item gone the ray carries on to the wall behind it, so a disabled collider does not
    // block either.
    EXPECT_STREQ(FirstHit(320, QueryTriggers::Ignore), "wall");
    item.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_STREQ(FirstHit(64, QueryTriggers::Ignore), "item");
    item.SetActive(false);
    EXPECT_STREQ(FirstHit(64, QueryTriggers::Ignore), "none");
    // The sphere spans 3.7 to 4.3 m, clear of the trigger (up to 3.1 m) and the wall (from 5.9 m),
    // so only the item could have been found.
    EXPECT_TRUE(physics.OverlapSphere(Vec3(0, 0, 4), 0.3f).empty());
}

TEST_F(QueryTest, NodesMovedSinceTheLastStepAreSeenAfterASync) {
    item.SetPosition(Vec3(0, 0, 5));
    // No step has run since the move, so the query needs this call to find the face at 5 - 0.1 =
    // 4.9 m.
    physics.SyncTransforms();
    auto hit = physics.Raycast(Vec3(0), Vec3(0, 0, 1), 100, 64, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
    // A scaled node scales its collider.
    item.SetLocalScale(Vec3(1, 1, 3));
    // Two frames last 0.033 s, enough for one step, which takes in the scale without a sync: the
    // depth grows to 0.6 m and the face comes forward to 5 - 0.3 = 4.7 m.
    Frames(2);
    hit = physics.Raycast(Vec3(0), Vec3(0, 0, 1), 100, 64, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.7f, 1e-3f);
}

TEST_F(QueryTest, OverlapAndCheckSphereFollowMaskAndTriggers) {
    // A sphere at 3.3 m: the item trigger's back face is 0.2 m away, the item's front face 0.6 m.
    Vec3 at(0, 0, 3.3f);
    auto names = [](const std::vector<Collider*>& list) {
        std::vector<std::string> out;
        for (Collider* c : list) out.push_back(c->GetNode().Name());
        return out;
    };
    // The vectors are compared in order, so the trigger has to be listed before the item.
    EXPECT_EQ(names(physics.OverlapSphere(at, 0.65f, 64)), (std::vector<std::string>{"itemTrigger", "item"}));
    EXPECT_EQ(names(physics.OverlapSphere(at, 0.65f, 64, QueryTriggers::Ignore)), (std::vector<std::string>{"item"}));
    EXPECT_TRUE(physics.OverlapSphere(at, 0.65f, 1u << kWall).empty());
    EXPECT_TRUE(physics.CheckSphere(at, 0.65f, 64, QueryTriggers::Ignore));
    EXPECT_FALSE(physics.CheckSphere(at, 0.25f, 64, QueryTriggers::Ignore));  // only the trigger is that near
    EXPECT_TRUE(physics.CheckSphere(at, 0.25f, 64));
    // 0.15 m falls short even of the trigger, 0.2 m away.
    EXPECT_FALSE(physics.CheckSphere(at, 0.15f, 64));
}

TEST_F(QueryTest, SphereCastStopsAtTheFirstSurface) {
    auto hit = physics.SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), 100, 1u << kWall);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &wall);
    EXPECT_NEAR(hit->distance, 5.4f, 0.01f);  // the sphere's front touches the face at 5.9 m
    EXPECT_LT(hit->normal.z, -0.99f);
    // A reach of 5 m is less than the 5.4 m the centre has to travel, so this is a miss even
    // though the front of the sphere would get to 5.5 m.
    EXPECT_FALSE(physics.SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), 5, 1u << kWall));
}

TEST_F(QueryTest, RaysSkipWhatContainsTheirStartAndHitMeshFronts) {
    // From inside the item the first thing hit is the wall.
    auto inside = physics.Raycast(Vec3(0, 0, 4), Vec3(0, 0, 1), 100, 64 | 256);
    ASSERT_TRUE(inside);
    EXPECT_EQ(&inside->collider->GetNode(), &wall);
    // A floor made of two triangles facing up, on the wall layer, 1 m below.
    auto mesh = std::make_shared<CollisionMesh>(std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    Node& ground = scene.CreateNode("ground");
    ground.SetLayer(kWall);
    ground.SetPosition(Vec3(0, -1, 0));
    ground.AddComponent<MeshCollider>(mesh);
    auto down = physics.Raycast(Vec3(1, 0, 1), Vec3(0, -1, 0), 10, 1u << kWall);
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->collider->GetNode(), &ground);
    EXPECT_NEAR(down->distance, 1.f, 1e-4f);
    EXPECT_GT(down->normal.y, 0.99f);
    EXPECT_FALSE(physics.Raycast(Vec3(1, -2, 1), Vec3(0, 1, 0), 10, 1u << kWall));  // its back face
}

TEST_F(QueryTest, CapsulesLieAlongTheirAxisAndScaleWithTheNode) {
    // A capsule 2 m long along X, its node scaled twice along X: 4 m end to end.
    Node& pipe = scene.CreateNode("pipe");
    pipe.SetPosition(Vec3(0, 10, 0));
    pipe.SetLocalScale(Vec3(2, 1, 1));
    auto& capsule = pipe.AddComponent<CapsuleCollider>(0.25f, 2.f);
    // 0 picks the X axis, the one the node stretches.
    capsule.SetDirection(0);
    auto fromRight = physics.Raycast(Vec3(5, 10, 0), Vec3(-1, 0, 0));
    ASSERT_TRUE(fromRight);
    EXPECT_NEAR(fromRight->distance, 3.f, 1e-3f);
    // At x = 1.5 the ray would pass an unscaled capsule, which ends at x = 1. Scaled, it ends at 2
    // and keeps its 0.25 m radius, so the top is at 10.25, 0.75 m below the start.
    auto fromAbove = physics.Raycast(Vec3(1.5f, 11, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(fromAbove);
    EXPECT_NEAR(fromAbove->distance, 0.75f, 1e-3f);
    EXPECT_NEAR(glm::length(capsule.GetBounds().Size() - Vec3(4, 0.5f, 0.5f)), 0.f, 1e-4f);
}

TEST_F(QueryTest, BoundsFollowTheNode) {
    Bounds b = wall.GetComponent<BoxCollider>()->GetBounds();
    EXPECT_NEAR(glm::length(b.center - Vec3(0, 0, 6)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(b.Size() - Vec3(4, 4, 0.2f)), 0.f, 1e-5f);
    // A quarter turn about Y swaps the X and Z extents. The bounds are read straight away, with no
    // step or sync between.
    wall.SetEulerAngles(Vec3(0, 90, 0));
    b = wall.GetComponent<BoxCollider>()->GetBounds();
    EXPECT_NEAR(glm::length(b.Size() - Vec3(0.2f, 4, 4)), 0.f, 1e-4f);
}

}  // namespace
