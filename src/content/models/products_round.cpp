// Round containers: cans, jars, tubs and bottles, each a lathe with a cap and a label wrapped round.
#include <stdexcept>
#include <vector>

#include "content/models/products_parts.h"

namespace content::models::detail {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Lathe;

namespace {

// Round containers: a body lathe in the body colour, a lid or cap in trim, the art wrapped round.
void Round(Parts& p, const Recipe& s, std::initializer_list<Vec2> body, std::initializer_list<Vec2> cap, Vec2 band,
           int segments = 12) {
    const Vec3 z = s.size;
    const float r = z.x * 0.5f;
    // `body` and `cap` share one set of units: x as a share of the width, 0.5 being the full
    // radius, and y as a share of the height.
    p.Solid(Lathe(Profile(body, r, z.y), segments), engine::Mat4(1), s.body);
    if (cap.size()) p.Solid(Lathe(Profile(cap, r, z.y), segments), engine::Mat4(1), s.trim);
    // The body's radius where the label starts and ends.
    auto radiusAt = [&](float y) {
        const Vec2* previous = nullptr;
        for (const Vec2& q : body) {
            // Finds the outline segment that holds y and interpolates on it. Level segments are
            // skipped, which also avoids a division by zero. For the sauce bottle, y = 0.14 lies
            // between (0.5, 0.08) and (0.48, 0.6) and gives about 0.498.
            if (previous && q.y >= y && previous->y <= y && q.y > previous->y)
                return glm::mix(previous->x, q.x, (y - previous->y) / (q.y - previous->y));
            previous = &q;
        }
        // Heights that no rising segment covers get the full radius.
        return 0.5f;
    };
    // The radii are shares of the width, so they scale by z.x and not by r. The band runs straight
    // between its two ends, so both should lie on one straight stretch of the body; a corner
    // between them could poke through the label.
    p.Band(radiusAt(band.x) * z.x, radiusAt(band.y) * z.x, band.x * z.y, band.y * z.y, 6);
}
void Cup(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float r = z.x * 0.5f;
    p.Solid(Lathe(Profile({{0, 0}, {0.38f, 0}, {0.48f, 0.92f}, {0.5f, 0.95f}, {0.5f, 1}}, r, z.y), 12), engine::Mat4(1),
            s.body);
    p.Solid(Lathe(Profile({{0.5f, 1}, {0, 1}}, r, z.y), 12), engine::Mat4(1), s.trim);
    // The radii repeat the cup's wall by hand: the outline is about 0.389 wide at 0.08 of the
    // height and 0.471 at 0.84, doubled because r is half the width. A change to the wall's slope
    // needs new numbers here, and in ArtFace().
    p.Band(r * 0.39f * 2 + r * 0.02f, r * 0.47f * 2, z.y * 0.08f, z.y * 0.84f, 6);
}
void PumpBottle(Parts& p, const Recipe& s) {
    const Vec3 z = s.size;
    const float r = z.x * 0.5f;
    p.Solid(
        Lathe(Profile({{0, 0}, {0.45f, 0}, {0.5f, 0.04f}, {0.5f, 0.72f}, {0.35f, 0.8f}, {0.15f, 0.82f}}, r, z.y), 12),
        engine::Mat4(1), s.body);
    Block(p, {z.x * 0.2f, z.y * 0.12f, z.x * 0.2f}, {0, z.y * 0.8f, 0}, s.trim);
    // The nozzle is 0.7 of the width long and shifted by -0.15, so it runs from 0.2 behind the
    // axis to 0.5 in front, level with the body's front.
    Block(p, {z.x * 0.35f, z.y * 0.06f, z.x * 0.7f}, {0, z.y * 0.92f, -z.x * 0.15f}, s.trim);
    p.Band(r, r, z.y * 0.12f, z.y * 0.66f, 6);
}
}  // namespace

// Lists the same forms that BuildRound() handles; a new round form has to be added to both.
bool WrapsRound(Form form) {
    switch (form) {
        case Form::Cup:
        case Form::PumpBottle:
        case Form::WaterBottle:
        case Form::OilBottle:
        case Form::SauceBottle:
        case Form::HotSauce:
        case Form::BeerBottle:
        case Form::StubbyBottle:
        case Form::Can:
        case Form::Jar:
        case Form::Canister:
            return true;
        default:
            return false;
    }
}
void BuildRound(Parts& p, const Recipe& s) {
    switch (s.form) {
        case Form::Cup:
            return Cup(p, s);
        case Form::PumpBottle:
            return PumpBottle(p, s);
        case Form::WaterBottle:
            // The cap starts at 0.92, below the neck's end at 0.93, and is a little wider, so it
            // covers the open top of the body. The label's 0.3 to 0.55 lies on the straight wall
            // between 0.05 and 0.62, and its height of 0.25 matches the factor in ArtFace().
            return Round(p, s,
                         {{0, 0},
                          {0.44f, 0},
                          {0.5f, 0.05f},
                          {0.5f, 0.62f},
                          {0.46f, 0.7f},
                          {0.2f, 0.85f},
                          {0.15f, 0.9f},
                          {0.15f, 0.93f}},
                         {{0.17f, 0.92f}, {0.17f, 1}, {0, 1}}, {0.3f, 0.55f});
        case Form::OilBottle:
            return Round(
                p, s, {{0, 0}, {0.46f, 0}, {0.5f, 0.04f}, {0.5f, 0.58f}, {0.3f, 0.74f}, {0.14f, 0.86f}, {0.14f, 0.9f}},
                {{0.17f, 0.89f}, {0.17f, 1}, {0, 1}}, {0.18f, 0.53f});
        case Form::SauceBottle:
            return Round(p, s, {{0, 0}, {0.42f, 0}, {0.5f, 0.08f}, {0.48f, 0.6f}, {0.35f, 0.78f}, {0.22f, 0.86f}},
                         {{0.26f, 0.84f}, {0.26f, 1}, {0, 1}}, {0.14f, 0.59f});
        case Form::HotSauce:
            return Round(p, s, {{0, 0}, {0.5f, 0}, {0.5f, 0.55f}, {0.2f, 0.68f}, {0.16f, 0.8f}},
                         {{0.2f, 0.78f}, {0.2f, 1}, {0, 1}}, {0.1f, 0.5f}, 10);
        case Form::BeerBottle:
            return Round(
                p, s, {{0, 0}, {0.48f, 0}, {0.5f, 0.03f}, {0.5f, 0.55f}, {0.3f, 0.72f}, {0.17f, 0.8f}, {0.17f, 0.94f}},
                {{0.2f, 0.93f}, {0.2f, 0.98f}, {0, 0.98f}}, {0.1f, 0.46f}, 10);
        case Form::StubbyBottle:
            return Round(p, s, {{0, 0}, {0.48f, 0}, {0.5f, 0.04f}, {0.5f, 0.56f}, {0.26f, 0.76f}, {0.22f, 0.92f}},
                         {{0.25f, 0.91f}, {0.25f, 1}, {0, 1}}, {0.1f, 0.52f}, 10);
        case Form::Can:
            // The outline runs back to the axis at the top and closes the can by itself; the empty
            // cap list makes Round() skip the second lathe.
            return Round(p, s, {{0, 0}, {0.42f, 0}, {0.5f, 0.05f}, {0.5f, 0.93f}, {0.41f, 0.99f}, {0.41f, 1}, {0, 1}},
                         {}, {0.08f, 0.9f}, 12);
        case Form::Jar:
            return Round(p, s, {{0, 0}, {0.45f, 0}, {0.5f, 0.05f}, {0.5f, 0.78f}, {0.42f, 0.84f}},
                         {{0.47f, 0.83f}, {0.47f, 1}, {0, 1}}, {0.15f, 0.7f});
        case Form::Canister:
            // The lid is slightly wider than the body, 1.02 of the width across, so FitTo()
            // narrows the whole canister a little to bring it back to its size.
            return Round(p, s, {{0, 0}, {0.5f, 0}, {0.5f, 0.86f}}, {{0.51f, 0.85f}, {0.51f, 1}, {0, 1}},
                         {0.07f, 0.79f});
        default:
            // The end of the chain from BuildProduce() through BuildPack(): a form that none of
            // the three switches handles stops here.
            throw std::invalid_argument("not a round form");
    }
}

}  // namespace content::models::detail
