/*
 * Checks how wide, standing renderers are merged into shared draws, in the camera's list and in
 * the shadow list. Tests place walls and small goods, build the list, and count batches and
 * triangles: fewer batches show the merging, and an unchanged triangle total shows that nothing
 * was lost or drawn twice. The merged batches live in the fixture and are reused from one build to
 * the next, so the frame number must be advanced between builds for movement and rest to be
 * noticed.
 */
#include "draw_list_fixture.h"

namespace engine {
namespace {

// Walls, floors and the building: too wide for a cell, standing for good. No GL here.
struct MergedLargeTest : testing::DrawListFixture {
    // Small enough to be merged by cell, in contrast to the walls.
    std::shared_ptr<Mesh> small = Mesh::Create(kit::RoundedBox(Vec3(0.2f), 0));
    std::shared_ptr<Material> plaster = Material::Create("plaster");
    std::shared_ptr<Material> trim = Material::Create("trim");
    MergedBatches merged;

    MergedLargeTest() { view.frame = 100; }  // renderers first seen count as standing
    // The scale makes the cube 10 wide, which puts it among the large renderers.
    MeshRenderer& Wall(Vec3 at, const std::shared_ptr<Material>& m) {
        MeshRenderer& r = Place("wall", at, cube, m);
        r.GetNode().SetLocalScale(Vec3(10, 3, 0.2f));
        return r;
    }
    MeshRenderer& Good(Vec3 at) { return Place("good", at, small, plaster); }
    // Hides the fixture's Build so that each call here passes the same merged batches.
    void Build() { DrawListFixture::Build(&merged); }
};

TEST_F(MergedLargeTest, StandingLargeRenderersShareADrawPerMaterialAndKeepTheirOrder) {
    Wall(Vec3(0, 0, 12), plaster);
    Wall(Vec3(0, 0, 20), plaster);
    Wall(Vec3(0, 0, 14), trim);
    Good(Vec3(0, 0, 5));
    Build();
    ASSERT_EQ(list.opaque.size(), 3u) << "the goods' cell, the plaster walls, the trim";
    EXPECT_EQ(Triangles(), cube->TriangleCount() * 3 + small->TriangleCount());
    EXPECT_EQ(list.visible, 4);
    // Each large group is drawn where its nearest member would be alone: plaster (12 m) before trim (14 m).
    std::vector<Material*> order;
    // Entry 0 is the goods' cell, the nearest at 5 m, so the large groups start at 1.
    for (const Batch& b : list.opaque) order.push_back(b.material);
    EXPECT_EQ(order[1], plaster.get());
    EXPECT_EQ(order[2], trim.get());
    EXPECT_NEAR(list.opaque[1].distance, 12.f, 0.1f);

    // Goods coming and going leave the large meshes as they are.
    const std::uint64_t before = merged.Rebuilds();
    // A renderer first seen counts as standing, so the new good joins the cell in this very build
    // and causes its one rebuild.
    Good(Vec3(0.5f, 0, 5));
    ++view.frame;
    Build();
    EXPECT_EQ(merged.Rebuilds(), before + 1) << "only the goods' cell";
}

TEST_F(MergedLargeTest, AMovingLargeRendererIsDrawnAloneUntilItStands) {
    MeshRenderer& door = Wall(Vec3(0, 0, 12), plaster);
    Wall(Vec3(0, 0, 16), plaster);
    Build();
    ASSERT_EQ(list.opaque.size(), 1u);
    // Without a new frame number the move would fall in the same frame as the last build.
    ++view.frame;
    door.GetNode().SetPosition(Vec3(1, 0, 12));
    Build();
    ASSERT_EQ(list.opaque.size(), 2u) << "the moving one instanced, the other merged";
    EXPECT_EQ(Triangles(), cube->TriangleCount() * 2);
    // Twenty frames without a move are enough for the door to count as standing again.
    view.frame += 20;
    Build();
    EXPECT_EQ(list.opaque.size(), 1u) << "at rest again: merged back";
}

TEST_F(MergedLargeTest, TheShadowPassMergesEveryStandingCaster) {
    Wall(Vec3(0, 0, 12), plaster);
    Wall(Vec3(0, 0, 14), trim);
    Good(Vec3(0, 0, 5));
    std::vector<const MeshRenderer*> casters;
    // Casters are taken straight from the registry, with no camera culling before the list is
    // built.
    for (const MeshRenderer* r : engine.GetWorld().Registry<MeshRenderer>()) casters.push_back(r);
    // The box reaches 30 units each way, so the walls at 12 and 14 and the good at 5 lie inside
    // it.
    const Mat4 light = glm::orthoLH_NO(-30.f, 30.f, -30.f, 30.f, -30.f, 30.f);
    BuildShadowList(casters, light, list, &merged, true);
    EXPECT_EQ(list.opaque.size(), 2u)
        << "one draw for the goods' cell, one for the large casters whatever their material";
    // Plaster and trim share one draw, yet the triangles of both walls are still there.
    EXPECT_EQ(Triangles(), cube->TriangleCount() * 2 + small->TriangleCount());
}

}  // namespace
}  // namespace engine
