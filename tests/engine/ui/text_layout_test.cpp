/*
 * Lays out text with real font files and checks the resulting geometry: widths, baselines, chosen
 * glyphs, sprite boxes and strike lines. The fixture loads four fonts once for the whole suite,
 * and its helpers build settings with two fallback fonts and parse markup, which the layout tests
 * adjust and hand to LayoutText. Many expected values are worked out from the fonts' own metrics,
 * so they follow the font files. The y axis points up, so the top of a box has the larger y and a
 * baseline lies at the text's top minus its ascent.
 */
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

using namespace engine;

namespace {

struct Fonts : ::testing::Test {
    // Static because SetUpTestSuite runs once before the first test and has no fixture object to
    // store into.
    static std::shared_ptr<Font> quicksand, inter, emoji, icons;
    static void SetUpTestSuite() {
        quicksand = Font::Load(kQuicksandBoldPath);
        inter = Font::Load(kInterBoldPath);
        emoji = Font::Load(kEmojiFontPath);
        icons = Font::Load(kMaterialIconsPath);
    }
    static void TearDownTestSuite() { quicksand = inter = emoji = icons = nullptr; }

    // The default argument is evaluated at each call, so it gives the font loaded by then and not
    // the null pointer the static starts as.
    TextLayoutSettings Settings(std::shared_ptr<Font> font = quicksand) const {
        TextLayoutSettings s;
        s.font = std::move(font);
        s.fallbacks = {emoji, icons};
        return s;
    }
    // Font metrics such as kerning and ascender are fractions of the font size, so the tests
    // multiply them by this 40 to get pixels.
    static ParsedText Parse(const std::string& text, float size = 40) {
        return ParseRichText(text, TextStyle{Color(1, 1, 1, 1), size, false, false});
    }
};
std::shared_ptr<Font> Fonts::quicksand, Fonts::inter, Fonts::emoji, Fonts::icons;

TEST_F(Fonts, KerningPullsPairsTogether) {
    for (auto& font : {quicksand, inter}) {
        TextLayoutSettings s = Settings(font);
        float pair = LayoutText(Parse("AV"), s, Vec2(0)).size.x;
        float apart = LayoutText(Parse("A"), s, Vec2(0)).size.x + LayoutText(Parse("V"), s, Vec2(0)).size.x;
        // Asks for more than a whole pixel of difference, so rounding cannot pass for kerning.
        EXPECT_LT(pair, apart - 1.f) << font->Path();
        float k = font->Kerning(font->GlyphIndex('A'), font->GlyphIndex('V'));
        EXPECT_LT(k, 0.f) << font->Path();
        // A kerning of -0.05, for example, would bring the pair 2 pixels closer at size 40.
        EXPECT_NEAR(pair, apart + k * 40, 0.01f) << font->Path();
    }
}

TEST_F(Fonts, MissingFileIsOneClearError) {
    try {
        Font::Load("/no/such/font.ttf");
        FAIL() << "loaded a font that does not exist";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
    }
    EXPECT_THROW(Font::Load("/etc/hostname"), FontError);  // a file, but not a font
}

TEST_F(Fonts, FallbacksDrawEmojiAndIcons) {
    // Spaces get glyphs too, so the five characters fill indexes 0 to 4 and the visible ones sit
    // at 0, 2 and 4.
    TextLayout l = LayoutText(Parse("A \U0001F34E \uE8CC"), Settings(), Vec2(0));
    ASSERT_EQ(l.glyphs.size(), 5u);
    EXPECT_EQ(l.glyphs[0].font, quicksand);
    EXPECT_EQ(l.glyphs[2].font, emoji);
    EXPECT_EQ(l.glyphs[4].font, icons);
    GlyphBitmap apple = emoji->Rasterize(l.glyphs[2].glyph, 48, false);
    EXPECT_TRUE(apple.color);
    // The expected width is about 59.9, so anything from 56.9 to 62.9 passes.
    EXPECT_NEAR(apple.width, 48.0 * 136 / 109, 3);  // scaled from its bitmap strike to the drawn size
    GlyphBitmap a = quicksand->Rasterize(l.glyphs[0].glyph, 48, false);
    EXPECT_FALSE(a.color);
    EXPECT_GT(a.height, 20);
}

TEST_F(Fonts, WrapsAtSpacesAndAlignsNineWays) {
    TextLayoutSettings s = Settings();
    s.wrap = true;
    TextLayout wrapped = LayoutText(Parse("one two three four five six"), s, Vec2(260, 400));
    ASSERT_GT(wrapped.lines.size(), 1u);
    for (const LaidLine& line : wrapped.lines) EXPECT_LE(line.width, 260.f);
    EXPECT_EQ(wrapped.glyphs.front().source, 0u);
    // A word longer than the box breaks inside itself rather than overflowing.
    TextLayout longWord = LayoutText(Parse("abcdefghijklmnopqrstuvwxyz"), s, Vec2(200, 400));
    EXPECT_GT(longWord.lines.size(), 1u);
    EXPECT_LE(longWord.size.x, 200.f);

    Vec2 box(600, 300);
    TextLayout one = LayoutText(Parse("Hello"), s, box);
    // Measured once and used for all nine anchors, which holds because alignment moves the text
    // without resizing it.
    float width = one.size.x, height = one.size.y, ascent = one.lines[0].ascent;
    for (int a = 0; a < 9; ++a) {
        s.alignment = TextAnchor(a);
        TextLayout l = LayoutText(Parse("Hello"), s, box);
        const int across = a % 3, down = a / 3;  // the anchors run left to right, then top to bottom
        // For a = 5, across is 2 and down is 1, so column is 1 and row is 0.5: flush right and
        // centred in height.
        float column = float(across) * 0.5f, row = float(down) * 0.5f;
        EXPECT_NEAR(l.lines[0].x, (box.x - width) * column, 0.01f) << a;
        // Row 0 puts the top of the text at the top of the box, y = 300. Row 1 puts it at the
        // text's own height, so its bottom rests on zero.
        float top = box.y - (box.y - height) * row;
        EXPECT_NEAR(l.lines[0].baseline, top - ascent, 0.01f) << a;
    }
}

TEST_F(Fonts, EllipsisTruncateAndBoxes) {
    TextLayoutSettings s = Settings();
    s.wrap = false;
    s.overflow = TextOverflow::Ellipsis;
    TextLayout l = LayoutText(Parse("A rather long product name"), s, Vec2(250, 60));
    EXPECT_FALSE(l.fits);
    // back() on an empty list is undefined, so the test must stop here if nothing was laid out.
    ASSERT_FALSE(l.glyphs.empty());
    EXPECT_EQ(l.glyphs.back().glyph, quicksand->GlyphIndex(U'\u2026'));
    EXPECT_LE(l.size.x, 250.f);

    s.wrap = true;
    s.overflow = TextOverflow::Truncate;
    TextLayout t = LayoutText(Parse("one two three four five six seven"), s, Vec2(200, 110));
    float lineHeight = (quicksand->Ascender() - quicksand->Descender() + quicksand->LineGap()) * 40;
    // The cast drops the fraction, so only whole lines count: a line height of 50 would give 110 /
    // 50 = 2.2, hence 2 lines.
    EXPECT_EQ(t.lines.size(), std::size_t(110 / lineHeight));
    EXPECT_LE(t.size.y, 110.f);

    // Wrapped with an ellipsis: the last line that fits ends in the ellipsis.
    s.overflow = TextOverflow::Ellipsis;
    TextLayout e = LayoutText(Parse("one two three four five six seven"), s, Vec2(200, 110));
    EXPECT_EQ(e.glyphs.back().glyph, quicksand->GlyphIndex(U'\u2026'));
    // Same text and box as the truncated run, so the ellipsis must fit into the last line without
    // costing one.
    EXPECT_EQ(e.lines.size(), t.lines.size());
}

TEST_F(Fonts, InlineSpritesFillTheLineAndStrikesCrossText) {
    auto ticket = std::make_shared<Sprite>();
    ticket->name = "ticket";
    ticket->size = {64, 32};
    // Slot 0 is null on purpose of the cases below: the ticket is index 1, and a search by name
    // has to get past the empty slot.
    std::vector<std::shared_ptr<Sprite>> sprites{nullptr, ticket};
    TextLayoutSettings s = Settings();
    // The settings hold only a pointer, so the list has to outlive the layout calls.
    s.sprites = &sprites;
    // The third form gives index 0, the null slot, so it passes only if the name leads to the
    // ticket.
    for (const char* markup : {"<sprite=1> 5", "<sprite name=\"ticket\"> 5", "<sprite=\"ticket\" index=0> 5"}) {
        TextLayout l = LayoutText(Parse(markup), s, Vec2(0));
        ASSERT_EQ(l.sprites.size(), 1u) << markup;
        float line = (quicksand->Ascender() - quicksand->Descender()) * 40;
        EXPECT_NEAR(l.sprites[0].rect.size.y, line, 0.01f) << markup;
        // The sprite is scaled to the line's height and keeps its 64 by 32 shape, so it is twice
        // as wide as it is high.
        EXPECT_NEAR(l.sprites[0].rect.size.x, line * 2, 0.01f) << markup;
        // The text after it starts past the sprite.
        EXPECT_GT(l.glyphs.back().pen.x, l.sprites[0].rect.Max().x) << markup;
    }
    TextLayout missing = LayoutText(Parse("<sprite=7>x"), s, Vec2(0));
    // Index 7 is past the end of the two-entry list, so the sprite is left out and x is the only
    // glyph.
    EXPECT_TRUE(missing.sprites.empty());
    EXPECT_EQ(missing.glyphs.size(), 1u);

    TextLayout struck = LayoutText(Parse("<s>old price</s> new"), s, Vec2(0));
    ASSERT_EQ(struck.strikes.size(), 1u);
    EXPECT_NEAR(struck.strikes[0].x0, 0, 0.01f);
    // Sources count in the plain text, not the markup: "old price" takes 0 to 8, the space 9, and
    // the n of "new" is 10.
    float newStart = 0;
    for (const PlacedGlyph& g : struck.glyphs)
        if (g.source == 10) newStart = g.pen.x;
    EXPECT_LT(struck.strikes[0].x1, newStart);
    EXPECT_GT(struck.strikes[0].y, struck.lines[0].baseline);
}

}  // namespace
