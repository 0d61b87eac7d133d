/*
 * Maps a font file into memory and serves glyph indexes, metrics and bitmaps from it. Load sorts
 * the font into one of two kinds: bitmap-only colour fonts, measured against the pixels per em of
 * their first strike, and outline fonts, measured against their units per em. Metrics come out in
 * ems, so a value times the pixel size gives pixels. Advance and Kerning fill caches and Rasterize
 * reuses the face's size and glyph slot, so even const calls change shared state, and threads
 * sharing a font need a lock around them.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

// FreeType draws; stb_truetype reads the kerning (FreeType reads none from these fonts' tables). The file is mapped,
// not read: only the tables and glyphs in use come into memory (the emoji font alone is ten megabytes).
struct Font::Impl {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    stbtt_fontinfo info{};
    bool hasStb = false;
    bool color = false;
    float unitsPerEm = 1000;
    float strikePpem = 0;  // pixels per em of a colour font's bitmap strike
    float ascender = 0.8f, descender = -0.2f, lineGap = 0;
    mutable std::unordered_map<std::uint32_t, float> colorAdvances;
    mutable std::unordered_map<std::uint64_t, float> kerning;

    // The order matters: the face belongs to the library and reads straight from the mapped bytes,
    // so the mapping goes last. The null checks let this also clean up after a Load that threw
    // halfway.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
        if (bytes) ::munmap(const_cast<unsigned char*>(bytes), size);
    }
};

std::shared_ptr<Font> Font::Load(const std::string& path, std::string name) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FontError("font file not found: " + path);
    struct stat info {};
    void* mapped = MAP_FAILED;
    // A zero length cannot be mapped, hence the size check. A mapping outlives its descriptor, so
    // the file can be closed right after.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        mapped = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    // A failed fstat, something other than a regular file, an empty file and a failed mmap all
    // leave MAP_FAILED and end here.
    if (mapped == MAP_FAILED) throw FontError("font file is empty: " + path);
    auto font = std::shared_ptr<Font>(new Font());
    font->_impl = std::make_unique<Impl>();
    font->_path = path;
    // "fonts/a.ttf" gives "a.ttf". Without a slash the search returns npos, and adding 1 wraps it
    // to 0, which keeps the whole path.
    font->_name = name.empty() ? path.substr(path.find_last_of('/') + 1) : std::move(name);
    Impl& im = *font->_impl;
    // From here on Impl owns the mapping, so the throws below release it through the destructor.
    im.bytes = static_cast<const unsigned char*>(mapped);
    im.size = std::size_t(info.st_size);
    if (FT_Init_FreeType(&im.library) != 0) throw FontError("cannot start the font rasteriser for " + path);
    if (FT_New_Memory_Face(im.library, im.bytes, FT_Long(im.size), 0, &im.face) != 0)
        throw FontError("not a font file: " + path);
    FT_Face f = im.face;
    // A colour font that also has outlines does not count as one here and takes the outline path.
    im.color = FT_HAS_COLOR(f) && !FT_IS_SCALABLE(f) && f->num_fixed_sizes > 0;
    if (im.color) {
        FT_Select_Size(f, 0);
        im.strikePpem = float(f->size->metrics.y_ppem);
        // FreeType's size metrics are in 1/64 pixel: 5120 is 80 pixels, which on a strike of 100
        // pixels per em is 0.8 em.
        im.ascender = float(f->size->metrics.ascender) / 64.f / im.strikePpem;
        im.descender = float(f->size->metrics.descender) / 64.f / im.strikePpem;
        // The height runs from baseline to baseline and the descender is negative: 1.2 - 0.8 +
        // (-0.2) leaves a gap of 0.2. A line height smaller than the two together gives 0.
        im.lineGap = std::max(0.f, float(f->size->metrics.height) / 64.f / im.strikePpem - im.ascender + im.descender);
    } else {
        if (!FT_IS_SCALABLE(f)) throw FontError("font has no outlines: " + path);
        im.unitsPerEm = float(f->units_per_EM);
        // When stb_truetype cannot read the font, loading still succeeds: advances then come from
        // FreeType and kerning is 0.
        im.hasStb = stbtt_InitFont(&im.info, im.bytes, stbtt_GetFontOffsetForIndex(im.bytes, 0)) != 0;
        im.ascender = float(f->ascender) / im.unitsPerEm;
        im.descender = float(f->descender) / im.unitsPerEm;
        im.lineGap = std::max(0.f, float(f->height - f->ascender + f->descender) / im.unitsPerEm);
    }
    return font;
}

Font::~Font() = default;

bool Font::IsColor() const { return _impl->color; }
std::uint32_t Font::GlyphIndex(char32_t cp) const { return FT_Get_Char_Index(_impl->face, FT_ULong(cp)); }
float Font::Ascender() const { return _impl->ascender; }
float Font::Descender() const { return _impl->descender; }
float Font::LineGap() const { return _impl->lineGap; }

float Font::Advance(std::uint32_t glyph) const {
    Impl& im = *_impl;
    if (im.color) {
        auto it = im.colorAdvances.find(glyph);
        if (it != im.colorAdvances.end()) return it->second;
        // A glyph that fails to load counts as one em wide, and that answer is cached too. The
        // cache spares loading a whole bitmap just to learn its width.
        float advance = 1;
        if (FT_Load_Glyph(im.face, glyph, FT_LOAD_COLOR) == 0)
            advance = float(im.face->glyph->advance.x) / 64.f / im.strikePpem;
        im.colorAdvances[glyph] = advance;
        return advance;
    }
    if (im.hasStb) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&im.info, int(glyph), &advance, &bearing);
        return float(advance) / im.unitsPerEm;
    }
    FT_Fixed advance = 0;
    // Without scaling the advance comes in font units, so it does not depend on the pixel size
    // Rasterize set last.
    FT_Get_Advance(im.face, glyph, FT_LOAD_NO_SCALE, &advance);
    return float(advance) / im.unitsPerEm;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    Impl& im = *_impl;
    // Glyph 0 is what GlyphIndex gives for a character the font lacks, so such pairs get no
    // kerning.
    if (!im.hasStb || left == 0 || right == 0) return 0;
    // The left glyph fills the upper 32 bits, so the pairs (3, 5) and (5, 3) have separate
    // entries.
    std::uint64_t key = (std::uint64_t(left) << 32) | right;
    auto it = im.kerning.find(key);
    if (it != im.kerning.end()) return it->second;
    float k = float(stbtt_GetGlyphKernAdvance(&im.info, int(left), int(right))) / im.unitsPerEm;
    im.kerning.emplace(key, k);
    return k;
}

// An ascender of 0.8 and a descender of -0.2 give 0.252 em.
float Font::StrikeOffset() const { return (_impl->ascender + _impl->descender) * 0.42f; }
float Font::StrikeThickness() const { return 0.07f; }

namespace {

// Area-weighted resampling of premultiplied BGRA rows into straight RGBA.
GlyphBitmap ScaleColorBitmap(const FT_Bitmap& src, float scale) {
    GlyphBitmap out;
    out.color = true;
    // At least one pixel per side, however small the scale, which also keeps the divisions below
    // from dividing by zero.
    out.width = std::max(1, int(std::lround(float(src.width) * scale)));
    out.height = std::max(1, int(std::lround(float(src.rows) * scale)));
    out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 0);
    float sx = float(src.width) / float(out.width), sy = float(src.rows) / float(out.height);
    for (int y = 0; y < out.height; ++y) {
        float y0 = float(y) * sy, y1 = y0 + sy;
        for (int x = 0; x < out.width; ++x) {
            float x0 = float(x) * sx, x1 = x0 + sx;
            float acc[4] = {0, 0, 0, 0}, weight = 0;
            // Each output pixel averages the source area it covers, weighted by overlap. Going
            // from 3 pixels to 2, sx is 1.5: the first output pixel takes source pixel 0 with
            // weight 1 and pixel 1 with weight 0.5.
            for (int v = int(y0); v < int(std::ceil(y1)) && v < int(src.rows); ++v) {
                float wy = std::min(y1, float(v + 1)) - std::max(y0, float(v));
                for (int u = int(x0); u < int(std::ceil(x1)) && u < int(src.width); ++u) {
                    float w = wy * (std::min(x1, float(u + 1)) - std::max(x0, float(u)));
                    // The row offset is signed because a FreeType pitch can be negative.
                    const unsigned char* p = src.buffer + std::ptrdiff_t(v) * src.pitch + std::ptrdiff_t(u) * 4;
                    for (int c = 0; c < 4; ++c) acc[c] += w * float(p[c]);
                    weight += w;
                }
            }
            if (weight <= 0) continue;
            float a = acc[3] / weight;
            std::uint8_t* d = &out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4];
            // Dividing by alpha undoes the premultiplication: a channel of 64 at alpha 128 becomes
            // 127. Blue and red swap places on the way. At almost no alpha the division is skipped
            // and the colour stays black.
            if (a > 0.5f) {
                float un = 255.f / a;
                d[0] = std::uint8_t(std::min(255.f, acc[2] / weight * un));
                d[1] = std::uint8_t(std::min(255.f, acc[1] / weight * un));
                d[2] = std::uint8_t(std::min(255.f, acc[0] / weight * un));
            }
            d[3] = std::uint8_t(std::lround(a));
        }
    }
    return out;
}

}  // namespace

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelSize, bool bold) const {
    Impl& im = *_impl;
    GlyphBitmap out;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (im.color) {
        if (FT_Load_Glyph(im.face, glyph, FT_LOAD_COLOR) != 0) return out;
        FT_GlyphSlot slot = im.face->glyph;
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0) return out;
        // A strike of 100 pixels per em drawn at 25 gives 0.25. The offsets shrink by the same
        // factor as the bitmap so that the glyph stays in place on the baseline.
        float scale = float(pixelSize) / im.strikePpem;
        out = ScaleColorBitmap(slot->bitmap, scale);
        out.left = int(std::lround(float(slot->bitmap_left) * scale));
        out.top = int(std::lround(float(slot->bitmap_top) * scale));
        return out;
    }
    // The face keeps the size of the previous call, so it is set again before each load.
    if (FT_Set_Pixel_Sizes(im.face, 0, FT_UInt(pixelSize)) != 0) return out;
    // Embedded bitmaps are refused so that an outline arrives, which the bold step needs.
    if (FT_Load_Glyph(im.face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = im.face->glyph;
    // The strength is in 1/64 pixel and grows with the size: at 24 pixels it is 64, one full
    // pixel. It must come before rendering, which turns the outline into a bitmap.
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, FT_Pos(pixelSize * 64 / 24));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return out;
    const FT_Bitmap& b = slot->bitmap;
    out.width = int(b.width);
    out.height = int(b.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // Every pixel starts opaque white, and the loop then overwrites only alpha with the glyph's
    // coverage. A blank glyph such as a space has no pixels, so the loops do nothing.
    out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 255);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4 + 3] =
                b.buffer[std::ptrdiff_t(y) * b.pitch + x];
    return out;
}

}  // namespace engine
