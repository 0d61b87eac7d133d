// The real level's two store sections: closed, their partitions stop walkers, look rays and the navigation mesh;
// once a block goes, people walk the new floor, the look rays find its floor and its far wall, and the other
// section stays shut. While the unlock clip plays the wall is still solid. The repaintable surfaces are listed by
// kind, the sections' walls on the expansion view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "content/level/layout.h"
#include "engine/anim/animation.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "level_fixture.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"
#include "world/expand/expand_store_module.h"
#include "world/level/layers.h"
#include "world/level/level_view.h"

namespace {

using engine::Vec3;
using Game::Config::IdDecor;
using Game::Level::Decor::ItemDecorTexObject;
using Game::Level::Decor::MoskDecorManager;
using Game::Level::Modules::ExpandStoreModuleView;
using Game::Level::Modules::StoreBlockHelper;
namespace layers = Game::Level::Layers;
namespace layout = content::level::layout;

struct SectionsTest : level_test::LevelFixture {
    // Points in the open room, in the middle of each section.
    static constexpr Vec3 kRoom{6, 0, 7}, kSideRoom{13.5f, 0, 7}, kBackHall{20.5f, 0, 7};

    // Throws instead of using ASSERT, which gtest allows only in functions returning void. The
    // throw fails the test before a null is dereferenced.
    ExpandStoreModuleView& View() {
        auto* view = Root().GetComponent<ExpandStoreModuleView>();
        if (!view || !view->BlockStoreDictionary) throw std::runtime_error("no sections");
        return *view;
    }
    // The keys are the section numbers, 1 for the side room and 2 for the back hall.
    StoreBlockHelper& Block(int key) {
        StoreBlockHelper* block = View().BlockStoreDictionary->Find(key);
        if (!block) throw std::runtime_error("no block");
        return *block;
    }
    // How far from `to` a walk from `from` ends.
    float ShortOf(Vec3 from, Vec3 to) {
        auto* navigation = engine.GetWorld().GetSystem<engine::Navigation>();
        const std::vector<Vec3> path = navigation->FindPath(from, to);
        // No path counts as hopelessly far, so checks for a closed way pass and checks for an open
        // one fail.
        if (path.empty()) return 1e9f;
        const Vec3 end = path.back();
        // Height is left out, so a path point slightly above or below the floor does not count as
        // distance still to go.
        return glm::distance(Vec3(end.x, 0, end.z), Vec3(to.x, 0, to.z));
    }
    // The x where a level ray from the open room toward +X first meets a wall or an item.
    float WallAhead() {
        // Rays see the colliders where physics last had them, so nodes moved or switched since
        // then must be synced first.
        Physics().SyncTransforms();
        auto hit = Physics().Raycast(kRoom + Vec3(0, 1.6f, 0), {1, 0, 0}, 40, layers::kFindItemMask,
                                     engine::QueryTriggers::Ignore);
        // A miss gives a value far from any wall, which fails the comparisons instead of passing
        // by chance.
        return hit ? hit->point.x : 1e9f;
    }
    // The layer of what a ray straight down onto `at` meets.
    int LayerBelow(Vec3 at) {
        Physics().SyncTransforms();
        auto hit = Physics().Raycast(at + Vec3(0, 1.6f, 0), {0, -1, 0}, 5, engine::kDefaultRaycastLayers,
                                     engine::QueryTriggers::Ignore);
        // -1 stands for nothing hit, and is no valid layer.
        return hit && hit->collider ? hit->collider->GetNode().Layer() : -1;
    }
    static bool Lit(engine::Node& room) {
        // Passing true also finds lamps under inactive nodes, so a lamp in a room still switched
        // off makes this false. A room without lamps gives true.
        for (auto* lamp : room.GetComponentsInChildren<engine::Light>(true))
            if (!lamp->IsActiveAndEnabled()) return false;
        return true;
    }
};

TEST_F(SectionsTest, ClosedSectionsAreWalledOffAndEachOpensOnItsOwn) {
    ASSERT_EQ(View().BlockStoreDictionary->Count(), 2u);
    engine::Node& sideRoom = Find("SectionRoom_1");
    engine::Node& backHall = Find("SectionRoom_2");
    EXPECT_FALSE(sideRoom.ActiveSelf()) << "a closed section's room is out of the world";
    EXPECT_FALSE(backHall.ActiveSelf());
    // The partition is centred on the room's end, so the ray meets its near face half a thickness
    // earlier.
    EXPECT_NEAR(WallAhead(), layout::kFirstRoomEnd - layout::kPartition / 2, 0.02f);
    // The two points are 7.5 apart, so a walker kept in by the partition ends well over 3 short,
    // while one that gets through ends within 0.3.
    EXPECT_GT(ShortOf(kRoom, kSideRoom), 3.0f) << "no walk into a closed section";
    EXPECT_GT(ShortOf(kRoom, kBackHall), 3.0f);

    Block(1).SetUnLockBlock();
    // The frame lets the opening take effect before paths, lamps and rays are checked.
    Frame();
    EXPECT_TRUE(sideRoom.ActiveSelf());
    EXPECT_TRUE(Lit(sideRoom)) << "its lamps come on with it";
    EXPECT_LT(ShortOf(kRoom, kSideRoom), 0.3f) << "customers walk into the side room";
    EXPECT_LT(ShortOf(kRoom, {16.3f, 0, 12.8f}), 0.3f) << "to its far corner";
    EXPECT_GT(ShortOf(kRoom, kBackHall), 3.0f) << "the back hall stays shut";
    // With the first partition gone, the same ray flies on through the side room to the next one.
    EXPECT_NEAR(WallAhead(), layout::kSectionOneEnd - layout::kPartition / 2, 0.02f);
    EXPECT_EQ(LayerBelow(kSideRoom), layers::kFloor) << "furniture is placed on the side room's floor";
    EXPECT_FALSE(backHall.ActiveSelf());

    Block(2).SetUnLockBlock();
    Frame();
    EXPECT_LT(ShortOf(kRoom, kBackHall), 0.3f);
    EXPECT_LT(ShortOf(kRoom, {23.4f, 0, 1.0f}), 0.3f) << "to the far front corner";
    // The shop's width is measured to the outside of this wall, so the whole thickness comes off,
    // not half as with the partitions.
    EXPECT_NEAR(WallAhead(), layout::kShopWidth - layout::kWall, 0.02f) << "the shop's own right wall";
    EXPECT_EQ(LayerBelow(kBackHall), layers::kFloor);
}

TEST_F(SectionsTest, TheSecondOpensWhileTheFirstStaysShut) {
    // Any saved list is shown as it stands, even one the section list would never write.
    Block(2).SetUnLockBlock();
    Frame();
    EXPECT_GT(ShortOf(kRoom, kSideRoom), 3.0f);
    EXPECT_GT(ShortOf(kRoom, kBackHall), 3.0f) << "the back hall is reached only through the side room";
    // The ray never gets as far as the opened second partition, because the first still stands in
    // front of it.
    EXPECT_NEAR(WallAhead(), layout::kFirstRoomEnd - layout::kPartition / 2, 0.02f);
}

TEST_F(SectionsTest, TheWallSinksWithItsClipButStaysSolidUntilItHasGone) {
    StoreBlockHelper& block = Block(1);
    auto* animation = block.GetNode().GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    const engine::AnimationClip* clip = animation->GetClip("UnlockBlock_1");
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->Length(), 1.5f) << "long enough to be seen";
    EXPECT_LE(clip->Length(), 3.5f) << "short enough not to keep the player waiting";
    engine::Node* partition = Find("StoreBlock_1").Find("Partition");
    ASSERT_NE(partition, nullptr);
    // Kept before the clip starts, as the sinking is measured from here.
    const float top = partition->Position().y;

    block.PlayAnimationUnlock(1);
    // Checked with no frame in between: the room must be switched on by the call itself, or the
    // sinking wall would uncover nothing.
    EXPECT_TRUE(Find("SectionRoom_1").ActiveSelf()) << "the room behind shows as it starts";
    // Far enough into the clip to see movement, yet before its end: 1.2 seconds of a 2 second
    // clip.
    Seconds(clip->Length() * 0.6f);
    EXPECT_LT(partition->Position().y, top - 1.0f) << "the partition is on its way down";
    EXPECT_GT(ShortOf(kRoom, kSideRoom), 3.0f) << "nobody walks through it meanwhile";
    // The partition has visibly sunk by more than a metre, yet the ray still stops at its old
    // place, so what blocks people and rays does not follow the moving picture.
    EXPECT_NEAR(WallAhead(), layout::kFirstRoomEnd - layout::kPartition / 2, 0.02f);

    // The remaining 0.4 of the clip plus 0.3 seconds of slack, so that whatever follows its end
    // has run too. A 2 second clip is then 2.3 seconds in.
    Seconds(clip->Length() * 0.4f + 0.3f);
    EXPECT_FALSE(block.GetNode().ActiveSelf());
    EXPECT_LT(ShortOf(kRoom, kSideRoom), 0.3f);
}

TEST_F(SectionsTest, AStoreLightSwitchedOffWhileASectionIsClosedStaysOffWhenItOpens) {
    auto* view = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_NE(view, nullptr);
    // Switched off while the side room is still inactive, so the setting has to reach lamps that
    // are out of the world at that moment.
    view->SetStoreLightOnOff(false);
    Block(1).SetUnLockBlock();
    Frame();
    // Asks for each lamp's own switch, not whether it is active, so a lamp dark only because its
    // room is hidden would not pass.
    for (auto* lamp : Find("SectionRoom_1").GetComponentsInChildren<engine::Light>()) EXPECT_FALSE(lamp->Enabled());
    view->SetStoreLightOnOff(true);
    EXPECT_TRUE(Lit(Find("SectionRoom_1")));
}

TEST_F(SectionsTest, EveryRepaintableSurfaceIsListedOnceByKindWithItsRenderer) {
    MoskDecorManager* decor = MoskDecorManager::Instance();
    ASSERT_NE(decor, nullptr);
    // The shared instance must be the one on this level's root, not one left from an earlier
    // level.
    EXPECT_EQ(decor, Root().GetComponent<MoskDecorManager>());
    auto ids = [](const auto& list) {
        // A multiset keeps repeats, so a surface listed twice shows up in the comparisons, where a
        // plain set would hide it.
        std::multiset<IdDecor> out;
        for (const auto& surface : list) {
            EXPECT_TRUE(surface) << "a listed surface is there";
            // EXPECT does not stop the test, so the missing surface has to be skipped before it is
            // used.
            if (!surface) continue;
            EXPECT_NE(surface->MeshRenderer.Get(), nullptr) << "even one in a closed section has its renderer";
            if (surface->MeshRenderer) {
                // Compares nodes by address: each surface must point to the renderer on its own
                // node, or repainting would change another surface.
                EXPECT_EQ(&surface->MeshRenderer->GetNode(), &surface->GetNode());
            }
            out.insert(surface->IdDecor);
        }
        return out;
    };
    // San_2 is expected twice, as two separate floor surfaces carry that id.
    EXPECT_EQ(ids(decor->Sans()), (std::multiset<IdDecor>{IdDecor::San_1, IdDecor::San_2, IdDecor::San_2}));
    EXPECT_EQ(ids(decor->Trans()), (std::multiset<IdDecor>{IdDecor::Tran_1, IdDecor::Tran_2, IdDecor::Tran_3}));
    const std::multiset<IdDecor> walls = ids(decor->Tuongs());
    // Only these four ids are counted, each exactly once; other ids in the list would not fail
    // this loop.
    for (IdDecor id : {IdDecor::Tuong_1, IdDecor::Tuong_2, IdDecor::Tuong_3, IdDecor::Tuong_4})
        EXPECT_EQ(walls.count(id), 1u) << int(id);
    const std::multiset<IdDecor> expansion = ids(View().Tuongs);
    EXPECT_GT(expansion.count(IdDecor::Tuong_Expand_1), 0u);
    EXPECT_GT(expansion.count(IdDecor::Tuong_Expand_2), 0u);
    // If the two counts add up to the whole size, no other id is in the list: 3 and 2 out of 5
    // pass, out of 6 they fail.
    EXPECT_EQ(expansion.size(), expansion.count(IdDecor::Tuong_Expand_1) + expansion.count(IdDecor::Tuong_Expand_2))
        << "only the sections' walls are on the expansion view";
}

}  // namespace
