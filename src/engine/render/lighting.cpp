/*
 * Chooses the lights for one view and packs them for the shader. One pass keeps the strongest
 * directional light and gathers the lamps whose sphere of reach meets the frustum. The lamps are
 * then sorted by distance, cut to the limit and written to arrays that share one index per lamp.
 */
#include "engine/render/lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/render/light.h"
#include "engine/scene/node.h"

namespace engine {

FrameLights PickLights(const std::vector<Light*>& lights, const Frustum& view, Vec3 eye, int maxLamps) {
    FrameLights out;
    float sunPower = -1;
    struct Lamp {
        const Light* light;
        float distance;
    };
    std::vector<Lamp> lamps;
    for (const Light* l : lights) {
        if (l->intensity <= 0) continue;
        if (l->type == Light::Type::Directional) {
            // White at intensity 1 has power 3 and beats (1, 0.5, 0) at 1.5, which has 2.25. On a
            // tie the earlier light stays.
            float power = l->intensity * (l->color.r + l->color.g + l->color.b);
            if (power > sunPower) sunPower = power, out.sun = l;
            continue;
        }
        Vec3 at = l->GetNode().Position();
        if (l->range <= 0 || !view.Intersects(at, l->range)) continue;
        // Measured to the edge of the lamp's reach: 10 m away with range 6 counts as 4. Lamps that
        // reach the eye all tie at 0, and the stable sort leaves them in list order.
        lamps.push_back({l, std::max(glm::distance(eye, at) - l->range, 0.f)});
    }
    if (out.sun) {
        out.sunToward = -glm::normalize(out.sun->GetNode().Forward());
        out.sunColor = out.sun->color.Rgb() * out.sun->intensity;
    }
    std::stable_sort(lamps.begin(), lamps.end(), [](const Lamp& a, const Lamp& b) { return a.distance < b.distance; });
    out.lampCount = std::min({int(lamps.size()), maxLamps, kMaxLamps});
    for (int i = 0; i < out.lampCount; ++i) {
        const Light& l = *lamps[std::size_t(i)].light;
        Vec3 at = l.GetNode().Position();
        // The range is above 0 here, since the first pass dropped the others.
        out.position[std::size_t(i)] = Vec4(at, 1.f / (l.range * l.range));
        out.color[std::size_t(i)] = Vec4(l.color.Rgb() * l.intensity, 1);
        float cosine =
            l.type == Light::Type::Spot ? std::cos(glm::radians(std::clamp(l.spotAngle, 1.f, 179.f) * 0.5f)) : -2.f;
        out.spot[std::size_t(i)] = Vec4(glm::normalize(l.GetNode().Forward()), cosine);
        out.spots = out.spots || l.type == Light::Type::Spot;
    }
    return out;
}

}  // namespace engine
