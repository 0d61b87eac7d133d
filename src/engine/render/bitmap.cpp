#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

namespace {
std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

Bitmap::Bitmap(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, fill);
}

Color Bitmap::Get(int x, int y) const {
    if (Empty()) return Color(0, 0, 0, 0);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Bitmap::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Color d = Get(x, y);
    float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return Set(x, y, Color(0, 0, 0, 0));
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
    Set(x, y, Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a));
}

Color Bitmap::Sample(Vec2 uv) const {
    float fx = uv.x * float(width) - 0.5f, fy = uv.y * float(height) - 0.5f;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - float(x0), ty = fy - float(y0);
    Color bottom = Lerp(Get(x0, y0), Get(x0 + 1, y0), tx);
    Color top = Lerp(Get(x0, y0 + 1), Get(x0 + 1, y0 + 1), tx);
    return Lerp(bottom, top, ty);
}

bool WritePng(const Bitmap& image, const std::filesystem::path& path) {
    if (image.Empty()) return false;
    // Rows are stored bottom-up; PNG wants the top row first.
    const std::size_t stride = std::size_t(image.width) * 4;
    const std::uint8_t* last = image.pixels.data() + stride * std::size_t(image.height - 1);
    return stbi_write_png(path.c_str(), image.width, image.height, 4, last, -int(stride)) != 0;
}

}  // namespace engine
