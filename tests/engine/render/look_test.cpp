// A small shop corner at each quality level, and some kit shapes. The pictures must differ between levels;
// with QV_LOOK_DIR set they are also written there as PNGs to be looked at.
#include <cstdlib>
#include <filesystem>

#include "engine/render/gl_fixture.h"
#include "engine/render/kit/atlas.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

namespace engine::test {
namespace {

using namespace kit;

// Adds picture-taking and scene-building helpers to the render fixture. A test builds its scene
// first, then calls Shoot once for each setting it wants to compare.
struct LookTest : RenderTest {
    // Draws a frame before reading the screen, so the picture shows whatever settings the caller
    // changed just before. The file name matters only when the directory variable is set.
    Bitmap Shoot(const char* name) {
        Frame();
        Bitmap picture = renderer.ReadScreen();
        if (const char* dir = std::getenv("QV_LOOK_DIR")) WritePng(picture, std::filesystem::path(dir) / name);
        return picture;
    }
    // Returns the new renderer so the caller can adjust it further, as the floor does with
    // castShadows.
    MeshRenderer& Put(MeshData mesh, std::shared_ptr<Material> m, Vec3 at, Vec3 euler = Vec3(0)) {
        Node& n = scene.CreateNode("thing");
        n.SetPosition(at);
        n.SetEulerAngles(euler);
        return n.AddComponent<MeshRenderer>(Mesh::Create(std::move(mesh)), std::move(m));
    }
    // The tiling is the inverse of tile: 1.5 gives about 0.67 on both axes and 0.8 gives 1.25.
    // Tile must not be zero.
    std::shared_ptr<Material> Surface(const PatternStyle& style, float tile) {
        Bitmap image = Paint(style, 128, 128);
        auto m = Material::Create("surface");
        m->texture = Texture::FromPixels(image.Data(), image.width, image.height, Texture::Filter::Mipmapped, true);
        m->tiling = Vec2(1 / tile);
        return m;
    }
    // Builds a room whose floor top lies at y = 0, with the inner wall faces at z = 2 and x = 2.
    // The night test looks up the nodes "sun" and "lamp" by these names, so rename them in both
    // places.
    void BuildCorner() {
        // The difference thresholds and the sampled wall pixel (100, 90) belong to this picture
        // size; change them together.
        screen.size = IVec2(160, 120);
        Node& eye = scene.CreateNode("eye");
        eye.SetPosition(Vec3(-1.2f, 1.5f, -2.4f));
        eye.LookAt(Vec3(0.4f, 0.6f, 1));
        eye.AddComponent<Camera>().clear = Camera::Clear::Sky;
        Node& sun = scene.CreateNode("sun");
        sun.SetEulerAngles(Vec3(50, 40, 0));
        sun.AddComponent<Light>(Light::Type::Directional, Color::Hex(0xfff0d8), 0.8f);
        Node& lamp = scene.CreateNode("lamp");
        lamp.SetPosition(Vec3(0.5f, 2.4f, 0.5f));
        // The lamp hangs 2.4 above the floor and 1.5 from both inner wall faces, so a range of 5
        // reaches all three.
        lamp.AddComponent<Light>(Light::Type::Point, Color::Hex(0xffd49a), 0.8f).range = 5;

        // Designated initialisers must follow the order in which PatternStyle declares its fields;
        // the fields left out keep their defaults.
        PatternStyle planks{.pattern = Pattern::Plank,
                            .base = Color::Hex(0xdcb48a),
                            .accent = Color::Hex(0xc8956a),
                            .line = Color::Hex(0x9a7048),
                            .count = 6,
                            .lineWidth = 0.05f,
                            .variation = 0.1f};
        PatternStyle tiles{.pattern = Pattern::Tile, .base = Color::Hex(0xf5efe3), .line = Color::Hex(0xd6cab6)};
        PatternStyle bricks{
            .pattern = Pattern::Brick, .base = Color::Hex(0xd9785a), .line = Color::Hex(0xeee3d3), .count = 8};
        // Half of the 0.2 thickness is 0.1, so a centre at y = -0.1 puts the top at exactly 0,
        // where the crate and the bin stand.
        Put(RoundedBox(Vec3(6, 0.2f, 6), 0, 1, {1}), Surface(planks, 1.5f), Vec3(0, -0.1f, 1)).castShadows = false;
        Put(RoundedBox(Vec3(6, 3, 0.2f), 0.02f, 1, {1}), Surface(tiles, 0.8f), Vec3(0, 1.5f, 2.1f));
        Put(RoundedBox(Vec3(0.2f, 3, 6), 0.02f, 1, {1}), Surface(bricks, 1.2f), Vec3(2.1f, 1.5f, 1));

        // A little shelf with goods: cartons, a bottle, cans, fruit.
        auto shelf = Material::Create("shelf", Color::Hex(0x5d8fb0));
        // The board's top is at 0.62 + 0.025 = 0.645. The goods below take their heights from this
        // number, so moving the board means moving them too.
        Put(RoundedBox(Vec3(1.6f, 0.05f, 0.5f), 0.015f, 1), Material::Create("board", Color::Hex(0xf3eee4)),
            Vec3(0, 0.62f, 1.6f));
        // The body reaches up to y = 0.6 and the board's underside is at 0.595, so the two overlap
        // slightly and show no gap.
        Put(RoundedBox(Vec3(1.7f, 0.6f, 0.55f), 0.03f, 2), shelf, Vec3(0, 0.3f, 1.6f));
        Atlas atlas(256, 64);
        Bitmap art(60, 60, Color::Hex(0xfbf6ea));
        // Rows 20 to 37 become a red band across the full width of the cream label.
        for (int y = 20; y < 38; ++y)
            for (int x = 0; x < 60; ++x) art.Set(x, y, Color::Hex(0xe85d4a));
        // The returned cell is the picture's rectangle in texture coordinates. It goes with this
        // atlas's texture, so the cartons need both the cell and the goods material.
        Vec4 cell = atlas.Add(art);
        auto goods = Material::Create("goods");
        goods->texture = atlas.GetTexture();
        // Centres run from x = -0.6 to 0 in steps of 0.2; cartons 0.16 wide leave gaps of 0.04.
        // Half their height above the board gives y = 0.645 + 0.15 = 0.795.
        for (int i = 0; i < 4; ++i)
            Put(Painted(RoundedBox(Vec3(0.16f, 0.3f, 0.1f), 0.012f, 1), Color(), cell), goods,
                Vec3(-0.6f + float(i) * 0.2f, 0.795f, 1.55f));
        // Each point is a radius and a height. The profile starts and ends at radius 0, which
        // closes the bottle at the bottom and the top.
        const Vec2 bottle[] = {{0, 0},         {0.06f, 0},      {0.065f, 0.02f}, {0.065f, 0.24f},
                               {0.03f, 0.33f}, {0.025f, 0.38f}, {0, 0.38f}};
        // The profile's heights start at 0, so the node sits directly at the board's top instead
        // of half a height above it.
        Put(Lathe(bottle, 16), Material::Create("bottle", Color::Hex(0x7fbf5b)), Vec3(0.25f, 0.645f, 1.55f));
        // Sphere takes full extents, so the centre is half of 0.14 above the board: 0.645 + 0.07 =
        // 0.715.
        Put(Sphere(Vec3(0.14f), 14, 10), Material::Create("orange", Color::Hex(0xf2a541)), Vec3(0.5f, 0.715f, 1.5f));
        Put(Sphere(Vec3(0.13f, 0.12f, 0.13f), 14, 10), Material::Create("apple", Color::Hex(0xd94a3d)),
            Vec3(0.66f, 0.705f, 1.6f));
        // A crate on the floor and a bin.
        Put(RoundedBox(Vec3(0.6f, 0.4f, 0.45f), 0.04f, 2), Material::Create("crate", Color::Hex(0xc9a27e)),
            Vec3(1.0f, 0.2f, 0.4f), Vec3(0, 20, 0));
        // The last stretch runs inwards at height 0.6 from radius 0.24 to 0.2 and stops short of
        // the axis, which leaves a flat rim around an open top.
        const Vec2 bin[] = {{0, 0}, {0.2f, 0}, {0.2f, 0}, {0.24f, 0.6f}, {0.24f, 0.6f}, {0.2f, 0.6f}};
        Put(Lathe(bin, 20), Material::Create("bin", Color::Hex(0x3fa69b)), Vec3(-1.2f, 0, 1.2f));
    }
};

// Mean absolute difference over all bytes, alpha included, scaled to 0..1. Both pictures must have
// the same size, because a's length bounds the loop. If red, green and blue were each off by one
// step everywhere, the result would be 0.75 / 255, about 0.003.
float Difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    // An empty picture gives 0 / 0, which is NaN and fails the EXPECT_GT checks.
    return float(sum / double(a.pixels.size()) / 255.0);
}

// The corner is built once and only the quality changes between shots, so any difference comes
// from the level.
TEST_F(LookTest, QualityLevelsReallyDiffer) {
    BuildCorner();
    renderer.SetQuality(Quality::Low);
    Bitmap low = Shoot("corner-low.png");
    renderer.SetQuality(Quality::Medium);
    Bitmap medium = Shoot("corner-medium.png");
    renderer.SetQuality(Quality::High);
    Bitmap high = Shoot("corner-high.png");
    // At 76800 bytes a picture, this threshold equals about 61 bytes going from 0 to 255.
    EXPECT_GT(Difference(low, medium), 0.0008f);  // sun shadows on a 160 x 120 picture
    EXPECT_GT(Difference(medium, high), 0.002f);
    // The statistics describe the last frame drawn, here the one at High.
    EXPECT_TRUE(renderer.Stats().offscreen);
}

TEST_F(LookTest, NightIsBlueOutsideAndWarmUnderTheLamp) {
    BuildCorner();
    renderer.environment.skyTint = Color::Hex(0x2a3a66);
    renderer.environment.groundTint = Color::Hex(0x151a2a);
    renderer.environment.ambientIntensity = 0.6f;
    // The lights exist only after BuildCorner, and the lookups are dereferenced directly, so these
    // changes must follow it.
    world.FindNode("sun")->GetComponent<Light>()->color = Color::Hex(0x6f86c8);
    world.FindNode("sun")->GetComponent<Light>()->intensity = 0.25f;
    world.FindNode("lamp")->GetComponent<Light>()->intensity = 1.4f;
    Bitmap on = Shoot("corner-night-on.png");
    world.FindNode("lamp")->GetComponent<Light>()->SetEnabled(false);
    Bitmap off = Shoot("corner-night-off.png");
    EXPECT_GT(Difference(on, off), 0.03f) << "the switch makes a visible difference";
    // Comparing two channels of one pixel tests the hue, whatever the brightness.
    Color wall = off.Get(100, 90);
    EXPECT_GT(wall.b, wall.r) << "without the lamp the night is blue";
}

TEST_F(LookTest, KitShapesAsIcons) {
    // The shapes hang under the template root, and RenderIcon draws them from there without a
    // camera being added to the scene.
    Node& root = world.TemplateRoot().AddChild("shapes");
    auto add = [&](MeshData m, Color c, Vec3 at) {
        Node& n = root.AddChild("part");
        n.SetLocalPosition(at);
        n.AddComponent<MeshRenderer>(Mesh::Create(std::move(m)), Material::Create("paint", c));
    };
    add(RoundedBox(Vec3(0.5f, 0.7f, 0.4f), 0.08f, 2), Color::Hex(0xe85d4a), Vec3(-0.9f, 0.35f, 0));
    const Vec2 vase[] = {{0, 0}, {0.2f, 0}, {0.25f, 0.2f}, {0.15f, 0.5f}, {0.18f, 0.7f}, {0, 0.7f}};
    add(Lathe(vase, 20), Color::Hex(0x4a90c8), Vec3(-0.25f, 0, 0));
    std::array<Vec2, 10> star;
    // Ten points, 0.6283 radians (36 degrees) apart, start straight up at 1.5708. Even ones are
    // tips at radius 0.32 and odd ones notches at 0.13: point 0 is (0, 0.32), point 1 about
    // (-0.08, 0.11).
    for (int i = 0; i < 10; ++i) {
        float a = float(i) * 0.6283f + 1.5708f, r = i % 2 ? 0.13f : 0.32f;
        star[std::size_t(i)] = Vec2(std::cos(a) * r, std::sin(a) * r);
    }
    add(Extrude(star, 0.15f, 0.03f, 2), Color::Hex(0xf6d55c), Vec3(0.4f, 0.35f, 0));
    add(Sphere(Vec3(0.4f), 20, 14), Color::Hex(0x7fbf5b), Vec3(1.0f, 0.2f, 0));
    auto icon = renderer.RenderIcon(root, IVec2(256, 96));
    // The pixel vector is replaced whole, so the bitmap must have the icon's size for Get to find
    // the right pixels.
    Bitmap image(256, 96);
    image.pixels = icon->ReadPixels();
    if (const char* dir = std::getenv("QV_LOOK_DIR")) WritePng(image, std::filesystem::path(dir) / "kit-shapes.png");
    int covered = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 256; ++x) covered += image.Get(x, y).a > 0.5f;
    // Integer division makes this 4915 of the 24576 pixels.
    EXPECT_GT(covered, 256 * 96 / 5);
    EXPECT_EQ(image.Get(0, 95).a, 0.f);
}

}  // namespace
}  // namespace engine::test
