// Product shapes from the kit. Each is built roughly to proportion in its own units and then fitted to the
// recipe's size, so the table alone decides how big a product is.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/models/products_kit.h"
#include "content/models/products_parts.h"

namespace content::models::detail {

using engine::Color;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Lathe;
using engine::kit::RoundedBox;
using engine::kit::Sphere;

namespace {

constexpr float kPi = 3.14159265f;
const Color kStalk = Color::Hex(0x6b4a22);

// A lathe lying along X (its first profile point at -X).
engine::Mat4 Lying(Vec3 at) { return Move(at) * glm::rotate(engine::Mat4(1), kPi / 2, Vec3(0, 0, 1)); }

void Apple(Parts& p, const Recipe& s) {
    // The outline starts and ends on the axis inside a hollow: it drops from 0.06 to 0 at the
    // base, and falls from 0.95 to 0.84 at the top, where the stalk stands.
    const std::vector<Vec2> profile{{0, 0.06f},     {0.2f, 0},      {0.38f, 0.08f}, {0.5f, 0.35f}, {0.47f, 0.68f},
                                    {0.33f, 0.93f}, {0.14f, 0.95f}, {0.05f, 0.86f}, {0, 0.84f}};
    p.Solid(Shade(Lathe(profile, 12),
                  [&](Vec3 q) { return Lerp(Scale(s.body, 0.72f), Lerp(s.body, Scale(s.body, 1.15f), q.x), q.y); }),
            engine::Mat4(1), Color());
    p.Solid(RoundedBox({0.04f, 0.2f, 0.04f}, 0), Move({0.02f, 0.92f, 0}) * Turn({0, 0, -12}), kStalk);
    p.Solid(Sphere({0.3f, 0.03f, 0.13f}, 6, 3), Move({0.16f, 0.97f, 0}) * Turn({0, 30, 20}), s.trim);
}

void Banana(Parts& p, const Recipe& s) {
    const std::vector<Vec2> profile{{0, 0},         {0.03f, 0.02f},  {0.075f, 0.14f}, {0.085f, 0.5f},
                                    {0.07f, 0.85f}, {0.035f, 0.97f}, {0.03f, 1.05f},  {0, 1.06f}};
    for (int i = -1; i <= 1; ++i) {
        // Shading comes first because it reads the height along the straight lathe, which the turn
        // and the bend then change.
        MeshData one = Shade(Lathe(profile, 5), [&](Vec3 q) {
            if (q.y < 0.04f || q.y > 0.99f) return kStalk;
            // The green begins at 0.8 of the length and grows fourfold: q.y = 0.85 gives 0.2 and
            // 0.97 gives 0.68.
            return Lerp(s.body, Color::Hex(0xb9c24a), std::clamp((q.y - 0.8f) * 4, 0.f, 1.f));
        });
        // 0.53 is half of the 1.06 length. It centres the fruit on x = 0, the point Bend() curves
        // around, so both ends rise alike.
        Apply(one, Move({-0.53f, 0, 0}) * glm::rotate(engine::Mat4(1), -kPi / 2, Vec3(0, 0, 1)));
        Bend(one, 0.75f);
        // i * i lifts the two outer bananas equally, while the plain i fans them to opposite
        // sides.
        p.Solid(one, Move({0, 0.02f * float(i * i), 0}) * Turn({float(i) * 28, float(i) * -6, 0}), Color());
    }
}

void Lemon(Parts& p, const Recipe& s) {
    const std::vector<Vec2> profile{{0, 0},        {0.07f, 0.02f}, {0.1f, 0.06f}, {0.33f, 0.2f},  {0.5f, 0.45f},
                                    {0.5f, 0.55f}, {0.33f, 0.8f},  {0.1f, 0.94f}, {0.07f, 0.98f}, {0, 1}};
    p.Solid(Shade(Lathe(profile, 10),
                  [&](Vec3 q) { return q.y < 0.05f || q.y > 0.95f ? Lerp(s.body, s.trim, 0.6f) : s.body; }),
            Lying({0.5f, 0, 0}), Color());
}

void Tomatoes(Parts& p, const Recipe& s) {
    const Vec3 at[3] = {{-0.55f, 0, 0.3f}, {0.55f, 0, 0.3f}, {0, 0, -0.45f}};
    for (Vec3 c : at) {
        // The sphere is 0.8 tall and centred on its origin, so q.y + 0.5 runs from 0.1 to 0.9. The
        // lift of 0.4 below sets it on y = 0.
        p.Solid(
            Shade(Sphere({1, 0.8f, 1}, 8, 5), [&](Vec3 q) { return Lerp(Scale(s.body, 0.8f), s.body, q.y + 0.5f); }),
            Move(c + Vec3(0, 0.4f, 0)), Color());
        const std::vector<Vec2> calyx{{0.3f, 0}, {0, 0.06f}};
        p.Solid(Lathe(calyx, 5), Move(c + Vec3(0, 0.79f, 0)), s.trim);
    }
    p.Solid(RoundedBox({1.3f, 0.06f, 0.06f}, 0), Move({0, 0.95f, 0.05f}) * Turn({0, 20, 0}), s.trim);
}

void Carrot(Parts& p, const Recipe& s) {
    const std::vector<Vec2> profile{{0, 0}, {0.03f, 0.1f}, {0.07f, 0.5f}, {0.1f, 0.9f}, {0.085f, 0.98f}, {0, 1}};
    p.Solid(Shade(Lathe(profile, 8), [&](Vec3 q) { return Lerp(Scale(s.body, 0.85f), s.body, q.y); }),
            Lying({0.5f, 0.1f, 0}), Color());
    for (int i = -1; i <= 1; ++i)
        p.Solid(RoundedBox({0.34f, 0.025f, 0.04f}, 0),
                Move({0.62f, 0.12f, float(i) * 0.04f}) * Turn({0, float(i) * 25, 8}),
                Lerp(s.trim, Color::Hex(0x2f6f25), 0.3f * float(i + 1)));
}

void Kiwi(Parts& p, const Recipe& s, const Cells& cells) {
    const std::vector<Vec2> profile{{0, 0}, {0.25f, 0.02f}, {0.45f, 0.2f}, {0.5f, 0.5f}, {0.47f, 0.8f}, {0.42f, 0.92f}};
    p.Solid(Lathe(profile, 10), engine::Mat4(1), s.body);
    // The skin's outline stops at a ring of 0.42 and leaves the top open; the disc, a touch wider
    // at 0.43 and at the same height, closes it with the cut face.
    p.Disc(0.43f, 0.92f, 10, cells.slice);
}

void Avocado(Parts& p, const Recipe& s) {
    const std::vector<Vec2> profile{{0, 0},        {0.3f, 0.03f},  {0.48f, 0.2f},  {0.5f, 0.38f}, {0.4f, 0.62f},
                                    {0.27f, 0.8f}, {0.17f, 0.93f}, {0.05f, 0.99f}, {0, 1}};
    p.Solid(Shade(Lathe(profile, 10), [&](Vec3 q) { return Lerp(Scale(s.body, 0.7f), Scale(s.body, 1.2f), q.y); }),
            engine::Mat4(1), Color());
    p.Solid(RoundedBox({0.06f, 0.06f, 0.06f}, 0), Move({0, 1.01f, 0}), s.trim);
}

void Watermelon(Parts& p, const Cells& cells) {
    // The sphere is longest along its own y, so the quarter turn lays the melon along x, and the
    // 0.35 lift is half its thickness.
    p.Skin(Sphere({0.7f, 1, 0.7f}, 12, 8), Move({0, 0.35f, 0}) * glm::rotate(engine::Mat4(1), kPi / 2, Vec3(0, 0, 1)),
           Color(), cells.rind);
}

}  // namespace

void BuildProduce(Parts& p, const Recipe& s, const Cells& cells) {
    switch (s.form) {
        case Form::Apple:
            return Apple(p, s);
        case Form::Banana:
            return Banana(p, s);
        case Form::Lemon:
            return Lemon(p, s);
        case Form::Tomatoes:
            return Tomatoes(p, s);
        case Form::Carrot:
            return Carrot(p, s);
        case Form::Kiwi:
            return Kiwi(p, s, cells);
        case Form::Avocado:
            return Avocado(p, s);
        case Form::Watermelon:
            return Watermelon(p, cells);
        default:
            // Anything that is not produce goes on to BuildPack().
            return BuildPack(p, s, cells);
    }
}

MeshData BuildNear(const Recipe& recipe, const Cells& cells) {
    // Parts keeps a reference to `cells`, so they must outlive it; here both last until the
    // return.
    Parts parts(cells);
    BuildProduce(parts, recipe, cells);
    // Fitting comes last, over the joined mesh, so stalks, handles and caps count toward the size.
    // It lets produce be modelled in free units, but a part that sticks out shrinks the rest along
    // that axis.
    return FitTo(parts.Take(), recipe.size);
}

}  // namespace content::models::detail
