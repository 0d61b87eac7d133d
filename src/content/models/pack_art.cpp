/*
 * Paints product packs and shipping boxes into bitmaps on the CPU, with y running up from the
 * bottom edge. PaintPackArt and PaintBoxPrint lay out a face from fills, discs, frames, text and
 * an emoji, with measures taken as fractions of the face so that a layout scales with its size.
 * DrawText and DrawEmoji reach their fonts through Fonts() and hold the font lock while they
 * rasterise, not while they blend. PaintPictures runs many paintings in parallel: it looks the
 * fonts up on the calling thread and lends them to each job through a thread-local pointer, so
 * painting on other threads has to go through it.
 */
#include "content/models/pack_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/render/kit/parallel.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"
#include "foundation/core/per_run.h"

namespace content::models {

using engine::Bitmap;
using engine::Color;
using engine::Vec2;

namespace {

struct PackFonts {
    std::shared_ptr<engine::Font> text, emoji;
    std::mutex lock;  // a font's rasteriser serves one thread at a time

    // The canvas's own fonts where it has loaded the same files (the emoji font alone is megabytes): the canvas
    // draws on the game's thread, which waits while the pack art is painted.
    PackFonts() {
        engine::Engine* engine = engine::Engine::Current();
        // Without a running engine or a UI system this stays null, and Same then loads both fonts
        // from their files.
        const engine::UiSystem* ui = engine ? engine->GetWorld().GetSystem<engine::UiSystem>() : nullptr;
        text = Same(ui, "text", engine::kQuicksandBoldPath, "PackText");
        emoji = Same(ui, "emoji", engine::kEmojiFontPath, "PackEmoji");
    }

    static std::shared_ptr<engine::Font> Same(const engine::UiSystem* ui, const char* name, const char* path,
                                              const char* own) {
        // The path is compared as well as the name, because the canvas may hold a different file
        // under the same name.
        if (ui)
            if (std::shared_ptr<engine::Font> font = ui->GetFont(name); font && font->Path() == path) return font;
        return engine::Font::Load(path, own);
    }
};

// The run's fonts as the painting threads see them (they cannot look up the running game).
thread_local PackFonts* tFonts = nullptr;

// The lent pointer comes first; the per-run lookup works just on a thread that can see the running
// game.
PackFonts& Fonts() { return tFonts ? *tFonts : Game::Core::PerRun<PackFonts>(); }

// Turns UTF-8 into code points. The first byte tells how many bytes follow, and each of those adds
// six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        // The bound on `i + k` keeps a sequence cut off by the end of the string from reading past
        // it; the bits gathered so far are then the result.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// A glyph picture (rows top-down) blended with its top-left corner at (x, yTop), y up.
void BlendGlyph(Bitmap& target, const engine::GlyphBitmap& g, int x, int yTop, Color tint) {
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col) {
            const std::uint8_t* p = &g.rgba[std::size_t(row * g.width + col) * 4];
            if (p[3] == 0) continue;
            // A colour glyph keeps its own colours and takes just the tint's alpha; a plain glyph
            // is a coverage mask filled with the tint.
            Color c = g.color ? Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f * tint.a)
                              : tint.WithAlpha(tint.a * p[3] / 255.f);
            int px = x + col, py = yTop - row;
            if (px >= 0 && py >= 0 && px < target.width && py < target.height) target.Blend(px, py, c);
        }
}

// The right and top edges are exclusive, so rectangles that share an edge do not blend twice
// there. Coordinates outside the bitmap are clipped.
void FillRect(Bitmap& b, int x0, int y0, int x1, int y1, Color c) {
    for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x) b.Blend(x, y, c);
}

// A rounded rectangle outline `thickness` pixels wide.
void Frame(Bitmap& b, int inset, int thickness, float radius, Color c) {
    const float x0 = float(inset), y0 = float(inset), x1 = float(b.width - inset), y1 = float(b.height - inset);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float dx = std::max({x0 + radius - px, px - (x1 - radius), 0.f});
            float dy = std::max({y0 + radius - py, py - (y1 - radius), 0.f});
            float outside = std::sqrt(dx * dx + dy * dy) - radius;  // > 0 outside the rounded rectangle
            float inner = std::max({x0 - px, px - x1, y0 - py, py - y1});
            // `d` is the signed distance to the outline, negative inside, and the line covers 0
            // down to -thickness. Deep inside, `outside` bottoms out at -radius, so the radius
            // must be at least the thickness or the whole middle would be filled.
            float d = std::max(outside, inner);
            if (d <= 0 && d > -float(thickness)) b.Blend(x, y, c);
        }
}

void Disc(Bitmap& b, Vec2 centre, float radius, Color c) {
    for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y)
        for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
            float d = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre);
            // Coverage fades over the last pixel, which smooths the rim: a pixel centre 0.4 inside
            // the radius gets 0.4 of the colour's alpha.
            float cover = std::clamp(radius - d, 0.f, 1.f);
            if (cover > 0 && x >= 0 && y >= 0 && x < b.width && y < b.height) b.Blend(x, y, c.WithAlpha(c.a * cover));
        }
}

}  // namespace

float DrawText(Bitmap& target, const std::string& text, float centreX, float baseline, float pixelSize, float maxWidth,
               Color color) {
    PackFonts& fonts = Fonts();
    std::unique_lock<std::mutex> hold(fonts.lock);
    const engine::Font& font = *fonts.text;
    std::vector<std::uint32_t> glyphs;
    for (char32_t cp : Decode(text)) glyphs.push_back(font.GlyphIndex(cp));
    // Advances are per unit of font size, so the same glyphs can be measured at any size without
    // rasterising them.
    auto measure = [&](float size) {
        float w = 0;
        for (std::uint32_t g : glyphs) w += font.Advance(g) * size;
        return w;
    };
    float width = measure(pixelSize);
    if (width > maxWidth && width > 0) {
        // Text that is too wide shrinks in proportion: 200 wide at size 40 with room for 150 is
        // drawn at size 30. Text that fits is never enlarged.
        pixelSize *= maxWidth / width;
        width = measure(pixelSize);
    }
    // Glyphs are rasterised at whole pixel sizes and the pen advances by that size, while the
    // start position and the returned width use the size before rounding.
    const int px = std::max(1, int(std::lround(pixelSize)));
    float pen = centreX - width * 0.5f;
    std::vector<std::pair<engine::GlyphBitmap, float>> placed;
    for (std::uint32_t g : glyphs) {
        placed.emplace_back(font.Rasterize(g, px, false), pen);
        pen += font.Advance(g) * float(px);
    }
    // The glyph pictures are copies by now, so blending needs no font and other threads can
    // rasterise meanwhile.
    hold.unlock();
    for (const auto& [bitmap, at] : placed)
        BlendGlyph(target, bitmap, int(std::lround(at)) + bitmap.left, int(std::lround(baseline)) + bitmap.top, color);
    return width;
}

void DrawEmoji(Bitmap& target, const std::string& emoji, Vec2 centre, float side) {
    std::vector<char32_t> cps = Decode(emoji);
    if (cps.empty()) return;
    engine::GlyphBitmap g;
    {
        PackFonts& fonts = Fonts();
        const std::lock_guard<std::mutex> hold(fonts.lock);
        // Just the first code point is drawn, so a variation selector or a joined sequence after
        // it has no effect.
        g = fonts.emoji->Rasterize(fonts.emoji->GlyphIndex(cps[0]), std::max(8, int(side)), false);
    }
    if (g.width <= 0 || g.height <= 0) return;
    // Scale the picture to fill the square (keeping its shape), reading it bilinearly.
    Bitmap picture(g.width, g.height);
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col) {
            const std::uint8_t* p = &g.rgba[std::size_t(row * g.width + col) * 4];
            // Glyph rows run top-down and the bitmap's run bottom-up, hence the flipped row.
            picture.Set(col, g.height - 1 - row, Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f));
        }
    // The longer side fills the square: a 100 by 50 picture with `side` 40 is drawn 40 by 20.
    const float scale = side / float(std::max(g.width, g.height));
    const float w = float(g.width) * scale, h = float(g.height) * scale;
    const int x0 = int(centre.x - w * 0.5f), y0 = int(centre.y - h * 0.5f);
    for (int y = 0; y < int(h); ++y)
        for (int x = 0; x < int(w); ++x) {
            int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
            Color c = picture.Sample(Vec2((float(x) + 0.5f) / w, (float(y) + 0.5f) / h));
            if (c.a > 0) target.Blend(tx, ty, c);
        }
}

Bitmap PaintPackArt(const PackArtStyle& style, int width, int height) {
    Bitmap b(width, height, style.ground);
    // `seen` is the part of the width the layout counts on; the clamp keeps it between a fifth of
    // the width and all of it.
    const float w = float(width), h = float(height), seen = w * std::clamp(style.span, 0.2f, 1.f);
    const float u = std::min(seen, h);
    // Brand band with a thin light rule under it, the word at the foot, the picture in the room between.
    const float band = 0.27f * u, foot = 0.3f * u;
    FillRect(b, 0, int(h - band), width, height, style.band);
    FillRect(b, 0, int(h - band - 0.025f * u), width, int(h - band), Color(1, 1, 1, 0.75f));
    std::string brand = style.brand;
    // toupper is undefined for negative values other than EOF, and a plain char may be negative
    // for bytes above 127, hence the cast.
    for (char& c : brand) c = char(std::toupper(static_cast<unsigned char>(c)));
    DrawText(b, brand, w * 0.5f, h - band + 0.07f * u, 0.17f * u, seen * 0.9f, style.bandInk);
    if (seen > 1.7f * h) {  // a wide face: the picture left, the word beside it
        const float room = h - band - 0.04f * u;
        const float side = room * 0.9f;
        DrawEmoji(b, style.emoji, Vec2(side * 0.5f + 0.08f * u, room * 0.5f), side);
        // The picture ends at side + 0.08u, so the word's room starts 0.04u to the right of it.
        const float left = side + 0.12f * u;
        DrawText(b, style.word, (left + w) * 0.5f, room * 0.3f, 0.36f * u, (w - left) * 0.92f, style.ink);
        return b;
    }
    const float room = h - band - foot;
    // The tightest of three limits wins, so the picture stays within the seen width and between
    // the foot and the band.
    const float side = std::min({seen * 0.8f, room * 0.92f, u * 0.8f});
    DrawEmoji(b, style.emoji, Vec2(w * 0.5f, foot + room * 0.5f), side);
    DrawText(b, style.word, w * 0.5f, 0.08f * u, 0.21f * u, seen * 0.92f, style.ink);
    return b;
}

Bitmap PaintBoxPrint(const std::string& emoji, const std::string& name, int chill, int width, int height) {
    const Color kraft = Color::Hex(0xc99b63), print = Color::Hex(0x5b3a1e);
    Bitmap b(width, height, kraft);
    const float w = float(width), h = float(height), u = std::min(w, h);
    // A faint fibre speckle so the card does not read as plastic.
    std::uint32_t seed = 0x9e3779b9u;
    for (int i = 0; i < width * height / 6; ++i) {
        // The sequence starts from a fixed seed and wraps in 32 bits, so boxes of the same size
        // get the same speckle each time.
        seed = seed * 1664525u + 1013904223u;
        b.Blend(int(seed % unsigned(width)), int((seed >> 12) % unsigned(height)), Color(0.35f, 0.22f, 0.1f, 0.12f));
    }
    // Zero means no strip, 1 the deeper blue and any other value the pale one. The layout below is
    // raised by the strip's height, so it never covers the name.
    const float strip = chill ? 0.1f * u : 0;
    if (chill) FillRect(b, 0, 0, width, int(strip), Color::Hex(chill == 1 ? 0x4f8fc9 : 0xbfe6f5));
    Frame(b, int(0.04f * u), std::max(2, int(u) / 64), 0.08f * u, print.WithAlpha(0.85f));
    if (w > 1.7f * h) {  // a low tray side: the picture left, the name beside it
        const float side = h * 0.7f;
        const Vec2 at(0.12f * u + side * 0.5f, strip * 0.5f + h * 0.5f);
        Disc(b, at, side * 0.62f, Color(1, 0.97f, 0.9f, 0.85f));
        DrawEmoji(b, emoji, at, side * 0.9f);
        // The plate reaches 0.62 of `side` from its centre and the name's room starts at 0.7,
        // which leaves a gap of 0.08 of `side`.
        const float left = at.x + side * 0.7f;
        DrawText(b, name, (left + w) * 0.5f, at.y - 0.14f * u, 0.4f * u, (w - left) * 0.9f, print);
        return b;
    }
    const Vec2 at(w * 0.5f, strip + (h - strip) * 0.6f);
    Disc(b, at, 0.29f * u, Color(1, 0.97f, 0.9f, 0.85f));  // a light plate for the picture
    DrawEmoji(b, emoji, at, 0.44f * u);
    DrawText(b, name, w * 0.5f, strip + 0.12f * u, 0.14f * u, w * 0.84f, print);
    return b;
}

std::vector<Bitmap> PaintPictures(std::size_t count, const std::function<Bitmap(std::size_t)>& paint) {
    PackFonts& fonts = Fonts();
    // Sized before the jobs start: each one writes its own element, so no lock is needed and the
    // results keep index order.
    std::vector<Bitmap> pictures(count);
    engine::kit::ParallelFor(count, [&](std::size_t i) {
        struct Scope {
            PackFonts* before = tFonts;
            explicit Scope(PackFonts& f) { tFonts = &f; }
            // Puts the old pointer back even when `paint` throws, so a thread that goes on to
            // other work does not keep a pointer to this run's fonts.
            ~Scope() { tFonts = before; }
        } scope(fonts);
        // `paint` runs on several threads at once, so whatever it touches besides the fonts must
        // allow that.
        pictures[i] = paint(i);
    });
    return pictures;
}

}  // namespace content::models
