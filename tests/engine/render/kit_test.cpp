/*
 * Checks the tools that build meshes and pictures without drawing anything. Shapes, merged parts
 * and simplified meshes are judged by their triangles, normals and bounds; patterns and atlas
 * cells by their pixels. One helper tests that a convex shape is wound outward, and both the shape
 * test and the mirrored merge rely on it.
 */
#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "engine/render/kit/atlas.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/kit/simplify.h"
#include "engine/render/kit/triangulate.h"

namespace engine::kit {
namespace {

// Every face of a convex shape centred on `centre` faces away from it, and so does every normal.
void ExpectOutward(const MeshData& m, Vec3 centre, const char* what) {
    ASSERT_GT(m.TriangleCount(), 0u) << what;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // The order of the two edges fixes which winding counts as outward; swapping them would
        // flip the result for every triangle.
        Vec3 face = glm::cross(c - a, b - a);
        // Compares the face with the line from the centre to the middle of the triangle. A
        // triangle without area gives 0 and fails as well.
        ASSERT_GT(glm::dot(face, (a + b + c) / 3.f - centre), 0) << what << " triangle " << t / 3;
    }
    // The small negative limit lets a normal at right angles to the line from the centre pass
    // despite rounding.
    for (std::size_t i = 0; i < m.positions.size(); ++i)
        ASSERT_GT(glm::dot(m.normals[i], m.positions[i] - centre), -1e-4f) << what << " vertex " << i;
}

TEST(KitTest, ShapesAreClosedOutwardAndSized) {
    MeshData plain = RoundedBox(Vec3(2, 1, 0.5f), 0);
    EXPECT_EQ(plain.TriangleCount(), 12u);
    MeshData rounded = RoundedBox(Vec3(2, 1, 0.5f), 0.1f, 2);
    Mesh box(rounded);
    // Rounding is cut out of the given size and not added to it, so the bounds stay 2 and 0.5.
    EXPECT_NEAR(box.GetBounds().Size().x, 2, 1e-4f);
    EXPECT_NEAR(box.GetBounds().Size().z, 0.5f, 1e-4f);
    ExpectOutward(plain, Vec3(0), "box");
    ExpectOutward(rounded, Vec3(0), "rounded box");
    ExpectOutward(Sphere(Vec3(1, 2, 1)), Vec3(0), "sphere");
    // The profile starts and ends on the axis, which closes the shape. Each rim point is given
    // twice to make a hard crease between side and cap.
    const Vec2 can[] = {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 1}};
    ExpectOutward(Lathe(can, 12), Vec3(0, 0.5f, 0), "lathe");
    std::array<Vec2, 6> hexagon;
    // 1.0472 radians is about 60 degrees, so six steps go once round.
    for (int i = 0; i < 6; ++i)
        hexagon[std::size_t(i)] = Vec2(std::cos(float(i) * 1.0472f), std::sin(float(i) * 1.0472f));
    ExpectOutward(Extrude(hexagon, 0.4f, 0.05f, 2), Vec3(0), "extrusion");
}

TEST(KitTest, LatheCreaseKeepsTheSideNormalFlat) {
    const Vec2 can[] = {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 1}};
    MeshData m = Lathe(can, 8);
    // Side vertices (not on the caps) point straight out.
    int side = 0;
    for (std::size_t i = 0; i < m.positions.size(); ++i)
        if (std::abs(m.normals[i].y) < 1e-4f) ++side;
    // Two rings of nine vertices: eight segments need a ninth to close the ring. A normal blended
    // with a cap's at the rim would have a y part and drop out of the count.
    EXPECT_EQ(side, 2 * 9);
}

TEST(KitTest, MergeMovesTintsAndMapsParts) {
    Part parts[] = {{RoundedBox(Vec3(1), 0), Place(Vec3(5, 0, 0)), Color(1, 0, 0), Vec4(0.5f, 0.5f, 1, 1)},
                    {RoundedBox(Vec3(1), 0), Place(Vec3(0), Vec3(0), Vec3(-1, 1, 1)), Color(0, 1, 0)}};
    MeshData m = Merge(parts);
    EXPECT_EQ(m.TriangleCount(), 24u);
    Mesh mesh(m);
    // The first box is 1 wide and moved to x 5, so its right face lies at 5.5.
    EXPECT_NEAR(mesh.GetBounds().Max().x, 5.5f, 1e-5f);
    EXPECT_EQ(m.colors[0], Color(1, 0, 0));
    // These vertices belong to the first part, whose texture rectangle starts at 0.5, so every u
    // lands in the right half.
    for (std::size_t i = 0; i < 24; ++i) EXPECT_GE(m.uvs[i].x, 0.5f);
    // The mirrored part is still wound outward.
    MeshData mirrored = Merge(std::span(parts + 1, 1));
    // Scaling x by -1 turns each triangle inside out, so Merge has to reverse the winding for this
    // to hold.
    ExpectOutward(mirrored, Vec3(0), "mirrored");
}

TEST(KitTest, SimplifyCutsTrianglesAndKeepsSizeAndColour) {
    MeshData detailed = Painted(RoundedBox(Vec3(0.3f, 0.6f, 0.2f), 0.05f, 3), Color(0.2f, 0.6f, 0.9f));
    ASSERT_GT(detailed.TriangleCount(), 300u);
    for (std::size_t budget : {60u, 12u}) {
        MeshData simple = Simplify(detailed, budget);
        EXPECT_LE(simple.TriangleCount(), budget);
        // No closed solid has fewer than 4 triangles, so this catches a mesh that collapsed to
        // meet its budget.
        EXPECT_GE(simple.TriangleCount(), 4u);
        Mesh a(detailed), b(simple);
        EXPECT_NEAR(b.GetBounds().Size().y, a.GetBounds().Size().y, 0.15f);
        EXPECT_NEAR(simple.colors[0].b, 0.9f, 0.02f);
    }
}

TEST(KitTest, TriangulateFillsAConcaveOutline) {
    const Vec2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    auto t = Triangulate(ell);
    // An outline of 6 corners splits into 4 triangles, which makes 12 indices.
    ASSERT_EQ(t.size(), 12u);
    float area = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        Vec2 a = ell[t[i]], b = ell[t[i + 1]], c = ell[t[i + 2]];
        // Twice the signed area, positive when the triangle runs counterclockwise like the
        // outline.
        float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(cross, 0);
        area += cross / 2;
    }
    // A 2 x 2 square less its 1 x 1 notch leaves 3; a triangle laid across the notch would upset
    // the sum.
    EXPECT_NEAR(area, 3, 1e-5f);
}

TEST(KitTest, PatternsAreDistinctRepeatableAndSeamless) {
    const Pattern all[] = {Pattern::Stripes, Pattern::Tile,   Pattern::Plank, Pattern::Terrazzo,
                           Pattern::Brick,   Pattern::Panels, Pattern::Noise};
    std::vector<Bitmap> images;
    for (Pattern p : all) {
        PatternStyle s;
        s.pattern = p;
        images.push_back(Paint(s, 64, 64));
        EXPECT_EQ(Paint(s, 64, 64).pixels, images.back().pixels) << "same style, same pixels";
        // Across the wrap the step is no bigger than the largest step inside the picture.
        float inside = 0, wrap = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x + 1 < 64; ++x)
                inside = std::max(inside, std::abs(images.back().Get(x, y).r - images.back().Get(x + 1, y).r));
            // Column 63 meets column 0 when the picture repeats sideways.
            wrap = std::max(wrap, std::abs(images.back().Get(63, y).r - images.back().Get(0, y).r));
        }
        EXPECT_LE(wrap, inside + 0.02f) << int(p);
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i].pixels, images[j].pixels) << i << " " << j;
}

TEST(KitTest, AtlasCellsAreSeparateAndFillUp) {
    Atlas atlas(64, 32);
    EXPECT_EQ(atlas.Capacity(), 4);
    Vec4 red = atlas.Add(Bitmap(8, 8, Color(1, 0, 0)));
    Vec4 blue = atlas.Add(Bitmap(8, 8, Color(0, 0, 1)));
    // A cell is given as its left, top, right and bottom in x, y, z and w, so red must end before
    // blue begins.
    EXPECT_LE(red.z, blue.x + 1e-6f);
    EXPECT_EQ(atlas.Pixels().Sample(Vec2((red.x + red.z) / 2, (red.y + red.w) / 2)), Color(1, 0, 0));
    // Pack art over the right half of the red cell leaves the left half and the blue cell alone.
    atlas.Blit(red, Bitmap(4, 4, Color(0, 1, 0)), Vec4(0.5f, 0, 1, 1));
    // Maps 0..1 within a cell to the whole atlas: u 0.75 is three quarters of the way across that
    // cell.
    auto at = [&](Vec4 cell, float u, float v) {
        return atlas.Pixels().Sample(Vec2(cell.x + (cell.z - cell.x) * u, cell.y + (cell.w - cell.y) * v));
    };
    EXPECT_EQ(at(red, 0.75f, 0.5f), Color(0, 1, 0));
    EXPECT_EQ(at(red, 0.25f, 0.5f), Color(1, 0, 0));
    EXPECT_EQ(at(blue, 0.75f, 0.5f), Color(0, 0, 1));
    atlas.Add(PatternStyle{});
    atlas.Add(PatternStyle{});
    // Red, blue and two patterns fill the four cells, so a fifth picture must throw, however small
    // it is.
    EXPECT_THROW(atlas.Add(Bitmap(2, 2)), std::length_error);
}

}  // namespace
}  // namespace engine::kit
