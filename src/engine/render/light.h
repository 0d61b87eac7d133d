// A light at its node: the sun (directional, shining along the node's forward), or a lamp (point, or spot
// along the node's forward). Switching a lamp is enabling or disabling the component. The brightest enabled
// directional light is the sun and the only one that casts shadows; of the lamps, those nearest the camera
// are used (up to the quality level's count).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Light final : public ComponentOf<Light> {
public:
    enum class Type { Directional, Point, Spot };

    Light() = default;
    explicit Light(Type t, Color c = Color(), float i = 1) : type(t), color(c), intensity(i) {}

    Type type = Type::Point;
    Color color{1, 1, 1};
    float intensity = 1;   // multiplies the colour; 1 is full daylight on a surface facing it
    float range = 6;       // metres; a lamp's light fades to nothing there
    float spotAngle = 70;  // degrees, the whole cone of a spot
    bool shadows = true;   // the sun only

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
