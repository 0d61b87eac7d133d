// Lines, glyph positions and inline sprites of a parsed text inside a box. Positions are in canvas units from
// the box's lower-left corner; glyphs sit on their pen position at the baseline. Fonts missing a character
// hand it to the fallbacks in order (emoji, icons).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_types.h"

namespace engine {

enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextLayoutSettings {
    std::shared_ptr<Font> font;
    std::vector<std::shared_ptr<Font>> fallbacks;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;  // times the font's line height
    const std::vector<std::shared_ptr<Sprite>>* sprites = nullptr;
};

struct PlacedGlyph {
    std::shared_ptr<Font> font;
    std::uint32_t glyph = 0;
    float size = 0;  // canvas units per em
    bool bold = false;
    Vec2 pen{0};
    float advance = 0;
    Color color;
    std::uint32_t source = 0;  // byte offset in the plain text
    int line = 0;
};

struct PlacedSprite {
    std::shared_ptr<Sprite> sprite;
    Rect rect;
    Color color;  // white with the text's alpha
    std::uint32_t source = 0;
    int line = 0;
};

struct PlacedStrike {
    float x0 = 0, x1 = 0, y = 0, thickness = 0;
    Color color;
};

struct LaidLine {
    float baseline = 0, ascent = 0, descent = 0;
    float x = 0, width = 0;
    std::uint32_t sourceBegin = 0, sourceEnd = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    std::vector<PlacedStrike> strikes;
    std::vector<LaidLine> lines;
    Vec2 size{0};      // width of the widest line, height of all lines
    bool fits = true;  // everything fitted the box without being cut
    float scale = 1;   // the sizes used, as a share of the styled sizes (best fit shrinks it)
};

// Lays `text` out in `box` (canvas units). A box width of 0 or less means no width limit (for measuring).
// `scale` multiplies every size (best fit).
TextLayout LayoutText(const ParsedText& text, const TextLayoutSettings& settings, Vec2 box, float scale = 1);

// Where a caret before the character at `source` stands: x, the line's baseline, and the line's height.
Vec3 CaretPlace(const TextLayout& layout, std::uint32_t source);
// The plain-text offset nearest to a point in the box (for placing a caret by touch).
std::uint32_t SourceAt(const TextLayout& layout, Vec2 point, std::uint32_t textEnd);

}  // namespace engine
