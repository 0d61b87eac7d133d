/*
 * Moves the rig a share of the remaining way to its target on each update and tweens the depth of
 * its camera. Both zooms go through ZoomTo, with depths measured from the one Awake stored. A
 * zoom-in may arm a timer that Update counts; when it runs out, the previous target returns and
 * the camera zooms out.
 */
#include "characters/camera/camera_controller.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/tween/tween.h"

namespace Game::Level {

void CameraController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_camera);
    map.Remap(_prevTarget);
    map.Remap(_target);
}

void CameraController::Awake() {
    if (engine::Camera* camera = _camera.Get()) _zInitialPosition = camera->GetNode().LocalPosition().z;
    _sign = 0;
}

void CameraController::OnEnable() { GetNode().SetPosition(engine::Vec3(0)); }

void CameraController::SetTarget(engine::Node* target) {
    _prevTarget = _target;
    _target = target;
}

void CameraController::ZoomTo(float depth) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    engine::Node& node = camera->GetNode();
    engine::KillTweensOf(node);
    // The tween outlives this call, so it must not rely on the node: once the node is gone, the
    // setter does nothing.
    engine::Weak<engine::Node> weak = &node;
    engine::To<float>(
        node, [weak] { return weak ? weak->LocalPosition().z : 0.f; },
        [weak](float z) {
            if (engine::Node* n = weak.Get()) {
                engine::Vec3 p = n->LocalPosition();
                n->SetLocalPosition({p.x, p.y, z});
            }
        },
        depth, kZoomDuration);
}

void CameraController::ZoomIn(bool isAutoZoomOut) {
    ZoomTo(_zInitialPosition + kZoomOffset);
    // Counted from this zoom-in, whatever an earlier one left.
    if (isAutoZoomOut) _timer = 0;
    // A plain zoom-in also disarms a return still pending from an earlier one.
    _isAutoZoomOut = isAutoZoomOut;
}

void CameraController::ZoomOut() { ZoomTo(_zInitialPosition); }

void CameraController::Update() {
    const float dt = engine::Engine::Current()->GetTime().deltaTime;
    if (engine::Node* target = _target.Get()) {
        // Exponential smoothing; a long frame (0.2 s and more) lands on the target.
        const float share = std::clamp(kFollowSpeed * dt, 0.f, 1.f);
        engine::Node& rig = GetNode();
        // At 0.02 s a frame the share is 5 * 0.02 = 0.1, so a rig 10 m away moves 1 m.
        rig.SetPosition(rig.Position() + (target->Position() - rig.Position()) * share);
    }
    if (!_isAutoZoomOut) return;
    _timer += dt;
    if (_timer < kAutoZoomOutDelay) return;
    _timer = 0;
    _isAutoZoomOut = false;
    _target = _prevTarget;
    ZoomOut();
}

}  // namespace Game::Level
