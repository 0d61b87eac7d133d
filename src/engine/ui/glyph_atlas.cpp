#include "engine/ui/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

namespace {
constexpr int kGap = 1;  // empty texels around each glyph, so filtering never reads a neighbour
constexpr int kWhite = 4;
}  // namespace

GlyphAtlas::GlyphAtlas() { Clear(); }

void GlyphAtlas::Clear() {
    _pages.clear();
    _glyphs.clear();
    _fonts.clear();
    AddPage();
    Page& p = _pages[0];
    p.pending.push_back({0, 0, kWhite, kWhite, std::vector<std::uint8_t>(std::size_t(kWhite) * kWhite * 4, 255)});
    p.cursorX = kWhite + kGap;
    p.shelfHeight = kWhite;
    _whiteUv = Vec2(kWhite * 0.5f / kPageSize);
    ++_generation;
}

void GlyphAtlas::AddPage() { _pages.emplace_back(); }

void GlyphAtlas::Upload() {
    for (Page& page : _pages) {
        if (!page.texture) {
            page.texture = Texture::Empty(kPageSize, kPageSize);
            // White with no coverage, so that filtering at a glyph's edge fades to its own colour; a band at a
            // time, to hold no second page in memory.
            constexpr int kBand = 64;
            std::vector<std::uint8_t> band(std::size_t(kPageSize) * kBand * 4, 0);
            for (std::size_t i = 0; i < band.size(); i += 4) band[i] = band[i + 1] = band[i + 2] = 255;
            for (int y = 0; y < kPageSize; y += kBand) page.texture->Update(0, y, kPageSize, kBand, band.data());
        }
        for (const Pending& p : page.pending) page.texture->Update(p.x, p.y, p.width, p.height, p.rgba.data());
        page.pending.clear();
        page.pending.shrink_to_fit();
    }
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    int w = width + kGap, h = height + kGap;
    if (w > kPageSize || h > kPageSize) return false;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        Page& p = _pages[i];
        if (p.cursorX + w > kPageSize) {  // next shelf
            p.shelfY += p.shelfHeight + kGap;
            p.shelfHeight = 0;
            p.cursorX = 0;
        }
        if (p.shelfY + h > kPageSize) continue;
        page = int(i);
        x = p.cursorX;
        y = p.shelfY;
        p.cursorX += w;
        p.shelfHeight = std::max(p.shelfHeight, height);
        return true;
    }
    return false;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const std::shared_ptr<Font>& font, std::uint32_t glyph, int pixelSize,
                                         bool bold) {
    bold = bold && !font->IsColor();
    Key key{font.get(), glyph, pixelSize, bold};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    GlyphBitmap bitmap = font->Rasterize(glyph, pixelSize, bold);
    Glyph g;
    g.width = bitmap.width;
    g.height = bitmap.height;
    g.left = bitmap.left;
    g.top = bitmap.top;
    g.color = bitmap.color;
    // Larger than a page: drawn as nothing, and without making room for it, which would drop every other glyph.
    if (bitmap.width + kGap > kPageSize || bitmap.height + kGap > kPageSize) g.width = g.height = 0;
    if (g.width > 0 && g.height > 0) {
        int page = 0, x = 0, y = 0;
        if (!Place(bitmap.width, bitmap.height, page, x, y)) {
            if (int(_pages.size()) < kMaxPages) {
                AddPage();
            } else {
                Clear();
            }
            if (!Place(bitmap.width, bitmap.height, page, x, y)) {
                g.width = g.height = 0;  // larger than a page: drawn as nothing
                return _glyphs.emplace(Key{font.get(), glyph, pixelSize, bold}, g).first->second;
            }
        }
        // The bitmap's rows run top-down; the page's bottom-up.
        Pending picture{x, y, bitmap.width, bitmap.height, std::vector<std::uint8_t>(bitmap.rgba.size())};
        const std::size_t row = std::size_t(bitmap.width) * 4;
        for (int r = 0; r < bitmap.height; ++r)
            std::copy_n(&bitmap.rgba[std::size_t(r) * row], row,
                        &picture.rgba[std::size_t(bitmap.height - 1 - r) * row]);
        _pages[std::size_t(page)].pending.push_back(std::move(picture));
        g.page = page;
        g.uv = Vec4(float(x) / kPageSize, float(y) / kPageSize, float(x + bitmap.width) / kPageSize,
                    float(y + bitmap.height) / kPageSize);
    }
    _fonts[font.get()] = font;
    return _glyphs.emplace(key, g).first->second;
}

}  // namespace engine
