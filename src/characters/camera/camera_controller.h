// A camera rig that follows a target smoothly and zooms its camera along the camera's local depth axis, with an
// automatic return to the previous target 2 s after a zoom-in that asks for it. The game looks through the
// first-person camera; this rig stands by on the game view for views that want a follow camera. Set a target
// before enabling it; with none the rig stays where it is.
#pragma once

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Game::Level {

class CameraController final : public engine::ComponentOf<CameraController> {
public:
    static constexpr float kFollowSpeed = 5;       // share of the way per second
    static constexpr float kZoomOffset = 5;        // metres along the camera's depth axis
    static constexpr float kZoomDuration = 1;      // seconds
    static constexpr float kAutoZoomOutDelay = 2;  // seconds

    CameraController() { WantCallbacks(engine::kUpdate); }

    // The camera that zooms; set when the rig is built.
    engine::Weak<engine::Camera> _camera;

    engine::Camera* Camera() const { return _camera.Get(); }
    engine::Node* Target() const { return _target.Get(); }
    engine::Node* PrevTarget() const { return _prevTarget.Get(); }
    float InitialDepth() const { return _zInitialPosition; }
    bool IsAutoZoomOut() const { return _isAutoZoomOut; }

    // The current target becomes the previous one.
    void SetTarget(engine::Node* target);
    // Stops the camera's running zoom and zooms in; with `isAutoZoomOut`, back out and to the previous target
    // 2 s later.
    void ZoomIn(bool isAutoZoomOut);
    // Stops the camera's running zoom and zooms back to the initial depth.
    void ZoomOut();
    void SetSign(int sign) { _sign = sign; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ZoomTo(float depth);

    float _timer = 0;  // seconds since the automatic zoom-out was armed
    float _zInitialPosition = 0;
    bool _isAutoZoomOut = false;
    engine::Weak<engine::Node> _prevTarget, _target;
    int _sign = 0;
};

}  // namespace Game::Level
