/*
 * Draws one character of a named font into a fresh sprite: font lookup, glyph lookup, rasterising,
 * row flip, texture. It returns null at the first of these lookups that fails and keeps no cache
 * of its own.
 */
#include "content/ui/hud_icons.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"

namespace content::ui {

std::shared_ptr<engine::Sprite> GlyphSprite(const engine::UiSystem& ui, const char* fontName, char32_t codepoint,
                                            int pixelSize) {
    std::shared_ptr<engine::Font> font = ui.GetFont(fontName);
    if (!font) return nullptr;
    const std::uint32_t glyph = font->GlyphIndex(codepoint);
    // Index 0 is a font's missing-glyph slot; drawing it would show a placeholder shape instead of
    // no icon.
    if (glyph == 0) return nullptr;
    engine::GlyphBitmap bitmap = font->Rasterize(glyph, pixelSize, false);
    // A blank character can rasterise to nothing, and the copy below needs at least one row.
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    // The font gives rows from the top down; textures take them from the bottom up.
    const std::size_t row = std::size_t(bitmap.width) * 4;
    std::vector<std::uint8_t> flipped(bitmap.rgba.size());
    // With a height of 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&flipped[std::size_t(bitmap.height - 1 - y) * row], &bitmap.rgba[std::size_t(y) * row], row);
    auto texture = engine::Texture::FromPixels(flipped.data(), bitmap.width, bitmap.height);
    return engine::Sprite::Whole(std::string("glyph/") + fontName + "/" + std::to_string(unsigned(codepoint)),
                                 std::move(texture));
}

}  // namespace content::ui
