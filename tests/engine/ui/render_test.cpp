#include <filesystem>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "gl_context.h"
#include "support/gl_window.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TEST(RoundedSprites, CornersBorderAndShadow) {
    RoundedRectStyle style;
    style.radius = 20;
    style.scale = 1;
    style.fill = Color::Hex(0xffffff);
    style.borderWidth = 4;
    style.borderColor = Color::Hex(0x2060c0);
    RoundedRectPixels px = RasterizeRoundedRect(style);
    auto at = [&](int x, int y) { return &px.rgba[(std::size_t(y) * std::size_t(px.width) + std::size_t(x)) * 4]; };
    int mx = px.width / 2, my = px.height / 2;
    EXPECT_EQ(at(mx, my)[3], 255);  // middle: opaque fill
    EXPECT_EQ(at(mx, my)[0], 255);
    EXPECT_EQ(at(1, 1)[3], 0);             // outside the rounded corner
    const std::uint8_t* ring = at(mx, 3);  // 1 px margin, then the 4 px border
    EXPECT_EQ(ring[3], 255);
    EXPECT_NEAR(ring[2], 0xc0, 2);
    EXPECT_NEAR(ring[0], 0x20, 2);
    // Nine-slice borders cover the corners; the middle stretches.
    EXPECT_GE(px.border.x, 20);
    EXPECT_LT(px.border.x + px.border.z, float(px.width));

    style.borderWidth = 0;
    style.shadowBlur = 12;
    style.shadowOffset = {0, -8};
    RoundedRectPixels shadowed = RasterizeRoundedRect(style);
    EXPECT_GT(shadowed.margin.bottom, shadowed.margin.top);  // the shadow falls below
    auto sat = [&](int x, int y) {
        return &shadowed.rgba[(std::size_t(y) * std::size_t(shadowed.width) + std::size_t(x)) * 4];
    };
    int below = int(shadowed.margin.bottom) - 4;
    EXPECT_GT(sat(shadowed.width / 2, below)[3], 20);
    EXPECT_LT(sat(shadowed.width / 2, below)[0], 40);
    EXPECT_EQ(sat(shadowed.width / 2, shadowed.height / 2)[3], 255);
}

// The context comes first and goes last: the engine frees its textures and buffers while it is there.
struct WithGl {
    GlContext gl;
};
struct UiDrawing : WithGl, UiFixture {
    UiDrawing() { screen.drawThisFrame = true; }
};

// Colour distance in 0..255 per channel.
bool Near(const std::uint8_t* px, Color c, int tolerance) {
    return std::abs(px[0] - int(c.r * 255)) <= tolerance && std::abs(px[1] - int(c.g * 255)) <= tolerance &&
           std::abs(px[2] - int(c.b * 255)) <= tolerance;
}

TEST_F(UiDrawing, SamplePanelDrawsCleanShapesAndSharpText) {
    const IVec2 size{1600, 900};
    screen.size = size;
    const Color ground = Color::Hex(0xbfe3f5), panelColor = Color::Hex(0xfff8ee), ink = Color::Hex(0x2b2b3a);
    const Color green = Color::Hex(0x3fbf6a), red = Color::Hex(0xe8554e), rowColor = Color::Hex(0xffffff);

    auto sprite = [](Color fill, float radius, float shadow, Color border = {0, 0, 0, 0}, float borderWidth = 0) {
        RoundedRectStyle s;
        s.radius = radius;
        s.fill = fill;
        s.shadowBlur = shadow;
        s.shadowOffset = {0, -shadow * 0.5f};
        s.borderColor = border;
        s.borderWidth = borderWidth;
        return MakeRoundedRectSprite(s, "shape");
    };
    RoundedSprite panelSprite = sprite(Color(1, 1, 1, 1), 36, 18);
    RoundedSprite buttonSprite = sprite(Color(1, 1, 1, 1), 26, 8);
    RoundedSprite rowSprite = sprite(Color(1, 1, 1, 1), 18, 0, Color::Hex(0xe2dccf), 2);
    RoundedSprite badgeSprite = sprite(Color::Hex(0xf5b700), 14, 0);
    badgeSprite.sprite->name = "ticket";

    Canvas& canvas = MakeCanvas();
    auto sliced = [](Node& node, const RoundedSprite& s, Color color) -> Image& {
        Image& image = node.AddComponent<Image>();
        image.SetSprite(s.sprite);
        image.SetType(Image::Type::Sliced);
        image.SetColor(color);
        return image;
    };
    auto label = [](Node& parent, const std::string& name, const std::string& text, float fontSize, Color color,
                    TextAnchor anchor) -> Label& {
        RectTransform& rt = AddUiNode(parent, name);
        rt.Stretch({24, 24, 0, 0});
        Label& l = rt.GetNode().AddComponent<Label>();
        l.SetText(text);
        l.SetFontSize(fontSize);
        l.SetColor(color);
        l.SetAlignment(anchor);
        l.SetRaycastTarget(false);
        return l;
    };

    // The panel, its shadow outside its box.
    RectTransform& panel = Centered(canvas.GetNode(), "Panel", Vec2(0), Vec2(1500, 980));
    RectTransform& panelShape = AddUiNode(panel.GetNode(), "Shape");
    Padding m = panelSprite.margin;
    panelShape.Stretch({-m.left, -m.right, -m.top, -m.bottom});
    sliced(panelShape.GetNode(), panelSprite, panelColor);
    RectTransform& titleBox =
        Box(panel.GetNode(), "Title", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, -30), Vec2(-60, 90));
    label(titleBox.GetNode(), "Title Label", "Quorvel Market \U0001F6D2 AVATAR Wave", 64, ink, TextAnchor::MiddleLeft);

    // Buttons: a green one with an inline sprite, a red one, a disabled one.
    struct ButtonLook {
        const char* name;
        const char* text;
        Color color;
        bool enabled;
    };
    const ButtonLook looks[] = {{"Buy", "Buy <sprite name=\"ticket\"> 12", green, true},
                                {"Cancel", "Cancel", red, true},
                                {"Later", "Later", green, false}};
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        RectTransform& b = Box(panel.GetNode(), looks[i].name, Vec2(0, 1), Vec2(0, 1), Vec2(0, 1),
                               Vec2(60, -170 - 130.f * float(i)), Vec2(560, 104));
        Image& image = sliced(b.GetNode(), buttonSprite, looks[i].color);
        Button& button = b.GetNode().AddComponent<Button>();
        button.targetGraphic = &image;
        button.SetInteractable(looks[i].enabled);
        Label& l = label(b.GetNode(), "Label", looks[i].text, 44, Color(1, 1, 1, 1), TextAnchor::MiddleCenter);
        l.SetSprites({badgeSprite.sprite});
        buttons.push_back(&button);
    }
    // Prices with markup, a timer ring and a slider.
    RectTransform& priceBox =
        Box(panel.GetNode(), "Price", Vec2(0, 1), Vec2(0, 1), Vec2(0, 1), Vec2(60, -580), Vec2(560, 80));
    label(priceBox.GetNode(), "Price Label", "<s>$4.99</s> <color=#10B82B>$3.49</color> <b>today</b>", 44, ink,
          TextAnchor::MiddleLeft);
    RectTransform& ring =
        Box(panel.GetNode(), "Timer", Vec2(0, 1), Vec2(0, 1), Vec2(0, 1), Vec2(80, -690), Vec2(120, 120));
    RoundedSprite disc = sprite(Color(1, 1, 1, 1), 60, 0);  // radius half its size: a disc
    Image& ringImage = ring.GetNode().AddComponent<Image>();
    ringImage.SetSprite(disc.sprite);
    ringImage.SetType(Image::Type::Filled);
    ringImage.SetFillMethod(Image::FillMethod::Radial360);
    ringImage.SetFillOrigin(2);
    ringImage.SetFillAmount(0.7f);
    ringImage.SetColor(Color::Hex(0x4a90e2));
    RectTransform& track =
        Box(panel.GetNode(), "Slider", Vec2(0, 1), Vec2(0, 1), Vec2(0, 1), Vec2(240, -725), Vec2(380, 44));
    sliced(track.GetNode(), rowSprite, Color::Hex(0xe2dccf));
    RectTransform& fill = AddUiNode(track.GetNode(), "Fill");
    fill.Stretch();
    sliced(fill.GetNode(), rowSprite, Color::Hex(0x4a90e2));
    Slider& slider = track.GetNode().AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.SetValue(0.6f);
    RectTransform& iconBox =
        Box(panel.GetNode(), "Icons", Vec2(0, 1), Vec2(0, 1), Vec2(0, 1), Vec2(60, -800), Vec2(560, 90));
    label(iconBox.GetNode(), "Icons Label", "\uE8CC \uE88A \uE8B6 Icons", 52, ink, TextAnchor::MiddleLeft);

    // A list of products in a scroll view, scrolled so that the mask cuts a row.
    RectTransform& view =
        Box(panel.GetNode(), "List", Vec2(1, 1), Vec2(1, 1), Vec2(1, 1), Vec2(-60, -160), Vec2(700, 620));
    sliced(view.GetNode(), rowSprite, Color::Hex(0xf3ede2));
    view.GetNode().AddComponent<RectMask>();
    RectTransform& content =
        Box(view.GetNode(), "Content", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 40), Vec2(0));
    auto& layout = content.GetNode().AddComponent<VerticalLayout>();
    layout.padding = {16, 16, 16, 16};
    layout.spacing = 12;
    layout.controlChildWidth = true;
    layout.childForceExpandHeight = false;
    content.GetNode().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    const char* rows[] = {"\U0001F34E Apples  $1.20", "\U0001F95B Milk  $0.99",    "\U0001F35E Bread  $2.10",
                          "\U0001F9C0 Cheese  $4.50", "\U0001F34C Bananas  $0.60", "\U0001F955 Carrots  $0.45"};
    for (const char* row : rows) {
        RectTransform& r = Box(content.GetNode(), row, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(0, 110));
        sliced(r.GetNode(), rowSprite, rowColor);
        r.GetNode().AddComponent<Button>();
        label(r.GetNode(), "Row Label", row, 44, ink, TextAnchor::MiddleLeft);
    }
    view.GetNode().AddComponent<ScrollView>().content = &content;

    gl.Target(size.x, size.y, ground.r, ground.g, ground.b);
    Frame();
    std::vector<std::uint8_t> px = gl.Read();
    std::string path = (std::filesystem::path(::testing::TempDir()) / "quorvel-ui-sample.png").string();
    gl.WritePng(path, px);
    std::cout << "sample panel: " << path << "\n";
    auto pixel = [&](Vec2 p) { return &px[(std::size_t(int(p.y)) * std::size_t(size.x) + std::size_t(int(p.x))) * 4]; };

    // Shapes: the panel's colour inside it, the ground outside, the button colours at their left ends.
    EXPECT_TRUE(Near(pixel(panel.ScreenRect().min + Vec2(30, 30)), panelColor, 3));
    EXPECT_TRUE(Near(pixel({3, 3}), ground, 3));
    for (int i = 0; i < 2; ++i) {
        Rect r = buttons[std::size_t(i)]->GetRectTransform()->ScreenRect();
        EXPECT_TRUE(Near(pixel({r.min.x + 12, r.Center().y}), looks[i].color, 3)) << looks[i].name;
    }
    // The disabled button is drawn faded over the panel.
    Rect later = buttons[2]->GetRectTransform()->ScreenRect();
    EXPECT_FALSE(Near(pixel({later.min.x + 12, later.Center().y}), green, 20));

    // Text: the title holds fully inked pixels and anti-aliased edges, and nothing blurred across the box.
    Rect title = titleBox.ScreenRect();
    int inked = 0, edge = 0;
    for (int y = int(title.min.y); y < int(title.Max().y); ++y)
        for (int x = int(title.min.x); x < int(title.Max().x); ++x) {
            const std::uint8_t* p = pixel({float(x), float(y)});
            if (Near(p, ink, 8))
                ++inked;
            else if (!Near(p, panelColor, 8))
                ++edge;
        }
    EXPECT_GT(inked, 3000);
    EXPECT_LT(edge, inked * 2);
    // The emoji in the first row is drawn in its own colours (a red apple).
    Rect firstRow = content.GetNode().Child(0).GetComponent<RectTransform>()->ScreenRect();
    int appleRed = 0;
    for (int y = int(firstRow.min.y); y < int(firstRow.Max().y); ++y)
        for (int x = int(firstRow.min.x); x < int(firstRow.min.x) + 120; ++x) {
            const std::uint8_t* p = pixel({float(x), float(y)});
            if (p[0] > 170 && p[1] < 90 && p[2] < 90) ++appleRed;
        }
    EXPECT_GT(appleRed, 100);
    // The list is clipped at the viewport: no white row just above or below it.
    Rect viewRect = view.ScreenRect();
    EXPECT_TRUE(Near(pixel({viewRect.Center().x, viewRect.Max().y + 4}), panelColor, 3));
    EXPECT_TRUE(Near(pixel({viewRect.Center().x, viewRect.min.y - 4}), panelColor, 3));
    // The inline sprite shows inside the Buy button.
    Rect buy = buttons[0]->GetRectTransform()->ScreenRect();
    int gold = 0;
    for (int y = int(buy.min.y); y < int(buy.Max().y); ++y)
        for (int x = int(buy.min.x); x < int(buy.Max().x); ++x)
            if (Near(pixel({float(x), float(y)}), Color::Hex(0xf5b700), 6)) ++gold;
    EXPECT_GT(gold, 400);

    // A frame with nothing changed builds and uploads nothing.
    Frame();
    EXPECT_EQ(ui.LastStats().meshesBuilt, 0);
    EXPECT_EQ(ui.LastStats().uploads, 0);
    EXPECT_GT(ui.LastStats().drawCalls, 0);
    // A pressed button rebuilds itself only.
    Vec2 c = buttons[1]->GetRectTransform()->ScreenRect().Center();
    input.FingerDown(1, c);
    Frame();
    EXPECT_EQ(ui.LastStats().meshesBuilt, 1);
    input.FingerUp(1);
    Frame();
}

TEST_F(UiDrawing, WorldCanvasDrawsWithTheMainCamera) {
    screen.size = {320, 240};
    Node& eye = scene.CreateNode("Eye");
    eye.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("Monitor");
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    canvas.GetRectTransform()->SetSizeDelta({1000, 500});
    canvas.GetNode().SetPosition({0, 0, 2});
    canvas.GetNode().SetLocalScale(Vec3(0.001f));
    RectTransform& screenRect = AddUiNode(canvas.GetNode(), "Screen");
    screenRect.Stretch();
    screenRect.GetNode().AddComponent<Image>().SetColor(Color::Hex(0xd03030));
    gl.Target(320, 240, 0, 0, 0);
    Frame();
    std::vector<std::uint8_t> px = gl.Read();
    const std::uint8_t* centre = &px[std::size_t(120 * 320 + 160) * 4];
    EXPECT_TRUE(Near(centre, Color::Hex(0xd03030), 3));
    EXPECT_TRUE(
        Near(&px[std::size_t(5 * 320 + 5) * 4], Color(0, 0, 0), 3));  // a metre wide at 2 m fills only the middle
    // Touches reach it through the camera.
    auto hits = ui.RaycastAll({160, 120});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 2.f, 0.01f);
    EXPECT_TRUE(ui.RaycastAll({5, 5}).empty());
}

// A sign as the store hangs them: a dark board in the 3D world with a world canvas in millimetres 3 mm in front
// of it carrying a light label, and a box nearer the eye hiding the sign's left half. The canvas is drawn after
// the world into the window and tested against its depth, whichever way the world was drawn: straight into the
// window, at a share of its size and stretched, or smoothed.
struct SignInTheWorld {
    static constexpr IVec2 kSize{400, 300};
    Screen screen;
    support::GlWindow gl{kSize, "sign test"};
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Renderer& renderer = engine.AddSystem(std::make_unique<Renderer>(world));
    Input& input = engine.AddSystem(std::make_unique<Input>());
    UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(world, input));
    Scene& scene = world.CreateScene("signs", 0);

    static constexpr Color kInk{1.f, 0.94f, 0.8f, 1.f};
    SignInTheWorld() {
        screen.size = kSize;
        world.SetSystem<Screen>(&screen);
        ui.LoadStandardFonts();
        Camera& eye = scene.CreateNode("Eye").AddComponent<Camera>();
        eye.clear = Camera::Clear::Color;
        eye.background = Color(0, 0, 0);
        Box({0, 0, 1.52f}, {1.4f, 0.3f, 0.04f}, Color::Hex(0x202020));  // its face at z = 1.5
        Box({-0.5f, 0, 0.8f}, {1, 1, 0.1f}, Color::Hex(0x2040c0));      // covers x < 0 at the board
        Node& sign = scene.CreateNode("Sign");
        sign.AddComponent<RectTransform>().SetSizeDelta({1250, 230});
        sign.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::WorldSpace);
        sign.SetPosition({0, 0, 1.497f});
        sign.SetLocalScale(Vec3(0.001f));
        RectTransform& text = AddUiNode(sign, "Text");
        text.Stretch();
        Label& label = text.GetNode().AddComponent<Label>();
        label.SetText("Fresh Produce");
        label.SetFontSize(150);
        label.SetAlignment(TextAnchor::MiddleCenter);
        label.SetColor(kInk);
    }
    void Box(Vec3 at, Vec3 size, Color c) {
        Node& n = scene.CreateNode("Box");
        n.SetPosition(at);
        n.SetLocalScale(size);
        auto material = Material::Create("flat", Color(0, 0, 0));
        material->SetEmission(c);
        n.AddComponent<MeshRenderer>(Mesh::Create(kit::RoundedBox(Vec3(1), 0), "box"), material);
    }
    // Pixels of the label's colour left and right of the middle.
    std::pair<int, int> Inked() {
        for (int i = 0; i < 2; ++i) {
            static_cast<SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
            engine.Frame();
        }
        Bitmap picture = renderer.ReadScreen();
        std::pair<int, int> count;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x) {
                Color c = picture.Get(x, y);
                if (c.r > 0.75f && c.g > 0.7f && c.b > 0.55f) ++(x < kSize.x / 2 ? count.first : count.second);
            }
        return count;
    }
};

TEST(WorldSigns, LettersShowOnTheirBoardAndHideBehindWhatIsNearer) {
    struct Case {
        const char* name;
        Quality quality;
        float renderScale;
    };
    for (const Case& c : {Case{"into the window", Quality::Medium, 1.f}, Case{"at 90%", Quality::Medium, 0.9f},
                          Case{"at half size", Quality::Low, 0.5f}, Case{"smoothed", Quality::High, 1.f}}) {
        SignInTheWorld sign;
        sign.renderer.SetQuality(c.quality);
        sign.screen.renderScale = c.renderScale;
        auto [left, right] = sign.Inked();
        EXPECT_EQ(sign.renderer.Stats().offscreen, c.renderScale < 1 || c.quality == Quality::High) << c.name;
        EXPECT_GT(right, 150) << c.name;  // "Produce" on the board
        EXPECT_LT(left, 10) << c.name;    // "Fresh" behind the box
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
    }
}

}  // namespace
