// Inside the people models: a small sculpting kit over the mesh builder (balls, limbs turned on a lathe, bevelled
// boxes, all vertex-coloured), shared by the body, the head and the carried things.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"

namespace content::models::sculpt {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Place;

// A colour `amount` of the way to `to`.
inline Color Mix(Color from, Color to, float amount) {
    return Color(from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
                 from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount);
}
inline Color Shade(Color c, float factor) { return Color(c.r * factor, c.g * factor, c.b * factor, c.a); }

struct Sculpt {
    engine::kit::MeshBuilder b;
    // 1: as modelled. Less, for a stand-in seen from afar: rounds get fewer sides, boxes lose their bevels and
    // specks too small to cover a pixel there are left out.
    float detail = 1;

    void Ball(Vec3 at, Vec3 size, Color color, int segments = 12, int rings = 8, Vec3 degrees = Vec3(0)) {
        if (Speck(size)) return;
        b.Add(engine::kit::Sphere(size, Around(segments, 5), Around(rings, 3)), Place(at, degrees), color);
    }
    void Box(Vec3 at, Vec3 size, Color color, float bevel = 0.01f, Vec3 degrees = Vec3(0)) {
        if (Speck(size)) return;
        b.Add(engine::kit::RoundedBox(size, detail < 1 ? 0 : bevel, 1), Place(at, degrees), color);
    }
    // A lathe profile (radius, height), bottom to top, squashed front to back by `depth` (1: round).
    void Turn(std::initializer_list<Vec2> profile, Vec3 at, Color color, float depth = 1, int segments = 12,
              Vec3 degrees = Vec3(0)) {
        std::vector<Vec2> points(profile);
        b.Add(engine::kit::Lathe(points, Around(segments, 5)), Place(at, degrees, {1, 1, depth}), color);
    }
    // `n` sides scaled by the detail, at least `least`.
    int Around(int n, int least) const { return std::max(std::min(n, least), int(std::lround(float(n) * detail))); }
    // Whether a piece of `size` is left out of a stand-in: under 2 cm every way.
    bool Speck(Vec3 size) const { return detail < 1 && std::max({size.x, size.y, size.z}) < 0.02f; }
    // A limb hanging from its joint at `at`: `length` down, radius `top` at the joint and `bottom` at the end, both
    // ends rounded.
    void Limb(Vec3 at, float length, float top, float bottom, Color color, int segments = 10) {
        Turn({{0, -length - bottom * 0.8f},
              {bottom * 0.75f, -length - bottom * 0.45f},
              {bottom, -length},
              {top, 0},
              {top * 0.75f, top * 0.55f},
              {0, top * 0.8f}},
             at, color, 1, segments);
    }
    // A band of a limb between `from` and `to` metres below its joint, a hair wider than the limb.
    void Band(Vec3 at, float from, float to, float radiusFrom, float radiusTo, Color color, int segments = 10) {
        Turn({{radiusTo, -to}, {radiusFrom, -from}}, at, color, 1, segments);
    }
};

}  // namespace content::models::sculpt
