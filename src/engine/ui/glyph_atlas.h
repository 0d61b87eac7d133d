// Engine-private. Glyph pictures packed into pages of RGBA pixels, keyed by font, glyph, pixel size and
// weight. The pages live only in their textures: a glyph's picture waits in memory until the renderer uploads it
// when it draws. Page 0 starts with a white block for plain colour, so colour quads and text share a texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;
class Texture;

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 6;

    struct Glyph {
        int page = 0;
        Vec4 uv{0};  // u0, v0 (bottom), u1, v1 (top)
        int width = 0, height = 0, left = 0, top = 0;
        bool color = false;
    };
    // A picture placed on a page and not yet in its texture.
    struct Pending {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the bottom up
    };
    struct Page {
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        std::vector<Pending> pending;
        std::shared_ptr<Texture> texture;  // made on the first upload
    };

    GlyphAtlas();
    // The glyph's place, rasterising it the first time it is asked for.
    const Glyph& Get(const std::shared_ptr<Font>& font, std::uint32_t glyph, int pixelSize, bool bold);
    // The centre of the white block on page 0.
    Vec2 WhiteUv() const { return _whiteUv; }
    const std::vector<Page>& Pages() const { return _pages; }
    // Makes the pages' textures and copies the pictures placed since into them (needs the GL context).
    void Upload();
    // Grows when the atlas was emptied to make room: every text must be built again.
    std::uint64_t Generation() const { return _generation; }

private:
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        int pixelSize;
        bool bold;
        bool operator<(const Key& o) const {
            if (font != o.font) return font < o.font;
            if (glyph != o.glyph) return glyph < o.glyph;
            if (pixelSize != o.pixelSize) return pixelSize < o.pixelSize;
            return bold < o.bold;
        }
    };
    bool Place(int width, int height, int& page, int& x, int& y);
    void AddPage();
    void Clear();

    std::vector<Page> _pages;
    std::map<Key, Glyph> _glyphs;
    std::map<const Font*, std::shared_ptr<Font>> _fonts;  // keeps keyed fonts alive
    Vec2 _whiteUv{0};
    std::uint64_t _generation = 1;
};

}  // namespace engine
