#include "content/level/player.h"

#include "characters/player/first_person_controller.h"
#include "characters/player/first_person_inputs.h"
#include "characters/player/player_view.h"
#include "content/level/layout.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace content::level {

using Game::Level::Player::FirstPersonController;
using Game::Level::Player::FirstPersonInputs;
using Game::Level::Player::PlayerDetectCollideHelper;
using Game::Level::Player::PlayerView;

namespace {
constexpr float kRadius = 0.3f, kHeight = 1.7f, kEyeHeight = 1.6f;
// Where a carried box's bottom rides, from the eye: low enough that the crosshair passes over a box of products
// and over the racks it is emptied into, near enough that its top and front stay in the lower part of the view.
constexpr engine::Vec3 kCarry{0, -0.6f, 0.9f};

// A trigger a little wider than the capsule plus the controller's skin, so it overlaps a wall the body is
// pressed against, and short of the floor.
PlayerDetectCollideHelper& WallDetector(engine::Node& body, const engine::CharacterController& controller) {
    engine::Node& node = body.AddChild("WallDetector");
    node.SetLayer(kPlayerLayer);
    auto& trigger = node.AddComponent<engine::CapsuleCollider>();
    trigger.SetRadius(kRadius + controller.SkinWidth() + 0.04f);
    trigger.SetHeight(kHeight + 0.1f);
    trigger.SetCenter({0, kHeight / 2 + 0.1f, 0});
    trigger.SetTrigger(true);
    return node.AddComponent<PlayerDetectCollideHelper>();
}
}  // namespace

engine::Node& BuildPlayer(engine::Node& root) {
    engine::Node& body = root.AddChild("Player");
    body.SetLayer(kPlayerLayer);
    body.SetTag("Player");
    body.SetLocalPosition(layout::kPlayerStart);
    auto& controller = body.AddComponent<engine::CharacterController>();
    controller.SetRadius(kRadius);
    controller.SetHeight(kHeight);
    controller.SetCenter({0, kHeight / 2, 0});
    controller.SetStepOffset(0.25f);
    body.AddComponent<FirstPersonInputs>();

    engine::Node& pivot = body.AddChild("PlayerCameraRoot");
    pivot.SetLocalPosition({0, kEyeHeight, 0});
    engine::Node& eye = pivot.AddChild("MainCamera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 62;
    camera.nearClip = 0.05f;
    camera.farClip = 120;

    auto& look = body.AddComponent<FirstPersonController>();
    look.CameraTarget = &pivot;
    // A comfortable drag on a phone and with a mouse; the player's sensitivity setting replaces these.
    look.RotationSpeed = 9;
    look.RotationSpeedY = 7;
    look.TopClamp = 80;
    look.BottomClamp = -80;
    look.GroundLayers = ~(1u << kPlayerLayer);
    // The ground check looks below the feet only: a sphere wider than the body touched any wall beside it, so a
    // held jump climbed the shop's front onto the roof and off the level.
    look.GroundedRadius = kRadius - 0.02f;

    engine::Node& holder = pivot.AddChild("InventoryHolder");
    holder.SetLocalPosition(kCarry);
    engine::Node& aim = eye.AddChild("AimPoint");
    aim.SetLocalPosition({0, 0, 2});
    auto& view = body.AddComponent<PlayerView>();
    view._firstPersonController = &look;
    view._playerDetectCollideHelper = &WallDetector(body, controller);
    view._inventoryHolder = &holder;
    view._aimTransform = &aim;
    return body;
}

}  // namespace content::level
