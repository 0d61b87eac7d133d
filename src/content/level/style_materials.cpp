/*
 * Paints the floor, wall and ceiling pictures of the styles from a table of recipes and turns them
 * into tiled materials. A name is looked up in the table, the recipe's look picks a branch of
 * PixelOf, and that branch mixes the recipe's colours using hashes and periodic noise keyed on its
 * seed. Paint runs PixelOf over parallel bands of rows, which works because PixelOf reads nothing
 * but its arguments and constants. RegisterStyleMaterials hands MakeStyleMaterial to the world's
 * registry, so a material is painted when the registry asks for it. The cell counts in the table
 * must suit the look (even for staggered rows, a multiple of 4 for herringbone), or the picture
 * shows a break where it repeats.
 */
#include "content/level/style_materials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/palette.h"
#include "engine/render/kit/parallel.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "progression/styles/decor_tex_module.h"

namespace content::level {

using engine::Color;
using engine::Vec2;
using engine::kit::Hash;
using engine::kit::Shade;
namespace p = content::palette;

namespace {

// The looks the styles are made from. Every one repeats seamlessly: cells are counted in whole numbers across
// the picture and their random shades are taken from wrapped cell indices.
enum class Look {
    Tile,         // square tiles and grout
    Subway,       // glazed bricks of tile, light grout
    Brick,        // bricks in running bond
    Whitewash,    // painted brick, the brick showing through in patches
    Plank,        // boards along x, staggered ends
    Herringbone,  // short boards in a herringbone
    Terrazzo,     // chips in a ground
    Checker,      // two-colour squares
    Hex,          // hexagonal tiles
    Stone,        // irregular flagstones
    Stripes,      // wallpaper bands with a pinstripe
    Dots,         // polka dots
    Stars,        // scattered dots of many sizes on a dark ground
    Panels,       // raised panels
    Coffer,       // recessed panels in a thick frame
    Beams,        // beams across boards or plaster
    Tin,          // pressed tin squares
    Plaster,      // trowelled plaster
    Acoustic,     // perforated ceiling tiles in a metal grid
};

// One row of the table holds what a picture depends on besides its size. The colours change role
// with the look: `line` is the joint between tiles, but a second chip colour in Terrazzo, a second
// star colour in Stars and the raised frame in Coffer; `accent` is the beam itself in Beams.
// Changing a seed rearranges the shades and chips without touching the layout.
struct Recipe {
    const char* name;
    Look look;
    Color base, accent, line;
    int count;        // cells (tiles, rows, stripes, panels) up the picture
    int count2;       // cells along it where a look needs both
    float seam;       // share of a cell taken by its seam, or a dot's radius
    float variation;  // cell-to-cell shade difference, 0..1
    Vec2 metres;      // surface one picture covers
    float smoothness;
    std::uint32_t seed;
};

// Rows of unit-wide hexagons lie √3/2 apart, so this number appears both in the Hex painter and in
// the height its recipe covers; the two must agree or the hexagons come out stretched.
constexpr float kSqrt3 = 1.7320508f;

// The looks follow the styles' names as the player reads them in the shop, which the material names do not
// always say ("Red Brick" is wall/brick/sand).
// clang-format off
const Recipe kRecipes[] = {
    // ---- floors
    {"floor/plain/cream", Look::Tile, p::kTileLight, p::kTileAccent, p::kTileLine, 4, 4, 0.035f, 0.05f, {2.4f, 2.4f}, 0.35f, 1},
    {"floor/tile/sand", Look::Tile, Color::Hex(0xf2dcae), Color::Hex(0xe8c98f), Color::Hex(0xb89466), 6, 6, 0.07f, 0.07f, {1.2f, 1.2f}, 0.4f, 2},
    {"floor/plank/oak", Look::Plank, Color::Hex(0xd29d63), Color::Hex(0xbf8650), Color::Hex(0x7d5332), 6, 2, 0.035f, 0.09f, {1.2f, 1.2f}, 0.3f, 3},
    {"floor/terrazzo/grey", Look::Terrazzo, Color::Hex(0xdedbd4), Color::Hex(0x6f6c69), Color::Hex(0xc46e4e), 5, 0, 0, 0.05f, {1.0f, 1.0f}, 0.45f, 4},
    {"floor/checker/mono", Look::Checker, Color::Hex(0xf3efe6), Color::Hex(0x3e3c3a), Color::Hex(0x9a948b), 4, 4, 0.02f, 0.04f, {1.2f, 1.2f}, 0.5f, 5},
    {"floor/plank/walnut", Look::Plank, Color::Hex(0x82573a), Color::Hex(0x6d4530), Color::Hex(0x3f2819), 6, 2, 0.04f, 0.1f, {1.2f, 1.2f}, 0.35f, 6},
    {"floor/tile/mint", Look::Tile, Color::Hex(0xbfe4d1), Color::Hex(0x9fd3bd), Color::Hex(0xf4f7f1), 4, 4, 0.06f, 0.07f, {1.2f, 1.2f}, 0.5f, 7},
    {"floor/herringbone/honey", Look::Herringbone, Color::Hex(0xe0a85c), Color::Hex(0xc98d45), Color::Hex(0x8a5a2e), 8, 8, 0.06f, 0.12f, {1.6f, 1.6f}, 0.35f, 8},
    {"floor/terrazzo/rose", Look::Terrazzo, Color::Hex(0xf2d3c9), Color::Hex(0xc9675b), Color::Hex(0xfaf5ee), 5, 0, 0, 0.05f, {1.0f, 1.0f}, 0.45f, 9},
    {"floor/stone/slate", Look::Stone, Color::Hex(0x7a848c), Color::Hex(0x5f6a73), Color::Hex(0xbfb8aa), 4, 4, 0.05f, 0.18f, {1.8f, 1.8f}, 0.25f, 10},
    {"floor/tile/terracotta", Look::Tile, Color::Hex(0xcd7650), Color::Hex(0xb8603e), Color::Hex(0xe9d7bf), 4, 4, 0.06f, 0.1f, {1.2f, 1.2f}, 0.25f, 11},
    {"floor/stripes/lemon", Look::Stripes, Color::Hex(0xf6df7e), Color::Hex(0xfbf1cf), Color::Hex(0xe3c25a), 4, 0, 0.04f, 0.0f, {1.6f, 1.6f}, 0.5f, 12},
    {"floor/plank/white", Look::Plank, Color::Hex(0xeee7da), Color::Hex(0xdfd5c3), Color::Hex(0xb3a792), 6, 2, 0.03f, 0.05f, {1.2f, 1.2f}, 0.3f, 13},
    {"floor/hex/amber", Look::Hex, Color::Hex(0xeeb04e), Color::Hex(0xdc9536), Color::Hex(0xfaefd8), 6, 0, 0.08f, 0.1f, {1.2f, 1.2f * kSqrt3}, 0.45f, 14},
    {"floor/checker/blue", Look::Checker, Color::Hex(0xf4f2ec), Color::Hex(0x5b8cc4), Color::Hex(0xb0bccb), 4, 4, 0.02f, 0.04f, {1.2f, 1.2f}, 0.5f, 15},
    // ---- walls
    {"wall/plain/cream", Look::Plaster, p::kPlaster, Color::Hex(0xebd8b9), p::kPlaster, 3, 0, 0, 0.02f, {3, 3}, 0.15f, 20},
    {"wall/brick/sand", Look::Brick, p::kBrickRed, Color::Hex(0xa9523a), Color::Hex(0xe9dccb), 16, 5, 0.1f, 0.12f, {1.2f, 1.2f}, 0.1f, 21},
    {"wall/panels/oak", Look::Panels, Color::Hex(0x9cc3a2), Color::Hex(0x86b08c), Color::Hex(0x6e9877), 2, 3, 0.02f, 0.0f, {1.5f, 1.5f}, 0.3f, 22},
    {"wall/stripes/grey", Look::Stripes, Color::Hex(0xf4a7b5), Color::Hex(0xfdf3f0), Color::Hex(0xe07f94), 6, 0, 0.03f, 0.0f, {1.2f, 1.2f}, 0.2f, 23},
    {"wall/stripes/grey_accent", Look::Stripes, Color::Hex(0xa9d8cf), Color::Hex(0xfdf6ef), Color::Hex(0x77bdb1), 6, 0, 0.03f, 0.0f, {1.2f, 1.2f}, 0.2f, 24},
    {"wall/tile/mono", Look::Subway, Color::Hex(0xfbfaf6), Color::Hex(0xf0eee8), Color::Hex(0xd3cfc7), 10, 4, 0.07f, 0.03f, {0.9f, 0.9f}, 0.7f, 25},
    {"wall/plank/walnut", Look::Plank, Color::Hex(0x8c6041), Color::Hex(0x754c32), Color::Hex(0x46301f), 8, 1, 0.04f, 0.12f, {1.6f, 1.6f}, 0.2f, 26},
    {"wall/brick/mint", Look::Whitewash, Color::Hex(0xf5f1ea), Color::Hex(0xd7a38a), Color::Hex(0xdcd6cc), 16, 5, 0.1f, 0.05f, {1.2f, 1.2f}, 0.1f, 27},
    {"wall/brick/mint_accent", Look::Whitewash, Color::Hex(0xbfe2cf), Color::Hex(0xd7a38a), Color::Hex(0xa7cdb9), 16, 5, 0.1f, 0.05f, {1.2f, 1.2f}, 0.1f, 28},
    {"wall/panels/honey", Look::Panels, Color::Hex(0x3f5f8c), Color::Hex(0x36527a), Color::Hex(0x27405f), 2, 2, 0.025f, 0.0f, {1.4f, 1.4f}, 0.35f, 29},
    {"wall/stripes/rose", Look::Stripes, Color::Hex(0xf7e08a), Color::Hex(0xfdf7e4), Color::Hex(0xeac65c), 6, 0, 0.03f, 0.0f, {1.2f, 1.2f}, 0.2f, 30},
    {"wall/plaster/slate", Look::Plaster, Color::Hex(0xecc9a6), Color::Hex(0xdcae86), Color::Hex(0xecc9a6), 3, 0, 0, 0.05f, {3, 3}, 0.1f, 31},
    {"wall/plaster/slate_accent", Look::Plaster, Color::Hex(0xd99c7a), Color::Hex(0xc7876a), Color::Hex(0xd99c7a), 3, 0, 0, 0.05f, {3, 3}, 0.1f, 32},
    {"wall/tile/terracotta", Look::Tile, Color::Hex(0x45a3a0), Color::Hex(0x358d8b), Color::Hex(0xeef2ea), 6, 6, 0.06f, 0.08f, {0.9f, 0.9f}, 0.7f, 33},
    {"wall/dots/lemon", Look::Dots, Color::Hex(0xf8e49a), Color::Hex(0xfffbf0), Color::Hex(0xf8e49a), 6, 6, 0.2f, 0.0f, {1.2f, 1.2f}, 0.15f, 34},
    {"wall/panels/white", Look::Panels, Color::Hex(0xa4503e), Color::Hex(0x8e4234), Color::Hex(0x5e2a20), 2, 3, 0.02f, 0.06f, {1.5f, 1.5f}, 0.4f, 35},
    {"wall/panels/white_accent", Look::Panels, Color::Hex(0xf6f1e8), Color::Hex(0xe9e1d3), Color::Hex(0xcfc5b3), 2, 3, 0.02f, 0.0f, {1.5f, 1.5f}, 0.35f, 36},
    {"wall/brick/amber", Look::Brick, Color::Hex(0xe8b85a), Color::Hex(0xd29d44), Color::Hex(0xf4ead8), 16, 5, 0.1f, 0.12f, {1.2f, 1.2f}, 0.1f, 37},
    {"wall/stripes/blue", Look::Stripes, Color::Hex(0x9ccbeb), Color::Hex(0xf6fbfd), Color::Hex(0x74b1dc), 6, 0, 0.03f, 0.0f, {1.2f, 1.2f}, 0.2f, 38},
    // ---- ceilings
    {"ceiling/plain/white", Look::Panels, p::kCream, p::kCream, p::kPlasterShade, 4, 4, 0.02f, 0.0f, {2.4f, 2.4f}, 0.1f, 40},
    {"ceiling/panels/sand", Look::Acoustic, Color::Hex(0xf8f0e0), Color::Hex(0xe6d8bf), Color::Hex(0xd2ccc1), 2, 0, 0.04f, 0.03f, {1.2f, 1.2f}, 0.1f, 41},
    {"ceiling/plank/oak", Look::Beams, Color::Hex(0xe2b985), Color::Hex(0xa8774a), Color::Hex(0x9a6e45), 8, 0, 0.03f, 0.08f, {1.6f, 1.6f}, 0.2f, 42},
    {"ceiling/plaster/grey", Look::Plaster, Color::Hex(0xe7e4de), Color::Hex(0xd6d2ca), Color::Hex(0xe7e4de), 3, 0, 0, 0.03f, {3, 3}, 0.1f, 43},
    {"ceiling/tile/mono", Look::Tin, Color::Hex(0xd8dadb), Color::Hex(0xc3c7ca), Color::Hex(0x8d9296), 2, 0, 0.02f, 0.0f, {1.2f, 1.2f}, 0.6f, 44},
    {"ceiling/stripes/walnut", Look::Stripes, Color::Hex(0x9a6a45), Color::Hex(0xf6ead4), Color::Hex(0x7c5234), 4, 0, 0.0f, 0.0f, {1.6f, 1.6f}, 0.2f, 45},
    {"ceiling/panels/mint", Look::Coffer, Color::Hex(0xc6e6d5), Color::Hex(0xa9d4bf), Color::Hex(0xeef6ef), 2, 0, 0.2f, 0.0f, {2.0f, 2.0f}, 0.2f, 46},
    {"ceiling/plank/honey", Look::Beams, Color::Hex(0xf4ead8), Color::Hex(0x5a3a25), Color::Hex(0x5a3a25), 0, 0, 0.0f, 0.06f, {1.8f, 1.8f}, 0.15f, 47},
    {"ceiling/plaster/rose", Look::Plaster, Color::Hex(0xbfe0f2), Color::Hex(0xe7f4fb), Color::Hex(0xbfe0f2), 2, 0, 0, 0.08f, {3, 3}, 0.1f, 48},
    {"ceiling/tile/slate", Look::Tin, Color::Hex(0x7d868e), Color::Hex(0x69727a), Color::Hex(0x454c52), 2, 0, 0.02f, 0.0f, {1.2f, 1.2f}, 0.6f, 49},
    {"ceiling/panels/terracotta", Look::Acoustic, Color::Hex(0xf6e2d2), Color::Hex(0xe9cdb8), Color::Hex(0xd1a68a), 2, 0, 0.03f, 0.03f, {1.2f, 1.2f}, 0.1f, 50},
    {"ceiling/stripes/lemon", Look::Stripes, Color::Hex(0xb4e0c8), Color::Hex(0xf7fbf6), Color::Hex(0x8fcfae), 5, 0, 0.03f, 0.0f, {1.5f, 1.5f}, 0.2f, 51},
    {"ceiling/plank/white", Look::Plank, Color::Hex(0xf0e3c8), Color::Hex(0xe6d6b6), Color::Hex(0x6b5a45), 10, 1, 0.12f, 0.05f, {1.5f, 1.5f}, 0.2f, 52},
    {"ceiling/dots/amber", Look::Stars, Color::Hex(0x2c3e63), Color::Hex(0xf5c45a), Color::Hex(0xfff2cf), 5, 5, 0.0f, 0.08f, {1.6f, 1.6f}, 0.1f, 53},
    {"ceiling/plaster/blue", Look::Plaster, Color::Hex(0xf6cdb3), Color::Hex(0xeeb896), Color::Hex(0xf6cdb3), 3, 0, 0, 0.06f, {3, 3}, 0.1f, 54},
};
// clang-format on

const Recipe* Find(std::string_view name) {
    // The match is exact and the first one wins, so a second row with the same name would not be
    // reached. The pointer leads into the constant table and stays valid for the whole run.
    for (const Recipe& r : kRecipes)
        if (name == r.name) return &r;
    // Callers test for null and each has its own answer to an unknown name: an empty bitmap, a
    // size of one metre, or no material.
    return nullptr;
}

// ---- painting tools

int Wrap(int i, int n) { return n <= 0 ? 0 : ((i % n) + n) % n; }

// Smooth value noise repeating every 1 across, with `px` x `py` cells.
float Noise(std::uint32_t seed, Vec2 uv, int px, int py) {
    // Only the lattice corners are wrapped, not the position, and that is what makes the noise
    // repeat. With 24 cells, uv.x = 0.99 gives 23.76: the left corner is 23 and the right one, 24,
    // wraps to 0, the same corner that starts the picture.
    const float fx = uv.x * float(px), fy = uv.y * float(py);
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - float(x0), ty = fy - float(y0);
    // Eases the blend so the slope is zero at each lattice line, which hides the grid; a quarter
    // of the way across, 0.25 becomes about 0.16.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int x, int y) { return Hash(seed, Wrap(x, px), Wrap(y, py)); };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}
float Noise(std::uint32_t seed, Vec2 uv, int period) { return Noise(seed, uv, period, period); }

// Three octaves, 0..1.
float Fbm(std::uint32_t seed, Vec2 uv, int period) {
    // The weights add up to 1, so the sum keeps the range of a single octave. Each octave doubles
    // a whole period and therefore still closes at the picture's edge.
    return Noise(seed, uv, period) * 0.55f + Noise(seed + 1, uv, period * 2) * 0.3f +
           Noise(seed + 2, uv, period * 4) * 0.15f;
}

// 0 within `halfSeam` of a cell's edge, 1 inside, with a soft step of one pixel (`pixel` in cell units) so the
// seams neither shimmer nor break into steps.
float Edge(float distance, float halfSeam, float pixel) {
    // The ramp is centred on the seam's border: exactly at halfSeam the result is 0.5, and it
    // reaches 0 and 1 half a pixel to either side. The lower bound on `pixel` prevents a division
    // by zero.
    return std::clamp((distance - halfSeam) / std::max(pixel, 1e-4f) + 0.5f, 0.f, 1.f);
}

// For negative input this still gives a value from 0 up to 1 (-0.25 gives 0.75), which a plain
// remainder would not.
float Frac(float v) { return v - std::floor(v); }

// A cell's colour between base and accent, by its own chance.
Color CellColor(const Recipe& r, int x, int y) {
    // x and y must already be wrapped, or a cell cut by the picture's edge gets two different
    // colours. Squaring the pick keeps most cells near the base: 0.5 moves only 0.2 of the way to
    // the accent, and even 1 stops at 0.8.
    const float pick = Hash(r.seed + 11, x, y);
    // Uses a different seed from the pick, so brightness does not follow hue. A variation of 0.07
    // spreads cells from -0.07 to +0.07.
    const float shade = (Hash(r.seed, x, y) - 0.5f) * 2 * r.variation;
    return Shade(Lerp(r.base, r.accent, pick * pick * 0.8f), shade);
}

// A small bevel: lighter near the upper-left edges of a cell, darker near the lower-right ones.
float Bevel(Vec2 local, float width) {
    // The sides add up where they meet: the upper-left corner gets 0.10 and the lower-right -0.12,
    // while at the upper right 0.06 and -0.05 nearly cancel. Here y grows upwards, so the top of a
    // cell is local.y near 1.
    float light = 0;
    if (local.y > 1 - width) light += 0.06f;
    if (local.x < width) light += 0.04f;
    if (local.y < width) light -= 0.07f;
    if (local.x > 1 - width) light -= 0.05f;
    return light;
}

// Rows of bricks: row, column and the local position in the brick.
struct Course {
    // Both are wrapped into the picture and can go straight into Hash.
    int row, column;
    Vec2 local;
};
// Every other row is shifted by half a brick, so the number of rows must be even: with 16 rows,
// shifted row 15 meets unshifted row 0 of the next repeat.
Course Bond(Vec2 uv, int rows, int columns) {
    const float fy = uv.y * float(rows);
    const int row = int(std::floor(fy));
    // The shift pushes the last brick over the right edge. With 5 columns, fx runs from 0.5 to 5.5
    // in a shifted row; the part beyond 5 wraps to column 0 and is the first half of the brick
    // that the left edge shows from its middle.
    const float fx = uv.x * float(columns) + (Wrap(row, 2) ? 0.5f : 0.f);
    const int column = int(std::floor(fx));
    return {Wrap(row, rows), Wrap(column, columns), Vec2(fx - float(column), fy - float(row))};
}

// Each cell paints half of the seam it shares with its neighbour, hence seam * 0.5. `aspect` is
// the cell's length in its own heights; without it the upright joints of a long brick would be
// drawn wider than the level ones.
float SeamIn(Vec2 local, Vec2 cellsPerPicture, float seam, Vec2 pixel, float aspect = 1) {
    // Distances to the edges in units of the cell's height.
    const float dx = std::min(local.x, 1 - local.x) * aspect;
    const float dy = std::min(local.y, 1 - local.y);
    // The pixel is brought into the same units as the distances, so both directions soften over
    // one pixel of the picture whatever the cell's shape.
    const float px = pixel.x * cellsPerPicture.x * aspect, py = pixel.y * cellsPerPicture.y;
    // The smaller value wins, so a point is seam if it lies near either pair of edges.
    return std::min(Edge(dx, seam * 0.5f, px), Edge(dy, seam * 0.5f, py));
}

// Takes uv as a position in the picture from 0 to 1 and `pixel` as one pixel's share of it. Work
// out shapes from unwrapped cell numbers and take chances from wrapped ones: the first keeps
// distances true across a border, the second keeps both ends of the picture alike.
Color PixelOf(const Recipe& r, Vec2 uv, Vec2 pixel) {
    // A faint shade of at most 0.025 either way, shared by the looks so that flat colours do not
    // look dead; some branches scale it up or down.
    const float grain = (Noise(r.seed + 7, uv, 24) - 0.5f) * 0.05f;
    switch (r.look) {
        case Look::Tile: {
            const Vec2 g = uv * float(r.count);
            // Tiles are square, so `count` serves both directions here.
            const int cx = Wrap(int(std::floor(g.x)), r.count), cy = Wrap(int(std::floor(g.y)), r.count);
            const Vec2 local(Frac(g.x), Frac(g.y));
            const Color tile = Shade(CellColor(r, cx, cy), grain + Bevel(local, 0.06f));
            return Lerp(r.line, tile, SeamIn(local, Vec2(float(r.count)), r.seam, pixel));
        }
        case Look::Subway:
        case Look::Brick: {
            const Course c = Bond(uv, r.count, r.count2);
            const float aspect = float(r.count) / float(r.count2);  // a brick's length in its heights
            Color brick = CellColor(r, c.column, c.row);
            if (r.look == Look::Subway) {
                // Glaze: a soft highlight along the top, darker toward the bottom edge.
                brick = Shade(brick, (c.local.y - 0.5f) * 0.08f + grain * 0.5f);
            } else {
                // The noise has four cells along a brick and two up it, so each brick gets
                // blotches of its own instead of one flat shade.
                const float mottle = (Noise(r.seed + 3, uv, r.count2 * 4, r.count * 2) - 0.5f) * 0.18f;
                brick = Shade(brick, mottle + grain * 2 + Bevel(Vec2(c.local.x, c.local.y), 0.08f));
            }
            const float in = SeamIn(c.local, Vec2(float(r.count2), float(r.count)), r.seam, pixel, aspect);
            const Color mortar = Shade(r.line, (Noise(r.seed + 5, uv, 32) - 0.5f) * 0.12f);
            return Lerp(mortar, brick, in);
        }
        case Look::Whitewash: {
            const Course c = Bond(uv, r.count, r.count2);
            const float aspect = float(r.count) / float(r.count2);
            // The paint wears thin in patches, where the brick underneath shows.
            const float wear = std::clamp((Fbm(r.seed + 3, uv, 6) - 0.6f) * 2.5f, 0.f, 0.35f);
            // Wear begins where the noise passes 0.6 and is capped at 0.35: noise of 0.7 gives
            // 0.25, and from 0.74 on the cap holds. The brick colour thus tints the paint and
            // never replaces it.
            Color brick = Lerp(r.base, Shade(r.accent, (Hash(r.seed, c.column, c.row) - 0.5f) * 0.2f), wear);
            brick = Shade(brick, grain + Bevel(c.local, 0.1f) * 0.7f +
                                     (Hash(r.seed + 4, c.column, c.row) - 0.5f) * r.variation * 2);
            const float in = SeamIn(c.local, Vec2(float(r.count2), float(r.count)), r.seam, pixel, aspect);
            return Lerp(Shade(r.line, -0.04f), brick, in);
        }
        case Look::Plank: {
            const float fy = uv.y * float(r.count);
            const int row = Wrap(int(std::floor(fy)), r.count);
            // Each row's ends are shifted by its own chance, so the joints are staggered.
            const float fx = uv.x * float(r.count2) + Hash(r.seed + 2, row, 0);
            // The whole row moves by one amount, so a board leaving at the right edge returns at
            // the left with the same number. With one board per row, both parts wrap to column 0
            // and the row shows a single joint.
            const int column = Wrap(int(std::floor(fx)), r.count2);
            const Vec2 local(Frac(fx), fy - std::floor(fy));
            Color board = CellColor(r, column, row);
            // The noise is only 2 cells long but nine to each row in height, which draws it out
            // into grain along the board. The seed mixes in row and column so the grain breaks at
            // a joint instead of running through neighbouring boards.
            const float streak =
                (Noise(r.seed + 31 * std::uint32_t(row) + std::uint32_t(column), uv, 2, r.count * 9) - 0.5f) * 0.16f;
            const float fine = (Noise(r.seed + 5, uv, 3, r.count * 40) - 0.5f) * 0.05f;
            board = Shade(board, streak + fine + (local.y - 0.5f) * 0.05f);
            const float aspect = float(r.count) / float(r.count2);
            const float in = SeamIn(local, Vec2(float(r.count2), float(r.count)), r.seam, pixel, aspect);
            return Lerp(r.line, board, in);
        }
        case Look::Herringbone: {
            // The pattern steps by one cell per row and repeats every 4 cells, so another count
            // would leave broken boards at the picture's edge.
            const int n = r.count;  // a multiple of 4
            const Vec2 g = uv * float(n);
            const int i = int(std::floor(g.x)), j = int(std::floor(g.y));
            // Each board covers two cells, and i - j modulo 4 tells which part this one is: 0 and
            // 1 are the left and right halves of a lying board, 3 and 2 the lower and upper halves
            // of a standing one. ax and ay then name the board's first cell. Cell (5, 4) gives 1
            // and belongs to the board at (4, 4); cell (6, 4) gives 2 and belongs to the board at
            // (6, 3).
            const int m = Wrap(i - j, 4);
            int ax = i, ay = j;
            bool horizontal = true;
            if (m == 1) ax = i - 1;
            if (m == 3) horizontal = false;
            if (m == 2) {
                horizontal = false;
                ay = j - 1;
            }
            Vec2 local = horizontal ? Vec2((g.x - float(ax)) * 0.5f, g.y - float(ay))
                                    : Vec2(g.x - float(ax), (g.y - float(ay)) * 0.5f);
            // The first cell may lie outside the picture. With n = 8, cell (2, 0) is the upper
            // half of a board starting at row -1, which wraps to 7, where its lower half is
            // painted in the same colour.
            const int px = Wrap(ax, n), py = Wrap(ay, n);
            Color board = CellColor(r, px, py);
            const float across = horizontal ? local.y : local.x;
            const float along = horizontal ? local.x : local.y;
            // The noise is sampled in the board's own coordinates, so the grain turns with the
            // board: six cells across it and one along it.
            const float streak =
                (Noise(r.seed + std::uint32_t(px * 17 + py), Vec2(along * 0.5f, across), 2, 6) - 0.5f) * 0.2f;
            board = Shade(board, streak + grain);
            // `along` runs from 0 to 1 over two cells, so it is doubled to measure in board
            // widths; otherwise the end joints would look twice as wide as the side ones.
            const float dAlong = std::min(along, 1 - along) * 2, dAcross = std::min(across, 1 - across);
            const float pix = pixel.x * float(n);
            const float in = std::min(Edge(dAlong, r.seam * 0.5f, pix), Edge(dAcross, r.seam * 0.5f, pix));
            return Lerp(r.line, board, in);
        }
        case Look::Terrazzo: {
            const float cloud = (Fbm(r.seed + 1, uv, 4) - 0.5f) * 0.06f;
            Color c = Shade(r.base, grain + cloud);
            // Chips sit on a grid three times finer than `count`: 5 gives 15 cells across the
            // picture, each holding one larger and one small chip.
            const int grid = r.count * 3;
            const Vec2 g = uv * float(grid);
            const int gx = int(std::floor(g.x)), gy = int(std::floor(g.y));
            // A chip may cross its cell's border, so the neighbours are searched too. One ring is
            // enough: the largest radius is 0.32, which the squashing stretches to 0.32 / 0.8 =
            // 0.4 of a cell. The cells are visited in the same rising order from wherever a pixel
            // lies, so pixels on both sides of a border agree on which chip is on top.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int k = 0; k < 2; ++k) {
                        const int cx = gx + dx, cy = gy + dy;
                        const int wx = Wrap(cx, grid), wy = Wrap(cy, grid);
                        const std::uint32_t s = r.seed + std::uint32_t(k) * 101;
                        // The unwrapped cell places the chip near this pixel, while the wrapped
                        // one decides its offset, so a chip cut by the picture's edge continues on
                        // the other side.
                        const Vec2 centre(float(cx) + Hash(s, wx, wy), float(cy) + Hash(s + 9, wx, wy));
                        const float size = Hash(s + 5, wx, wy);
                        // Squaring makes big chips rare: a middling size of 0.5 gives a radius of
                        // 0.155, against 0.32 at the top end. The second chip stays between 0.05
                        // and 0.11.
                        const float radius = k == 0 ? 0.1f + 0.22f * size * size : 0.05f + 0.06f * size;
                        // Chips are angular: squashed along a direction of their own.
                        const float angle = Hash(s + 13, wx, wy) * 6.283f;
                        const Vec2 d = g - centre;
                        const Vec2 rot(d.x * std::cos(angle) + d.y * std::sin(angle),
                                       -d.x * std::sin(angle) + d.y * std::cos(angle));
                        const float dist = std::abs(rot.x) * 0.8f + std::abs(rot.y) * 1.25f;
                        // radius - dist is the depth inside the chip, so Edge turns it into
                        // coverage with a one-pixel rim.
                        const float in = Edge(radius - dist, 0, pixel.x * float(grid));
                        if (in <= 0) continue;
                        const float pick = Hash(s + 2, wx, wy);
                        // The thresholds share the chips out as roughly 45% accent, 35% line
                        // colour and 20% darkened base.
                        const Color chip = pick < 0.45f ? r.accent : pick < 0.8f ? r.line : Shade(r.base, -0.25f);
                        c = Lerp(c, Shade(chip, (Hash(s + 3, wx, wy) - 0.5f) * 0.2f), in);
                    }
            return c;
        }
        case Look::Checker: {
            const Vec2 g = uv * float(r.count);
            const int cx = Wrap(int(std::floor(g.x)), r.count), cy = Wrap(int(std::floor(g.y)), r.count);
            const Vec2 local(Frac(g.x), Frac(g.y));
            // The colour alternates with the parity of the wrapped indices, so `count` must be
            // even: with 4, column 3 meets column 0 of the next repeat and the parity still
            // changes.
            const Color square = Shade((cx + cy) % 2 ? r.accent : r.base,
                                       (Hash(r.seed, cx, cy) - 0.5f) * 2 * r.variation + grain + Bevel(local, 0.04f));
            return Lerp(r.line, square, SeamIn(local, Vec2(float(r.count)), r.seam, pixel));
        }
        case Look::Hex: {
            // Pointy-topped hexagons one unit across; the picture is count across and count·√3 up, two rows
            // per √3, so the lattice closes on itself at the picture's edges.
            const int n = r.count, rows = r.count * 2;
            const float rowStep = kSqrt3 * 0.5f;
            // The height is scaled by √3 so that distances are equal in both directions. With a
            // count of 6 the picture is about 10.39 units high, exactly 12 rows of √3/2, and an
            // even number of rows lets the half-cell shift close.
            const Vec2 q(uv.x * float(n), uv.y * float(n) * kSqrt3);
            const int j0 = int(std::floor(q.y / rowStep));
            float best = 1e9f;
            int bi = 0, bj = 0;
            Vec2 bd(0);
            // The hexagon a point belongs to is the one with the nearest centre, so the centres
            // around it are compared. Squared distances give the same order and save a square
            // root.
            for (int j = j0 - 1; j <= j0 + 2; ++j) {
                const float offset = Wrap(j, 2) ? 0.5f : 0.f;
                const int i0 = int(std::floor(q.x - offset));
                for (int i = i0 - 1; i <= i0 + 2; ++i) {
                    const Vec2 centre(float(i) + offset, float(j) * rowStep);
                    const Vec2 d = q - centre;
                    const float dist = d.x * d.x + d.y * d.y;
                    if (dist < best) {
                        best = dist;
                        bi = i;
                        bj = j;
                        bd = d;
                    }
                }
            }
            const float ax = std::abs(bd.x), ay = std::abs(bd.y);
            // `f` grows from 0 at the centre to 0.5 on the hexagon's outline, so 0.5 - f is the
            // distance to the nearest side. The first term stands for the upright sides, the
            // second for the slanted ones: the middle of a slanted side, at (0.25, 0.433), gives
            // 0.125 + 0.375 = 0.5.
            const float f = std::max(ax, 0.5f * ax + rowStep * ay);
            const Color tile = Shade(CellColor(r, Wrap(bi, n), Wrap(bj, rows)), grain + (bd.y - bd.x) * 0.05f);
            return Lerp(r.line, tile, Edge(0.5f - f, r.seam * 0.5f, pixel.x * float(n)));
        }
        case Look::Stone: {
            const int n = r.count;
            const Vec2 g = uv * float(n);
            const int gx = int(std::floor(g.x)), gy = int(std::floor(g.y));
            // Keeps the distances to the nearest and second nearest centres; the nearest decides
            // which flag the point is in, and the two together locate the joint.
            float f1 = 1e9f, f2 = 1e9f;
            int ix = 0, iy = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int cx = gx + dx, cy = gy + dy;
                    const int wx = Wrap(cx, n), wy = Wrap(cy, n);
                    // Centres stay within the middle 0.2 to 0.8 of their cells, so two of them are
                    // at least 0.4 apart and no flag shrinks to a sliver.
                    const Vec2 centre(float(cx) + 0.2f + 0.6f * Hash(r.seed, wx, wy),
                                      float(cy) + 0.2f + 0.6f * Hash(r.seed + 9, wx, wy));
                    const float d = glm::distance(g, centre);
                    if (d < f1) {
                        // The old nearest must move to second place before it is overwritten.
                        f2 = f1;
                        f1 = d;
                        ix = wx;
                        iy = wy;
                    } else if (d < f2) {
                        f2 = d;
                    }
                }
            // On the border between two flags both distances are equal and this is 0; it grows
            // towards the middle of the flag, so it can serve as the distance to the joint.
            const float edge = (f2 - f1) * 0.5f;
            const float mottle = (Fbm(r.seed + 4, uv, 8) - 0.5f) * 0.22f;
            Color stone = Shade(CellColor(r, ix, iy), mottle + grain);
            // Each flag's rim is a little worn and darker.
            stone = Shade(stone, -0.08f * std::clamp(1 - edge * 8, 0.f, 1.f));
            return Lerp(r.line, stone, Edge(edge, r.seam * 0.5f, pixel.x * float(n)));
        }
        case Look::Stripes: {
            // The bands vary with uv.x only and run up the picture. Six repeats over 1.2 metres
            // make each 0.2 metres wide: 0.11 of base and 0.09 of accent.
            const float band = uv.x * float(r.count);
            const float local = Frac(band);
            // Each repeat: a wide band of the base, a narrower one of the accent, a pinstripe between.
            Color c = local < 0.55f ? r.base : r.accent;
            // A seam of 0 must skip this step, because Edge returns 0.5 at distance 0 and would
            // still leave a faint line where the colours meet.
            if (r.seam > 0) {
                // A pinstripe is drawn at both colour changes of a repeat: d1 measures to the one
                // at 0.55, d2 to the one where the repeat begins and ends.
                const float d1 = std::abs(local - 0.55f), d2 = std::min(local, 1 - local);
                const float d = std::min(d1, d2);
                c = Lerp(r.line, c, Edge(d, r.seam * 0.5f, pixel.x * float(r.count)));
            }
            return Shade(c, grain + (Fbm(r.seed + 2, uv, 4) - 0.5f) * 0.03f);
        }
        case Look::Dots: {
            const int n = r.count;  // even, so the offset rows close
            const Vec2 g = uv * float(n);
            const int row = int(std::floor(g.y));
            const float offset = Wrap(row, 2) ? 0.5f : 0.f;
            const Vec2 local(Frac(g.x + offset), Frac(g.y));
            // The dot sits in the middle of its shifted cell, so a radius below 0.5 needs no look
            // at neighbouring cells. A radius of 0.2 in cells of 0.2 metres makes dots 8
            // centimetres across.
            const float d = glm::distance(local, Vec2(0.5f));
            const Color ground = Shade(r.base, grain + (Fbm(r.seed + 1, uv, 4) - 0.5f) * 0.04f);
            const Color dot = Shade(r.accent, (0.5f - local.y) * 0.06f);
            return Lerp(ground, dot, Edge(r.seam - d, 0, pixel.x * float(n)));
        }
        case Look::Stars: {
            Color c = Shade(r.base, (Fbm(r.seed + 1, uv, 3) - 0.5f) * 0.15f);
            const int n = r.count * 2;
            const Vec2 g = uv * float(n);
            const int gx = int(std::floor(g.x)), gy = int(std::floor(g.y));
            // The neighbours are needed because the centres lie anywhere in their cells; a star's
            // points reach 0.62 squared, about 0.38 of a cell, so one ring is enough.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int cx = gx + dx, cy = gy + dy;
                    const int wx = Wrap(cx, n), wy = Wrap(cy, n);
                    const Vec2 centre(float(cx) + Hash(r.seed, wx, wy), float(cy) + Hash(r.seed + 9, wx, wy));
                    const float size = Hash(r.seed + 5, wx, wy);
                    const Vec2 d = g - centre;
                    const float dist = glm::length(d);
                    const float pix = pixel.x * float(n);
                    float in;
                    // Only the largest sizes become stars, a little over a quarter of the cells;
                    // the rest are round dots with a radius of up to about 0.16.
                    if (size > 0.72f) {
                        // A four-pointed star.
                        const float ax = std::abs(d.x), ay = std::abs(d.y);
                        // The sum of roots bends the outline inwards: along an axis the star
                        // reaches 0.38, but on the diagonal only about 0.1 each way, which leaves
                        // four thin points.
                        const float star = std::sqrt(ax) + std::sqrt(ay);
                        in = Edge(0.62f - star, 0, pix * 2);
                    } else {
                        in = Edge(0.07f + 0.12f * size - dist, 0, pix);
                    }
                    c = Lerp(c, Hash(r.seed + 2, wx, wy) > 0.4f ? r.accent : r.line, in);
                }
            return c;
        }
        case Look::Panels: {
            // Here `count` is the number of panels across and `count2` the number up, so 2 and 3
            // give panels wider than they are high on a square picture.
            const Vec2 g(uv.x * float(r.count), uv.y * float(r.count2));
            const int cx = Wrap(int(std::floor(g.x)), r.count), cy = Wrap(int(std::floor(g.y)), r.count2);
            const Vec2 local(Frac(g.x), Frac(g.y));
            // A panel's width in its own heights; dividing dy by it makes the frame equally thick
            // on all sides. With 2 across and 3 up it is 1.5, and a whole panel's height counts as
            // 0.67 widths.
            const float aspect = float(r.count2) / float(r.count);
            // Distances to the panel's edges in units of its width.
            const float dx = std::min(local.x, 1 - local.x), dy = std::min(local.y, 1 - local.y) / aspect;
            const float d = std::min(dx, dy);
            Color c = Shade(r.base, grain);
            if (r.variation > 0) {  // wood: a vertical grain
                // Ten noise cells per panel across but only 2 up the whole picture give upright
                // grain. The seed changes with the panel, so the grain stops at its border.
                const float streak =
                    (Noise(r.seed + std::uint32_t(cx * 7 + cy), uv, r.count * 10, 2) - 0.5f) * r.variation * 3;
                c = Shade(c, streak);
            }
            // A raised field inside a frame, with a bevel that catches the light from above left.
            const float frame = 0.09f, bevel = 0.05f;
            // From the edge inwards come the flat frame up to 0.09, the bevel up to 0.14, then the
            // field. The frame is coloured afresh from the accent, so the wood grain shows only
            // inside it.
            if (d < frame) {
                c = Shade(r.accent, grain);
            } else if (d < frame + bevel) {
                // The nearer pair of edges tells which slope this is; the left and the top ones
                // are lit.
                const bool lit = (dx < dy) ? local.x < 0.5f : local.y > 0.5f;
                c = Shade(c, lit ? 0.1f : -0.14f);
            }
            const float pix = pixel.x * float(r.count);
            return Lerp(r.line, c, Edge(d, r.seam * 0.5f, pix));
        }
        case Look::Coffer: {
            const Vec2 g = uv * float(r.count);
            const Vec2 local(Frac(g.x), Frac(g.y));
            const float d = std::min(std::min(local.x, 1 - local.x), std::min(local.y, 1 - local.y));
            // Neighbouring coffers each paint half of the frame between them: a seam of 0.2 gives
            // 0.1 on each side.
            const float frame = r.seam * 0.5f, step = 0.06f;
            const float pix = pixel.x * float(r.count);
            // The frame (lightest, it is nearest), a stepped slope into the coffer, the coffer's shaded floor.
            Color c = Shade(r.accent, grain + (0.5f - glm::distance(local, Vec2(0.5f))) * 0.1f);
            if (d < frame + step) {
                // The lit sides are the right and the bottom, the reverse of Panels, because a
                // hollow catches light on the walls opposite its source.
                const bool lit =
                    (std::min(local.x, 1 - local.x) < std::min(local.y, 1 - local.y)) ? local.x > 0.5f : local.y < 0.5f;
                c = Shade(r.base, lit ? 0.06f : -0.12f);
            }
            // The frame goes on last, over the slope, so that its soft rim blends into whatever
            // lies under it.
            c = Lerp(c, Shade(r.line, grain), 1 - Edge(d, frame, pix));
            return c;
        }
        case Look::Beams: {
            // One beam across the picture's top, boards (or plaster) between.
            const float beam = 0.16f;
            // The beam takes the top 0.16 of the picture, so the spacing between beams is the
            // picture's height in metres.
            const float yb = uv.y;
            if (yb > 1 - beam) {
                const float t = (yb - (1 - beam)) / beam;  // 0..1 across the beam
                const float streak = (Noise(r.seed + 3, uv, 2, 40) - 0.5f) * 0.2f;
                // The lowest 15% of the beam is darkened and the top 15% lightened, which makes
                // the flat band look square-edged.
                const float side = t < 0.15f ? -0.18f : t > 0.85f ? 0.1f : 0.f;
                return Shade(r.accent, streak + side + grain);
            }
            // A count of 0 asks for plaster between the beams instead of boards, with a strip of
            // shadow 0.04 high just below the beam.
            if (r.count <= 0) {
                const float n = Fbm(r.seed + 1, uv, 4);
                const float shadow = yb > 1 - beam - 0.04f ? -0.08f : 0.f;
                return Shade(r.base, (n - 0.5f) * 0.06f + grain + shadow);
            }
            // The boards are spread over the part the beam leaves free, so a whole number of them
            // fits: 8 boards take 0.105 of the picture each.
            const float fy = yb / (1 - beam) * float(r.count);
            const int row = int(std::floor(fy));
            const Vec2 local(Frac(uv.x * 2 + Hash(r.seed + 2, row, 0)), Frac(fy));
            const float streak = (Noise(r.seed + std::uint32_t(row) * 29, uv, 2, r.count * 8) - 0.5f) * 0.18f;
            const Color board = Shade(Lerp(r.base, Shade(r.base, -0.1f), Hash(r.seed, row, 0)), streak + grain);
            // The pixel is scaled by the same factor as the boards, otherwise the joints would be
            // softened by the wrong width.
            const float in = Edge(std::min(local.y, 1 - local.y), r.seam * 0.5f, pixel.y * float(r.count) / (1 - beam));
            return Lerp(r.line, board, in);
        }
        case Look::Tin: {
            const Vec2 g = uv * float(r.count);
            const Vec2 local(Frac(g.x), Frac(g.y));
            // A height field: a boss in the middle, a ring, a diamond and the square rim; shaded by its slope.
            auto height = [](Vec2 l) {
                // Each term below is a ridge that falls off linearly and is cut at 0, so the parts
                // are simply added: a cone of radius 0.12, a ring at 0.24, a diamond at 0.4 and a
                // square rim at 0.43.
                const Vec2 c = l - Vec2(0.5f);
                const float rr = glm::length(c);
                const float diamond = std::abs(c.x) + std::abs(c.y);
                const float square = std::max(std::abs(c.x), std::abs(c.y));
                float h = std::max(0.f, 1 - rr / 0.12f);
                h += std::max(0.f, 1 - std::abs(rr - 0.24f) / 0.035f) * 0.6f;
                h += std::max(0.f, 1 - std::abs(diamond - 0.4f) / 0.04f) * 0.7f;
                h += std::max(0.f, 1 - std::abs(square - 0.43f) / 0.035f) * 0.8f;
                return h;
            };
            const float e = 0.01f;
            // The slope is the height difference between two points 0.01 to either side; flat
            // areas give 0 and keep their plain colour. These points may fall just outside the
            // cell, but the rim ends at 0.465 from the centre, so the height there is already 0
            // and no false edge appears.
            const float hx = height(local + Vec2(e, 0)) - height(local - Vec2(e, 0));
            const float hy = height(local + Vec2(0, e)) - height(local - Vec2(0, e));
            const float light = (-hx + hy) * 2.2f;
            Color c = Shade(Lerp(r.base, r.accent, Noise(r.seed + 4, uv, 6) * 0.5f), light * 0.35f + grain * 0.5f);
            return Lerp(r.line, c, SeamIn(local, Vec2(float(r.count)), r.seam, pixel));
        }
        case Look::Plaster: {
            // Broad clouds of the two colours and fine trowel strokes.
            const float cloud = Fbm(r.seed, uv, r.count);
            const float strokes = Noise(r.seed + 5, uv, r.count * 8, r.count * 3);
            // Stretches the contrast around the middle, more so with a larger variation: at 0.08
            // the factor is 2.3, and a cloud value of 0.7 becomes 0.96, almost pure accent. At
            // 0.02 the same value gives only 0.84.
            const float t = std::clamp((cloud - 0.5f) * (1.5f + r.variation * 10) + 0.5f, 0.f, 1.f);
            return Shade(Lerp(r.base, r.accent, t), (strokes - 0.5f) * 0.05f + grain * 0.6f);
        }
        case Look::Acoustic: {
            const Vec2 g = uv * float(r.count);
            const int cx = Wrap(int(std::floor(g.x)), r.count), cy = Wrap(int(std::floor(g.y)), r.count);
            const Vec2 local(Frac(g.x), Frac(g.y));
            Color c = Shade(r.base, grain + (Hash(r.seed, cx, cy) - 0.5f) * r.variation * 2);
            // Pin holes on a fine jittered grid, some missing.
            const int holes = 22;
            // Counts 22 hole cells along each tile. Their indices start again in every tile, so
            // they need no wrapping, and the seed made from cx and cy gives the tiles different
            // patterns.
            const Vec2 h = local * float(holes);
            const int hx = int(std::floor(h.x)), hy = int(std::floor(h.y));
            const std::uint32_t s = r.seed + std::uint32_t(cx * 3 + cy);
            if (Hash(s, hx, hy) > 0.35f) {
                // The centre stays between 0.3 and 0.7 and the radius is 0.16, so a hole keeps
                // inside its own cell and the neighbours need no search.
                const Vec2 centre(float(hx) + 0.3f + 0.4f * Hash(s + 1, hx, hy),
                                  float(hy) + 0.3f + 0.4f * Hash(s + 2, hx, hy));
                const float d = glm::distance(h, centre);
                c = Lerp(c, Shade(r.accent, -0.25f), Edge(0.16f - d, 0, pixel.x * float(r.count * holes)));
            }
            // The T-bar grid: a light metal strip with a shadow on one side.
            const float dgrid = std::min(std::min(local.x, 1 - local.x), std::min(local.y, 1 - local.y));
            const float pix = pixel.x * float(r.count);
            // The shadow reaches 0.012 of a tile further than the metal and is applied first; the
            // strip painted over it then leaves just a thin dark border. In the other order the
            // metal itself would be darkened.
            c = Lerp(Shade(c, -0.12f), c, Edge(dgrid, r.seam * 0.5f + 0.012f, pix));
            return Lerp(r.line, c, Edge(dgrid, r.seam * 0.5f, pix));
        }
    }
    // Every look above returns by itself, so this is reached only with a value outside the enum.
    return r.base;
}

// Gives a square bitmap; the bounds on `size` below keep zero or negative sizes from causing a
// division by zero or a huge number of bands.
engine::Bitmap Paint(const Recipe& r, int size) {
    engine::Bitmap image(size, size);
    const Vec2 pixel(1.f / float(std::max(size, 1)));
    // Bands of rows side by side: every pixel is a function of its position alone.
    constexpr int kRows = 16;
    // The number of bands is rounded up so the last rows are not lost: 256 rows make 16 bands, 100
    // make 7, the last one covering rows 96 to 99. Bands share no pixel and so need no lock, but
    // the image is returned right after, so the call must not come back before all bands are done.
    engine::kit::ParallelFor(std::size_t((std::max(size, 0) + kRows - 1) / kRows), [&](std::size_t band) {
        const int from = int(band) * kRows, to = std::min(size, from + kRows);
        for (int y = from; y < to; ++y)
            for (int x = 0; x < size; ++x) {
                // Samples the middle of each pixel, so uv stays strictly between 0 and 1 and the
                // first and last columns are one pixel apart across the repeat.
                Color c = PixelOf(r, (Vec2(float(x), float(y)) + 0.5f) * pixel, pixel);
                // Colour mixing also passes through alpha, so it is set to opaque at the end.
                c.a = 1;
                image.Set(x, y, c);
            }
    });
    return image;
}

}  // namespace

const std::vector<std::string>& StyleMaterialNames() {
    // Built on the first call and kept for the rest of the run, in the order of the table; the
    // language makes the first call safe from several threads.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& r : kRecipes) out.emplace_back(r.name);
        return out;
    }();
    return names;
}

// An unknown name gives a default bitmap instead of an error, so callers have to check for an
// empty picture.
engine::Bitmap PaintStyleMaterial(std::string_view name, int size) {
    const Recipe* r = Find(name);
    return r ? Paint(*r, size) : engine::Bitmap();
}

// The fallback of 1 keeps a caller that divides by the result away from zero.
Vec2 StyleMaterialMetres(std::string_view name) {
    const Recipe* r = Find(name);
    return r ? r->metres : Vec2(1);
}

// Paints the picture anew on each call and keeps no copy, so a caller that needs the same material
// repeatedly should hold on to it. An unknown name gives null.
std::shared_ptr<engine::Material> MakeStyleMaterial(std::string_view name) {
    const Recipe* r = Find(name);
    if (!r) return nullptr;
    // The tint is white because the painted picture already carries the colours.
    auto m = engine::Material::Create(r->name, Color(1, 1, 1));
    m->SetFloat("_Smoothness", r->smoothness);
    const engine::Bitmap image = Paint(*r, 256);
    m->texture =
        engine::Texture::FromPixels(image.Data(), image.width, image.height, engine::Texture::Filter::Mipmapped, true);
    // Tiling is repeats per metre, so it expects texture coordinates measured in metres: a picture
    // covering 1.2 metres gets 0.833 and repeats every 1.2 metres.
    m->tiling = Vec2(1.f / r->metres.x, 1.f / r->metres.y);
    return m;
}

void RegisterStyleMaterials(engine::World& world) {
    auto& registry = Game::Level::Modules::StyleMaterialRegistry::Of(world);
    // A maker that is already set is kept, so calling this twice changes nothing and another maker
    // can be installed beforehand. Nothing is painted here.
    if (!registry.make) registry.make = [](const std::string& name) { return MakeStyleMaterial(name); };
}

}  // namespace content::level
