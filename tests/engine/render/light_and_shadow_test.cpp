// How lamps, the sun's shadows and edge smoothing show in the picture at each quality level: the cheap paths
// (lamps per vertex, shadow layers, smoothing instead of multisampling) must look like the full ones.
#include "engine/render/gl_fixture.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"

namespace engine::test {
namespace {

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

struct LightTest : RenderTest {
    Camera* eye = nullptr;
    LightTest() { renderer.environment.ambientIntensity = 0.1f; }
    void Look(Vec3 from, Vec3 at) {
        eye = &AddCamera(from, Camera::Clear::Color, Color(0, 0, 0));
        eye->GetNode().LookAt(at);
    }
    // A plain floor, 12 triangles: far too coarse for light worked out at its corners.
    MeshRenderer& Floor(float size = 8) {
        MeshRenderer& f = AddBox(Vec3(0, -0.1f, 1), Vec3(size, 0.2f, size), Material::Create("floor"));
        f.castShadows = false;
        return f;
    }
    Light& Lamp(Vec3 at, float range, Light::Type type = Light::Type::Point) {
        Node& n = scene.CreateNode("lamp");
        n.SetPosition(at);
        Light& l = n.AddComponent<Light>(type, Color(1, 0.9f, 0.8f), 1.5f);
        l.range = range;
        return l;
    }
    float At(Vec3 world) {
        Vec3 p = eye->WorldToScreenPoint(world);
        return Brightness(PixelAt(int(p.x), int(p.y)));
    }
};

TEST_F(LightTest, CoarseSurfacesKeepTheirLampPoolsAndFineMeshesLookAsLitPerPixel) {
    Look(Vec3(0, 3, -2), Vec3(0, 0, 1));
    Floor();
    Light& lamp = Lamp(Vec3(0, 0.6f, 1), 3);
    MeshRenderer& ball = AddBox(Vec3(0.8f, 0.25f, 0.6f), Vec3(1), Material::Create("ball", Color::Hex(0xf2a541)));
    ball.SetMesh(Mesh::Create(kit::Sphere(Vec3(0.4f), 24, 16)));
    renderer.SetQuality(Quality::Medium);
    Frame();
    EXPECT_GT(At(Vec3(0, 0, 1)) - At(Vec3(2.2f, 0, 1)), 0.25f) << "the pool under the lamp shows on the floor";
    Vec3 front =
        ball.GetNode().Position() + glm::normalize(eye->GetNode().Position() - ball.GetNode().Position()) * 0.2f;
    float perVertex = At(front);
    renderer.SetQuality(Quality::High);  // lamps per pixel everywhere
    Frame();
    EXPECT_NEAR(perVertex, At(front), 0.06f);
    lamp.SetEnabled(false);
    renderer.SetQuality(Quality::Medium);
    Frame();
    EXPECT_GT(perVertex - At(front), 0.1f) << "the lamp lights the ball";
}

TEST_F(LightTest, EveryLampInViewLightsItsPatch) {
    struct Case {
        Quality quality;
        int lamps;
    } cases[] = {{Quality::Low, 2}, {Quality::Medium, 3}, {Quality::Medium, 4}, {Quality::High, 5}};
    Look(Vec3(0, 7, 0.99f), Vec3(0, 0, 1));
    Floor(14);
    for (const Case& c : cases) {
        std::vector<Light*> lamps;
        for (int i = 0; i < c.lamps; ++i)
            lamps.push_back(&Lamp(Vec3(2 * float(i) - float(c.lamps - 1), 0.5f, 1), 1.2f));
        renderer.SetQuality(c.quality);
        Frame();
        EXPECT_EQ(renderer.Stats().lamps, c.lamps);
        for (int i = 0; i < c.lamps; ++i) {
            float x = 2 * float(i) - float(c.lamps - 1);
            EXPECT_GT(At(Vec3(x, 0, 1)) - At(Vec3(x + 1, 0, 1)), 0.2f)
                << "lamp " << i << " of " << c.lamps << " at quality " << int(c.quality);
        }
        for (Light* l : lamps) l->GetNode().Destroy();
        world.FlushDestroyed();
    }
}

TEST_F(LightTest, SpotLampLightsOnlyInsideItsCone) {
    Look(Vec3(0, 4, -2), Vec3(0, 0, 1));
    Floor();
    Light& spot = Lamp(Vec3(0, 2, 1), 4, Light::Type::Spot);
    spot.GetNode().SetEulerAngles(Vec3(90, 0, 0));  // straight down
    spot.spotAngle = 40;
    Frame();
    EXPECT_GT(At(Vec3(0, 0, 1)), 0.4f);
    EXPECT_LT(At(Vec3(1.6f, 0, 1)), 0.15f) << "outside the cone";
}

// A box floats in the sun; its shadow falls on the floor ahead of it, where the camera sees it.
struct ShadowTest : LightTest {
    MeshRenderer* box = nullptr;
    ShadowTest() {
        renderer.environment.ambientIntensity = 0.3f;
        renderer.SetQuality(Quality::Medium);
        Look(Vec3(3, 4, 1), Vec3(0, 0, 1));
        Node& sun = scene.CreateNode("sun");
        sun.SetEulerAngles(Vec3(50, 0, 0));  // light falls toward +z
        sun.AddComponent<Light>(Light::Type::Directional);
        Floor();
        box = &AddBox(Vec3(0, 1.2f, 0), Vec3(0.5f), Material::Create("box"));
    }
    // Where the box's shadow lands on the floor.
    Vec3 ShadowOf(float x) const { return Vec3(x, 0, 1.2f / std::tan(glm::radians(50.f))); }
};

TEST_F(ShadowTest, AMovingCasterRedrawsAloneAndItsShadowFollowsIt) {
    Frame();
    Frame();
    const float lit = At(Vec3(-1.5f, 0, -1));
    EXPECT_LT(At(ShadowOf(0)), lit - 0.3f) << "the resting box shades the floor";
    EXPECT_EQ(renderer.Stats().shadowRestingRenders, 1);

    // Carried along: the resting layer is drawn once without it, then only the box is drawn each frame.
    const int renders = renderer.Stats().shadowRenders;
    for (int i = 1; i <= 6; ++i) {
        box->GetNode().SetPosition(Vec3(0.4f * float(i), 1.2f, 0));
        Frame();
        EXPECT_EQ(renderer.Stats().shadowRenders, renders + i);
        EXPECT_EQ(renderer.Stats().shadowRestingRenders, 2);
    }
    EXPECT_LT(At(ShadowOf(2.4f)), lit - 0.3f) << "the shadow went with the box";
    EXPECT_NEAR(At(ShadowOf(0)), lit, 0.05f) << "and is gone from where the box rested";

    // Put down: after a few still frames it joins the resting layer and nothing is redrawn any more.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(renderer.Stats().shadowRestingRenders, 3);
    const int settled = renderer.Stats().shadowRenders;
    Frame();
    EXPECT_EQ(renderer.Stats().shadowRenders, settled);
    EXPECT_LT(At(ShadowOf(2.4f)), lit - 0.3f);
}

// A roof high over the box hides it from the sun: the box moved, put down or taken away under it leaves the
// resting layer as it was, and the picture with it. Things the sun can see still draw it again.
TEST_F(ShadowTest, WhatTheSunCannotSeeLeavesTheRestingLayerAsItWas) {
    MeshRenderer& roof = AddBox(Vec3(0, 5, -2), Vec3(6, 0.1f, 6), Material::Create("roof"));
    Frame();
    Frame();
    const float lit = At(Vec3(-1.5f, 0, -1));
    const float shaded = At(ShadowOf(0));
    EXPECT_LT(shaded, lit - 0.3f) << "the roof shades the floor";
    EXPECT_EQ(renderer.Stats().shadowRestingRenders, 1);

    box->GetNode().SetPosition(Vec3(0.5f, 1.2f, 0));
    for (int i = 0; i < 12; ++i) Frame();  // moved, then at rest again
    box->GetNode().Destroy();
    world.FlushDestroyed();
    Frame();
    EXPECT_EQ(renderer.Stats().shadowRestingRenders, 1);
    EXPECT_NEAR(At(ShadowOf(0)), shaded, 0.02f);

    AddBox(Vec3(0, 1.2f, -3), Vec3(0.5f), Material::Create("in the open"));
    Frame();
    EXPECT_EQ(renderer.Stats().shadowRestingRenders, 2) << "a box the sun sees";
    roof.GetNode().Destroy();
    world.FlushDestroyed();
    Frame();
    EXPECT_EQ(renderer.Stats().shadowRestingRenders, 3) << "the roof taken away";
    EXPECT_NEAR(At(ShadowOf(0)), lit, 0.05f) << "where the box was, under the roof, is in the sun now";
}

TEST_F(RenderTest, HighQualitySmoothsStairSteppedEdges) {
    AddCamera(Vec3(0), Camera::Clear::Color, Color(0, 0, 0));
    auto white = Material::Create("white", Color(0, 0, 0));
    white->SetEmission(Color(1, 1, 1));
    AddBox(Vec3(0, 0, 3), Vec3(1), white).GetNode().SetEulerAngles(Vec3(0, 0, 17));
    auto between = [&] {
        Bitmap picture = renderer.ReadScreen();
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) count += std::abs(picture.Get(x, y).g - 0.5f) < 0.4f;
        return count;
    };
    renderer.SetQuality(Quality::Medium);
    Frame();
    const int stepped = between();
    renderer.SetQuality(Quality::High);
    Frame();
    EXPECT_GT(between(), stepped + 60) << "edge pixels blend box and background";
    EXPECT_GT(PixelAt(80, 60).g, 0.95f);
    EXPECT_LT(PixelAt(2, 2).g, 0.05f);
}

}  // namespace
}  // namespace engine::test
