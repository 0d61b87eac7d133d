/*
 * Casts one ray from a camera and reports the first thing it strikes, with the item on it if there
 * is one. The item is looked for on the collider's node first and on the hit body second.
 * ScreenCentre supplies the screen point for callers that aim with the crosshair.
 */
#include "characters/player/states/item_ray.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "world/entity/item_view.h"

namespace Game::Level::Player {

std::optional<RayTarget> CastForItem(engine::Camera& camera, engine::Vec2 screen, float length, unsigned layerMask,
                                     engine::QueryTriggers triggers) {
    engine::Physics* physics = engine::Physics::Of(camera.GetWorld());
    if (!physics) return std::nullopt;
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    auto hit = physics->Raycast(ray.origin, ray.direction, length, layerMask, triggers);
    if (!hit) return std::nullopt;
    RayTarget target;
    // This still counts as a hit: the caller gets a target with both pointers null, not an empty
    // optional.
    if (!hit->collider) return target;
    // The item sits on the collider's own object; a body made of several colliders carries it on the rigid body.
    target.object = &hit->collider->GetNode();
    target.item = target.object->GetComponent<Entity::ItemView>();
    if (!target.item) {
        engine::Node& body = hit->HitNode();
        // The object changes only together with the item; without one it stays the collider's
        // node.
        if (auto* item = body.GetComponent<Entity::ItemView>()) {
            target.object = &body;
            target.item = item;
        }
    }
    return target;
}

engine::Vec2 ScreenCentre(const engine::World& world) {
    const engine::Screen* screen = world.GetSystem<engine::Screen>();
    // Without a Screen system the size is taken as 1280 by 720, so the centre is (640, 360).
    const engine::IVec2 size = screen ? screen->size : engine::IVec2(1280, 720);
    return engine::Vec2(float(size.x) * 0.5f, float(size.y) * 0.5f);
}

}  // namespace Game::Level::Player
