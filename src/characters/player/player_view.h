// The scene side of the first-person player, on the body: the walking and look component, the body's wall
// detector, and the carry point in front of the camera where a carried box (or a moved piece) rides.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine

namespace Game::Level::Player {

class FirstPersonController;

// On the body's trigger volume: which objects tagged "Wall" it overlaps now.
class PlayerDetectCollideHelper final : public engine::ComponentOf<PlayerDetectCollideHelper> {
public:
    bool IsCollidedWithWall() const;

protected:
    void OnEnable() override { _collidedWall.clear(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::vector<engine::Weak<engine::Node>> _collidedWall;
};

class PlayerView final : public engine::ComponentOf<PlayerView> {
public:
    static constexpr float kInventoryHeight = 0.45f;

    // ---- authored
    engine::Weak<FirstPersonController> _firstPersonController;
    engine::Weak<PlayerDetectCollideHelper> _playerDetectCollideHelper;
    engine::Weak<engine::Node> _inventoryHolder;
    engine::Weak<engine::Node> _aimTransform;

    FirstPersonController* GetFirstPersonController() const { return _firstPersonController.Get(); }
    PlayerDetectCollideHelper* GetPlayerDetectCollideHelper() const { return _playerDetectCollideHelper.Get(); }
    engine::Node* InventoryHolder() const { return _inventoryHolder.Get(); }
    // World positions; the body's own when the point is missing.
    engine::Vec3 InventoryPosition() const;
    engine::Vec3 AimPosition() const;
    float InventoryHeight() const { return kInventoryHeight; }
    // The class name of the current player state, for inspection.
    const std::string& CurrentStateName() const { return _currentState; }
    void SetCurrentState(std::string name) { _currentState = std::move(name); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::string _currentState;
};

}  // namespace Game::Level::Player
