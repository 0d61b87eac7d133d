/*
 * Checks that a tilted camera converts between pixels and world points consistently, and which
 * camera counts as the main one. The fixture registers a 1280 by 720 screen with the world, then
 * hangs the camera on a node that is moved and turned, so a mistake in any axis shows up in the
 * results. The tests share that camera and change it freely, since each test gets a fresh fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct CameraTest : ::testing::Test {
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Scene& scene = world.CreateScene("c", 0);
    Screen screen;
    Camera* camera = nullptr;
    CameraTest() {
        screen.size = {1280, 720};
        world.SetSystem<Screen>(&screen);
        Node& n = scene.CreateNode("eye");
        n.SetPosition(Vec3(1, 2, 3));
        n.SetEulerAngles(Vec3(20, 30, 0));  // looking down and to the right
        camera = &n.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, CentreRayIsTheViewDirectionAndPointsRoundTrip) {
    Ray centre = camera->ScreenPointToRay(Vec2(640, 360));
    EXPECT_NEAR(glm::dot(centre.direction, camera->GetNode().Forward()), 1.f, 1e-4f);
    EXPECT_LT(centre.direction.y, 0) << "positive pitch looks down";
    EXPECT_GT(centre.direction.x, 0) << "positive yaw turns right";
    // x and y are pixels and z is the depth, which must survive the round trip too: one point at
    // the centre and two near corners, at depths from 2 to 30.
    for (Vec3 screenPoint : {Vec3(640, 360, 5), Vec3(10, 700, 2), Vec3(1270, 15, 30)}) {
        Vec3 world = camera->ScreenToWorldPoint(screenPoint);
        Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screenPoint.x, 0.05f);
        EXPECT_NEAR(back.y, screenPoint.y, 0.05f);
        EXPECT_NEAR(back.z, screenPoint.z, 1e-3f);
        // The ray through that pixel passes through the point.
        Ray ray = camera->ScreenPointToRay(Vec2(screenPoint));
        Vec3 toPoint = glm::normalize(world - ray.origin);
        EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.f, 1e-5f);
    }
    // Up on the screen is up in the world; right is right.
    Vec3 above = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(Vec3(640, 360, 5)) + kUp * 0.1f);
    // Pixel y grows upward, so a step along world up must raise the point above the centre row at
    // 360.
    EXPECT_GT(above.y, 360);
    Vec3 right =
        camera->WorldToScreenPoint(camera->ScreenToWorldPoint(Vec3(640, 360, 5)) + camera->GetNode().Right() * 0.1f);
    EXPECT_GT(right.x, 640);
    // One unit behind the eye gives a negative depth, which tells such a point from one in front.
    EXPECT_LT(camera->WorldToScreenPoint(camera->GetNode().Position() - camera->GetNode().Forward()).z, 0);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheDeepest) {
    Node& other = scene.CreateNode("other");
    Camera& deep = other.AddComponent<Camera>();
    deep.depth = 5;
    EXPECT_EQ(Camera::Main(world), &deep);
    camera->GetNode().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), camera);
    // A disabled camera is passed over even with the tag, so the choice falls back to depth.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &deep);
}

}  // namespace
}  // namespace engine
