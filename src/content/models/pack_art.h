// Pack art painted on the CPU: a coloured label with a brand band, a big colour emoji as the picture and the
// product's word, and the kraft-card print on delivery boxes. Pictures come out RGBA with rows bottom-up, ready
// for an atlas cell. Fonts are the game's own (rounded bold text, colour emoji), loaded once per run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace content::models {

struct PackArtStyle {
    engine::Color ground;   // the label's main colour
    engine::Color band;     // the brand band across the top
    engine::Color bandInk;  // brand text
    engine::Color ink;      // the product word
    std::string emoji;      // UTF-8, one picture (empty: none)
    std::string brand;      // short, upper-cased when painted
    std::string word;       // one or two short words
    float span = 1;         // share of the width that faces the eye (less on a label wrapped round a bottle)
};

// A label of `width` x `height` pixels, laid out for that shape (an atlas cell stretches it back onto the
// face it was painted for, so the picture stays round).
engine::Bitmap PaintPackArt(const PackArtStyle& style, int width, int height);

// A box side of `width` x `height` pixels: kraft card, a printed frame, the picture and the product's name in
// brown ink; `chill` adds a blue (1) or icy (2) band for chilled and frozen goods.
engine::Bitmap PaintBoxPrint(const std::string& emoji, const std::string& name, int chill, int width, int height);

// Writes `text` centred at `centreX` on `baseline`, shrunk to fit `maxWidth`; returns the width drawn.
// `pixelSize` is the em height wanted. Coordinates from the bottom-left, as the bitmap.
float DrawText(engine::Bitmap& target, const std::string& text, float centreX, float baseline, float pixelSize,
               float maxWidth, engine::Color color);

// Draws the first emoji of `text` filling a square of `side` pixels centred on `centre`.
void DrawEmoji(engine::Bitmap& target, const std::string& emoji, engine::Vec2 centre, float side);

// `paint(0)` .. `paint(count - 1)`, painted side by side on the machine's cores, in index order. `paint` may
// use the painters above and nothing of the running game. Call it from the game's thread.
std::vector<engine::Bitmap> PaintPictures(std::size_t count, const std::function<engine::Bitmap(std::size_t)>& paint);

}  // namespace content::models
