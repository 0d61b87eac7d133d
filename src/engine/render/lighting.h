// The environment's ambient and sky colours, and (for the renderer) the lights one view uses this frame,
// packed as the lit shader reads them.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace engine {

class Light;

// Ambient light and sky. Ambient comes from above in the sky tint and from below in the ground tint.
struct Environment {
    Color skyTint = Color::Hex(0xb4cbe0);
    Color groundTint = Color::Hex(0x8a7a66);
    float ambientIntensity = 0.7f;
    Color skyZenith = Color::Hex(0x4f9fe0);
    Color skyHorizon = Color::Hex(0xd9eef8);
    Color skyGround = Color::Hex(0x9aa08c);
};

constexpr int kMaxLamps = 8;

struct FrameLights {
    const Light* sun = nullptr;
    Vec3 sunToward{0, 1, 0};  // unit, from surfaces toward the sun
    Vec3 sunColor{0};         // colour times intensity
    int lampCount = 0;
    bool spots = false;                      // some lamp used is a spot
    std::array<Vec4, kMaxLamps> position{};  // xyz, 1 / range^2
    std::array<Vec4, kMaxLamps> color{};     // rgb * intensity
    std::array<Vec4, kMaxLamps> spot{};      // direction, cosine of the half cone, or -2 for a point light
};

// The brightest directional light, and up to `maxLamps` lamps whose reach touches the view, nearest first.
FrameLights PickLights(const std::vector<Light*>& lights, const Frustum& view, Vec3 eye, int maxLamps);

}  // namespace engine
