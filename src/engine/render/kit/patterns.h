// Painted textures from a few parametric patterns, for surfaces (floors, walls, shelves) and as grounds for
// pack art. Every pattern repeats seamlessly; the same style always paints the same pixels.
#pragma once

#include <cstdint>

#include "engine/render/bitmap.h"

namespace engine::kit {

enum class Pattern { Stripes, Tile, Plank, Terrazzo, Brick, Panels, Noise };

struct PatternStyle {
    Pattern pattern = Pattern::Tile;
    Color base = Color::Hex(0xf3e6cf);    // the main colour (tiles, planks, bricks, ground)
    Color accent = Color::Hex(0xe2c9a0);  // second colour (alternate stripes, chips, speckle)
    Color line = Color::Hex(0xcbb89a);    // grout, seams, mortar
    int count = 4;                        // stripes, tiles, planks or brick rows across the image
    float lineWidth = 0.06f;              // share of one tile, plank or brick taken by its seam
    float variation = 0.06f;              // how much each tile, plank or brick differs in shade, 0..1
    bool diagonal = false;                // stripes at 45 degrees
    std::uint32_t seed = 1;
};

// An image of `width` x `height` pixels.
Bitmap Paint(const PatternStyle& style, int width, int height);

// Deterministic noise from integers, 0..1: the same arguments always give the same value.
float Hash(std::uint32_t seed, int x, int y);
// `c` lighter (amount > 0) or darker (< 0) by that share, kept within 0..1.
Color Shade(Color c, float amount);

}  // namespace engine::kit
