// Heads: a big round head with a friendly face (dark eyes with a glint, brows, a button nose, a smile and rosy
// cheeks), ears, and one of the hair styles; glasses and a beard where the look has them. Features sit on the
// head's surface, so they are placed by where that surface is.
#include <algorithm>
#include <cmath>

#include "content/models/people_parts.h"

namespace content::models::detail {

using namespace sculpt;

namespace {

// The head: an ellipsoid of these radii around this centre.
constexpr Vec3 kCentre{0, 0.135f, 0.005f};
constexpr Vec3 kRadii{0.125f, 0.135f, 0.125f};

// The z of the front of the head at (x, y).
float FrontZ(float x, float y) {
    const float u = x / kRadii.x, v = (y - kCentre.y) / kRadii.y;
    const float inside = 1 - u * u - v * v;
    return kCentre.z + kRadii.z * std::sqrt(inside > 0 ? inside : 0);
}

constexpr Color kEye = Color::Hex(0x2b2420);
constexpr Color kGlint = Color::Hex(0xffffff);
constexpr Color kLips = Color::Hex(0xa3483c);
constexpr Color kBlush = Color::Hex(0xf08a7a);
constexpr Color kFrames = Color::Hex(0x3b3a38);

// The hair on top: a dome that leaves the forehead below its hairline, with the back of the head covered.
void Dome(Sculpt& s, Color hair, float hairline = 0.215f) {
    s.Ball({0, hairline, -0.012f}, {0.27f, 0.19f, 0.272f}, hair, 14, 8);
    s.Ball({0, 0.13f, -0.045f}, {0.258f, 0.23f, 0.2f}, hair, 12, 8);
}

void Hair(Sculpt& s, const PersonLook& l) {
    const Color h = l.hair, dark = Shade(l.hair, 0.86f);
    switch (l.hairStyle) {
        case HairStyle::Short:
            Dome(s, h);
            for (float x : {-0.118f, 0.118f}) s.Box({x, 0.15f, 0.03f}, {0.02f, 0.06f, 0.04f}, h, 0.008f);
            break;
        case HairStyle::Bob:
            Dome(s, h, 0.225f);
            s.Ball({0, 0.13f, -0.03f}, {0.29f, 0.25f, 0.265f}, h, 14, 9);
            s.Ball({0, 0.21f, 0.085f}, {0.21f, 0.07f, 0.09f}, dark, 12, 6);
            break;
        case HairStyle::Bun:
            Dome(s, h, 0.222f);
            s.Ball({0, 0.285f, -0.055f}, {0.12f, 0.11f, 0.12f}, h, 12, 7);
            s.Ball({0, 0.245f, -0.05f}, {0.1f, 0.03f, 0.1f}, dark, 10, 4);
            break;
        case HairStyle::Ponytail:
            Dome(s, h);
            s.Ball({0, 0.2f, -0.125f}, {0.06f, 0.05f, 0.05f}, l.accent, 8, 5);
            s.Ball({0, 0.15f, -0.15f}, {0.085f, 0.1f, 0.08f}, h, 10, 6);
            s.Ball({0, 0.07f, -0.16f}, {0.075f, 0.11f, 0.07f}, h, 10, 6);
            s.Ball({0, 0.0f, -0.15f}, {0.055f, 0.08f, 0.05f}, dark, 8, 5);
            break;
        case HairStyle::Curly:
            Dome(s, h, 0.225f);
            for (int i = 0; i < 9; ++i) {
                const float a = 3.1415927f * (0.05f + 0.9f * float(i) / 8.f);
                s.Ball({0.13f * std::cos(a), 0.2f + 0.07f * std::sin(a), -0.03f - 0.05f * std::sin(a)}, Vec3(0.1f),
                       i % 2 ? h : dark, 8, 6);
            }
            s.Ball({0, 0.28f, -0.02f}, Vec3(0.12f), h, 10, 6);
            break;
        case HairStyle::Bald:
            // A horseshoe of hair round the back, above the ears.
            s.Ball({0, 0.13f, -0.04f}, {0.262f, 0.12f, 0.225f}, h, 14, 6);
            break;
        case HairStyle::Long:
            Dome(s, h, 0.225f);
            s.Ball({0, 0.04f, -0.05f}, {0.285f, 0.44f, 0.21f}, h, 14, 9);
            for (float x : {-0.105f, 0.105f}) s.Ball({x, 0.06f, 0.04f}, {0.06f, 0.28f, 0.09f}, dark, 8, 6);
            break;
        case HairStyle::Spiky:
            Dome(s, h, 0.21f);
            for (int i = 0; i < 7; ++i) {
                const float x = -0.09f + 0.03f * float(i);
                s.Turn({{0.035f, 0}, {0, 0.075f}}, {x, 0.255f, 0.03f - 0.012f * float(i % 3)}, i % 2 ? h : dark, 1, 6,
                       {-25 + 8.f * float(i % 3), 0, -x * 250});
            }
            break;
        case HairStyle::Cap:
            s.Ball({0, 0.12f, -0.05f}, {0.25f, 0.16f, 0.19f}, h, 12, 6);
            s.Ball({0, 0.215f, -0.005f}, {0.272f, 0.19f, 0.278f}, l.accent, 14, 8);
            s.Box({0, 0.215f, 0.16f}, {0.2f, 0.014f, 0.12f}, Shade(l.accent, 0.8f), 0.006f, {-6, 0, 0});
            s.Ball({0, 0.31f, 0}, {0.03f, 0.016f, 0.03f}, Shade(l.accent, 0.8f), 8, 4);
            break;
    }
}

void Face(Sculpt& s, const PersonLook& l) {
    for (float x : {-0.047f, 0.047f}) {
        const float y = 0.14f, z = FrontZ(x, y);
        s.Ball({x, y, z - 0.006f}, {0.03f, 0.038f, 0.02f}, kEye, 8, 6);
        s.Ball({x + 0.007f, y + 0.009f, z + 0.003f}, {0.01f, 0.011f, 0.006f}, kGlint, 6, 4);
        const float by = 0.183f;
        s.Box({x, by, FrontZ(x, by) + 0.001f}, {0.042f, 0.01f, 0.012f}, Shade(l.hair, 0.8f), 0.004f,
              {0, 0, x > 0 ? -7.f : 7.f});
        // Rosy cheeks.
        const float cx = x * 1.55f, cy = 0.098f;
        s.Ball({cx, cy, FrontZ(cx, cy) - 0.004f}, {0.042f, 0.026f, 0.014f}, Mix(l.skin, kBlush, 0.45f), 8, 5);
        // Ears.
        s.Ball({x > 0 ? 0.122f : -0.122f, 0.13f, 0.0f}, {0.03f, 0.056f, 0.042f}, Shade(l.skin, 0.94f), 8, 5);
    }
    s.Ball({0, 0.113f, FrontZ(0, 0.113f) + 0.004f}, {0.034f, 0.032f, 0.03f}, Shade(l.skin, 0.92f), 8, 6);

    // The beard sits in front of the jaw, so the smile goes on top of it.
    auto front = [&](float x, float y) {
        float z = FrontZ(x, y);
        if (l.beard) {
            const float u = x / 0.115f, v = (y - 0.05f) / 0.07f, inside = 1 - u * u - v * v;
            if (inside > 0) z = std::max(z, 0.035f + 0.1f * std::sqrt(inside));
        }
        return z;
    };
    if (l.beard) {
        s.Ball({0, 0.05f, 0.035f}, {0.23f, 0.14f, 0.2f}, l.hair, 12, 8);
        s.Box({0, 0.09f, front(0, 0.09f) - 0.002f}, {0.07f, 0.018f, 0.02f}, Shade(l.hair, 0.85f), 0.008f);
    }
    for (int i = 0; i < 5; ++i) {
        const float t = -1 + 0.5f * float(i), x = 0.026f * t, y = 0.073f + 0.01f * t * t;
        s.Ball({x, y, front(x, y) - 0.002f}, {0.016f, 0.011f, 0.01f}, kLips, 6, 4);
    }

    if (l.glasses) {
        for (float x : {-0.047f, 0.047f}) {
            const float z = FrontZ(x, 0.14f) + 0.012f;
            s.Box({x, 0.162f, z}, {0.052f, 0.007f, 0.006f}, kFrames, 0.002f);
            s.Box({x, 0.118f, z}, {0.052f, 0.007f, 0.006f}, kFrames, 0.002f);
            s.Box({x - 0.026f, 0.14f, z}, {0.007f, 0.05f, 0.006f}, kFrames, 0.002f);
            s.Box({x + 0.026f, 0.14f, z}, {0.007f, 0.05f, 0.006f}, kFrames, 0.002f);
            const float side = x > 0 ? 0.124f : -0.124f;
            s.Box({side, 0.155f, 0.05f}, {0.006f, 0.007f, 0.12f}, kFrames, 0.002f);
        }
        s.Box({0, 0.148f, FrontZ(0, 0.148f) + 0.006f}, {0.02f, 0.006f, 0.006f}, kFrames, 0.002f);
    }
}

}  // namespace

void Head(Sculpt& s, const PersonLook& l) {
    s.Ball(kCentre, kRadii * 2.f, l.skin, 16, 11);
    Face(s, l);
    Hair(s, l);
}

}  // namespace content::models::detail
