/*
 * Checks how renderers in a scene become batches: which are dropped, which share a draw, in what
 * order the draws come and which mesh each one uses. Tests change nodes, materials or view
 * settings, build the list again and compare its batches, instances and counters. The first group
 * builds without merging; the second keeps one set of merged batches across builds, so its results
 * depend on what earlier builds in the same test left there. The frame number is set by hand, and
 * it decides whether a renderer counts as moving or at rest.
 */
#include "draw_list_fixture.h"

namespace engine {
namespace {

// No GL here: grouping, culling and order are worked out on the CPU.
struct DrawListTest : testing::DrawListFixture {
    std::shared_ptr<Material> paint = Material::Create("paint");

    // Null stands for the shared cube and the shared paint, so renderers added with the defaults
    // are able to fall into one batch.
    MeshRenderer& Add(Vec3 at, const std::shared_ptr<Mesh>& mesh = nullptr,
                      const std::shared_ptr<Material>& m = nullptr) {
        return Place("r", at, mesh ? mesh : cube, m ? m : paint);
    }
};

TEST_F(DrawListTest, RenderersOutsideTheViewOrMaskAreDropped) {
    // At depth 5 the 60 degree view reaches 5 x tan 30, about 2.89, to each side. A unit cube at x
    // 3.3 starts at 2.8 and so still counts, while one at x 40 does not. Depth 150 lies past the
    // far plane at 100.
    struct Case {
        Vec3 at;
        int layer;
        bool drawn;
    } cases[] = {{{0, 0, 5}, 0, true},    {{0, 0, -5}, 0, false},  {{40, 0, 5}, 0, false},
                 {{0, 0, 150}, 0, false}, {{3.3f, 0, 5}, 0, true},  // its box pokes into the view
                 {{0, 0, 5}, 6, false}};
    // Clears bit 6, so the last case, which stands where the first one is drawn, is dropped for
    // its layer alone.
    view.cullingMask = ~(1u << 6);
    for (const Case& c : cases) {
        // Walks a copy of the registry, so destroying nodes cannot disturb the loop.
        for (MeshRenderer* r : std::vector<MeshRenderer*>(engine.GetWorld().Registry<MeshRenderer>()))
            r->GetNode().Destroy();
        // Carries out the pending destruction before the next box is added, so that each case
        // counts only its own box.
        engine.GetWorld().FlushDestroyed();
        Add(c.at).GetNode().SetLayer(c.layer);
        Build();
        EXPECT_EQ(list.visible, c.drawn ? 1 : 0) << c.at.x << " " << c.at.z << " layer " << c.layer;
    }
}

TEST_F(DrawListTest, WhatAHiddenNodeShutsInIsNotDrawnUntilItLeaves) {
    Node& carton = scene.CreateNode("carton");
    carton.SetPosition({0, 0, 5});
    Add({0, 0, 5});  // the carton's own body, beside the node that hides
    Node& inside = carton.AddChild("inside");
    MeshRenderer& good = Add({0, 0, 5});
    good.GetNode().SetParent(&inside);
    inside.SetHidden(true);
    // Added after its parent was hidden: hiding has to reach children that arrive later as well.
    Node& later = inside.AddChild("later");
    later.AddComponent<MeshRenderer>(cube, paint);
    Build();
    EXPECT_EQ(list.visible, 1);
    EXPECT_TRUE(later.HiddenInHierarchy());

    Node& copy = engine.GetWorld().Instantiate(carton);  // a copy of a shut carton is shut too
    EXPECT_TRUE(copy.Find("inside")->HiddenInHierarchy());
    copy.Destroy();
    engine.GetWorld().FlushDestroyed();

    good.GetNode().SetParent(nullptr);  // taken out
    Build();
    // The carton's body and the box taken out; the later child is still shut in.
    EXPECT_EQ(list.visible, 2);
    inside.SetHidden(false);
    Build();
    EXPECT_EQ(list.visible, 3);
}

TEST_F(DrawListTest, SharedMeshAndMaterialMakeOneInstancedBatch) {
    // The grid runs from -5 to 4 both ways at depth 20, where the view reaches about 11.5 to each
    // side, so no cube is culled.
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10;
        Add(Vec3(float(i % 10) - 5, float(row) - 5, 20));
    }
    MeshRenderer& own = Add(Vec3(0, 0, 10));
    own.Material().SetBaseColor(Color(1, 0, 0));  // its own copy: drawn apart from the others
    auto other = Mesh::Create(kit::Sphere(Vec3(1)));
    Add(Vec3(1, 0, 10), other);
    Build();
    // The 100 grid cubes, the red cube and the sphere.
    ASSERT_EQ(list.opaque.size(), 3u);
    std::size_t total = 0;
    for (const Batch& b : list.opaque) total += b.count;
    EXPECT_EQ(total, 102u);
    EXPECT_EQ(list.instances.size(), 102u);
    auto big = std::find_if(list.opaque.begin(), list.opaque.end(), [](const Batch& b) { return b.count == 100; });
    ASSERT_NE(big, list.opaque.end());
    EXPECT_EQ(big->mesh, cube.get());
    EXPECT_EQ(big->material, paint.get());
    // Each instance carries its renderer's position in the last column of its matrix.
    EXPECT_FLOAT_EQ(list.instances[big->first].rows[2][3], 20.f);
}

TEST_F(DrawListTest, OpaqueNearestFirstTransparentFarthestFirst) {
    auto glassA = Material::Create("a");
    glassA->transparent = true;
    auto glassB = Material::Create("b");
    glassB->transparent = true;
    auto far = Material::Create("far"), near = Material::Create("near");
    // The far one is added first, so the order of adding cannot pass for a sorted list.
    Add(Vec3(0, 0, 30), nullptr, far);
    Add(Vec3(0, 0, 3), nullptr, near);
    Add(Vec3(0, 0, 4), nullptr, glassA);
    MeshRenderer& b = Add(Vec3(0, 0, 6), nullptr, glassB);
    Add(Vec3(0, 0, 8), nullptr, glassA);
    Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_EQ(list.opaque[0].material, near.get());
    // Farthest first gives a at 8, b at 6 and a at 4. Joining the two a's would put one of them on
    // the wrong side of b, and blending depends on the order.
    ASSERT_EQ(list.transparent.size(), 3u) << "b between the two a's keeps them apart";
    EXPECT_EQ(list.transparent[0].material, glassA.get());
    EXPECT_EQ(list.transparent[1].material, glassB.get());
    EXPECT_GT(list.transparent[1].distance, list.transparent[2].distance);
    b.GetNode().SetPosition(Vec3(0, 0, 12));  // now the two a's are neighbours and share one draw
    Build();
    ASSERT_EQ(list.transparent.size(), 2u);
    EXPECT_EQ(list.transparent[1].count, 2u);
    // A transparent batch carries the distance of its farthest member, here 8 and not 4.
    EXPECT_FLOAT_EQ(list.transparent[1].distance, 8.f);
}

TEST_F(DrawListTest, OneMeshAlongTheViewSplitsIntoBandsNearestFirst) {
    // A row of shelves' worth of goods down an aisle: one mesh and material, yet drawn nearest band first so
    // that near goods hide the far ones before those are shaded.
    for (int i = 0; i < 40; ++i) Add(Vec3(0, 0, 1 + float(i)));
    Build();
    ASSERT_GT(list.opaque.size(), 3u);
    ASSERT_LT(list.opaque.size(), 12u) << "bands, not one draw per renderer";
    std::size_t total = 0;
    for (std::size_t i = 0; i < list.opaque.size(); ++i) {
        const Batch& b = list.opaque[i];
        total += b.count;
        float lo = 1e9f, hi = 0;
        // The batch owns the instances from first up to first + count. The eye sits at the origin
        // looking along +Z, so the z in each matrix is the distance.
        for (std::size_t k = b.first; k < b.first + b.count; ++k) {
            lo = std::min(lo, list.instances[k].rows[2][3]);
            hi = std::max(hi, list.instances[k].rows[2][3]);
        }
        // An opaque batch carries the distance of its nearest member, unlike a transparent one.
        EXPECT_FLOAT_EQ(b.distance, lo);
        // A band that starts at 10 may reach 16. Close to the eye the fixed 2.5 takes over, so a
        // band that starts at 1 may still hold the box at 2.
        EXPECT_LE(hi, std::max(lo * 1.6f, 2.5f)) << "a band spans a share of its distance";
        if (i > 0) {
            EXPECT_GT(b.distance, list.opaque[i - 1].distance);
        }
    }
    EXPECT_EQ(total, 40u);
}

TEST_F(DrawListTest, BatchesKnowHowCoarseTheirMeshIsInTheWorld) {
    // A unit cube's longest edge is a face diagonal; the largest scale of its members stretches it.
    Add(Vec3(-1, 0, 10)).GetNode().SetLocalScale(Vec3(0.1f));
    Add(Vec3(1, 0, 10)).GetNode().SetLocalScale(Vec3(0.2f, 0.3f, 0.2f));
    auto ball = Mesh::Create(kit::Sphere(Vec3(0.2f), 16, 10));
    Add(Vec3(0, 1, 10), ball);
    Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    for (const Batch& b : list.opaque) {
        if (b.mesh == cube.get()) {
            // The largest axis of any member counts, here the 0.3 in the middle of the second
            // cube: 1.414 x 0.3 is about 0.424.
            EXPECT_NEAR(b.edge, std::sqrt(2.f) * 0.3f, 1e-4f);
        } else {
            EXPECT_LT(b.edge, 0.1f) << "a sphere of 16 x 10 steps is fine";
        }
    }
    EXPECT_NEAR(cube->LongestEdge(), std::sqrt(2.f), 1e-5f);
}

TEST_F(DrawListTest, FartherRenderersDrawSimplerMeshes) {
    auto middle = Mesh::Create(kit::RoundedBox(Vec3(1), 0.1f, 1));
    auto simplest = Mesh::Create(kit::RoundedBox(Vec3(1), 0));
    auto detailed = Mesh::Create(kit::RoundedBox(Vec3(1), 0.1f, 3));
    MeshRenderer& r = Add(Vec3(0, 0, 2), detailed);
    // Each entry pairs a mesh with the distance past which it replaces the one before: detailed at
    // first, middle beyond 5, simplest beyond 15.
    r.lods = {{middle, 5}, {simplest, 15}};
    // The scale divides the distance. Depth 20 at scale 2 counts as 10 and gives the middle mesh,
    // depth 6 at scale 2 counts as 3 and stays detailed, and depth 4 at scale 0.5 counts as 8.
    struct Case {
        float z, scale;
        Mesh* expected;
    } cases[] = {{2, 1, detailed.get()}, {6, 1, middle.get()},  {20, 1, simplest.get()},
                 {6, 2, detailed.get()}, {20, 2, middle.get()}, {4, 0.5f, middle.get()}};
    for (const Case& c : cases) {
        r.GetNode().SetPosition(Vec3(0, 0, c.z));
        view.lodScale = c.scale;
        Build();
        ASSERT_EQ(list.opaque.size(), 1u);
        EXPECT_EQ(list.opaque[0].mesh, c.expected) << "at " << c.z << " scale " << c.scale;
    }
    EXPECT_EQ(r.SimplestMesh(), simplest.get());
}

TEST_F(DrawListTest, ContactShadowsOnlyUnderThingsThatStand) {
    view.contactShadow = 0.5f;
    view.contactDistance = 50;
    MeshRenderer& crate = Add(Vec3(0, 0, 5));
    view.frame = 100;
    Build();
    ASSERT_EQ(list.contactShadows.size(), 1u);
    // The crate is 1 high and centred on y 0, so its foot is at -0.5.
    EXPECT_NEAR(list.contactShadows[0].rows[1][3], -0.5f, 0.01f) << "at the foot of the box";
    crate.GetNode().SetPosition(Vec3(0, 0.5f, 5));  // moving: no shadow until it rests again
    view.frame = 101;
    Build();
    EXPECT_TRUE(list.contactShadows.empty());
    // Frame 101 was too soon after the move; 19 frames later the crate counts as resting.
    view.frame = 120;
    Build();
    EXPECT_EQ(list.contactShadows.size(), 1u);
    crate.castShadows = false;
    Build();
    EXPECT_TRUE(list.contactShadows.empty());
}

// Standing small renderers are drawn through merged world-space meshes, one per cell and material.
struct MergedTest : DrawListTest {
    MergedBatches merged;
    std::shared_ptr<Material> wood = Material::Create("wood");
    MergedTest() {
        view.frame = 100;  // renderers first seen count as standing where they were put
        view.vertexLampEdge = 0.75f;
    }
    // Hides the fixture's Build, so the tests of this group all pass the same merged batches and
    // cells last from one build to the next.
    void Build() { DrawListFixture::Build(&merged); }
};

TEST_F(MergedTest, StandingRenderersOfAMaterialShareOneDrawPerCell) {
    auto small = Mesh::Create(kit::RoundedBox(Vec3(0.2f), 0));
    for (int i = 0; i < 40; ++i) {
        const int row = i / 8;
        Add(Vec3(float(i % 8) * 0.3f + 0.2f, float(row) * 0.3f, 5), small);
    }
    for (int i = 0; i < 5; ++i) Add(Vec3(float(i) * 0.3f + 0.2f, -1, 5), small, wood);
    MeshRenderer& big = Add(Vec3(0, 0, 8));  // too large for a cell: merged apart, with the other large ones
    big.GetNode().SetLocalScale(Vec3(8));
    Build();
    ASSERT_EQ(list.opaque.size(), 3u) << "paint, wood, and the large box";
    // 45 small boxes and the large one, at 12 triangles each, make 552: merging must neither lose
    // nor repeat a member.
    EXPECT_EQ(Triangles(), small->TriangleCount() * 45 + cube->TriangleCount());
    EXPECT_EQ(list.visible, 46);
    for (const Batch& b : list.opaque) {
        // The merged small meshes have 480 and 60 triangles, so a count of 12 picks out the large
        // box alone.
        if (b.mesh->TriangleCount() == cube->TriangleCount()) continue;
        EXPECT_EQ(b.count, 1u);
        EXPECT_FLOAT_EQ(list.instances[b.first].rows[0][0], 1.f) << "merged meshes are already in the world";
        EXPECT_FLOAT_EQ(list.instances[b.first].rows[2][3], 0.f);
        EXPECT_NEAR(b.mesh->GetBounds().center.z, 5.f, 1e-4f);
        EXPECT_LE(b.edge, view.vertexLampEdge) << "small goods keep their lamps per vertex";
    }
    // The nearest batch first, as before.
    EXPECT_NE(list.opaque[0].mesh->TriangleCount(), cube->TriangleCount());
}

TEST_F(MergedTest, ACellIsRebuiltOnlyWhenSomethingInItChanges) {
    auto small = Mesh::Create(kit::RoundedBox(Vec3(0.2f), 0));
    MeshRenderer& a = Add(Vec3(0, 0, 5), small);
    Add(Vec3(0.5f, 0, 5), small);
    // Two points more than one cell length apart cannot share a cell, wherever the cell borders
    // fall.
    Add(Vec3(0, 0, 5 + 2 * MergedBatches::kCell), small);  // another cell
    Build();
    EXPECT_EQ(merged.CellCount(), 2u);
    // A running total over all builds, so each later expectation adds to the one before.
    EXPECT_EQ(merged.Rebuilds(), 2u);
    ++view.frame;
    Build();
    EXPECT_EQ(merged.Rebuilds(), 2u) << "nothing changed";

    a.GetNode().SetPosition(Vec3(0, 0.5f, 5));  // picked up: moving, merged apart each frame
    ++view.frame;
    Build();
    // The cell that the box left is built again without it. The box is still drawn, hence three
    // boxes' worth of triangles below.
    EXPECT_EQ(merged.Rebuilds(), 3u);
    EXPECT_EQ(Triangles(), small->TriangleCount() * 3);
    view.frame += 20;  // at rest again where it is now
    Build();
    EXPECT_EQ(merged.Rebuilds(), 4u);
    EXPECT_EQ(Triangles(), small->TriangleCount() * 3);

    a.SetSharedMaterial(wood);
    Build();
    EXPECT_EQ(merged.Rebuilds(), 5u);
    a.GetNode().SetHidden(true);
    Build();
    EXPECT_EQ(merged.Rebuilds(), 6u);
    EXPECT_EQ(Triangles(), small->TriangleCount() * 2);
    auto finer = Mesh::Create(kit::RoundedBox(Vec3(0.2f), 0.02f, 2));
    a.GetNode().SetHidden(false);
    a.SetMesh(finer);
    Build();
    // A cell that missed the change of mesh would still show the old box's triangles here.
    EXPECT_EQ(Triangles(), small->TriangleCount() * 2 + finer->TriangleCount());
}

TEST_F(MergedTest, MergedMeshesCarryTheirMembersAsTheShaderWould) {
    auto small = Mesh::Create(kit::RoundedBox(Vec3(0.2f), 0));
    MeshRenderer& r = Add(Vec3(0.3f, 0.1f, 4), small);
    // Uneven scale and a turn together make a skipped or misordered transform show in both
    // positions and normals.
    r.GetNode().SetLocalScale(Vec3(2, 1, 1));
    r.GetNode().SetEulerAngles(Vec3(0, 30, 0));
    Build();
    ASSERT_EQ(list.opaque.size(), 1u);
    const MeshData& got = list.opaque[0].mesh->Data();
    const MeshData& own = small->Data();
    ASSERT_EQ(got.positions.size(), own.positions.size());
    const Mat4& m = r.GetNode().LocalToWorld();
    for (std::size_t i = 0; i < own.positions.size(); ++i) {
        // With w 1 a position takes the translation; with w 0 a normal does not.
        const Vec3 p = Vec3(m * Vec4(own.positions[i], 1)), n = Vec3(m * Vec4(own.normals[i], 0));
        EXPECT_NEAR(glm::distance(got.positions[i], p), 0.f, 1e-5f);
        EXPECT_NEAR(glm::distance(got.normals[i], n), 0.f, 1e-5f) << "scaled, not normalised: as an instance's";
        EXPECT_EQ(got.uvs[i], own.uvs[i]);
    }
    // With a single member the indices need no offset, so they match exactly.
    EXPECT_EQ(got.indices, own.indices);
}

TEST_F(MergedTest, CellsOutOfViewAreCulledWholeAndMoversOnlyWhenSeen) {
    auto small = Mesh::Create(kit::RoundedBox(Vec3(0.2f), 0));
    Add(Vec3(0, 0, -5), small);  // behind the eye
    MeshRenderer& walker = Add(Vec3(0, 0, 6), small);
    MeshRenderer& behind = Add(Vec3(0.5f, 0, -6), small);
    Build();
    EXPECT_EQ(list.visible, 1);
    // Both boxes behind the eye are counted, even though their cells are rejected as a whole.
    EXPECT_EQ(list.culled, 2);
    EXPECT_EQ(Triangles(), small->TriangleCount());
    ++view.frame;
    walker.GetNode().SetPosition(Vec3(0, 0, 7));
    behind.GetNode().SetPosition(Vec3(0.5f, 0, -7));
    Build();
    EXPECT_EQ(Triangles(), small->TriangleCount()) << "only the mover in view";
}

}  // namespace
}  // namespace engine
