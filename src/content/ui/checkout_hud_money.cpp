/*
 * Each picture is computed pixel by pixel on the CPU and then uploaded in one go as a
 * whole-texture sprite. Both painters follow the same path: a Canvas starts transparent, a signed
 * distance from the shape's edge gives the pixel's coverage, layers of colour are laid over each
 * other in order, and the coverage goes in last as alpha. Later layers cover earlier ones, so the
 * order of the steps inside the loops is part of the design.
 */
#include "content/ui/checkout_hud_money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::ui {

namespace {

using engine::Color;

struct Canvas {
    int width, height;
    std::vector<std::uint8_t> rgba;
    // The zero fill makes each pixel transparent black, so the painters can simply skip whatever
    // lies outside the shape.
    Canvas(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}
    void Put(int x, int y, Color c) {
        // There is no bounds check, so x and y must lie within the canvas. At width 200, pixel (3,
        // 2) starts at byte (2 * 200 + 3) * 4 = 1612.
        std::uint8_t* px = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        px[0] = std::uint8_t(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
        px[1] = std::uint8_t(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
        px[2] = std::uint8_t(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
        px[3] = std::uint8_t(std::lround(std::clamp(c.a, 0.f, 1.f) * 255));
    }
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) const {
        return engine::Sprite::Whole(name, engine::Texture::FromPixels(rgba.data(), width, height));
    }
};

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
// A positive `by` moves towards white and a negative one towards black. The target carries the
// colour's own alpha, so shading leaves alpha alone.
Color Shade(Color c, float by) { return Mix(c, by > 0 ? Color(1, 1, 1, c.a) : Color(0, 0, 0, c.a), std::abs(by)); }
// 1 inside, 0 outside, with one pixel of smooth edge; `d` is the signed distance (negative inside).
float Inside(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }
// Signed distance to a rounded rectangle centred at the origin.
float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    // With half sizes 50 and 25 and radius 4, the point (50, 0) gives qx = 4 and qy = -21, so the
    // result is 4 + 0 - 4 = 0, exactly on the edge.
    const float qx = std::abs(x) - halfW + radius, qy = std::abs(y) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace

std::shared_ptr<engine::Sprite> PaintNote(const std::string& name, int width, int height, Color paper, Color ink) {
    Canvas canvas(width, height);
    const float w = float(width), h = float(height);
    const float frame = h * 0.07f, radius = h * 0.08f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = float(x) + 0.5f - w / 2, py = float(y) + 0.5f - h / 2;
            const float edge = RoundedBox(px, py, w / 2, h / 2, radius);
            const float coverage = Inside(edge);
            if (coverage <= 0) continue;
            // Paper with fine wavy lines, lighter towards the middle.
            Color c = Shade(paper, 0.18f * (1 - std::hypot(px / w, py / h) * 1.6f));
            // The inner sine sways the lines up to 9 pixels sideways. The outer one repeats about
            // every 11 pixels, and the 0.8 threshold inks only its crests, roughly 2 pixels wide.
            const float wave = std::sin((float(x) + 9 * std::sin(float(y) * 0.11f)) * 0.55f);
            if (wave > 0.8f) c = Mix(c, ink, 0.16f);
            // The printed frame, with a thin line inside it.
            const float inFrame = -edge;
            if (inFrame < frame) c = Mix(c, ink, 0.55f + 0.15f * std::sin(float(x + y) * 0.9f));
            if (std::abs(inFrame - frame * 1.45f) < 1.2f) c = Mix(c, ink, 0.7f);
            // The oval medallion in the middle.
            const float oval = std::hypot(px / (h * 0.36f), py / (h * 0.33f));
            // This replaces the colour instead of mixing into it, which wipes the wavy lines from
            // inside the oval. It has to come before the outline below.
            if (oval < 1) c = Mix(Shade(paper, 0.35f), ink, 0.1f * (1 - oval));
            if (std::abs(oval - 1) < 0.05f) c = Mix(c, ink, 0.75f);
            // Set after the mixes, because Mix blends alpha too and would otherwise carry the
            // ink's alpha into the result.
            c.a = coverage;
            canvas.Put(x, y, c);
        }
    return canvas.Sprite(name);
}

std::shared_ptr<engine::Sprite> PaintCoin(const std::string& name, int size, Color metal) {
    Canvas canvas(size, size);
    // One pixel short of half the size, so the soft edge fits inside the texture: a size of 128
    // gives a radius of 63.
    const float r = float(size) / 2 - 1;
    constexpr float kPi = 3.14159265f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = float(x) + 0.5f - float(size) / 2, py = float(y) + 0.5f - float(size) / 2;
            const float d = std::hypot(px, py);
            const float coverage = Inside(d - r);
            if (coverage <= 0) continue;
            // Lit from the top left (rows run bottom up: +y is up).
            const float light = (-px + py) / (2 * r);
            Color c = Shade(metal, 0.25f * light);
            const float rim = r * 0.84f;
            if (d > rim) {
                // The milled edge.
                const float angle = std::atan2(py, px);
                // 60 light and 60 dark ridges, 3 degrees each. The multiplier has to stay a whole
                // number, or the pattern would break where atan2 jumps from pi to -pi.
                const float ridge = std::sin(angle * 60) > 0 ? 0.12f : -0.12f;
                c = Shade(metal, 0.3f * light + ridge - 0.08f);
            } else if (d > rim - 3) {
                // A dark groove 3 pixels wide that sets the face off from the rim.
                c = Shade(metal, -0.3f);
            } else if (std::abs(d - rim * 0.8f) < 1.5f) {
                c = Shade(metal, 0.2f * std::cos((std::atan2(py, px) - kPi / 4) * 1) - 0.12f);
            }
            c.a = coverage;
            canvas.Put(x, y, c);
        }
    return canvas.Sprite(name);
}

}  // namespace content::ui
