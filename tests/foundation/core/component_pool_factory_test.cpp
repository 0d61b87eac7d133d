// The object pool: warm-up, oldest-first reuse, the content and storage roots, and objects it does not own.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "foundation/core/utilities/list_utils.h"
#include "game_frame_fixture.h"

namespace Game::Core {
namespace {

// Counts its own wake-ups, so a test can tell a reused copy (still 1) from one the pool made anew.
struct Crate final : engine::ComponentOf<Crate> {
    int awakes = 0;
    void Awake() override { ++awakes; }
};
// Put on no template here, so asking the pool for it exercises the lookup that finds nothing.
struct Missing final : engine::ComponentOf<Missing> {};

class PoolTest : public Testing::GameFrameTest {
protected:
    // The three references are initialised in declaration order. The content and storage roots are
    // children of this node, so it has to stay first.
    engine::Node& root = level.CreateNode("Pools");
    engine::Node& content = root.AddChild("Content");
    engine::Node& storage = root.AddChild("Storage");

    // Each template hangs under the world's template root and carries a Crate, which is what lets
    // Get<Crate> succeed on its copies.
    engine::Node& Template(const std::string& name) {
        engine::Node& node = world.TemplateRoot().AddChild(name);
        node.AddComponent<Crate>();
        return node;
    }
    // A pool set up as a scene sets it up: asleep, configured, then woken (warm-up runs then).
    ComponentPoolFactory& ScenePool(engine::Node* templateNode, int count, bool withStorage) {
        engine::Node& node = root.AddChild("Pool");
        // Adding the component to an active node would wake it at once, before it has a template
        // or a count, and warm-up would make nothing. Keeping the node asleep until the last
        // setter has run puts warm-up after configuration.
        node.SetActive(false);
        auto& pool = node.AddComponent<ComponentPoolFactory>();
        pool.SetTemplate(templateNode);
        pool.SetCount(count);
        pool.SetContent(&content);
        // Leaving the storage unset is a mode of its own: free copies then wait under the content
        // root.
        if (withStorage) pool.SetPoolStorage(&storage);
        node.SetActive(true);
        return pool;
    }
};

TEST_F(PoolTest, WarmUpMakesTheCountAndGetHandsThemOutOldestFirst) {
    ComponentPoolFactory& pool = ScenePool(&Template("Apple"), 3, true);
    ASSERT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(pool.CountInstances(), 0);
    ASSERT_EQ(storage.ChildCount(), 3u);
    // This is a copy of the child list. Get moves nodes out of storage, so the loop below needs
    // the order as it stood after warm-up.
    std::vector<engine::Node*> made = storage.Children();
    for (engine::Node* n : made) EXPECT_FALSE(n->ActiveSelf());

    for (int i = 0; i < 3; ++i) {
        Crate* crate = pool.Get<Crate>();
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(&crate->GetNode(), made[std::size_t(i)]) << "oldest free first";
        EXPECT_EQ(crate->GetNode().Parent(), &content);
        // Each copy handed out goes behind the ones already under content, so the sibling index
        // follows the order of the calls.
        EXPECT_EQ(crate->GetNode().SiblingIndex(), i);
        EXPECT_TRUE(crate->GetNode().ActiveSelf());
    }
    EXPECT_EQ(pool.CountInstances(), 3);
    // All three warmed copies are live by now, so the pool has to make another from the template
    // instead of returning none.
    Crate* fourth = pool.Get<Crate>();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(content.ChildCount(), 4u) << "a fourth copy is made when none is free";
    EXPECT_EQ(fourth->GetNode().SiblingIndex(), 3);
}

TEST_F(PoolTest, ReleaseParksTheObjectForReuseOnce) {
    // With a count of 0 warm-up makes nothing, so the first Get creates the object and the free
    // count reflects only what is released.
    ComponentPoolFactory& pool = ScenePool(&Template("Milk"), 0, true);
    Crate* crate = pool.Get<Crate>();
    ASSERT_NE(crate, nullptr);
    engine::Node& node = crate->GetNode();
    pool.Release(*crate);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(node.Parent(), &storage);
    // Neither of these calls may change the queue. If the second release queued the crate again,
    // the free count would be 2 and two later callers would be given the same object.
    pool.Release(*crate);    // already free
    pool.ReleaseNode(root);  // never from this pool
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.Get<Crate>(), crate);
    EXPECT_EQ(node.Parent(), &content);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(crate->awakes, 1) << "reused, not remade";
}

TEST_F(PoolTest, WithoutStorageReleasedObjectsStayUnderContentInactive) {
    ComponentPoolFactory& pool = ScenePool(&Template("Bread"), 2, false);
    ASSERT_EQ(content.ChildCount(), 2u);
    // Both free copies already sit under content, the oldest at index 0. The argument is the
    // sibling position wanted, so the copy handed out ends at index 1.
    Crate* a = pool.Get<Crate>(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetNode().SiblingIndex(), 1);
    // One copy is live and one is still free, so releasing the live one brings the free count back
    // to 2.
    pool.ReleaseAllInstances();
    EXPECT_EQ(a->GetNode().Parent(), &content);
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.FreeCount(), 2);
}

TEST_F(PoolTest, AComponentTheObjectLacksGivesNoneAndNoTemplateMakesNothing) {
    ComponentPoolFactory& pool = ScenePool(&Template("Egg"), 1, true);
    // The only warmed copy leaves the free queue before its component is looked up. When the
    // lookup fails, the copy is not counted as live either, so both counts read 0.
    EXPECT_EQ(pool.Get<Missing>(), nullptr);
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.FreeCount(), 0) << "the object is then in neither collection";
    ComponentPoolFactory& empty = ScenePool(nullptr, 0, true);
    EXPECT_EQ(empty.Get<Crate>(), nullptr);
}

TEST_F(PoolTest, MultiTemplatePoolWarmsUpOneOfEachInTheFixedShuffledOrder) {
    std::vector<MultipleTemplatePool> templates;
    for (const char* name : {"Fridge", "Freezer", "Shelf", "Stand"}) templates.push_back({&Template(name), 2});
    // The expected order is worked out from the same start the pool uses, the indices 0 to 3 in
    // sequence. The test depends on Shuffle giving the same result for the same list on every
    // call.
    std::vector<int> order(4);
    std::iota(order.begin(), order.end(), 0);
    ListUtils::Shuffle(order);
    std::vector<std::string> expected;
    for (int i : order) expected.push_back(templates[std::size_t(i)].Template->Name());

    engine::Node& node = root.AddChild("Furniture");
    node.SetActive(false);
    auto& pool = node.AddComponent<ComponentPoolFactory>();
    pool.SetMultipleTemplate(true);
    pool.SetTemplates(templates);
    // Both roots are set, yet a pool with several templates keeps its free copies under content,
    // and storage stays empty.
    pool.SetContent(&content);
    pool.SetPoolStorage(&storage);
    node.SetActive(true);

    ASSERT_EQ(pool.FreeCount(), 4);
    std::vector<std::string> names;
    for (engine::Node* n : content.Children()) {
        EXPECT_FALSE(n->ActiveSelf());
        names.push_back(n->Name());
    }
    EXPECT_EQ(names, expected) << "queued in the shuffled order, free copies kept under the content root";
    EXPECT_EQ(storage.ChildCount(), 0u);
    std::vector<std::string> handedOut;
    // Asking for the node type returns the object itself, with no component lookup.
    for (int i = 0; i < 4; ++i) handedOut.push_back(pool.Get<engine::Node>()->Name());
    EXPECT_EQ(handedOut, expected);

    // With none free, a template is drawn from the engine's random source.
    engine::Random mirror(kSeed);
    // The mirror has the engine's seed, so its first draw matches the pool's only while nothing
    // earlier in this test has drawn from the engine's source. A new draw during setup or warm-up
    // would break the match.
    std::string drawn = templates[std::size_t(mirror.Range(0, 4))].Template->Name();
    engine::Node* extra = pool.Get<engine::Node>();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Name(), drawn);
}

TEST_F(PoolTest, APoolMadeAtRunTimeMakesCopiesOnDemandAtTheTopOfItsScene) {
    engine::Node& node = level.CreateNode("Pool_Banana");
    auto& pool = node.AddComponent<ComponentPoolFactory>();  // wakes now: nothing to warm up
    EXPECT_EQ(pool.FreeCount(), 0);
    pool.SetTemplate(&Template("Banana"));
    Crate* crate = pool.Get<Crate>();
    ASSERT_NE(crate, nullptr);
    // Without a content root the copy has no parent, which makes it a root node of the scene that
    // the pool's own node is in.
    EXPECT_EQ(crate->GetNode().Parent(), nullptr);
    EXPECT_EQ(&crate->GetNode().GetScene(), &level);
    EXPECT_TRUE(crate->GetNode().ActiveInHierarchy());
    pool.Release(*crate);
    EXPECT_EQ(crate->GetNode().Parent(), nullptr) << "no storage: it stays where it is";
    EXPECT_FALSE(crate->GetNode().ActiveSelf());
}

TEST_F(PoolTest, ObjectsDestroyedElsewhereDropOutAndDisposeDestroysTheFreeOnes) {
    ComponentPoolFactory& pool = ScenePool(&Template("Jar"), 3, true);
    Crate* live = pool.Get<Crate>();
    ASSERT_NE(live, nullptr);
    live->GetNode().Destroy();
    // The node is destroyed for good once a frame has run, and the pool must then stop counting it
    // without having been told.
    Frame();
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.Get<Crate>()->GetNode().Parent(), &content) << "the next free one, not the dead one";
    // One crate is live under content and one is free in storage at this point. Dispose empties
    // both collections, and the free node is gone after the next frame.
    pool.Dispose();
    Frame();
    EXPECT_EQ(storage.ChildCount(), 0u);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.CountInstances(), 0);
}

TEST_F(PoolTest, PutInstancesToPoolQueuesLiveThenFreeWithoutTouchingThem) {
    ComponentPoolFactory& pool = ScenePool(&Template("Can"), 2, true);
    engine::Node* a = pool.Get<engine::Node>();
    engine::Node* free = storage.Children().at(0);
    // The live object goes into the queue ahead of the one already free, so the next two calls
    // return a and then free.
    pool.PutInstancesToPool();
    EXPECT_TRUE(a->ActiveSelf()) << "nothing is deactivated or moved";
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.Get<engine::Node>(), a);
    EXPECT_EQ(pool.Get<engine::Node>(), free);
    pool.ReleaseAllInstances();
    // Waking a free object behind the pool's back sets up the case that HideUnusedInstances
    // corrects.
    free->SetActive(true);
    pool.HideUnusedInstances();
    EXPECT_FALSE(free->ActiveSelf());
}

}  // namespace
}  // namespace Game::Core
