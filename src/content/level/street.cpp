#include "content/level/street.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/level/builder.h"
#include "content/level/layout.h"
#include "content/level/materials.h"
#include "content/palette.h"
#include "engine/render/kit/shapes.h"
#include "engine/scene/node.h"

namespace content::level {

using engine::Vec2;
using engine::Vec3;
using engine::kit::Place;
using engine::kit::RoundedBox;
using namespace layout;

namespace {

// Metres from which the houses across the road draw their square-edged stand-ins: about the distance from the
// near kerb to the middle of a house, so only a camera in the road sees their bevels.
constexpr float kAcrossTheRoadFarFrom = 15;

void Ground(Builder& b, const LevelMaterials& m) {
    const float left = kStreetLeft - 30, right = kStreetRight + 30, width = right - left, mid = (left + right) / 2;
    b.Add(m.paving, RoundedBox({width, 0.1f, -kPavementEdge}, 0, 1, {2.0f}), Place({mid, -0.05f, kPavementEdge / 2}));
    b.Floor("Pavement", {mid, -0.05f, kPavementEdge / 2}, {width, 0.1f, -kPavementEdge});
    b.Add(m.kerb, RoundedBox({width, 0.16f, 0.3f}, 0.03f, 2), Place({mid, -0.02f, kPavementEdge - 0.15f}));
    const float road = kPavementEdge - kRoadFar;
    b.Add(m.asphalt, RoundedBox({width, 0.1f, road}, 0, 1, {3.0f}),
          Place({mid, -0.17f, (kPavementEdge + kRoadFar) / 2}));
    for (float x = left; x < right; x += 4.0f)  // dashes down the middle
        b.Add(m.roadLine, RoundedBox({2.0f, 0.01f, 0.14f}, 0, 1),
              Place({x + 1, -0.115f, (kPavementEdge + kRoadFar) / 2}));
    b.Add(m.kerb, RoundedBox({width, 0.16f, 0.3f}, 0.03f, 2), Place({mid, -0.02f, kRoadFar + 0.15f}));
    b.Add(m.paving, RoundedBox({width, 0.1f, kRoadFar - kFarPavement}, 0, 1, {2.0f}),
          Place({mid, -0.05f, (kRoadFar + kFarPavement) / 2}));
    // Grass around and behind the row of buildings.
    b.Add(m.grass, RoundedBox({width + 60, 0.1f, 60}, 0, 1, {2.0f}), Place({mid, -0.12f, 30}));
    b.Add(m.grass, RoundedBox({width + 60, 0.1f, 40}, 0, 1, {2.0f}), Place({mid, -0.12f, kFarPavement - 20}));
}

// A rounded box, whose far stand-in (for a builder with one) has square edges: from across the road a few
// centimetres of bevel are under a pixel.
void Piece(Builder& b, const std::shared_ptr<engine::Material>& material, Vec3 size, float bevel, int steps,
           const engine::Mat4& at) {
    b.Add(material, RoundedBox(size, bevel, steps), RoundedBox(size, 0), at, engine::Color());
}

// A window of dark glass in a frame, standing proud of a facade that faces -Z. `steps` rounds the frame's edges:
// one step where nobody comes within a few metres.
void FramedWindow(Builder& b, const LevelMaterials& m, engine::Vec3 centre, engine::Vec2 size, int steps) {
    const float t = 0.08f;
    b.Add(m.darkGlass, RoundedBox({size.x, size.y, 0.04f}, 0), Place(centre + Vec3(0, 0, -0.02f)));
    Piece(b, m.frame, {size.x + 2 * t, t, 0.1f}, 0.02f, steps, Place(centre + Vec3(0, (size.y + t) / 2, -0.04f)));
    Piece(b, m.frame, {size.x + 2 * t, t, 0.1f}, 0.02f, steps, Place(centre + Vec3(0, -(size.y + t) / 2, -0.04f)));
    Piece(b, m.frame, {t, size.y, 0.1f}, 0.02f, steps, Place(centre + Vec3(-(size.x + t) / 2, 0, -0.04f)));
    Piece(b, m.frame, {t, size.y, 0.1f}, 0.02f, steps, Place(centre + Vec3((size.x + t) / 2, 0, -0.04f)));
    Piece(b, m.frame, {0.05f, size.y, 0.07f}, 0.01f, 1, Place(centre + Vec3(0, 0, -0.05f)));
}

// A neighbour's front: a block with windows, a door and a cornice, in its own colour. Only the ground floor of a
// house on the shop's side of the road is seen from close by: its edges are rounded in two steps, the rest in one.
void Neighbour(Builder& b, const LevelMaterials& m, const std::shared_ptr<engine::Material>& front, float x0, float x1,
               float height, int index, bool acrossTheRoad) {
    const float depth = 10, mid = (x0 + x1) / 2, width = x1 - x0;
    const int near = acrossTheRoad ? 1 : 2;
    b.Block("Neighbour" + std::to_string(index), front, {mid, height / 2, depth / 2}, {width, height, depth}, 0.03f, 2);
    Piece(b, m.white, {width + 0.2f, 0.3f, 0.35f}, 0.05f, 1, Place({mid, height + 0.1f, -0.05f}));
    Piece(b, m.white, {width + 0.1f, 0.16f, 0.2f}, 0.03f, 1, Place({mid, 3.0f, -0.05f}));
    // Ground floor: a door and a wide window; upper floors: rows of windows with sills.
    float doorX = x0 + width * 0.22f;
    Piece(b, m.frame, {1.2f, 2.3f, 0.08f}, 0.03f, near, Place({doorX, 1.15f, -0.03f}));
    Piece(b, m.wood, {1.0f, 2.15f, 0.06f}, 0.02f, near, Place({doorX, 1.08f, -0.05f}));
    FramedWindow(b, m, {x0 + width * 0.62f, 1.55f, 0}, {width * 0.42f, 1.5f}, near);
    int windows = std::max(2, int(width / 2.6f));
    for (int i = 0; i < windows; ++i) {
        float wx = x0 + (i + 0.5f) * width / float(windows);
        for (float wy = 4.3f; wy + 1.0f < height; wy += 2.4f) {
            FramedWindow(b, m, {wx, wy, 0}, {1.0f, 1.3f}, 1);
            Piece(b, m.white, {1.3f, 0.07f, 0.22f}, 0.02f, 1, Place({wx, wy - 0.74f, -0.1f}));
        }
    }
}

void Tree(Builder& b, const LevelMaterials& m, Vec3 at, float size) {
    const std::array<Vec2, 5> trunk = {Vec2(0.16f, 0), Vec2(0.13f, 0.4f), Vec2(0.1f, 1.8f * size),
                                       Vec2(0.08f, 2.4f * size), Vec2(0, 2.4f * size)};
    b.Add(m.trunk, engine::kit::Lathe(trunk, 10), Place(at));
    b.Add(m.leaf, engine::kit::Sphere(Vec3(2.2f, 2.0f, 2.2f) * size, 14, 9), Place(at + Vec3(0, 2.9f * size, 0)));
    b.Add(m.leafDark, engine::kit::Sphere(Vec3(1.5f, 1.4f, 1.5f) * size, 12, 8),
          Place(at + Vec3(0.6f, 2.4f * size, -0.3f) * Vec3(size, 1, size)));
    b.Add(m.leaf, engine::kit::Sphere(Vec3(1.4f, 1.3f, 1.4f) * size, 12, 8),
          Place(at + Vec3(-0.55f, 3.5f * size, 0.25f) * Vec3(size, 1, size)));
    // A square of soil round the trunk.
    b.Add(m.kerb, RoundedBox({1.2f, 0.04f, 1.2f}, 0.01f, 1), Place(at + Vec3(0, 0.0f, 0)));
    b.Solid("TreeTrunk", at + Vec3(0, 1.0f, 0), {0.35f, 2.0f, 0.35f});
}

void LampPost(Builder& b, const LevelMaterials& m, Vec3 at) {
    const std::array<Vec2, 6> post = {Vec2(0.12f, 0),     Vec2(0.1f, 0.3f),  Vec2(0.05f, 0.4f),
                                      Vec2(0.045f, 3.8f), Vec2(0.09f, 3.9f), Vec2(0, 3.95f)};
    b.Add(m.frame, engine::kit::Lathe(post, 10), Place(at));
    b.Add(m.lampGlow, engine::kit::Sphere(Vec3(0.3f), 10, 6), Place(at + Vec3(0, 4.05f, 0)));
    b.Solid("LampPost", at + Vec3(0, 1.5f, 0), {0.2f, 3.0f, 0.2f});
}

void Edges(Builder& b) {
    // Keep the player on the near pavement: no stepping into the road, past the row, or between buildings.
    const float mid = (kStreetLeft + kStreetRight) / 2, width = kStreetRight - kStreetLeft;
    b.Solid("EdgeKerb", {mid, 1.0f, kPavementEdge - 0.2f}, {width, 2.0f, 0.2f}, 2);
    b.Solid("EdgeLeft", {kStreetLeft, 1.0f, kPavementEdge / 2}, {0.2f, 2.0f, -kPavementEdge}, 2);
    b.Solid("EdgeRight", {kStreetRight, 1.0f, kPavementEdge / 2}, {0.2f, 2.0f, -kPavementEdge}, 2);
}

}  // namespace

void BuildStreet(engine::Node& root, const LevelMaterials& m) {
    engine::Node& street = root.AddChild("Street");
    Builder b(street);
    Ground(b, m);
    Neighbour(b, m, m.blueFront, kStreetLeft, -0.05f, 6.6f, 0, false);
    Neighbour(b, m, m.lilacFront, kShopWidth + 0.05f, kStreetRight, 7.4f, 1, false);
    // Across the road: a row of houses to look at.
    const std::shared_ptr<engine::Material> fronts[] = {m.peachFront, m.brick, m.blueFront, m.lilacFront, m.peachFront};
    float x = kStreetLeft - 10;
    for (int i = 0; x < kStreetRight + 10; ++i) {
        float width = 8 + float((i * 5) % 7);
        float height = 6 + float((i * 3) % 4) * 1.2f;
        engine::Node& across = street.AddChild("AcrossTheRoad");
        across.SetLocalPosition({0, 0, kFarPavement});
        across.SetLocalEulerAngles({0, 180, 0});
        Builder facing(across, true);
        Neighbour(facing, m, fronts[i % 5], -(x + width), -x, height, 10 + i, true);
        facing.Finish("Houses", nullptr, kAcrossTheRoadFarFrom);
        x += width + 0.1f;
    }
    for (float tx : {-8.0f, 2.0f, 13.5f, 21.0f, 31.0f}) Tree(b, m, {tx, 0, -4.6f}, tx == 13.5f ? 1.1f : 1.0f);
    for (float lx : {-3.5f, 9.8f, 26.5f}) LampPost(b, m, {lx, 0, -5.4f});
    Edges(b);
    b.Finish("StreetParts");
}

}  // namespace content::level
