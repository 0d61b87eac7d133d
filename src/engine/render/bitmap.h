// Pixels in memory: RGBA8, rows from the bottom up (as GL reads and uploads them). Painted textures, atlases,
// screenshots and rendered icons all pass through it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Every byte as the float it reads as (b / 255), so reads cost a look-up instead of a division.
inline constexpr std::array<float, 256> kByteToFloat = [] {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) table[std::size_t(i)] = float(i) / 255.f;
    return table;
}();

// 0..1 to a byte, rounding half away from zero as lround does, without the library call: painting rounds millions
// of values. For 0..255 the fraction f - int(f) is exact, so the result is the same.
inline std::uint8_t ToByte(float v) {
    const float f = std::clamp(v, 0.f, 1.f) * 255.f;
    const int i = int(f);
    return std::uint8_t(f - float(i) >= 0.5f ? i + 1 : i);
}

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = Color(0, 0, 0, 0));

    bool Empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the bottom-left; reads outside clamp to the edge.
    Color Get(int x, int y) const {
        if (Empty()) return Color(0, 0, 0, 0);
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        return {kByteToFloat[p[0]], kByteToFloat[p[1]], kByteToFloat[p[2]], kByteToFloat[p[3]]};
    }
    void Set(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    // Blends `c` over the pixel by its alpha.
    void Blend(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        Color d = Get(x, y);
        float a = c.a + d.a * (1 - c.a);
        if (a <= 0) return Set(x, y, Color(0, 0, 0, 0));
        auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
        Set(x, y, Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a));
    }
    // Bilinear read at texture coordinates (0..1 across the image).
    Color Sample(Vec2 uv) const {
        if (Empty()) return Color(0, 0, 0, 0);
        const float fx = uv.x * float(width) - 0.5f, fy = uv.y * float(height) - 0.5f;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const float tx = fx - float(x0), ty = fy - float(y0);
        // The four neighbours, clamped to the edge; each channel mixed as engine::Lerp does.
        const std::size_t w = std::size_t(width);
        const std::size_t xa = std::size_t(std::clamp(x0, 0, width - 1)),
                          xb = std::size_t(std::clamp(x0 + 1, 0, width - 1));
        const std::size_t ya = std::size_t(std::clamp(y0, 0, height - 1)),
                          yb = std::size_t(std::clamp(y0 + 1, 0, height - 1));
        const std::uint8_t* p00 = &pixels[(ya * w + xa) * 4];
        const std::uint8_t* p10 = &pixels[(ya * w + xb) * 4];
        const std::uint8_t* p01 = &pixels[(yb * w + xa) * 4];
        const std::uint8_t* p11 = &pixels[(yb * w + xb) * 4];
        float out[4];
        for (int k = 0; k < 4; ++k) {
            const float a = kByteToFloat[p00[k]], b = kByteToFloat[p10[k]];
            const float c = kByteToFloat[p01[k]], d = kByteToFloat[p11[k]];
            const float bottom = a + (b - a) * tx, top = c + (d - c) * tx;
            out[k] = bottom + (top - bottom) * ty;
        }
        return {out[0], out[1], out[2], out[3]};
    }
    const std::uint8_t* Data() const { return pixels.data(); }
};

// Writes the image as a PNG (top row first, as viewers expect). False when the file cannot be written.
bool WritePng(const Bitmap& image, const std::filesystem::path& path);

}  // namespace engine
