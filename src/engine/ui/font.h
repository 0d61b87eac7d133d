// A font file: metrics and kerning for layout, and glyphs rasterised at the pixel size they are drawn at.
// Outline fonts are rasterised with light hinting; a colour bitmap font (emoji) is scaled from its strike.
// Metrics are in ems: multiply by the font size in canvas units.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A font that could not be loaded; the message names the file.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fonts the game is set in, from their system packages.
inline constexpr const char* kQuicksandBoldPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline constexpr const char* kInterBoldPath = "/usr/share/fonts/opentype/inter/Inter-Bold.otf";
inline constexpr const char* kInterRegularPath = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
inline constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr const char* kMaterialIconsPath =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// A glyph's picture: RGBA rows from the top down. Outline glyphs are white with coverage in alpha.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  // pixels from the pen to the picture's left edge
    int top = 0;   // pixels from the baseline up to the picture's top edge
    bool color = false;
    std::vector<std::uint8_t> rgba;
};

class Font {
public:
    // Throws FontError when the file is missing or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string name = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    // A colour bitmap font: its glyphs keep their own colours (the text colour's alpha still applies).
    bool IsColor() const;

    // 0 when the font has no glyph for the code point.
    std::uint32_t GlyphIndex(char32_t codepoint) const;
    float Ascender() const;   // above the baseline, ems
    float Descender() const;  // below the baseline, negative ems
    float LineGap() const;
    float Advance(std::uint32_t glyph) const;
    // Adjustment between two glyphs, ems (negative pulls them together).
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    // Thickness and height above the baseline for a strikethrough, ems.
    float StrikeOffset() const;
    float StrikeThickness() const;

    // The glyph drawn at `pixelSize` pixels per em; `bold` thickens an outline.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize, bool bold) const;

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _name, _path;
};

}  // namespace engine
