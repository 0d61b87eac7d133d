/*
 * Paints rounded rectangles into pixel buffers from a signed distance, then wraps them as
 * nine-sliced sprites. RasterizeRoundedRect does the drawing on the CPU and works out the slice
 * border and shadow margin; the two makers upload its pixels, one sprite to a texture or many
 * packed into one sheet. The rasteriser and both makers apply the same lower limit of 0.25 to the
 * scale, and these must agree or sprites would come out at the wrong size.
 */
#include "engine/ui/rounded_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/kit/parallel.h"

namespace engine {

namespace {

// Signed distance (pixels) from a point to a rounded box given by its centre, half size and radius.
float RoundedBoxDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    // Shrinks the box by the radius, measures to that, then takes the radius off again, which
    // rounds the corners; inside is negative. With half size 10 and radius 4, a point 10 right of
    // the centre gives q = (4, -6) and a distance of 4 - 4 = 0, on the edge.
    Vec2 q = glm::abs(p - centre) - (half - Vec2(radius));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// Turns distance into a one-pixel ramp: a pixel centre on the edge is half covered, and one half a
// pixel inside is fully covered.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

}  // namespace

RoundedRectPixels RasterizeRoundedRect(const RoundedRectStyle& style) {
    RoundedRectPixels out;
    // The margins are divided by s at the end, so it must stay above zero.
    float s = std::max(style.scale, 0.25f);
    float radius = std::max(0.f, style.radius * s);
    float blur = std::max(0.f, style.shadowBlur * s);
    Vec2 offset = blur > 0 ? style.shadowOffset * s : Vec2(0);
    // Three sigmas, as sigma below is half the blur; by there the shadow has faded to about 0.1%
    // of its alpha.
    float reach = blur * 1.5f;
    // Room around the body for the shadow (and one pixel for the edge's smoothing).
    int left = int(std::ceil(std::max(1.f, reach - offset.x)));
    int right = int(std::ceil(std::max(1.f, reach + offset.x)));
    // The side the shadow leans towards gets more room: with a reach of 24 pixels and an offset of
    // -12 in y, the bottom gets 36 and the top 12.
    int bottom = int(std::ceil(std::max(1.f, reach - offset.y)));
    int top = int(std::ceil(std::max(1.f, reach + offset.y)));
    // Both corners and four pixels more. The slice border takes one of these beyond the corner on
    // each side, leaving two in the middle to stretch.
    int body = int(std::ceil(radius)) * 2 + 4;
    out.width = left + body + right;
    out.height = bottom + body + top;
    out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 0);
    Vec2 half(float(body) * 0.5f);
    Vec2 centre(float(left) + half.x, float(bottom) + half.y);
    float border = std::max(0.f, style.borderWidth * s);
    float sigma = std::max(blur * 0.5f, 1e-3f);
    // Rows side by side: every pixel is a function of its position alone.
    kit::ParallelFor(
        std::size_t(out.height),
        [&](std::size_t row) {
            // A row writes only its own pixels and shares nothing else that changes, so rows need
            // no locking.
            const int y = int(row);
            for (int x = 0; x < out.width; ++x) {
                Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                float d = RoundedBoxDistance(p, centre, half, radius);
                float outer = Coverage(d);
                // Adding the border width to the distance moves the edge inwards by that much.
                // Without a border inner equals outer, and the ring below comes to nothing.
                float inner = border > 0 ? Coverage(d + border) : outer;
                // Premultiplied: fill inside, border in the ring, shadow beneath.
                Vec4 fill = Vec4(style.fill.Rgb() * style.fill.a, style.fill.a) * inner;
                Vec4 ring = Vec4(style.borderColor.Rgb() * style.borderColor.a, style.borderColor.a) * (outer - inner);
                Vec4 bodyColor = fill + ring;
                Vec4 shadow(0);
                if (blur > 0) {
                    float ds = RoundedBoxDistance(p - offset, centre, half, radius);
                    // The profile of a straight edge under a Gaussian blur, with 1.414 the square
                    // root of 2. On the shadow's edge erfc(0) is 1, so the shadow has half its
                    // full alpha there.
                    float a = style.shadowColor.a * 0.5f * std::erfc(ds / (sigma * 1.41421356f));
                    shadow = Vec4(style.shadowColor.Rgb() * a, a);
                }
                // The shadow shows only through what the body leaves uncovered. This sum needs
                // premultiplied colours, which is why alpha is divided out afterwards.
                Vec4 c = bodyColor + shadow * (1 - bodyColor.w);
                std::uint8_t* px = &out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4];
                // Straight alpha; clear pixels keep the colour they border on, so filtering leaves no dark fringe.
                Vec3 rgb = c.w > 1e-4f  ? Vec3(c) / c.w
                           : blur > 0   ? style.shadowColor.Rgb()
                           : border > 0 ? style.borderColor.Rgb()
                                        : style.fill.Rgb();
                for (int k = 0; k < 3; ++k) px[k] = std::uint8_t(std::lround(std::clamp(rgb[k], 0.f, 1.f) * 255.f));
                px[3] = std::uint8_t(std::lround(std::clamp(c.w, 0.f, 1.f) * 255.f));
            }
        },
        std::size_t(out.width) * std::size_t(out.height));
    // One pixel past the curve, so the smoothed corner stays wholly inside the unstretched part.
    float corner = std::ceil(radius) + 1;
    // The border counts the shadow's room as well as the corner, since the sprite's box includes
    // both. Its order is left, bottom, right, top, unlike the margin's left, right, top, bottom.
    out.border = Vec4(float(left) + corner, float(bottom) + corner, float(right) + corner, float(top) + corner);
    out.margin = {float(left) / s, float(right) / s, float(top) / s, float(bottom) / s};
    return out;
}

RoundedSprite MakeRoundedRectSprite(const RoundedRectStyle& style, std::string name) {
    RoundedRectPixels px = RasterizeRoundedRect(style);
    auto texture = Texture::FromPixels(px.rgba.data(), px.width, px.height);
    auto sprite = Sprite::Whole(std::move(name), std::move(texture), px.border);
    // Matches the texture's density: a scale of 2 gives 200 pixels per unit, so a denser texture
    // does not draw larger.
    sprite->pixelsPerUnit = 100 * std::max(style.scale, 0.25f);
    return {sprite, px.margin};
}

// The lists pixels, at and out all run parallel to styles, so results come back in the order
// given.
std::vector<RoundedSprite> MakeRoundedRectSprites(const std::vector<std::pair<RoundedRectStyle, std::string>>& styles) {
    // Rows of sprites, each with a gutter of its edge pixels repeated, so that filtering at its edge reads what
    // clamping a texture of its own would.
    constexpr int kGutter = 2, kSheetWidth = 1024;
    std::vector<RoundedRectPixels> pixels;
    std::vector<IVec2> at;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const auto& [style, name] : styles) {
        pixels.push_back(RasterizeRoundedRect(style));
        const IVec2 cell(pixels.back().width + 2 * kGutter, pixels.back().height + 2 * kGutter);
        // Starts a new row when the cell does not fit. The x > 0 test lets a cell wider than the
        // sheet stay at the start of a row, and the width then grows to hold it.
        if (x > 0 && x + cell.x > kSheetWidth) x = 0, y += rowHeight, rowHeight = 0;
        // Points at the sprite's own first pixel, inside the gutter, so the copy below may step
        // back by kGutter and stay in the cell.
        at.emplace_back(x + kGutter, y + kGutter);
        x += cell.x;
        rowHeight = std::max(rowHeight, cell.y);
        width = std::max(width, x);
    }
    // With no styles the sheet is still one pixel by one, not an empty texture.
    const int height = std::max(y + rowHeight, 1);
    width = std::max(width, 1);
    std::vector<std::uint8_t> sheet(std::size_t(width) * std::size_t(height) * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const RoundedRectPixels& px = pixels[i];
        for (int sy = -kGutter; sy < px.height + kGutter; ++sy)
            for (int sx = -kGutter; sx < px.width + kGutter; ++sx) {
                // Clamping makes gutter positions read the nearest edge pixel: sx = -2 and sx = -1
                // both copy column 0.
                const int cx = std::clamp(sx, 0, px.width - 1), cy = std::clamp(sy, 0, px.height - 1);
                const std::uint8_t* from = &px.rgba[(std::size_t(cy) * std::size_t(px.width) + std::size_t(cx)) * 4];
                std::uint8_t* to =
                    &sheet[(std::size_t(at[i].y + sy) * std::size_t(width) + std::size_t(at[i].x + sx)) * 4];
                std::copy_n(from, 4, to);
            }
    }
    auto texture = Texture::FromPixels(sheet.data(), width, height);
    std::vector<RoundedSprite> out;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const RoundedRectPixels& px = pixels[i];
        auto sprite = std::make_shared<Sprite>();
        sprite->name = styles[i].second;
        sprite->texture = texture;
        // Covers the sprite without its gutter, as the left, bottom, right and top fractions of
        // the sheet.
        sprite->uv = Vec4(float(at[i].x) / float(width), float(at[i].y) / float(height),
                          float(at[i].x + px.width) / float(width), float(at[i].y + px.height) / float(height));
        sprite->size = Vec2(px.width, px.height);
        sprite->border = px.border;
        sprite->pixelsPerUnit = 100 * std::max(styles[i].first.scale, 0.25f);
        out.push_back({sprite, px.margin});
    }
    return out;
}

}  // namespace engine
