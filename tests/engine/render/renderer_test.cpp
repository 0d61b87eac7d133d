/*
 * Draws small scenes through the whole renderer and checks the result by reading pixels back and
 * by the frame's statistics. Tests add a camera and objects, call Frame, then look at points whose
 * colour follows from the geometry; further changes need another Frame before they show. Glowing
 * materials keep expected colours free of lighting, so pixel checks can use a small tolerance. The
 * default window is 160 x 120, which makes (80, 60) the centre, and the pixel positions used here
 * depend on that size and on the fixture's camera.
 */
#include <filesystem>

#include "engine/render/gl_fixture.h"
#include "engine/render/light.h"
#include "engine/render/outline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine::test {
namespace {

// Emission makes a colour independent of the lights: what is drawn is what was asked for.
std::shared_ptr<Material> Glowing(Color c) {
    auto m = Material::Create("glow", Color(0, 0, 0));
    m->SetEmission(c);
    return m;
}

// Compares red, green and blue and ignores alpha. The default tolerance is about 15 of 255 byte
// steps, which leaves room for rounding and blending.
bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0);

// A corner pixel and the centre are enough: the box covers the middle and leaves the corners to
// the clear colour.
TEST_F(RenderTest, BoxInFrontOfCameraFillsCentreAndBackgroundShowsAround) {
    AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    AddBox(Vec3(0, 0, 3), Vec3(1), Glowing(kRed));
    Frame();
    EXPECT_TRUE(Near(PixelAt(80, 60), kRed));
    EXPECT_TRUE(Near(PixelAt(2, 2), kBlue));
    EXPECT_EQ(renderer.Stats().visible, 1);
}

TEST_F(RenderTest, CullingMaskHidesLayersAndHigherCameraTakesOver) {
    Camera& low = AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    MeshRenderer& box = AddBox(Vec3(0, 0, 3), Vec3(1), Glowing(kRed));
    box.GetNode().SetLayer(6);
    // Clears bit 6 and keeps the others, so this camera skips layer 6 and draws the rest.
    low.cullingMask = ~(1u << 6);
    Frame();
    EXPECT_TRUE(Near(PixelAt(80, 60), kBlue));

    Camera& high = AddCamera(Vec3(0), Camera::Clear::Color, kGreen);
    // The higher depth puts this camera on top. Since it clears to a colour over the whole window,
    // nothing of the lower one would remain, and that one is skipped.
    high.depth = 1;
    high.cullingMask = 1u << 6;
    Frame();
    EXPECT_TRUE(Near(PixelAt(80, 60), kRed));
    EXPECT_TRUE(Near(PixelAt(2, 2), kGreen));
    EXPECT_EQ(renderer.Stats().cameras, 1) << "the covered camera is not drawn";

    // Clearing depth alone keeps the colours underneath, so the lower camera's picture is needed
    // again and both are counted.
    high.clear = Camera::Clear::DepthOnly;  // now it draws over the lower camera's picture
    Frame();
    EXPECT_TRUE(Near(PixelAt(2, 2), kBlue));
    EXPECT_TRUE(Near(PixelAt(80, 60), kRed));
    EXPECT_EQ(renderer.Stats().cameras, 2);
}

TEST_F(RenderTest, RenderScaleDrawsASmallerPictureThatStillFillsTheWindow) {
    AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    AddBox(Vec3(0, 0, 3), Vec3(1), Glowing(kRed));
    // At Low and full scale the frame goes straight to the window, so the offscreen target seen
    // later comes from the scale alone.
    renderer.SetQuality(Quality::Low);
    Frame();
    EXPECT_FALSE(renderer.Stats().offscreen);
    screen.renderScale = 0.5f;
    Frame();
    EXPECT_TRUE(renderer.Stats().offscreen);
    EXPECT_EQ(renderer.Stats().targetSize, IVec2(80, 60));
    EXPECT_TRUE(Near(PixelAt(80, 60), kRed));
    // The last pixel lies outside 80 x 60, so it is blue only if the smaller picture is stretched
    // over the whole window.
    EXPECT_TRUE(Near(PixelAt(159, 119), kBlue));
}

TEST_F(RenderTest, NothingIsDrawnOnFramesTheScreenSkips) {
    AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    screen.drawThisFrame = false;
    Frame();
    // Zero cameras shows that the statistics of a skipped frame do not carry over from an earlier
    // one.
    EXPECT_EQ(renderer.Stats().cameras, 0);
    screen.drawThisFrame = true;
    Frame();
    EXPECT_EQ(renderer.Stats().cameras, 1);
}

TEST_F(RenderTest, ScreenshotIsWrittenAtTheEndOfTheFrame) {
    AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    AddBox(Vec3(0, 0, 3), Vec3(1), Glowing(kRed));
    auto path = std::filesystem::temp_directory_path() / "quorvel-render-shot.png";
    // A picture left by an earlier run would otherwise let the test pass without anything being
    // written.
    std::filesystem::remove(path);
    // This only places the request; the file appears during the next Frame.
    renderer.CaptureScreenshot(path);
    Frame();
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the stride at 4 bytes a pixel whatever the file holds, and the
    // index below relies on that.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // Must be an ASSERT: the checks after it read through the pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kSize.x);
    EXPECT_EQ(h, kSize.y);
    auto at = [&](int x, int yFromTop) { return data + (std::size_t(yFromTop) * std::size_t(w) + std::size_t(x)) * 4; };
    EXPECT_GT(at(80, 60)[0], 230);
    EXPECT_LT(at(80, 60)[2], 30);
    EXPECT_GT(at(2, 2)[2], 230);
    stbi_image_free(data);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, SwitchingALampOffDarkensWhatItLit) {
    AddCamera(Vec3(0), Camera::Clear::Color, Color(0, 0, 0));
    // A little ambient light leaves the wall dark but not black, so the drop measured below comes
    // from the lamp.
    renderer.environment.ambientIntensity = 0.1f;
    AddBox(Vec3(0, 0, 3), Vec3(2, 2, 0.2f), Material::Create("wall", Color(0.9f, 0.9f, 0.9f)));
    Node& lampNode = scene.CreateNode("lamp");
    // The lamp hangs between camera and wall, 1.4 from the wall's front face at z = 2.9 and well
    // within its range of 4.
    lampNode.SetPosition(Vec3(0, 0, 1.5f));
    Light& lamp = lampNode.AddComponent<Light>(Light::Type::Point, Color::Hex(0xffd9a0), 1.5f);
    lamp.range = 4;
    Frame();
    Color lit = PixelAt(80, 60);
    EXPECT_EQ(renderer.Stats().lamps, 1);
    lamp.SetEnabled(false);
    Frame();
    Color dark = PixelAt(80, 60);
    // A disabled lamp is left out of the count as well as the lighting.
    EXPECT_EQ(renderer.Stats().lamps, 0);
    EXPECT_GT(lit.r - dark.r, 0.4f);
    EXPECT_GT(lit.r, lit.b) << "a warm lamp";
}

TEST_F(RenderTest, OutlineRingsTheSilhouetteOnlyWhileVisible) {
    AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    MeshRenderer& box = AddBox(Vec3(0, 0, 3), Vec3(1), Glowing(kRed));
    Outline& outline = box.GetNode().AddComponent<Outline>(Color(1, 1, 0), 4.f);
    // The box spans about 60 to 100 across at this distance; just outside its left edge:
    Frame();
    // Walks inwards from the left border to the first red pixel. Finding the edge this way spares
    // the test an exact projected position; if no red appears, the walk ends at 80.
    int edge = 0;
    while (edge < 80 && !Near(PixelAt(edge, 60), kRed)) ++edge;
    // Also keeps edge - 2 inside the picture for the reads below.
    ASSERT_GT(edge, 10);
    EXPECT_TRUE(Near(PixelAt(edge - 2, 60), Color(1, 1, 0), 0.15f));
    EXPECT_TRUE(Near(PixelAt(80, 60), kRed)) << "the line stays outside";
    outline.SetVisible(false);
    Frame();
    EXPECT_TRUE(Near(PixelAt(edge - 2, 60), kBlue));
    outline.SetVisible(true);
    // The fill is set by property name and drawn over the surface, so with alpha 1 no red is left.
    outline.SetColor("_PublicColor", Color(0, 1, 0, 1));
    Frame();
    EXPECT_TRUE(Near(PixelAt(80, 60), kGreen)) << "an opaque fill covers the surface";
}

TEST_F(RenderTest, OutlinesShareAPassByColourAndEachKeepsItsOwn) {
    AddCamera(Vec3(0), Camera::Clear::Color, kBlue);
    // Three boxes in a row: left and middle yellow (one pass), right green.
    MeshRenderer& left = AddBox(Vec3(-1.2f, 0, 4), Vec3(0.6f), Glowing(kRed));
    // At a distance of 4, a step of 1.2 is 31 pixels, which gives centres at 49, 80 and 111. The
    // boxes are about 17 wide, so 14 or so pixels stay free between them and the lines do not
    // meet.
    MeshRenderer& middle = AddBox(Vec3(0, 0, 4), Vec3(0.6f), Glowing(kRed));
    MeshRenderer& right = AddBox(Vec3(1.2f, 0, 4), Vec3(0.6f), Glowing(kRed));
    left.GetNode().AddComponent<Outline>(Color(1, 1, 0), 4.f);
    middle.GetNode().AddComponent<Outline>(Color(1, 1, 0), 4.f);
    right.GetNode().AddComponent<Outline>(Color(0, 1, 0), 4.f);
    Frame();
    ASSERT_TRUE(Near(PixelAt(49, 60), kRed) && Near(PixelAt(80, 60), kRed) && Near(PixelAt(111, 60), kRed));
    // Walking left from each box's centre, the first pixel past its red is its line's colour.
    auto lineLeftOf = [&](int from) {
        int x = from;
        while (x > 0 && Near(PixelAt(x, 60), kRed)) --x;
        // Reading one pixel beyond where the walk stops avoids a pixel that blends box and line.
        return PixelAt(x - 1, 60);
    };
    EXPECT_TRUE(Near(lineLeftOf(49), Color(1, 1, 0), 0.15f));
    EXPECT_TRUE(Near(lineLeftOf(80), Color(1, 1, 0), 0.15f));
    EXPECT_TRUE(Near(lineLeftOf(111), Color(0, 1, 0), 0.15f));
}

TEST_F(RenderTest, TransparentBlendsOverOpaqueAndSpritesStackBySortingOrder) {
    AddCamera(Vec3(0), Camera::Clear::Color, Color(0, 0, 0));
    AddBox(Vec3(0, 0, 5), Vec3(3), Glowing(kBlue));
    auto glass = Glowing(kRed);
    glass->transparent = true;
    // The base colour is black, so it adds no light of its own; its alpha of 0.5 mixes the red
    // emission evenly with the blue behind, about 0.5 of each.
    glass->SetBaseColor(Color(0, 0, 0, 0.5f));
    AddBox(Vec3(0, 0, 3), Vec3(1), glass);
    Frame();
    Color mixed = PixelAt(80, 60);
    EXPECT_NEAR(mixed.r, 0.5f, 0.08f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.08f);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    auto sprite = Sprite::Whole("dot", Texture::FromPixels(white, 1, 1));
    // One pixel per unit makes the 1 x 1 texture a sprite one unit wide, large enough to cover the
    // centre.
    sprite->pixelsPerUnit = 1;
    auto add = [&](float z, Color c, int order) {
        Node& n = scene.CreateNode("sprite");
        n.SetPosition(Vec3(0, 0, z));
        auto& s = n.AddComponent<SpriteRenderer>(sprite);
        s.color = c;
        s.sortingOrder = order;
    };
    // Sorted by distance alone, this nearer green sprite would end up on top; the red one wins by
    // its sorting order.
    add(2.0f, kGreen, 0);
    add(2.2f, kRed, 1);  // farther, but a higher order
    Frame();
    EXPECT_TRUE(Near(PixelAt(80, 60), kRed));
}

TEST_F(RenderTest, SpritesOfOneTextureShareADrawOnlyWhereNothingComesBetween) {
    AddCamera(Vec3(0), Camera::Clear::Color, Color(0, 0, 0));
    const std::uint8_t white[4] = {255, 255, 255, 255};
    auto a = Sprite::Whole("a", Texture::FromPixels(white, 1, 1));
    auto b = Sprite::Whole("b", Texture::FromPixels(white, 1, 1));
    a->pixelsPerUnit = b->pixelsPerUnit = 1;
    auto add = [&](std::shared_ptr<Sprite> sprite, Vec3 at, Color c) {
        Node& n = scene.CreateNode("sprite");
        n.SetPosition(at);
        n.AddComponent<SpriteRenderer>(std::move(sprite)).color = c;
    };
    add(a, Vec3(-1.2f, 0, 3.0f), kRed);  // farthest, off to the side: may share a draw with the nearest
    // Back to front the textures run a, b, b, a. Moving the green sprite back to join the red one
    // would put it under this blue one and turn the centre blue.
    add(b, Vec3(0, 0, 2.5f), kBlue);     // in the middle
    add(a, Vec3(0, 0, 2.0f), kGreen);    // nearest, over the blue: must still come after it
    add(b, Vec3(1.2f, 0, 2.8f), kBlue);
    Frame();
    EXPECT_TRUE(Near(PixelAt(80, 60), kGreen));
    // The red sprite spans roughly x = 22 to 56 and the middle blue one starts near 59, so 45
    // shows red alone.
    EXPECT_TRUE(Near(PixelAt(80 - 35, 60), kRed));
}

TEST_F(RenderTest, ShadowMapIsRedrawnOnlyWhenSomethingChanges) {
    renderer.SetQuality(Quality::Medium);
    AddCamera(Vec3(0, 1, -3), Camera::Clear::Sky);
    Node& sun = scene.CreateNode("sun");
    sun.SetEulerAngles(Vec3(60, 30, 0));
    sun.AddComponent<Light>(Light::Type::Directional);
    AddBox(Vec3(0, -0.5f, 2), Vec3(6, 0.2f, 6), Material::Create("floor"));
    MeshRenderer& box = AddBox(Vec3(0, 0.2f, 2), Vec3(0.5f), Material::Create("box"));
    Frame();
    // The second frame changes nothing and must reuse the map. The count is a running total, so it
    // stays at 1 here and reaches 2 after the move.
    Frame();
    EXPECT_EQ(renderer.Stats().shadowRenders, 1);
    box.GetNode().SetPosition(Vec3(0.5f, 0.2f, 2));
    Frame();
    EXPECT_EQ(renderer.Stats().shadowRenders, 2);
}

TEST_F(RenderTest, IconFramesTheModelOnATransparentGround) {
    Node& model = world.TemplateRoot().AddChild("tall box");
    model.AddComponent<MeshRenderer>(CubeMesh(), Glowing(kRed)).GetNode().SetLocalScale(Vec3(0.2f, 1, 0.2f));
    IconOptions front;
    // Looking straight ahead shows one face of the box, so its outline in the icon is a plain
    // rectangle.
    front.viewDirection = kForward;
    front.padding = 0.1f;
    auto icon = renderer.RenderIcon(model, IVec2(64, 64), front);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    auto pixels = icon->ReadPixels();
    // The bounds start inverted, so an empty icon keeps top at -1 and fails the checks below.
    int top = -1, bottom = 64, left = 64, right = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (pixels[(std::size_t(y) * 64 + std::size_t(x)) * 4 + 3] > 128) {
                top = std::max(top, y), bottom = std::min(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    // 10% padding on the long side: the box's height spans rows 6..57; its width is a fifth of that.
    EXPECT_NEAR(bottom, 6, 1);
    EXPECT_NEAR(top, 57, 1);
    EXPECT_NEAR(right - left + 1, 10, 2);
    // Columns run from 0 to 63, which puts the middle at 31.5.
    EXPECT_NEAR((left + right) / 2.0, 31.5, 1.5);
    EXPECT_EQ(pixels[3], 0) << "corners stay transparent";
}

// A mesh that lets go of its data once uploaded still draws, counts its triangles, and takes new data.
TEST_F(RenderTest, AMeshThatLetsGoOfItsDataDrawsAsBefore) {
    AddCamera(Vec3(0, 0, -15));
    auto paint = Material::Create("paint", Color(0.9f, 0.2f, 0.2f));
    MeshRenderer& box = AddBox(Vec3(0), Vec3(8), paint);
    Frame();
    const Color kept = PixelAt(kSize.x / 2, kSize.y / 2);
    ASSERT_GT(kept.r, kept.g + 0.2f) << "the red box fills the middle";
    // Works on a copy of the box's data, so letting go of it does not empty the mesh the box had
    // before.
    auto mesh = Mesh::Create(box.GetMesh()->Data(), "Drawn");
    mesh->LetGoOfDataOnUpload();
    // Taken while the data is still there, to compare with the count after the upload.
    const std::size_t triangles = mesh->TriangleCount();
    box.SetMesh(mesh);  // not merged, since a merge copies its data again: drawn with its own mesh
    Frame();
    EXPECT_TRUE(mesh->Data().positions.empty());
    EXPECT_EQ(mesh->TriangleCount(), triangles);
    const Color drawn = PixelAt(kSize.x / 2, kSize.y / 2);
    // Exact equality is fair here: geometry, material and camera are the same in both frames.
    EXPECT_EQ(drawn.ToVec4(), kept.ToVec4());
    // New data stays readable until the next upload. The last check shows that the setting lasts:
    // the data is dropped again without a second request.
    mesh->SetData(CubeMesh()->Data());
    EXPECT_EQ(mesh->Data().positions.size(), CubeMesh()->VertexCount());
    Frame();
    EXPECT_TRUE(mesh->Data().positions.empty());
}

}  // namespace
}  // namespace engine::test
