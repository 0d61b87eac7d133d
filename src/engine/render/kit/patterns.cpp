/*
 * Computes each pixel of a patterned bitmap from its position, the style and a seeded integer
 * hash. Paint hands bands of rows to ParallelFor, and PixelOf works out one pixel at a time,
 * mixing surface and seam colours by how far the point lies from the edge of its cell. The
 * irregularity comes from Hash, fed with the seed and cell numbers. No pixel depends on another,
 * so the bands may run in any order.
 */
#include "engine/render/kit/patterns.h"

#include <algorithm>
#include <cmath>

#include "engine/render/kit/parallel.h"

namespace engine::kit {

namespace {

// Smooth periodic value noise: `period` cells across the unit square.
float ValueNoise(std::uint32_t seed, Vec2 p, int period) {
    Vec2 f = p * float(period);
    int x0 = int(std::floor(f.x)), y0 = int(std::floor(f.y));
    Vec2 t = f - Vec2(x0, y0);
    // Eases t so that its slope is 0 at both ends; plain linear mixing would show creases along
    // the grid lines.
    t = t * t * (3.f - 2.f * t);
    auto at = [&](int x, int y) {
        // A C++ remainder keeps the sign, hence the second step: with period 16, x = -1 gives 15
        // and x = 16 gives 0, so opposite edges share their values.
        return Hash(seed, ((x % period) + period) % period, ((y % period) + period) % period);
    };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return glm::mix(glm::mix(a, b, t.x), glm::mix(c, d, t.x), t.y);
}

// 1 inside a cell, falling to 0 over the seam at its edges (soft by a pixel so it does not shimmer).
float Inside(Vec2 local, float seam, Vec2 pixel) {
    Vec2 d = glm::min(local, 1.f - local);
    // Each cell draws half the seam and its neighbour the other half. With a seam of 0.06 and a
    // pixel of 1/64 cell, d = 0.03 gives 0 and d = 0.046 gives 1.
    Vec2 e = glm::clamp((d - seam * 0.5f) / glm::max(pixel, Vec2(1e-4f)), 0.f, 1.f);
    return std::min(e.x, e.y);
}

Color PixelOf(const PatternStyle& s, Vec2 uv, Vec2 pixel) {
    // At least 1, because the chip grid made from it is used as a divisor.
    const int count = std::max(s.count, 1);
    const float grain = (ValueNoise(s.seed + 7, uv, 16) - 0.5f) * 0.05f;
    switch (s.pattern) {
        case Pattern::Stripes: {
            float t = s.diagonal ? uv.x + uv.y : uv.x;
            float band = t * float(count);
            bool odd = int(std::floor(band)) % 2 != 0;
            return Shade(odd ? s.accent : s.base, grain);
        }
        case Pattern::Tile: {
            Vec2 g = uv * float(count);
            Vec2 cell = glm::floor(g);
            float shade = (Hash(s.seed, int(cell.x), int(cell.y)) - 0.5f) * s.variation * 2;
            float in = Inside(g - cell, s.lineWidth, pixel * float(count));
            return Lerp(s.line, Shade(s.base, shade + grain), in);
        }
        case Pattern::Plank: {
            float row = uv.y * float(count);
            int r = int(std::floor(row));
            // Planks of varied length, their ends staggered from row to row.
            float length = 0.5f;
            // A hash of 0.3 runs x from 0.3 to 2.3; column 2, cut by the right edge, then counts
            // as plank 0, which continues at the left.
            float x = uv.x / length + Hash(s.seed, r, 0);
            float column = std::floor(x);
            Vec2 local(x - column, row - float(r));
            int plank = int(column) % 2;  // two planks a row, so the texture repeats across its edge
            float shade = (Hash(s.seed, r, plank) - 0.5f) * s.variation * 2;
            float streak = (ValueNoise(s.seed + 3, Vec2(uv.x * 0.25f, uv.y * 4), 8) - 0.5f) * 0.12f;
            float in = Inside(local, s.lineWidth, pixel * Vec2(1 / length, float(count)));
            return Lerp(s.line, Shade(Lerp(s.base, s.accent, Hash(s.seed + 1, r, plank) * 0.5f), shade + streak), in);
        }
        case Pattern::Terrazzo: {
            Color c = Shade(s.base, grain);
            // Chips: a few per cell of a coarse grid, each a small blob of accent or line colour.
            const int grid = count * 3;
            Vec2 g = uv * float(grid);
            Vec2 cell = glm::floor(g);
            // A chip's centre stays in its own cell and its radius is at most 0.34, so only this
            // cell and its eight neighbours can reach the point. Where chips overlap, the last one
            // visited wins.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int cx = int(cell.x) + dx, cy = int(cell.y) + dy;
                    int wx = ((cx % grid) + grid) % grid, wy = ((cy % grid) + grid) % grid;
                    Vec2 centre(float(cx) + Hash(s.seed, wx, wy), float(cy) + Hash(s.seed + 9, wx, wy));
                    float radius = 0.12f + 0.22f * Hash(s.seed + 5, wx, wy);
                    if (glm::distance(g, centre) < radius) c = Hash(s.seed + 2, wx, wy) > 0.5f ? s.accent : s.line;
                }
            return c;
        }
        case Pattern::Brick: {
            float row = uv.y * float(count);
            int r = int(std::floor(row));
            // Half as many bricks across as rows: count 4 gives two, and an odd row runs from 0.5
            // to 2.5, its column 2 wrapping to brick 0 in the hash.
            float x = uv.x * float(std::max(count / 2, 1)) + (r % 2 ? 0.5f : 0.f);
            float column = std::floor(x);
            Vec2 local(x - column, row - float(r));
            float shade = (Hash(s.seed, r, int(column) % std::max(count / 2, 1)) - 0.5f) * s.variation * 2;
            float in = Inside(local, s.lineWidth, pixel * Vec2(float(std::max(count / 2, 1)), float(count)));
            return Lerp(s.line, Shade(s.base, shade + grain * 2), in);
        }
        case Pattern::Panels: {
            Vec2 g = uv * float(count);
            Vec2 local = g - glm::floor(g);
            // A raised panel: light on its upper-left rim, shade on its lower-right, a seam between panels.
            float rim = s.lineWidth * 2.5f;
            Color c = Shade(s.base, grain * 0.5f);
            if (local.x < rim || local.y > 1 - rim) c = Shade(s.base, 0.08f);
            // Tested second, so shade wins at the two corners where a light and a dark rim meet.
            if (local.x > 1 - rim || local.y < rim) c = Shade(s.base, -0.1f);
            return Lerp(s.line, c, Inside(local, s.lineWidth, pixel * float(count)));
        }
        case Pattern::Noise: {
            float n = ValueNoise(s.seed, uv, count * 2) * 0.6f + ValueNoise(s.seed + 1, uv, count * 6) * 0.4f;
            // Stretches contrast about the middle: n = 0.5 stays 0.5 whatever the variation, while
            // at 0.06 anything below about 0.097 is pure base.
            return Lerp(s.base, s.accent, std::clamp(n * (1 + s.variation * 4) - s.variation * 2, 0.f, 1.f));
        }
    }
    return s.base;
}

}  // namespace

// Unsigned arithmetic wraps, so negative coordinates are fine. The low 24 bits fit a float
// exactly, and both 0 and 1 can come out. Changing a constant or shift repaints every pattern.
float Hash(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x9e3779b9u ^ std::uint32_t(x) * 0x85ebca6bu ^ std::uint32_t(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0xffffff);
}

Color Shade(Color c, float amount) {
    return {std::clamp(c.r * (1 + amount), 0.f, 1.f), std::clamp(c.g * (1 + amount), 0.f, 1.f),
            std::clamp(c.b * (1 + amount), 0.f, 1.f), c.a};
}

Bitmap Paint(const PatternStyle& style, int width, int height) {
    Bitmap image(width, height);
    Vec2 pixel(1.f / float(std::max(width, 1)), 1.f / float(std::max(height, 1)));
    // Bands of rows side by side: every pixel is a function of its position alone.
    constexpr int kRows = 16;
    // Rounded up so that a short last band is kept: 40 rows make 3 bands, the last of 8. Bands
    // write separate rows and need no lock; a height of 0 makes none.
    ParallelFor(std::size_t((std::max(height, 0) + kRows - 1) / kRows), [&](std::size_t band) {
        const int from = int(band) * kRows, to = std::min(height, from + kRows);
        for (int y = from; y < to; ++y)
            for (int x = 0; x < width; ++x) image.Set(x, y, PixelOf(style, (Vec2(x, y) + 0.5f) * pixel, pixel));
    });
    return image;
}

}  // namespace engine::kit
