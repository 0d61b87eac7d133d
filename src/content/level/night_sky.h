// The sky and the ambient light follow the sun: when the day clock turns the sun to its night colour, the sky
// darkens to dusk blue over a few seconds, and it brightens again at the next morning.
#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace content::level {

class NightSky final : public engine::ComponentOf<NightSky> {
public:
    NightSky();
    void Start() override;
    void Update() override;

    engine::Weak<engine::Light> sun;
    engine::Environment night;  // the look at full night

private:
    engine::Environment _day;
    float _blend = -1;  // 0 day .. 1 night; below 0 until the first frame
};

}  // namespace content::level
