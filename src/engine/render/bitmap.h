// Pixels in memory: RGBA8, rows from the bottom up (as GL reads and uploads them). Painted textures, atlases,
// screenshots and rendered icons all pass through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = Color(0, 0, 0, 0));

    bool Empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the bottom-left; reads outside clamp to the edge.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Blends `c` over the pixel by its alpha.
    void Blend(int x, int y, Color c);
    // Bilinear read at texture coordinates (0..1 across the image).
    Color Sample(Vec2 uv) const;
    const std::uint8_t* Data() const { return pixels.data(); }
};

// Writes the image as a PNG (top row first, as viewers expect). False when the file cannot be written.
bool WritePng(const Bitmap& image, const std::filesystem::path& path);

}  // namespace engine
