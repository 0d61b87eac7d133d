#include "content/level/player.h"

#include "characters/player/first_person_controller.h"
#include "characters/player/first_person_inputs.h"
#include "content/level/layout.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace content::level {

using Game::Level::Player::FirstPersonController;
using Game::Level::Player::FirstPersonInputs;

engine::Node& BuildPlayer(engine::Node& root) {
    engine::Node& body = root.AddChild("Player");
    body.SetLayer(kPlayerLayer);
    body.SetTag("Player");
    body.SetLocalPosition(layout::kPlayerStart);
    auto& controller = body.AddComponent<engine::CharacterController>();
    controller.SetRadius(0.3f);
    controller.SetHeight(1.7f);
    controller.SetCenter({0, 0.85f, 0});
    controller.SetStepOffset(0.25f);
    body.AddComponent<FirstPersonInputs>();

    engine::Node& pivot = body.AddChild("PlayerCameraRoot");
    pivot.SetLocalPosition({0, 1.6f, 0});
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
    return body;
}

}  // namespace content::level
