// Transform versions and world matrices when moves pile up before anything reads them.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

struct TransformVersionTest : ::testing::Test {
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    Scene& scene = engine.GetWorld().CreateScene("test", 0);
    Node& parent = scene.CreateNode("parent");
    Node& child = parent.AddChild("child");
    Node& leaf = child.AddChild("leaf");
};

// A node is moved twice while its subtree waits to be recomputed: every version read in between still grows,
// and the world transforms are those of the last move.
TEST_F(TransformVersionTest, RepeatedMovesOfAStaleSubtreeStillCount) {
    leaf.SetLocalPosition({0, 0, 1});
    (void)leaf.Position();  // all clean
    const auto clean = leaf.TransformVersion();

    parent.SetLocalPosition({1, 0, 0});
    const auto afterFirst = leaf.TransformVersion();  // read while stale, as a cache keyed on it would
    EXPECT_GT(afterFirst, clean);
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_GT(leaf.TransformVersion(), afterFirst) << "a second move of a stale parent counts";
    child.SetLocalEulerAngles({0, 90, 0});
    const auto turned = leaf.TransformVersion();
    EXPECT_GT(turned, afterFirst);
    EXPECT_NEAR(leaf.Position().x, 3, 1e-5);
    EXPECT_NEAR(leaf.Position().z, 0, 1e-5);
    EXPECT_EQ(leaf.TransformVersion(), turned) << "recomputing is not a change";

    // The middle recomputed alone, then the top moved: the leaf below follows.
    (void)child.Position();
    parent.SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(leaf.Position().x, 6, 1e-5);
    const auto moved = leaf.TransformVersion();
    leaf.SetLocalPosition(leaf.LocalPosition());
    EXPECT_EQ(leaf.TransformVersion(), moved) << "setting what it is costs nothing";

    // Moved under a node that waits to be recomputed: the new chain counts, the old one no longer does.
    Node& other = scene.CreateNode("other");
    other.SetLocalPosition({0, 10, 0});
    leaf.SetParent(&other, false);
    const auto reparented = leaf.TransformVersion();
    EXPECT_GT(reparented, moved);
    EXPECT_NEAR(leaf.Position().y, 10, 1e-5);
    parent.SetLocalPosition({7, 0, 0});
    EXPECT_EQ(leaf.TransformVersion(), reparented);
    other.SetLocalPosition({0, 11, 0});
    EXPECT_GT(leaf.TransformVersion(), reparented);
    EXPECT_NEAR(leaf.Position().y, 11, 1e-5);
}

}  // namespace
