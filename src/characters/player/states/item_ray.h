// The rays of the player's states: from the camera through a screen point (the crosshair or a finger) to the first
// collider on the given layers, and the interactable item that collider belongs to.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Camera;
class Node;
class World;
}  // namespace engine
namespace Game::Level::Entity {
class ItemView;
}

namespace Game::Level::Player {

struct RayTarget {
    engine::Node* object = nullptr;    // what was hit (its tag decides); none when the collider is gone
    Entity::ItemView* item = nullptr;  // the item on it, none for a wall or a plain object
};

// None when the ray hits nothing within `length` metres.
std::optional<RayTarget> CastForItem(engine::Camera& camera, engine::Vec2 screen, float length, unsigned layerMask,
                                     engine::QueryTriggers triggers = engine::QueryTriggers::Collide);
// The middle of the drawable surface, in pixels: where the crosshair is.
engine::Vec2 ScreenCentre(const engine::World& world);

}  // namespace Game::Level::Player
