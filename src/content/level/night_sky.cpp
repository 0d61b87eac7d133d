/*
 * Fades the renderer's environment between the day look, captured in Start, and the night look
 * held by the component. Each update judges from the brightness of the sun's colour which look is
 * wanted and moves `_blend` towards it. Once the blend arrives, the environment is left alone
 * until the sun changes again.
 */
#include "content/level/night_sky.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace content::level {
namespace {

constexpr float kFadeSeconds = 3;

// The day clock only ever sets the day or the night colour, and the night one is the dimmer.
bool IsNightSun(const engine::Light& sun) {
    const engine::Color c = sun.color;
    // Perceived brightness with the Rec. 709 weights, which add up to 1: white gives 1 and counts
    // as day, a 0.6 grey gives 0.6 and counts as night.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.75f;
}

// Starts from a default Environment, so a field not mixed here would not carry over from `a` or
// `b`.
engine::Environment Mix(const engine::Environment& a, const engine::Environment& b, float t) {
    engine::Environment out;
    out.skyTint = engine::Lerp(a.skyTint, b.skyTint, t);
    out.groundTint = engine::Lerp(a.groundTint, b.groundTint, t);
    out.ambientIntensity = a.ambientIntensity + (b.ambientIntensity - a.ambientIntensity) * t;
    out.skyZenith = engine::Lerp(a.skyZenith, b.skyZenith, t);
    out.skyHorizon = engine::Lerp(a.skyHorizon, b.skyHorizon, t);
    out.skyGround = engine::Lerp(a.skyGround, b.skyGround, t);
    return out;
}

}  // namespace

NightSky::NightSky() {
    WantCallbacks(engine::kUpdate);
    night.skyTint = engine::Color::Hex(0x44507a);
    night.groundTint = engine::Color::Hex(0x3a3540);
    night.ambientIntensity = 0.45f;
    night.skyZenith = engine::Color::Hex(0x0d1733);
    night.skyHorizon = engine::Color::Hex(0x3b4a78);
    night.skyGround = engine::Color::Hex(0x2a2c34);
}

void NightSky::Start() {
    // Later changes to the renderer's environment are not picked up: the next fade step overwrites
    // them.
    if (auto* renderer = GetNode().GetWorld().GetSystem<engine::Renderer>()) _day = renderer->environment;
}

void NightSky::Update() {
    auto* renderer = GetNode().GetWorld().GetSystem<engine::Renderer>();
    engine::Light* light = sun.Get();
    if (!renderer || !light) return;
    const float target = IsNightSun(*light) ? 1.f : 0.f;
    if (_blend < 0) {
        _blend = target;  // a game loaded at night starts dark
    } else if (_blend == target) {
        // Exact comparison works because the clamping below lands precisely on 0 or 1.
        return;
    } else {
        // Unscaled time keeps the fade at three real seconds whatever the game's speed; a 0.03 s
        // frame moves it by 0.01.
        const float step = engine::Engine::Current()->GetTime().unscaledDeltaTime / kFadeSeconds;
        _blend = target > _blend ? std::min(target, _blend + step) : std::max(target, _blend - step);
    }
    renderer->environment = Mix(_day, night, _blend);
}

}  // namespace content::level
