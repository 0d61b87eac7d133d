// The wall decorations: boards and signs with their words, drawn facing -Z with the back on z = 0.
#include <cmath>
#include <vector>

#include "content/models/decorations_parts.h"
#include "content/palette.h"
#include "engine/scene/node.h"

namespace content::models {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Extrude;
using engine::kit::Place;
namespace p = content::palette;
using D = DecorationItemType;

namespace {

// Takes half-widths: 0.45 gives a board 0.9 wide. The loop stops one step short of the full
// circle, so the first point is not repeated and the outline closes from the last point to the
// first.
std::vector<Vec2> Ellipse(float rx, float ry, int steps = 32) {
    std::vector<Vec2> out;
    for (int i = 0; i < steps; ++i) {
        float a = 6.2831853f * float(i) / float(steps);
        out.emplace_back(rx * std::cos(a), ry * std::sin(a));
    }
    return out;
}

// A flat outline lying against the wall: `depth` thick, its back `back` metres off the wall.
void Flat(Parts& s, const std::vector<Vec2>& outline, float depth, float back, Color color, Vec2 at = Vec2(0)) {
    // The bevel is held to 40% of the depth so that the bevels of the two faces cannot meet: 8 mm
    // at a depth of 3 cm, but 2.4 mm at 6 mm. The shape is placed by the middle of its depth, so
    // back = 0.03 and depth = 0.006 fill z from -0.03 to -0.036.
    s.Shape(Extrude(outline, depth, std::min(0.008f, depth * 0.4f), 2), Place({at.x, at.y, -back - depth / 2}), color);
}

// Labels hang under `face` as nodes, apart from the shapes drawn into Parts. Each needs a z in
// front of the surface it is written on, or that surface would hide it.
void Words(engine::Node& face, const char* name, Vec3 at, Vec2 box, const char* text, float size, Color color) {
    AddLabel(face, name, at, box, 1.0f, text, size, color);
}

}  // namespace

// Pieces are stacked from the wall outwards, towards -Z. On the first sign the board ends at
// -0.03, its panels at -0.033, and the words float at -0.034. The bounds are typed by hand, so a
// change of size or depth must be carried into them.
DecorBounds WallDecoration(Parts& s, engine::Node& face, DecorationItemType type) {
    switch (type) {
        case D::Wall_Sign: {  // a small wooden board with the hours, on two brass screws
            s.Wood({0, 0, -0.015f}, {0.5f, 0.44f, 0.03f}, Color::Hex(0xb98357), 0.01f);
            s.Paint({0, 0.13f, -0.031f}, {0.44f, 0.1f, 0.004f}, p::kSageDark, 0.003f);
            s.Paint({0, -0.06f, -0.031f}, {0.42f, 0.22f, 0.004f}, p::kPaper, 0.003f);
            for (float x : {-0.22f, 0.22f}) s.Metal({x, 0.19f, -0.032f}, {0.018f, 0.018f, 0.006f}, 0.006f);
            Words(face, "Title", {0, 0.13f, -0.034f}, {420, 90}, "OPENING HOURS", 50, p::kPaper);
            Words(face, "Hours", {0, -0.06f, -0.034f}, {400, 200}, "Every day\n8:00 - 22:00", 60, p::kInk);
            return {{0, 0, -0.02f}, {0.5f, 0.44f, 0.04f}};
        }
        case D::Wall_Banner: {  // a red cloth with a notched tail hanging from a rod
            const std::vector<Vec2> cloth = {{-0.5f, 0.25f}, {0.5f, 0.25f}, {0.5f, -0.3f}, {0, -0.2f}, {-0.5f, -0.3f}};
            Flat(s, cloth, 0.01f, 0.03f, p::kTomato);
            const std::vector<Vec2> band = {{-0.48f, 0.19f}, {0.48f, 0.19f}, {0.48f, 0.16f}, {-0.48f, 0.16f}};
            Flat(s, band, 0.004f, 0.04f, p::kHoney);
            s.Metal({0, 0.27f, -0.04f}, {1.12f, 0.025f, 0.025f}, 0.012f);
            for (float x : {-0.56f, 0.56f})
                s.Shape(engine::kit::Sphere(Vec3(0.045f), 10, 6), Place({x, 0.27f, -0.04f}), p::kHoney);
            // These brackets reach from the wall to -0.03, past the rod's back at -0.0275, so the
            // rod does not float.
            for (float x : {-0.4f, 0.4f}) s.Metal({x, 0.27f, -0.015f}, {0.02f, 0.02f, 0.03f}, 0.005f);
            Words(face, "Sale", {0, -0.02f, -0.045f}, {900, 260}, "SALE", 210, p::kPaper);
            return {{0, -0.02f, -0.03f}, {1.17f, 0.62f, 0.06f}};
        }
        case D::Wall_Welcome: {  // an oval board in a sage frame
            Flat(s, Ellipse(0.45f, 0.24f), 0.03f, 0, p::kSageDark);
            Flat(s, Ellipse(0.4f, 0.19f), 0.006f, 0.03f, p::kCream);
            Words(face, "Welcome", {0, 0.015f, -0.04f}, {700, 160}, "Welcome!", 120, p::kSageDark);
            Words(face, "Subtitle", {0, -0.11f, -0.04f}, {600, 60}, "come in, we're open", 44, p::kInkSoft);
            return {{0, 0, -0.02f}, {0.9f, 0.48f, 0.04f}};
        }
        case D::Wall_Specials: {  // a chalkboard in a wooden frame
            s.Wood({0, 0, -0.015f}, {0.62f, 0.82f, 0.03f}, Color::Hex(0xc8956a), 0.012f);
            s.Paint({0, 0, -0.031f}, {0.54f, 0.74f, 0.004f}, Color::Hex(0x2f3b36), 0.002f);
            for (int i = 0; i < 4; ++i) {
                // The rows fall at 0.08, -0.03, -0.14 and -0.25, and the widths alternate between
                // 0.34 and 0.29. A bar is placed by its centre, so the shorter ones draw in at
                // both ends.
                float y = 0.08f - 0.11f * float(i), w = 0.34f - 0.05f * float(i % 2);
                s.Paint({-0.06f, y, -0.034f}, {w, 0.012f, 0.002f}, Color::Hex(0xe9e4d8), 0.002f);
                s.Paint({0.2f, y, -0.034f}, {0.07f, 0.012f, 0.002f}, p::kHoney, 0.002f);
            }
            s.Wood({0, -0.4f, -0.04f}, {0.56f, 0.025f, 0.05f}, Color(), 0.006f);
            Words(face, "Title", {0, 0.26f, -0.036f}, {500, 160}, "Today's\nSpecials", 70, Color::Hex(0xf2eee4));
            return {{0, 0, -0.03f}, {0.62f, 0.84f, 0.06f}};
        }
        case D::Wall_Fresh: {  // a round honey badge with a leaf
            Flat(s, Ellipse(0.27f, 0.27f), 0.03f, 0, p::kHoney);
            Flat(s, Ellipse(0.23f, 0.23f), 0.006f, 0.03f, p::kPaper);
            const std::vector<Vec2> leaf = {{0, 0}, {0.05f, 0.04f}, {0.07f, 0.1f}, {0.0f, 0.14f}, {-0.03f, 0.07f}};
            // The outline's first point is the leaf's base, so the offset sets where it starts:
            // the leaf covers y from 0.07 to 0.21. Its back is 0.036 off the wall, the front of
            // the paper disc (0.03 + 0.006).
            Flat(s, leaf, 0.008f, 0.036f, p::kLeaf, {0.02f, 0.07f});
            Words(face, "Fresh", {0, -0.03f, -0.045f}, {420, 200}, "FRESH\ntoday", 80, p::kTomatoDark);
            return {{0, 0, -0.025f}, {0.54f, 0.54f, 0.05f}};
        }
        // Shares the default, so a type not handled above, a ceiling type included, gets this
        // board.
        case D::Wall_Organic:
        default: {  // a leaf-shaped green board
            std::vector<Vec2> leaf;
            // The lower edge from the left tip to the right, 17 points, deepest at i = 8 with y =
            // -0.2.
            for (int i = 0; i <= 16; ++i) {
                float t = float(i) / 16, x = -0.38f + 0.76f * t;
                leaf.emplace_back(x, -0.2f * std::sin(3.1415926f * t));
            }
            // The upper edge, back from right to left. It leaves out i = 16 and i = 0 because the
            // first loop already placed both tips, and repeating them would add edges of almost no
            // length.
            for (int i = 15; i >= 1; --i) {
                float t = float(i) / 16, x = -0.38f + 0.76f * t;
                leaf.emplace_back(x, 0.2f * std::sin(3.1415926f * t));
            }
            Flat(s, leaf, 0.03f, 0, p::kSageDark);
            s.Paint({0, 0, -0.032f}, {0.62f, 0.012f, 0.004f}, p::kSage, 0.002f);
            // The stem starts at x = 0.37, 1 cm inside the leaf's tip at 0.38, so the two join.
            s.Shape(engine::kit::RoundedBox({0.1f, 0.02f, 0.02f}, 0.008f, 2), Place({0.42f, 0, -0.015f}), p::kWoodDark);
            Words(face, "Organic", {0, 0.0f, -0.036f}, {560, 140}, "Organic", 100, p::kPaper);
            return {{0, 0, -0.02f}, {0.9f, 0.42f, 0.04f}};
        }
    }
}

}  // namespace content::models
