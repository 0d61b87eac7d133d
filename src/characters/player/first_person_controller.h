// Walks the player's body with a character controller and turns the view with a finger dragged on free screen
// space (or the mouse). During a guided step it can swing the view by itself toward a point; that swing always
// ends (within 4 s, even for a moving, unreachable or destroyed point), and the finger that owns the look is let
// go however it leaves (lifted, cancelled, or gone unseen while the look was not running).
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
class Node;
}  // namespace engine

namespace Game::Level::Player {

class FirstPersonInputs;

// The finger that owns the look, with its touch record at capture.
struct TouchItem {
    std::int32_t TouchId = 0;
    engine::Touch Touch;
    TouchItem() = default;
    TouchItem(std::int32_t id, const engine::Touch& touch) : TouchId(id), Touch(touch) {}
};

class FirstPersonController final : public engine::ComponentOf<FirstPersonController> {
public:
    FirstPersonController() { WantCallbacks(engine::kUpdate | engine::kLateUpdate); }

    // ---- tunables (the scene may set others)
    float MoveSpeed = 4;          // m/s
    float SprintSpeed = 6;        // m/s
    float RotationSpeed = 1;      // yaw degrees per pixel of drag per second
    float RotationSpeedY = 4;     // pitch degrees per pixel of drag per second
    float RotationSpeedYTut = 4;  // blend rate of the guided aim, per second
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;    // m
    float Gravity = -15;        // m/s²
    float JumpTimeout = 0.1f;   // s
    float FallTimeout = 0.15f;  // s
    bool Grounded = true;
    float GroundedOffset = -0.14f;  // m
    float GroundedRadius = 0.5f;    // m
    unsigned GroundLayers = ~0u;
    engine::Weak<engine::Node> CameraTarget;  // the pivot that pitches
    float TopClamp = 90;                      // degrees
    float BottomClamp = -90;                  // degrees

    bool IsDisable = false;
    bool IsCamRotateTutorial = false;

    void SetInput(engine::Vec2 vector);
    // Walking and look off (true) or on; drops the finger that owned the look.
    void DisableControll(bool isDisable);
    // After a second of game time, when `stateActive`, aims the view at `target`.
    void ON_ACTIVE_3DTUT(bool stateActive, engine::Weak<engine::Node> target);
    void ON_FINISH_TUT() { IsCamRotateTutorial = false; }
    // The tutorial's arrow came up over `aim`: the guided aim follows a second later.
    void OnActive3DTut(bool stateActive, engine::Node* aim) { ON_ACTIVE_3DTUT(stateActive, aim); }
    bool IsPointerOverUIObject(engine::Vec2 screenPoint) const;
    static float ClampAngle(float angle, float min, float max);
    // The same look driven by a mouse drag alone; the touch look already serves the mouse as a finger, so
    // nothing calls it.
    void CameraRotaionWithMouse(float dt);
    // Whether a mouse is in use.
    bool IsCurrentDeviceMouse() const;
    engine::CharacterController* Controller() const { return _controller.Get(); }
    float CameraPitch() const { return _cameraTargetPitch; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void JumpAndGravity(float dt);
    void GroundedCheck();
    void Move(float dt);
    void TouchLook(float dt);
    void CameraRotationToTargetPoint(engine::Vec3 point, float dt);
    void ApplyPitch();
    // Turns the body and pitches the pivot by a drag of `delta` pixels.
    void TurnBy(engine::Vec2 delta, float dt);
    engine::Task AimAfterDelay(bool stateActive, engine::Weak<engine::Node> target);

    float _cameraTargetPitch = 0;
    float _speed = 0;
    float _verticalVelocity = 0;
    float _terminalVelocity = 53;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    float _aimElapsed = 0;
    engine::Weak<engine::CharacterController> _controller;
    engine::Weak<FirstPersonInputs> _input;
    engine::Weak<engine::Node> _mainCamera;
    bool _hasTouchTarget = false;
    TouchItem touchTarget;
    engine::Vec2 StartPosTouch{0};
    engine::Vec3 StartPos{0};  // mouse look only
    bool isLookAt = false;
    engine::Weak<engine::Node> worldTargetTutPoint;
};

}  // namespace Game::Level::Player
