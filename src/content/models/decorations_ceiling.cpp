// The ceiling decorations: a camera and nine lamps, each hanging from y = 0. Bulbs and shades glow.
#include <cmath>
#include <vector>

#include "content/models/decorations_parts.h"
#include "content/palette.h"

namespace content::models {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Lathe;
using engine::kit::Place;
using engine::kit::RoundedBox;
using engine::kit::Sphere;
namespace p = content::palette;
using D = DecorationItemType;

namespace {

// Shared by Chandelier and Globe; the other lamps take their colours from the palette or a
// literal.
constexpr Color kBrass = Color::Hex(0xd2a45a);

// A round canopy against the ceiling.
void Canopy(Parts& s, float radius, Color color) {
    const Vec2 cup[] = {{0, 0}, {radius, 0}, {radius * 0.9f, -0.035f}, {0, -0.045f}};
    s.Shape(Lathe(cup, 18), engine::Mat4(1), color);
}
void Cord(Parts& s, Vec3 top, float length) {
    // The box is placed by its centre, so half the length comes off the top: a cord of 0.5 from y
    // = -0.03 is centred on -0.28 and ends at -0.53, where TwinPendant starts its shade.
    s.Paint(top - Vec3(0, length / 2, 0), {0.012f, length, 0.012f}, p::kCharcoal, 0.004f);
}
// The size is the full diameter: Globe passes 0.32 at y = -0.62, which puts the lowest point at
// -0.78, the bottom of its bounds.
void Bulb(Parts& s, Vec3 at, float size) { s.Glow(Sphere(Vec3(size), 12, 8), Place(at)); }
// A shade shaped like a cone opening downwards, its top at `top`.
void Cone(Parts& s, Vec3 top, float radius, float height, Color color, Vec3 tilt = Vec3(0)) {
    // The profile runs down the outside to the rim, steps in by 4% of the radius and climbs back
    // inside, giving a thin shell with an inner face. The tip is the local origin, so a tilt
    // swings the shade about the point it hangs from.
    const Vec2 shade[] = {
        {0, 0},          {0.03f, 0}, {radius * 0.7f, -height * 0.6f}, {radius, -height}, {radius * 0.96f, -height},
        {0.02f, -0.012f}};
    s.Shape(Lathe(shade, 20), Place(top, tilt), color);
}

DecorBounds Camera(Parts& s) {
    Canopy(s, 0.08f, p::kCream);
    s.Paint({0, -0.07f, 0}, {0.03f, 0.06f, 0.03f}, p::kCream, 0.01f);
    // A white body with a dark lens, looking down at the floor ahead.
    engine::Mat4 head = Place({0, -0.12f, 0}, {25, 0, 0});
    s.Shape(RoundedBox({0.09f, 0.08f, 0.2f}, 0.03f, 3), head, Color::Hex(0xf4f1ea));
    // The lathe turns about Y, so -90 degrees about X lays the lens along the head's -Z. It starts
    // on the body's front face, half of 0.2 from the centre, and stands 3 cm out.
    s.Shape(engine::kit::Lathe(std::vector<Vec2>{{0, 0}, {0.03f, 0}, {0.03f, 0.03f}, {0, 0.03f}}, 14),
            head * Place({0, 0, -0.1f}, {-90, 0, 0}), p::kCharcoal);
    s.Glow(Sphere(Vec3(0.02f), 8, 6), head * Place({0.025f, 0.025f, -0.09f}));
    return {{0, -0.1f, 0}, {0.16f, 0.2f, 0.26f}};
}

DecorBounds TwinPendant(Parts& s) {
    s.Paint({0, -0.015f, 0}, {0.7f, 0.03f, 0.06f}, p::kCharcoal, 0.01f);
    for (float x : {-0.28f, 0.28f}) {
        Cord(s, {x, -0.03f, 0}, 0.5f);
        Cone(s, {x, -0.53f, 0}, 0.16f, 0.18f, p::kSage);
        Bulb(s, {x, -0.68f, 0}, 0.07f);
    }
    return {{0, -0.36f, 0}, {0.9f, 0.72f, 0.34f}};
}

DecorBounds Chandelier(Parts& s) {
    Canopy(s, 0.07f, kBrass);
    s.Paint({0, -0.2f, 0}, {0.025f, 0.36f, 0.025f}, kBrass, 0.008f);
    s.Shape(Sphere(Vec3(0.07f), 12, 8), Place({0, -0.4f, 0}), kBrass);
    for (int i = 0; i < 5; ++i) {
        // Sine goes with x and cosine with z because the arm is a box along Z, and a yaw of `a`
        // turns +Z to that same direction. For i = 1 the angle is 72 degrees and the cup sits near
        // x = 0.247, z = 0.080. The factor 57.29578 turns radians into the degrees Place takes.
        float a = 6.2831853f * float(i) / 5, x = 0.26f * std::sin(a), z = 0.26f * std::cos(a);
        s.Paint(Vec3(0), {0.02f, 0.02f, 0.27f}, kBrass, 0.006f, Place({x / 2, -0.4f, z / 2}, {0, a * 57.29578f, 0}));
        const Vec2 cup[] = {{0, -0.4f}, {0.04f, -0.4f}, {0.05f, -0.36f}, {0, -0.36f}};
        s.Shape(Lathe(cup, 12), Place({x, 0, z}), p::kCream);
        Bulb(s, {x, -0.32f, z}, 0.07f);
    }
    return {{0, -0.22f, 0}, {0.64f, 0.46f, 0.64f}};
}

DecorBounds RoundLight(Parts& s) {
    const Vec2 rim[] = {{0, 0}, {0.23f, 0}, {0.23f, -0.05f}, {0.21f, -0.06f}, {0, -0.06f}};
    s.b.Add(s.m.metal, Lathe(rim, 28), engine::Mat4(1), Color());
    // The glowing disc begins at -0.055, inside the rim that reaches -0.06, so no gap shows
    // between them.
    const Vec2 glow[] = {{0, -0.055f}, {0.2f, -0.055f}, {0.18f, -0.075f}, {0, -0.08f}};
    s.Glow(Lathe(glow, 28), engine::Mat4(1));
    return {{0, -0.04f, 0}, {0.46f, 0.08f, 0.46f}};
}

DecorBounds ConeSpot(Parts& s) {
    Canopy(s, 0.06f, p::kCharcoal);
    s.Paint({0, -0.08f, 0}, {0.02f, 0.1f, 0.02f}, p::kCharcoal, 0.006f);
    Cone(s, {0, -0.13f, 0}, 0.1f, 0.22f, p::kTomato, {30, 0, 0});
    // Placed by hand, not by the shade's tilt: 0.2 along an axis tilted 30 degrees is 0.17 down
    // and 0.1 towards -Z, close to this spot. A new tilt needs a new position here and new bounds.
    Bulb(s, {0, -0.31f, -0.1f}, 0.08f);
    return {{0, -0.18f, -0.05f}, {0.24f, 0.36f, 0.34f}};
}

DecorBounds Lantern(Parts& s) {
    for (int i = 0; i < 4; ++i) s.Metal({0, -0.03f - 0.05f * float(i), 0}, {0.014f, 0.04f, 0.014f}, 0.006f);
    const Vec2 roof[] = {{0, -0.2f}, {0.16f, -0.3f}, {0.14f, -0.31f}, {0, -0.31f}};
    // Four steps make the lathe a square pyramid, and 45 degrees bring its sides in line with the
    // posts. The 0.16 reaches to a corner, so a side is about 0.226 long, just over the 0.21 tray.
    s.Shape(Lathe(roof, 4), Place(Vec3(0), {0, 45, 0}), p::kFrame);
    for (float x : {-0.085f, 0.085f})
        for (float z : {-0.085f, 0.085f}) s.Paint({x, -0.45f, z}, {0.02f, 0.28f, 0.02f}, p::kFrame, 0.006f);
    s.Paint({0, -0.6f, 0}, {0.21f, 0.03f, 0.21f}, p::kFrame, 0.008f);
    s.b.Add(s.m.glass, RoundedBox({0.17f, 0.26f, 0.17f}, 0), Place({0, -0.45f, 0}));
    Bulb(s, {0, -0.45f, 0}, 0.1f);
    return {{0, -0.31f, 0}, {0.24f, 0.62f, 0.24f}};
}

DecorBounds Globe(Parts& s) {
    Canopy(s, 0.06f, p::kCream);
    Cord(s, {0, -0.04f, 0}, 0.4f);
    s.Paint({0, -0.45f, 0}, {0.06f, 0.04f, 0.06f}, kBrass, 0.015f);
    Bulb(s, {0, -0.62f, 0}, 0.32f);
    return {{0, -0.39f, 0}, {0.34f, 0.78f, 0.34f}};
}

DecorBounds TrackLights(Parts& s) {
    s.Paint({0, -0.02f, 0}, {1.0f, 0.04f, 0.05f}, p::kCharcoal, 0.01f);
    for (int i = 0; i < 3; ++i) {
        float x = -0.35f + 0.35f * float(i), tilt = 25.0f * float(i - 1);
        engine::Mat4 can = Place({x, -0.06f, 0}, {35, tilt, 0});
        s.Shape(RoundedBox({0.08f, 0.08f, 0.16f}, 0.03f, 3), can, p::kCream);
        // In the can's own space the front face is at -0.08. The plate is 1 cm thick and centred 2
        // mm beyond that, so it is partly sunk in and turns with the can.
        s.Glow(RoundedBox({0.06f, 0.06f, 0.01f}, 0.02f, 2), can * Place({0, 0, -0.082f}));
        s.Paint({x, -0.045f, 0}, {0.02f, 0.03f, 0.02f}, p::kCharcoal, 0.005f);
    }
    return {{0, -0.08f, 0}, {1.0f, 0.16f, 0.24f}};
}

DecorBounds PaperLamp(Parts& s) {
    Canopy(s, 0.05f, p::kCream);
    Cord(s, {0, -0.04f, 0}, 0.3f);
    // A ball of paper from its bottom to its top, 0.34 tall, hanging below the cord.
    std::vector<Vec2> profile;
    for (int i = 0; i <= 12; ++i) {
        float a = 3.1415926f * float(i) / 12;
        // The radius is 0 at both poles and 0.2 at i = 6, while the height climbs from -0.68
        // through -0.51 to -0.34, the cord's lower end.
        profile.emplace_back(0.2f * std::sin(a), -0.68f + 0.17f * (1 - std::cos(a)));
    }
    s.Glow(Lathe(profile, 20), engine::Mat4(1));
    for (float y : {-0.42f, -0.51f, -0.6f}) {
        // The ball's radius at height y, from the same ellipse: 0.2 at y = -0.51 and about 0.17 at
        // -0.42 and -0.6. The max keeps the root real should a rib be put beyond the ball's ends.
        float r = 0.2f * std::sqrt(std::max(0.0f, 1 - std::pow((y + 0.51f) / 0.17f, 2.0f)));
        const Vec2 rib[] = {
            {r + 0.004f, y - 0.004f}, {r + 0.004f, y + 0.004f}, {r - 0.01f, y + 0.004f}, {r - 0.01f, y - 0.004f}};
        // The rib's outline stays clear of the axis, so the first point is repeated to close the
        // ring.
        s.Shape(Lathe(std::vector<Vec2>{rib[0], rib[1], rib[2], rib[3], rib[0]}, 20), engine::Mat4(1),
                Color::Hex(0xe6cfa6));
    }
    return {{0, -0.34f, 0}, {0.42f, 0.68f, 0.42f}};
}

DecorBounds Skylight(Parts& s) {
    s.Metal({0, -0.02f, 0}, {0.64f, 0.04f, 0.64f}, 0.01f);
    s.Glow(RoundedBox({0.58f, 0.01f, 0.58f}, 0), Place({0, -0.043f, 0}));
    s.Paint({0, -0.05f, 0}, {0.58f, 0.012f, 0.02f}, p::kCream, 0.004f);
    s.Paint({0, -0.05f, 0}, {0.02f, 0.012f, 0.58f}, p::kCream, 0.004f);
    return {{0, -0.03f, 0}, {0.64f, 0.06f, 0.64f}};
}

}  // namespace

DecorBounds CeilingDecoration(Parts& s, DecorationItemType type) {
    switch (type) {
        case D::Ceiling_Camera:
            return Camera(s);
        case D::Ceiling_DenTha2:
            return TwinPendant(s);
        case D::Ceiling_DenTha5:
            return Chandelier(s);
        case D::Ceiling_Light1:
            return RoundLight(s);
        case D::Ceiling_Light2:
            return ConeSpot(s);
        case D::Ceiling_Light3:
            return Lantern(s);
        case D::Ceiling_Light4:
            return Globe(s);
        case D::Ceiling_Light5:
            return TrackLights(s);
        case D::Ceiling_Light6:
            return PaperLamp(s);
        // A type without a case above, a wall type included, gets the skylight instead of failing.
        default:
            return Skylight(s);
    }
}

}  // namespace content::models
