/*
 * Drives the player in two passes a frame: Update handles jumping, gravity, the ground test and
 * walking, then LateUpdate turns the view. IsDisable stops both passes, while IsCamRotateTutorial
 * stops only walking and makes LateUpdate follow the guided aim instead of the finger. Yaw turns
 * the body and pitch turns the CameraTarget pivot, so walking follows the heading without the
 * tilt. Drag and guided aim share _cameraTargetPitch, which lets a drag carry on from where an aim
 * ended.
 */
#include "characters/player/first_person_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/player/first_person_inputs.h"
#include "engine/loop/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "foundation/core/per_run.h"
#include "progression/tutorial/tut_system_module.h"

namespace Game::Level::Player {

namespace {
// A guided aim that has not settled by then ends anyway (a moving target, one beyond the pitch limits).
constexpr float kAimGiveUpSeconds = 4;

float DeltaTime(const engine::World& world) { return world.System<engine::Engine>().GetTime().deltaTime; }

// Pitch of a local rotation read back as -180..180.
float SignedPitch(const engine::Quat& q) {
    // A reading of 350 becomes -10; left as 350, it would be clamped to the top limit of 90
    // instead of staying just past level.
    float pitch = engine::ToEuler(q).x;
    return pitch > 180 ? pitch - 360 : pitch;
}
}  // namespace

void FirstPersonController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(CameraTarget);
    map.Remap(_mainCamera);
    map.Remap(worldTargetTutPoint);
}

void FirstPersonController::Awake() {
    if (!_mainCamera) _mainCamera = GetWorld().FindWithTag("MainCamera");
    // For the whole run; the event skips this once it is gone.
    if (Core::IsRunning())
        Modules::TutSystemModule::EventActive3DTut().Add(this, &FirstPersonController::OnActive3DTut);
}

void FirstPersonController::Start() {
    _controller = GetComponent<engine::CharacterController>();
    _input = GetComponent<FirstPersonInputs>();
    // Starting at the full timeout means the first jump also waits until this has run down on the
    // ground.
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
}

void FirstPersonController::SetInput(engine::Vec2 vector) {
    if (auto* input = _input.Get()) input->move = vector;
}

void FirstPersonController::DisableControll(bool isDisable) {
    _hasTouchTarget = false;
    IsDisable = isDisable;
    isLookAt = false;
}

void FirstPersonController::ON_ACTIVE_3DTUT(bool stateActive, engine::Weak<engine::Node> target) {
    AimAfterDelay(stateActive, std::move(target));
}

// The arguments are taken by value because they must last through the wait. If the target dies
// meanwhile, LateUpdate finds the weak pointer empty and ends the aim. A false stateActive leaves
// a running aim as it is.
engine::Task FirstPersonController::AimAfterDelay(bool stateActive, engine::Weak<engine::Node> target) {
    co_await engine::Delay(1.0f);
    if (!stateActive) co_return;
    isLookAt = false;
    IsCamRotateTutorial = true;
    // The give-up time counts from the start of this aim, not from an earlier one.
    _aimElapsed = 0;
    worldTargetTutPoint = target;
}

bool FirstPersonController::IsPointerOverUIObject(engine::Vec2 screenPoint) const {
    auto* ui = GetWorld().GetSystem<engine::UiSystem>();
    return ui && ui->IsPointerOverUI(screenPoint);
}

float FirstPersonController::ClampAngle(float angle, float min, float max) {
    // Wraps one turn at most: 370 becomes 10, but 350 stays and is then clamped. Angles read back
    // from a rotation therefore go through SignedPitch first.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void FirstPersonController::Update() {
    if (IsDisable) return;
    float dt = DeltaTime(GetWorld());
    // Jumping works with the Grounded value of the previous frame's check, and Move needs the
    // vertical velocity worked out here.
    JumpAndGravity(dt);
    GroundedCheck();
    if (!IsCamRotateTutorial) Move(dt);
}

void FirstPersonController::JumpAndGravity(float dt) {
    FirstPersonInputs* input = _input.Get();
    if (!input) return;
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        // A small steady downward speed holds the body to the ground, and fall speed does not
        // build up while standing.
        if (_verticalVelocity < 0) _verticalVelocity = -2;
        // The launch speed that just reaches JumpHeight: with 1.2 m and -15 m/s², the root of 36
        // gives 6 m/s. Gravity has to be negative, or the root has no real value.
        if (input->jump && _jumpTimeoutDelta <= 0) _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
        // Runs down only on the ground, so JumpTimeout is the pause between landing and the next
        // jump. A jump asked for during the pause stays set and fires when it ends.
        if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= dt;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= dt;
        // Drops a jump asked for in the air, which would otherwise fire after landing.
        input->jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void FirstPersonController::GroundedCheck() {
    auto* physics = GetWorld().GetSystem<engine::Physics>();
    if (!physics) return;
    engine::Vec3 p = GetNode().Position();
    // The offset is subtracted, so -0.14 puts the centre 0.14 m above the node; with a radius of
    // 0.5 the sphere reaches 0.36 m below it.
    Grounded = physics->CheckSphere({p.x, p.y - GroundedOffset, p.z}, GroundedRadius, GroundLayers,
                                    engine::QueryTriggers::Ignore);
}

void FirstPersonController::Move(float dt) {
    FirstPersonInputs* input = _input.Get();
    engine::CharacterController* controller = _controller.Get();
    if (!input || !controller) return;
    float target = input->sprint ? SprintSpeed : MoveSpeed;
    if (input->move == engine::Vec2(0)) target = 0;
    float magnitude = input->analogMovement ? glm::length(input->move) : 1.f;
    engine::Vec3 v = controller->Velocity();
    // Height is left out, so falling does not count as walking speed.
    float current = glm::length(engine::Vec2(v.x, v.z));
    constexpr float kOffset = 0.1f;
    if (current < target - kOffset || current > target + kOffset) {
        // From rest toward 4 m/s with a 0.02 s frame and a rate of 10, the share is 0.2 and the
        // speed 0.8. The clamp keeps a long frame from overshooting.
        float blended = current + (target * magnitude - current) * std::clamp(dt * SpeedChangeRate, 0.f, 1.f);
        _speed = float(std::nearbyint(double(blended) * 1000.0) / 1000.0);  // halves to even
    } else {
        _speed = target;
    }
    engine::Node& body = GetNode();
    // Without move input this stays zero, so the body stops at once whatever _speed still holds.
    engine::Vec3 direction(0);
    if (input->move != engine::Vec2(0)) {
        direction = body.Right() * input->move.x + body.Forward() * input->move.y;
        // Unit length keeps diagonal walking from being faster; the length test avoids dividing by
        // zero.
        if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);
    }
    // The vertical part is added even when standing still, so gravity keeps acting.
    controller->Move(direction * (_speed * dt) + engine::Vec3(0, _verticalVelocity * dt, 0));
}

void FirstPersonController::LateUpdate() {
    if (IsDisable) return;
    float dt = DeltaTime(GetWorld());
    if (IsCamRotateTutorial) {
        engine::Node* point = worldTargetTutPoint.Get();
        if (!point) {  // the target is gone: give the player the view back
            IsCamRotateTutorial = false;
            return;
        }
        CameraRotationToTargetPoint(point->Position() - point->Up() * 0.3f, dt);
        return;
    }
    TouchLook(dt);
}

void FirstPersonController::TouchLook(float dt) {
    auto* inputSystem = GetWorld().GetSystem<engine::Input>();
    if (!inputSystem) return;
    const auto& touches = inputSystem->Touches();
    // An owner that vanished without an end (it lifted while the look was not running) lets go before the
    // search, so a finger landing in this frame can take the look. A finger that lands with the owner's id
    // (the mouse always has one) is a new finger, and must pass the search like any other.
    if (_hasTouchTarget) {
        const engine::Touch* owner = inputSystem->FindTouch(touchTarget.TouchId);
        if (!owner || owner->phase == engine::TouchPhase::Began) _hasTouchTarget = false;
    }
    if (!touches.empty() && !_hasTouchTarget) {
        for (const engine::Touch& t : touches) {
            // Fingers that land on UI are passed over, so pressing a control does not turn the
            // view.
            if (t.phase != engine::TouchPhase::Began || IsPointerOverUIObject(t.position)) continue;
            touchTarget = TouchItem(t.fingerId, t);
            _hasTouchTarget = true;
            // Measuring starts where the finger landed, so the view does not jump on capture.
            StartPosTouch = t.position;
            break;
        }
    }
    if (!_hasTouchTarget) return;
    const engine::Touch* touch = inputSystem->FindTouch(touchTarget.TouchId);
    if (!touch) return;
    if (touch->Finished()) _hasTouchTarget = false;  // ended, or cancelled by the system
    if (touch->phase == engine::TouchPhase::Moved) {
        engine::Vec2 delta = touch->position - StartPosTouch;
        if (glm::length(delta) > 0.01f) TurnBy(delta, dt);
    }
    // Updated even when the finger rests, so the next delta covers one frame of movement, not the
    // whole drag.
    StartPosTouch = touch->position;
}

void FirstPersonController::TurnBy(engine::Vec2 delta, float dt) {
    GetNode().Rotate(engine::kUp, delta.x * RotationSpeed * dt, engine::Space::Self);
    // With the default speeds and a 0.02 s frame, a drag of +10 pixels on both axes adds 0.2
    // degrees of yaw and takes 0.8 from the pitch. The clamped value is what is stored, so
    // dragging back from a limit responds at once.
    _cameraTargetPitch -= RotationSpeedY * delta.y * dt;
    _cameraTargetPitch = ClampAngle(_cameraTargetPitch, BottomClamp, TopClamp);
    ApplyPitch();
}

void FirstPersonController::CameraRotaionWithMouse(float dt) {
    auto* inputSystem = GetWorld().GetSystem<engine::Input>();
    const engine::Touch* mouse = inputSystem ? inputSystem->FindTouch(engine::kMouseFinger) : nullptr;
    if (!mouse) {
        isLookAt = false;
        return;
    }
    // A press that begins on UI never starts the drag, even if the mouse then leaves the UI.
    if (mouse->phase == engine::TouchPhase::Began && !IsPointerOverUIObject(mouse->position)) {
        isLookAt = true;
        StartPos = engine::Vec3(mouse->position, 0);
    }
    if (!isLookAt) return;
    engine::Vec2 delta = mouse->position - engine::Vec2(StartPos);
    if (glm::length(delta) > 0.01f) TurnBy(delta, dt);
    StartPos = engine::Vec3(mouse->position, 0);
    if (mouse->Finished()) isLookAt = false;
}

bool FirstPersonController::IsCurrentDeviceMouse() const {
    auto* inputSystem = GetWorld().GetSystem<engine::Input>();
    return inputSystem && inputSystem->HasMousePosition();
}

void FirstPersonController::ApplyPitch() {
    // Yaw and roll are set to zero, so the pivot only ever pitches against the body.
    if (engine::Node* pivot = CameraTarget.Get()) pivot->SetLocalEulerAngles({_cameraTargetPitch, 0, 0});
}

void FirstPersonController::CameraRotationToTargetPoint(engine::Vec3 point, float dt) {
    engine::Node& body = GetNode();
    engine::Node* pivot = CameraTarget.Get();
    // The share of the remaining angle covered this frame: 4 per second over 0.02 s gives 0.08.
    float t = std::clamp(RotationSpeedYTut * dt, 0.f, 1.f);
    engine::Vec3 flat = point - body.Position();
    // Only the heading counts for the body, which keeps it upright. A point straight above or
    // below leaves no direction, so the current rotation becomes the goal.
    flat.y = 0;
    engine::Quat bodyGoal = glm::length(flat) > 1e-5f ? engine::LookRotation(flat) : body.Rotation();
    body.SetRotation(glm::slerp(body.Rotation(), bodyGoal, t));
    bool pivotDone = true;
    if (pivot) {
        engine::Vec3 toPoint = point - pivot->Position();
        float goalPitch =
            glm::length(toPoint) > 1e-5f ? SignedPitch(engine::LookRotation(toPoint)) : _cameraTargetPitch;
        // Aim only as far as the look may go, so the aim can settle even for a point beyond the limits.
        goalPitch = std::clamp(goalPitch, BottomClamp, TopClamp);
        engine::Quat pivotGoal = engine::FromEuler({goalPitch, 0, 0});
        pivot->SetLocalRotation(glm::slerp(pivot->LocalRotation(), pivotGoal, t));
        // Read back from the pivot so that a later drag starts from the pitch on screen.
        _cameraTargetPitch = ClampAngle(SignedPitch(pivot->LocalRotation()), BottomClamp, TopClamp);
        pivotDone = engine::AngleBetween(pivot->LocalRotation(), pivotGoal) <= 0.02f;
    }
    _aimElapsed += dt;
    // The blend nears its goal without quite landing on it, hence the small tolerances; a missing
    // pivot counts as settled.
    bool bodyDone = engine::AngleBetween(body.Rotation(), bodyGoal) <= 0.01f;
    if ((bodyDone && pivotDone) || _aimElapsed >= kAimGiveUpSeconds) IsCamRotateTutorial = false;
}

}  // namespace Game::Level::Player
