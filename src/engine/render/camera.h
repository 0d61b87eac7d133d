// A camera draws the layers of its culling mask from its node's position, looking along the node's forward.
// Cameras draw in order of depth; a camera with a higher depth takes over the picture (or draws over it when
// it clears depth only). Screen points are pixels from the bottom-left corner.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public ComponentOf<Camera> {
public:
    enum class Clear { Sky, Color, DepthOnly };

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f;  // metres
    float farClip = 120;     // metres
    int depth = 0;
    unsigned cullingMask = ~0u;
    Clear clear = Clear::Sky;
    Color background = Color::Hex(0x9fd3f0);

    Mat4 View() const;
    Mat4 Projection() const;  // for the current screen aspect
    Mat4 ViewProjection() const { return Projection() * View(); }
    Ray ScreenPointToRay(Vec2 pixel) const;
    // x, y in pixels, z the distance in front of the camera (negative behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // x, y in pixels, z the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The enabled camera of highest depth tagged "MainCamera", else of highest depth; none when there is none.
    static Camera* Main(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
