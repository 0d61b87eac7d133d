#include <gtest/gtest.h>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_mesh.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Builds an image's triangles in a 200×100 box (pivot at its lower-left) without drawing them.
struct ImageMeshes : UiFixture {
    GlyphAtlas atlas;
    Image* image = nullptr;
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        RectTransform& rt = Box(canvas.GetNode(), "image", Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(200, 100));
        image = &rt.GetNode().AddComponent<Image>();
        auto sprite = std::make_shared<Sprite>();
        sprite->size = {50, 50};
        sprite->border = {10, 10, 10, 10};
        image->SetSprite(sprite);
        Frame();
    }
    UiMesh Build() {
        UiMesh mesh;
        MeshBuilder::Context c;
        c.rect = image->GetRectTransform()->GetRect();
        c.color = Color(1, 1, 1, 1);
        MeshBuilder builder(mesh, c, atlas);
        BuildGraphicMesh(*image, builder);
        return mesh;
    }
    // A 40-unit "H" in a 300 by 80 box.
    Label& LetterH() {
        RectTransform& rt = Box(image->GetNode(), "text", Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(300, 80));
        Label& label = rt.GetNode().AddComponent<Label>();
        label.SetText("H");
        label.SetFontSize(40);
        Frame();
        return label;
    }
    // A label's triangles at `ppu` screen pixels per canvas unit.
    UiMesh BuildAt(Label& label, float ppu) {
        UiMesh mesh;
        MeshBuilder::Context c;
        c.rect = label.GetRectTransform()->GetRect();
        c.color = Color(1, 1, 1, 1);
        c.pixelsPerUnit = ppu;
        MeshBuilder builder(mesh, c, atlas);
        BuildGraphicMesh(label, builder);
        return mesh;
    }
    static Rect Bounds(const UiMesh& m) {
        Vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : m.vertices) {
            lo = glm::min(lo, Vec2(v.position));
            hi = glm::max(hi, Vec2(v.position));
        }
        return Rect::FromMinMax(lo, hi);
    }
    static void ExpectBounds(const UiMesh& m, Rect expected, const char* what = "") {
        Rect b = Bounds(m);
        EXPECT_NEAR(b.min.x, expected.min.x, 1e-3f) << what;
        EXPECT_NEAR(b.min.y, expected.min.y, 1e-3f) << what;
        EXPECT_NEAR(b.size.x, expected.size.x, 1e-3f) << what;
        EXPECT_NEAR(b.size.y, expected.size.y, 1e-3f) << what;
    }
    static float Area(const UiMesh& m) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec2 a(m.vertices[m.indices[i]].position), b(m.vertices[m.indices[i + 1]].position),
                c(m.vertices[m.indices[i + 2]].position);
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(ImageMeshes, SimpleAspectSlicedAndFilled) {
    ExpectBounds(Build(), {{0, 0}, {200, 100}});
    image->SetPreserveAspect(true);  // a square sprite in a wide box: centred square
    ExpectBounds(Build(), {{50, 0}, {100, 100}});
    image->SetPreserveAspect(false);

    image->SetType(Image::Type::Sliced);
    UiMesh sliced = Build();
    EXPECT_EQ(sliced.indices.size(), 9u * 6);
    EXPECT_NEAR(Area(sliced), 200 * 100, 0.01f);
    // The corner quad keeps the sprite's 10-pixel border at one canvas unit per pixel.
    EXPECT_EQ(sliced.vertices[2].position, Vec3(10, 10, 0));
    image->SetFillCenter(false);
    EXPECT_NEAR(Area(Build()), 200 * 100 - 180 * 80, 0.01f);

    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect bounds;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {{0, 0}, {50, 100}}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {{150, 0}, {50, 100}}},
        {Image::FillMethod::Vertical, 0, 0.5f, {{0, 0}, {200, 50}}},
        {Image::FillMethod::Vertical, 1, 0.3f, {{0, 70}, {200, 30}}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        ExpectBounds(Build(), c.bounds);
    }
    // Radial: the area grows with the fill (a quarter from the top, clockwise, is the upper-right quarter).
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.f}) {
        image->SetFillAmount(amount);
        EXPECT_NEAR(Area(Build()), 200 * 100 * amount, 1.f) << amount;
    }
    image->SetFillAmount(0.25f);
    ExpectBounds(Build(), {{100, 50}, {100, 50}}, "clockwise quarter");
    image->SetFillClockwise(false);
    ExpectBounds(Build(), {{0, 50}, {100, 50}}, "anticlockwise quarter");
    image->SetFillAmount(0);
    EXPECT_TRUE(Build().indices.empty());
}

}  // namespace

namespace {

// Glyphs are rasterised at the size they are drawn at: three times the pixels per unit, three times the texels,
// the same size on the canvas.
TEST_F(ImageMeshes, LabelGlyphsAreRasterisedAtTheirDrawnSize) {
    Label& label = LetterH();
    auto build = [&](float ppu) { return BuildAt(label, ppu); };
    UiMesh small = build(1), large = build(3);
    ASSERT_EQ(small.vertices.size(), 4u);
    ASSERT_EQ(large.vertices.size(), 4u);
    float texelsSmall = (small.vertices[2].uv.x - small.vertices[0].uv.x) * GlyphAtlas::kPageSize;
    float texelsLarge = (large.vertices[2].uv.x - large.vertices[0].uv.x) * GlyphAtlas::kPageSize;
    EXPECT_NEAR(texelsLarge / texelsSmall, 3.f, 0.35f);
    float widthSmall = small.vertices[2].position.x - small.vertices[0].position.x;
    float widthLarge = large.vertices[2].position.x - large.vertices[0].position.x;
    EXPECT_NEAR(widthSmall, widthLarge, 1.f);
    // One texel per pixel: the quad is as many units wide as its texels over the pixels per unit.
    EXPECT_NEAR(widthLarge, texelsLarge / 3, 1e-3f);
}

}  // namespace

namespace {

// Text far larger than any screen is drawn from a capped picture at its full size, and the glyphs already
// packed stay where they are.
TEST_F(ImageMeshes, HugeTextIsStretchedFromACappedPictureAndKeepsTheAtlas) {
    Label& label = LetterH();
    auto build = [&](float ppu) { return BuildAt(label, ppu); };
    const UiMesh before = build(1);
    ASSERT_EQ(before.vertices.size(), 4u);
    const auto generation = atlas.Generation();
    const UiMesh huge = build(60);  // a 2400-pixel glyph
    ASSERT_EQ(huge.vertices.size(), 4u);
    EXPECT_EQ(atlas.Generation(), generation) << "the atlas was emptied for it";
    EXPECT_EQ(atlas.Pages().size(), 1u);
    const float texels = (huge.vertices[2].uv.y - huge.vertices[0].uv.y) * GlyphAtlas::kPageSize;
    EXPECT_LE(texels, 400.f);
    const float height = [](const UiMesh& m) { return m.vertices[2].position.y - m.vertices[0].position.y; }(huge);
    const float heightBefore = before.vertices[2].position.y - before.vertices[0].position.y;
    EXPECT_NEAR(height, heightBefore, heightBefore * 0.1f) << "drawn at the size it is set in";
    const UiMesh again = build(1);
    ASSERT_EQ(again.vertices.size(), 4u);
    EXPECT_EQ(again.vertices[0].uv, before.vertices[0].uv);
}

}  // namespace
