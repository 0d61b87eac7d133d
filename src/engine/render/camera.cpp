/*
 * Builds a camera's matrices from its node and the world's Screen, and converts points between
 * pixels and world space with them. Enabled cameras sit in the world's registry, which Main
 * searches. Nothing is cached, so each call follows the node and screen as they are.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
float AspectOf(const World& world) {
    const Screen* screen = world.GetSystem<Screen>();
    return screen ? screen->Aspect() : 16.f / 9.f;
}
IVec2 SizeOf(const World& world) {
    const Screen* screen = world.GetSystem<Screen>();
    return screen ? screen->size : IVec2(1280, 720);
}
}  // namespace

void Camera::OnEnable() { GetWorld().Enlist(this); }
void Camera::OnDisable() { GetWorld().Delist(this); }

Mat4 Camera::View() const {
    const Node& n = GetNode();
    // Left-handed: the camera looks along its +Z.
    Vec3 eye = n.Position();
    return glm::lookAtLH(eye, eye + n.Forward(), n.Up());
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), AspectOf(GetWorld()), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    IVec2 size = SizeOf(GetWorld());
    // Pixels to -1..1: x = 320 of 1280 gives -0.5.
    Vec2 ndc = Vec2(pixel.x / float(size.x), pixel.y / float(size.y)) * 2.f - 1.f;
    Mat4 inverse = glm::inverse(ViewProjection());
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    // Undoes the perspective: the inverse yields homogeneous points, which need dividing by w.
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    // The ray starts at the eye, not on the near plane, so GetPoint distances count from the
    // camera.
    return {GetNode().Position(), glm::normalize(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    IVec2 size = SizeOf(GetWorld());
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    float distance = glm::dot(world - GetNode().Position(), GetNode().Forward());
    // On the camera's own plane the division by w would blow up, so x and y are given as 0.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, distance};
    Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * float(size.x), (ndc.y * 0.5f + 0.5f) * float(size.y), distance};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Ray ray = ScreenPointToRay(Vec2(screen));
    float cosine = glm::dot(ray.direction, GetNode().Forward());
    // screen.z is depth along the forward axis, and a slanted ray must run further to reach it:
    // depth 10 at cosine 0.8 takes 12.5.
    return ray.GetPoint(cosine > 1e-6f ? screen.z / cosine : screen.z);
}

Camera* Camera::Main(World& world) {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : world.Registry<Camera>()) {
        bool tagged = c->GetNode().CompareTag("MainCamera");
        // A tag beats any depth; with equal tags and depths the camera met first stays.
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

}  // namespace engine
