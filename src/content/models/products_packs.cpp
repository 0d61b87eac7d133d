// Packaged goods, built at their real size in metres, front toward -Z, labels where a shopper looks.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/models/products_parts.h"

namespace content::models::detail {

using engine::Color;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Extrude;
using engine::kit::Lathe;
using engine::kit::RoundedBox;
using engine::kit::Sphere;

namespace {

constexpr float kPi = 3.14159265f;

// Front and back labels over a face of `face` (width, height) centred at height `y`.
void FrontAndBack(Parts& p, Vec2 face, float y, float depth) {
    // Label() faces along minus right x up, so +x with +y looks toward -Z; the back label flips
    // `right` to look toward +Z.
    p.Label({0, y, -depth * 0.5f}, {face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
    p.Label({0, y, depth * 0.5f}, {-face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
}

void Carton(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    Block(p, z, {}, s.body, std::min({z.x, z.y, z.z}) * 0.06f);
    FrontAndBack(p, ArtFace(s), z.y * 0.5f, z.z);
    if (s.type == ProductType::Laundry_1) {  // a carry handle
        // The handle tops out 3 cm above the box (0.018 + 0.012), so a 0.3 m carton is built 0.33
        // m tall and FitTo() later scales its height by about 0.91.
        Block(p, {0.012f, 0.03f, 0.02f}, {-0.05f, z.y - 0.005f, 0}, s.trim);
        Block(p, {0.012f, 0.03f, 0.02f}, {0.05f, z.y - 0.005f, 0}, s.trim);
        Block(p, {0.11f, 0.012f, 0.02f}, {0, z.y + 0.018f, 0}, s.trim);
    }
}

void FlatCarton(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    Block(p, z, {}, s.body, z.y * 0.2f);
    const Vec2 face = ArtFace(s);
    // With `up` along +Z the label's normal comes out as +Y, so it lies on the lid with the
    // picture's top toward the back.
    p.Label({0, z.y, 0}, {face.x * 0.5f, 0, 0}, {0, 0, face.y * 0.5f});
    // The band is 2 mm wider and deeper than the box, so it stands 1 mm proud of the sides instead
    // of sharing their planes. It covers 30% to 65% of the height.
    Block(p, {z.x + 0.002f, z.y * 0.35f, z.z + 0.002f}, {0, z.y * 0.3f, 0}, s.art.band);
}

void Bag(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float crimp = z.y * 0.07f;
    // The extra 0.01 of height and the 0.005 drop push the bag 5 mm into both crimps, so no gap
    // opens between them. A radius of 45% of the depth makes the box almost a pillow.
    Block(p, {z.x * 0.97f, z.y - 2 * crimp + 0.01f, z.z}, {0, crimp - 0.005f, 0}, s.body, z.z * 0.45f);
    Block(p, {z.x, crimp, z.z * 0.22f}, {}, s.trim);
    Block(p, {z.x, crimp, z.z * 0.22f}, {0, z.y - crimp, 0}, s.trim);
    FrontAndBack(p, ArtFace(s), z.y * 0.5f, z.z);
}

void Sack(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    Block(p, {z.x, z.y * 0.86f, z.z}, {}, s.body, 0.006f);
    Block(p, {z.x * 0.98f, z.y * 0.14f, z.z * 0.45f}, {0, z.y * 0.86f, 0}, Color::Hex(0xe3d5b5), 0.004f);
    // Centred at half of the 0.86 body, the 0.8 tall label spans 0.03 to 0.83 of the height and
    // stays below the fold.
    FrontAndBack(p, ArtFace(s), z.y * 0.43f, z.z);
}

void Gable(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float body = z.y * 0.76f, roof = z.y * 0.17f;
    Block(p, {z.x, body, z.z}, {}, s.body, 0.003f);
    // The triangle's base runs along its own x but measures the carton's depth; the quarter turn
    // about Y below lays that base across z and the extrusion along x, so the ridge spans the
    // width.
    const std::vector<Vec2> gable{{-z.z * 0.5f, 0}, {z.z * 0.5f, 0}, {0, roof}};
    p.Solid(Extrude(gable, z.x), Move({0, body, 0}) * Turn({0, 90, 0}), s.trim);
    // The fin takes the remaining 7% of the height and is sunk 2 mm into the ridge, where the roof
    // narrows to a line.
    Block(p, {z.x, z.y - body - roof, 0.006f}, {0, body + roof - 0.002f, 0}, s.trim);
    FrontAndBack(p, ArtFace(s), body * 0.5f, z.z);
}

void Brick(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float body = z.y * 0.9f;
    Block(p, {z.x, body, z.z}, {}, s.body, 0.003f);
    // The cap's outline has no bottom face, because it stands on the carton.
    p.Solid(Lathe(Profile({{0.5f, 0}, {0.5f, 1}, {0, 1}}, z.z * 0.4f, z.y - body), 8),
            Move({z.x * 0.22f, body, -z.z * 0.12f}), s.trim);
    FrontAndBack(p, ArtFace(s), body * 0.5f, z.z);
}

void Loaf(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    // RoundedBox() is centred on the origin and shaded before it is moved, so q.y / z.y runs from
    // -0.5 to 0.5. The blend is therefore 0.1 at the base, nearly pure trim, and reaches the full
    // body colour at 0.4, just under the top.
    p.Solid(Shade(RoundedBox(z, z.z * 0.32f),
                  [&](Vec3 q) { return Lerp(s.trim, s.body, std::clamp(q.y / z.y + 0.6f, 0.f, 1.f)); }),
            Move({0, z.y * 0.5f, 0}), Color());
    const Vec2 face = ArtFace(s);
    p.Label({0, z.y * 0.45f, -z.z * 0.5f}, {face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
    p.Label({0, z.y * 0.45f, z.z * 0.5f}, {-face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
}

void Buns(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    Block(p, {z.x, z.y * 0.12f, z.z}, {}, s.trim);
    const float r = z.x * 0.25f;
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the side and i / 2 the row: i = 2 gives -x, +z. The centres sit a quarter of
        // the width from the middle, which equals the radius, so neighbours in a row just touch.
        const Vec3 at((i % 2 ? 0.5f : -0.5f) * z.x * 0.5f, z.y * 0.1f, (i / 2 ? 0.5f : -0.5f) * z.z * 0.5f);
        // The dome starts at 0.1 of the height, inside the 0.12 tall tray, so its open underside
        // is hidden; its 0.9 then ends exactly at z.y.
        const auto dome = Profile({{0.5f, 0}, {0.5f, 0.2f}, {0.42f, 0.55f}, {0.25f, 0.82f}, {0, 0.9f}}, r, z.y);
        p.Solid(Shade(Lathe(dome, 8), [&](Vec3 q) { return Lerp(s.body, Scale(s.body, 0.75f), q.y / z.y); }), Move(at),
                Color());
    }
    const Vec2 face = ArtFace(s);
    p.Label({0, face.y * 0.5f + z.y * 0.05f, -z.z * 0.5f - 0.004f}, {face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
}

void Eggs(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    // The eggs stand in two rows, so a carton that has any needs an even count of at least 2. With
    // 6 eggs there are 3 columns, and i = 4 falls in row 1, column 1: the middle of the back row.
    const int columns = s.eggs / 2;
    const float base = z.y * 0.28f, lidDepth = 0.006f;
    // The tray gives up `lidDepth` at the back and shifts forward by half of it, which leaves room
    // for the open lid standing behind the eggs.
    Block(p, {z.x, base, z.z - lidDepth}, {0, 0, -lidDepth * 0.5f}, s.body);
    const float cellX = z.x / float(columns), cellZ = (z.z - lidDepth) * 0.5f;
    for (int i = 0; i < s.eggs; ++i) {
        const int row = i / columns;
        const Vec3 at(-z.x * 0.5f + cellX * (float(i % columns) + 0.5f), base,
                      -lidDepth * 0.5f + cellZ * (float(row) - 0.5f));
        p.Solid(Lathe(Profile({{0.46f, 0}, {0.36f, 0.55f}, {0, 0.95f}}, cellZ * 0.44f, z.y * 0.26f), 6), Move(at),
                s.trim);
    }
    Block(p, {z.x, z.y - base * 0.5f, lidDepth}, {0, base * 0.5f, z.z * 0.5f - lidDepth * 0.5f}, s.body);
    const Vec2 face = ArtFace(s);
    // The label goes on the lid's inner face, which looks to the front, and hangs from 98% of the
    // height so that the eggs hide as little of it as possible.
    p.Label({0, z.y * 0.98f - face.y * 0.5f, z.z * 0.5f - lidDepth}, {face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
}

void Rolls(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float r = z.x * 0.25f;
    for (int i = 0; i < 4; ++i) {
        const Vec3 at((i % 2 ? 0.5f : -0.5f) * z.x * 0.5f, 0, (i / 2 ? 0.5f : -0.5f) * z.z * 0.5f);
        // The outline dips to 0.97 at the axis, a shallow hollow for the core.
        auto roll = Lathe(std::vector<Vec2>{{r, 0}, {r, z.y}, {r * 0.28f, z.y}, {0, z.y * 0.97f}}, 8);
        // Colours belong to vertices, so the limit only has to fall between the ring at 0.28 r,
        // which turns brown, and the rim at r, which keeps the body colour; the top face blends
        // between them.
        p.Solid(Shade(roll, [&](Vec3 q) { return std::hypot(q.x, q.z) < r * 0.5f ? Color::Hex(0xa88a6a) : s.body; }),
                Move(at), Color());
    }
    const Vec2 face = ArtFace(s);  // the wrap's band, on all four sides
    const float y = z.y * 0.45f;
    p.Label({0, y, -z.z * 0.5f}, {face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
    p.Label({0, y, z.z * 0.5f}, {-face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
    p.Label({-z.x * 0.5f, y, 0}, {0, 0, face.x * 0.5f}, {0, face.y * 0.5f, 0});
    p.Label({z.x * 0.5f, y, 0}, {0, 0, -face.x * 0.5f}, {0, face.y * 0.5f, 0});
}

void Wedge(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    // Seen as x and z, this is a right triangle: the full width at the front, narrowing to a point
    // at the back of the -X side.
    const std::vector<Vec2> top{{-z.x * 0.5f, -z.z * 0.5f}, {z.x * 0.5f, -z.z * 0.5f}, {-z.x * 0.5f, z.z * 0.5f}};
    // The quarter turn about X lays the outline's second coordinate along z. The extrusion is
    // centred on its own plane, hence the lift by half the height.
    p.Solid(Extrude(top, z.y, 0.003f), Move({0, z.y * 0.5f, 0}) * Turn({90, 0, 0}), s.body);
    // The rind is centred on the side plane, so half of its 6 mm stands outside the wedge.
    Block(p, {0.006f, z.y, z.z}, {-z.x * 0.5f, 0, 0}, s.trim);
    const Color hole = Scale(s.body, 0.78f);
    // Positions are shares of the size: y = 1 puts a hole on the top face and z = -0.5 on the
    // front. On top x + z must stay below 0 to be over the cheese, as with -0.3 + 0.15.
    for (Vec3 at : {Vec3(-0.25f, 1, -0.2f), Vec3(-0.05f, 1, -0.3f), Vec3(-0.3f, 1, 0.15f), Vec3(0.2f, 0.62f, -0.5f),
                    Vec3(0.32f, 0.3f, -0.5f)})
        p.Solid(Sphere({0.016f, 0.016f, 0.016f}, 6, 3), Move(at * z), hole);
    const Vec2 face = ArtFace(s);
    p.Label({-z.x * 0.1f, z.y * 0.5f, -z.z * 0.5f}, {face.x * 0.5f, 0, 0}, {0, face.y * 0.5f, 0});
}

void Tray(Parts& p, const Recipe& s, Color tray) {
    const Vec3 z = s.size;
    Block(p, {z.x, z.y * 0.4f, z.z}, {}, tray);
    const Vec2 face = ArtFace(s);
    // The label floats just above z.y, over the contents, 1 cm in from the +X and front edges. The
    // highest contents, the sticks, reach exactly z.y.
    p.Label({z.x * 0.5f - face.x * 0.5f - 0.01f, z.y + 0.001f, -z.z * 0.5f + face.y * 0.5f + 0.01f},
            {face.x * 0.5f, 0, 0}, {0, 0, face.y * 0.5f});
}

void Mince(Parts& p, const Recipe& s, const Cells& cells) {
    const Vec3 z = s.size;
    Tray(p, s, s.body);
    p.Skin(RoundedBox({z.x * 0.88f, z.y * 0.7f, z.z * 0.84f}, z.y * 0.3f), Move({0, z.y * 0.6f, 0}), Color(),
           cells.mince);
}

void Steak(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    Tray(p, s, s.body);
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * float(i) / 10;
        // The factor cannot exceed 1.22, so the outline reaches at most 0.49 of the width and 0.46
        // of the depth from the centre and stays inside the tray.
        const float bulge = 1 + 0.12f * std::sin(2 * a) - 0.1f * std::cos(3 * a);
        outline.emplace_back(std::cos(a) * z.x * 0.4f * bulge, std::sin(a) * z.z * 0.38f * bulge);
    }
    p.Solid(Extrude(outline, z.y * 0.2f, 0.004f), Move({0, z.y * 0.45f, 0}) * Turn({90, 0, 0}), Color::Hex(0xf2e2c6));
    // The same outline at 88% makes the meat, set higher than the fat, so the fat shows as a rim
    // around it.
    for (Vec2& q : outline) q *= 0.88f;
    p.Solid(Extrude(outline, z.y * 0.25f, 0.004f), Move({0, z.y * 0.55f, 0}) * Turn({90, 0, 0}), s.trim);
}

void Sticks(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    Tray(p, s, s.body);
    const float r = z.y * 0.3f;
    for (int i = 0; i < 5; ++i) {
        auto stick = Lathe(std::vector<Vec2>{{0, 0}, {r, 0}, {r, z.x * 0.8f}, {0, z.x * 0.8f}}, 6);
        // The turn about Z below carries the stick's own +x to up, so this test colours the upper
        // side. It has to run before the stick is placed.
        stick = Shade(std::move(stick), [&](Vec3 q) { return q.x > r * 0.2f ? s.trim : Color::Hex(0xfbf6ee); });
        p.Solid(stick,
                Move({z.x * 0.4f, z.y * 0.4f + r, -z.z * 0.36f + float(i) * z.z * 0.18f}) *
                    glm::rotate(engine::Mat4(1), kPi / 2, Vec3(0, 0, 1)),
                Color());
    }
}

void Cake(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float r = z.x * 0.5f;
    // Rings come in pairs 0.001 apart because colours blend between vertices; the tight pairs turn
    // that blend into a sharp line between layers.
    std::vector<Vec2> profile{{r * 1.04f, 0}, {r * 1.04f, 0.006f}, {r, 0.0065f}, {r, 0.4f},  {r, 0.401f}, {r, 0.5f},
                              {r, 0.501f},    {r, 0.84f},          {r, 0.841f},  {r, 0.93f}, {0, 0.93f}};
    // The first three points are the board, already in metres, so scaling starts at index 3. The
    // cake must be tall enough for 0.4 z.y to clear the board's 6.5 mm.
    for (std::size_t i = 3; i < profile.size(); ++i) profile[i].y *= z.y;
    p.Solid(Shade(Lathe(profile, 11),
                  [&](Vec3 q) {
                      const float t = q.y / z.y;
                      if (q.y < 0.0062f) return Color::Hex(0xe0b64a);  // the gold board
                      // The limits fall halfway inside the ring pairs: the ring at 0.4 is body,
                      // 0.401 to 0.5 cream, and 0.501 body again. Moving a ring means moving its
                      // limit.
                      if (t > 0.4005f && t < 0.5005f) return Color::Hex(0xfff5e6);
                      if (t > 0.8405f) return s.trim;
                      return s.body;
                  }),
            engine::Mat4(1), Color());
    p.Solid(Sphere({0.035f, 0.035f, 0.035f}, 5, 3), Move({0, z.y * 0.93f, 0}), Color::Hex(0xd7261e));
}

void FlatBottle(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float body = z.y * 0.82f;
    Block(p, {z.x, body, z.z}, {}, s.body, z.z * 0.45f);
    Block(p, {z.x * 0.5f, z.y - body, z.z * 0.8f}, {0, body, 0}, s.trim, 0.004f);
    FrontAndBack(p, ArtFace(s), body * 0.5f, z.z);
}

}  // namespace

engine::Vec2 ArtFace(const Recipe& s) {
    const Vec3 z = s.size;
    const float r = z.x * 0.5f;
    switch (s.form) {
        case Form::Carton:
            return {z.x * 0.97f, z.y * 0.97f};
        case Form::FlatCarton:
            return {z.x * 0.94f, z.z * 0.92f};
        case Form::Bag:
            return {z.x * 0.8f, z.y * 0.68f};
        case Form::Sack:
            return {z.x * 0.96f, z.y * 0.8f};
        case Form::Gable:
            return {z.x * 0.96f, z.y * 0.72f};
        case Form::Brick:
            return {z.x * 0.96f, z.y * 0.86f};
        case Form::Loaf:
            return {z.x * 0.45f, z.y * 0.5f};
        case Form::Buns:
            return {z.x * 0.45f, z.y * 0.75f};
        case Form::Eggs:
            // 0.14 is half of the 0.28 tray height in Eggs(), the level where the lid starts, so
            // the face is a share of the lid alone.
            return {z.x * 0.92f, (z.y - z.y * 0.14f) * 0.84f};
        case Form::Rolls:
            return {z.x, z.y * 0.5f};
        case Form::Wedge:
            return {z.x * 0.5f, z.y * 0.8f};
        case Form::Mince:
        case Form::Steak:
        case Form::Sticks:
            return {z.x * 0.42f, z.z * 0.5f};
        case Form::Cup:
            // Half the circumference, because Band() shows the art once per half. 0.86 is the mean
            // of the band's two radii in Cup(), 0.78 r and 0.94 r, and 0.76 its height from 0.08
            // to 0.84.
            return {kPi * r * 0.86f, z.y * 0.76f};
        case Form::FlatBottle:
            return {z.x * 0.8f, z.y * 0.62f};
        case Form::PumpBottle:
            return {kPi * r, z.y * 0.54f};
        case Form::WaterBottle:
            return {kPi * r, z.y * 0.25f};
        case Form::OilBottle:
            return {kPi * r * 0.92f, z.y * 0.35f};
        case Form::SauceBottle:
            return {kPi * r, z.y * 0.45f};
        case Form::HotSauce:
            return {kPi * r, z.y * 0.4f};
        case Form::BeerBottle:
            return {kPi * r, z.y * 0.33f};
        case Form::Can:
            return {kPi * r, z.y * 0.82f};
        case Form::Jar:
            return {kPi * r, z.y * 0.55f};
        case Form::Canister:
            return {kPi * r, z.y * 0.72f};
        default:
            return {z.x, z.y};
    }
}

void BuildPack(Parts& p, const Recipe& s, const Cells& cells) {
    switch (s.form) {
        case Form::Carton:
            return Carton(p, s);
        case Form::FlatCarton:
            return FlatCarton(p, s);
        case Form::Bag:
            return Bag(p, s);
        case Form::Sack:
            return Sack(p, s);
        case Form::Gable:
            return Gable(p, s);
        case Form::Brick:
            return Brick(p, s);
        case Form::Loaf:
            return Loaf(p, s);
        case Form::Buns:
            return Buns(p, s);
        case Form::Eggs:
            return Eggs(p, s);
        case Form::Rolls:
            return Rolls(p, s);
        case Form::Wedge:
            return Wedge(p, s);
        case Form::Mince:
            return Mince(p, s, cells);
        case Form::Steak:
            return Steak(p, s);
        case Form::Sticks:
            return Sticks(p, s);
        case Form::Cake:
            return Cake(p, s);
        case Form::FlatBottle:
            return FlatBottle(p, s);
        default:
            // Round forms and unknown ones both go on to BuildRound(), which throws for what it
            // does not know.
            return BuildRound(p, s);
    }
}

}  // namespace content::models::detail
