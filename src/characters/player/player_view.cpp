/*
 * Tracks which walls the body's trigger overlaps and answers where the carry and aim points are.
 * The trigger callbacks add and remove walls by node, and the list holds weak handles, so a
 * destroyed wall needs no exit event to stop counting. The view's position queries fall back to
 * the body's own node.
 */
#include "characters/player/player_view.h"

#include <algorithm>

#include "characters/player/first_person_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace Game::Level::Player {

// ---- wall contact

bool PlayerDetectCollideHelper::IsCollidedWithWall() const {
    // A wall whose object is gone no longer touches anything.
    return std::any_of(_collidedWall.begin(), _collidedWall.end(),
                       [](const engine::Weak<engine::Node>& wall) { return bool(wall); });
}

void PlayerDetectCollideHelper::OnTriggerEnter(engine::Collider& other) {
    engine::Node& node = other.GetNode();
    if (!node.CompareTag("Wall")) return;
    // Stay events repeat for the same wall, so a node already listed is not added again.
    for (const auto& wall : _collidedWall)
        if (wall.Get() == &node) return;
    _collidedWall.emplace_back(&node);
}

// Treating a stay as an enter brings back walls that were already overlapped when OnEnable cleared
// the list.
void PlayerDetectCollideHelper::OnTriggerStay(engine::Collider& other) { OnTriggerEnter(other); }

void PlayerDetectCollideHelper::OnTriggerExit(engine::Collider& other) {
    engine::Node* node = &other.GetNode();
    // Entries whose wall is gone are swept out in the same pass.
    std::erase_if(_collidedWall,
                  [node](const engine::Weak<engine::Node>& wall) { return !wall || wall.Get() == node; });
}

// ---- the body

engine::Vec3 PlayerView::InventoryPosition() const {
    const engine::Node* point = _inventoryHolder.Get();
    return point ? point->Position() : GetNode().Position();
}

engine::Vec3 PlayerView::AimPosition() const {
    const engine::Node* point = _aimTransform.Get();
    return point ? point->Position() : GetNode().Position();
}

void PlayerView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_firstPersonController);
    map.Remap(_playerDetectCollideHelper);
    map.Remap(_inventoryHolder);
    map.Remap(_aimTransform);
}

}  // namespace Game::Level::Player
