/*
 * Turns parsed rich text into placed glyphs, sprites and strike bars, and maps between text
 * offsets and positions in the result. LayoutText makes an Item of each element, breaks the items
 * into lines, trims what overflows, then places the lines from the top down with y growing upward.
 * Lines are index ranges into one shared item list, so a change to that list must also move the
 * ranges after it. CaretPlace and SourceAt read only the finished layout, through the source
 * offsets carried along from the elements.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Slack for rounding, so text that exactly fills the box is not wrapped or cut.
constexpr float kEpsilon = 0.01f;
constexpr char32_t kEllipsis = U'\u2026';

// One element made ready for lines: its font, size and advance.
struct Item {
    int style = 0;
    std::uint32_t source = 0;
    std::shared_ptr<Font> font;
    std::uint32_t glyph = 0;
    std::shared_ptr<Sprite> sprite;
    // Left out for the first item of a line, whose previous item stands on the line above.
    float size = 0, advance = 0, kern = 0;  // kern: pulled toward the previous item on the same line
    float ascent = 0, descent = 0, gap = 0;
    bool space = false, brk = false;
};

// Picks the main font if it has the character, else the first fallback that does. If none has it,
// the main font with glyph 0 stays, so `font` is set in each case.
void Resolve(const TextLayoutSettings& s, char32_t cp, std::shared_ptr<Font>& font, std::uint32_t& glyph) {
    glyph = s.font->GlyphIndex(cp);
    font = s.font;
    if (glyph != 0) return;
    for (auto& f : s.fallbacks)
        if (std::uint32_t g = f->GlyphIndex(cp)) {
            font = f;
            glyph = g;
            return;
        }
}

std::shared_ptr<Sprite> FindSprite(const TextLayoutSettings& s, const TextElement& e) {
    if (!s.sprites) return nullptr;
    if (!e.spriteName.empty()) {
        for (auto& sp : *s.sprites)
            if (sp && sp->name == e.spriteName) return sp;
        // A name that is not found falls through to the index when one was given.
        if (e.spriteIndex < 0) return nullptr;
    }
    if (e.spriteIndex >= 0 && std::size_t(e.spriteIndex) < s.sprites->size())
        return (*s.sprites)[std::size_t(e.spriteIndex)];
    return nullptr;
}

// Measures one element in scaled units (style size times scale), so the box passed to LayoutText
// must be in those units too. A break or a sprite leaves `font` null and `glyph` 0, which the
// kerning and placing steps rely on. The vertical metrics start from the main font, so breaks and
// sprites have a height as well.
Item MakeItem(const TextLayoutSettings& s, const ParsedText& text, const TextElement& e, float scale) {
    Item it;
    it.style = e.style;
    it.source = e.source;
    const TextStyle& style = text.styles[std::size_t(e.style)];
    it.size = style.size * scale;
    it.ascent = s.font->Ascender() * it.size;
    it.descent = s.font->Descender() * it.size;
    it.gap = s.font->LineGap() * it.size;
    switch (e.kind) {
        case TextElement::Kind::Break:
            it.brk = true;
            break;
        case TextElement::Kind::Sprite:
            if ((it.sprite = FindSprite(s, e))) {
                float h = it.ascent - it.descent;
                float aspect = it.sprite->size.y > 0 ? it.sprite->size.x / it.sprite->size.y : 1.f;
                // As tall as the text, plus 0.08 of the size as side padding: at size 20 that is
                // 1.6, split evenly when placed. LayoutText takes the same share off again, so the
                // two must agree.
                it.advance = h * aspect + it.size * 0.08f;
            }
            break;
        case TextElement::Kind::Char:
            Resolve(s, e.codepoint, it.font, it.glyph);
            it.advance = it.font->Advance(it.glyph) * it.size;
            it.space = e.codepoint == U' ';
            if (it.font != s.font) {  // a fallback may reach higher or lower than the text
                it.ascent = std::max(it.ascent, it.font->Ascender() * it.size);
                it.descent = std::min(it.descent, it.font->Descender() * it.size);
            }
            break;
    }
    return it;
}

struct Line {
    std::size_t begin = 0, end = 0;
};

// Width of a line without its trailing spaces.
float LineWidth(const std::vector<Item>& items, Line line) {
    float x = 0, width = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (items[i].brk) continue;
        x += (i > line.begin ? items[i].kern : 0) + items[i].advance;
        // The width is recorded at non-space items only: spaces inside a line count once something
        // follows them, trailing ones do not.
        if (!items[i].space) width = x;
    }
    return width;
}

// Greedy wrapping. With items 10 wide, "aa bb" and a limit of 45, the second b would reach 50, so
// the line is cut after the space into "aa " and "bb". A word with no space before it on its line
// is split where it overflows.
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0, i = 0;
    float x = 0;
    std::ptrdiff_t lastSpace = -1;
    while (i < items.size()) {
        const Item& it = items[i];
        if (it.brk) {
            // The break belongs to the line it ends, which keeps the ranges contiguous.
            lines.push_back({begin, i + 1});
            begin = ++i;
            x = 0;
            lastSpace = -1;
            continue;
        }
        float advance = (i > begin ? it.kern : 0) + it.advance;
        // A space may hang over the edge, as LineWidth ignores it at the end. Requiring i > begin
        // puts at least one item on a line, so the loop advances even if the box is narrower than
        // a character.
        if (!it.space && i > begin && x + advance > maxWidth + kEpsilon) {
            std::size_t cut = lastSpace >= std::ptrdiff_t(begin) ? std::size_t(lastSpace) + 1 : i;
            lines.push_back({begin, cut});
            // Going back to the cut measures the carried-over word again from the start of its new
            // line.
            begin = i = cut;
            x = 0;
            lastSpace = -1;
            continue;
        }
        if (it.space) lastSpace = std::ptrdiff_t(i);
        x += advance;
        ++i;
    }
    // Empty text still gets one line, and text ending in a break gets an empty last one, so a
    // caret has somewhere to stand.
    if (begin < items.size() || lines.empty() || items.back().brk) lines.push_back({begin, items.size()});
    return lines;
}

}  // namespace

TextLayout LayoutText(const ParsedText& text, const TextLayoutSettings& s, Vec2 box, float scale) {
    TextLayout out;
    out.scale = scale;
    if (!s.font) return out;
    std::vector<Item> items;
    items.reserve(text.elements.size() + 1);
    for (const TextElement& e : text.elements) {
        items.push_back(MakeItem(s, text, e, scale));
        Item& it = items.back();
        if (items.size() > 1) {
            const Item& prev = items[items.size() - 2];
            // Kerning needs two real glyphs of the same font and size; glyph 0 rules out breaks
            // and sprites.
            if (it.glyph && prev.glyph && prev.font == it.font && prev.size == it.size)
                it.kern = it.font->Kerning(prev.glyph, it.glyph) * it.size;
        }
    }
    bool limited = box.x > 0;
    // With an infinite width, only explicit breaks split the text.
    std::vector<Line> lines = BreakLines(items, s.wrap && limited ? box.x : std::numeric_limits<float>::infinity());

    // Cut what does not fit the box's height, keeping at least one line.
    float baseAscent = s.font->Ascender() * text.styles[0].size * scale;
    float baseDescent = s.font->Descender() * text.styles[0].size * scale;
    float baseGap = s.font->LineGap() * text.styles[0].size * scale;
    struct Metrics {
        float ascent, descent, height;
    };
    auto metrics = [&](Line line) {
        Metrics m{baseAscent, baseDescent, 0};
        bool any = false;
        float gap = baseGap;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // The closing break counts only when it is alone on its line, so a blank line takes
            // its height from the break's style.
            if (items[i].brk && i > line.begin) continue;
            if (!any) {
                // The first item replaces the base metrics rather than being merged with them, so
                // a line of small text is shorter than the base style.
                m.ascent = items[i].ascent;
                m.descent = items[i].descent;
                gap = items[i].gap;
                any = true;
            }
            m.ascent = std::max(m.ascent, items[i].ascent);
            m.descent = std::min(m.descent, items[i].descent);
            gap = std::max(gap, items[i].gap);
        }
        m.height = (m.ascent - m.descent + gap) * s.lineSpacing;
        return m;
    };
    std::vector<Metrics> lineMetrics;
    float total = 0;
    for (Line l : lines) {
        lineMetrics.push_back(metrics(l));
        total += lineMetrics.back().height;
    }
    bool cutLines = false;
    if (s.overflow != TextOverflow::Overflow && box.y > 0) {
        float used = 0;
        std::size_t keep = 0;
        while (keep < lines.size() && (keep == 0 || used + lineMetrics[keep].height <= box.y + kEpsilon))
            used += lineMetrics[keep++].height;
        if (keep < lines.size()) {
            cutLines = true;
            lines.resize(keep);
            lineMetrics.resize(keep);
            total = used;
        }
    }
    if (s.overflow == TextOverflow::Ellipsis) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            bool last = k + 1 == lines.size();
            bool tooWide = limited && LineWidth(items, lines[k]) > box.x + kEpsilon;
            if (!(tooWide || (last && cutLines))) continue;
            // The ellipsis takes the style of the last character it follows.
            std::size_t styleFrom = lines[k].end > lines[k].begin ? lines[k].end - 1 : lines[k].begin;
            if (styleFrom >= items.size()) break;
            TextElement dots;
            dots.style = items[styleFrom].style;
            dots.source = items[styleFrom].source;
            // Without an ellipsis glyph in the main font, three full stops stand in for it.
            dots.codepoint = s.font->GlyphIndex(kEllipsis) ? kEllipsis : U'.';
            Item dot = MakeItem(s, text, dots, scale);
            int repeat = dots.codepoint == kEllipsis ? 1 : 3;
            float dotsWidth = dot.advance * float(repeat);
            std::size_t end = lines[k].end;
            // Drops items from the end until the rest and the dots fit: in a box 100 wide with
            // dots of 12, at most 88 remains. Breaks and spaces go too, so the dots follow a
            // visible character.
            while (end > lines[k].begin &&
                   (items[end - 1].brk || items[end - 1].space ||
                    (limited && LineWidth(items, {lines[k].begin, end}) + dotsWidth > box.x + kEpsilon)))
                --end;
            // Splice the dots in place of what was cut from this line.
            std::vector<Item> dotsItems(std::size_t(repeat), dot);
            std::size_t removed = lines[k].end - end;
            items.erase(items.begin() + std::ptrdiff_t(end), items.begin() + std::ptrdiff_t(lines[k].end));
            items.insert(items.begin() + std::ptrdiff_t(end), dotsItems.begin(), dotsItems.end());
            // Later lines move by the change in item count: one ellipsis in place of four items
            // shifts them by -3.
            std::ptrdiff_t shift = std::ptrdiff_t(repeat) - std::ptrdiff_t(removed);
            lines[k].end = end + std::size_t(repeat);
            for (std::size_t j = k + 1; j < lines.size(); ++j) {
                lines[j].begin = std::size_t(std::ptrdiff_t(lines[j].begin) + shift);
                lines[j].end = std::size_t(std::ptrdiff_t(lines[j].end) + shift);
            }
            if (last && cutLines) items.resize(lines[k].end);
            cutLines = cutLines || tooWide;
        }
    }
    out.fits = !cutLines;

    // Place lines from the top of the box, aligned.
    float column = AnchorColumn(s.alignment), row = AnchorRowFromTop(s.alignment);
    // At a row of 0.5, a block 40 high in a box of 100 starts at 70 and ends at 30. A block taller
    // than the box sticks out equally at both ends. Without a box height the block ends at 0.
    float top = box.y > 0 ? box.y - (box.y - total) * row : total;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        Line l = lines[k];
        const Metrics& m = lineMetrics[k];
        LaidLine laid;
        float extra = m.height - (m.ascent - m.descent);
        // The space beyond ascent and descent is halved above and below: with ascent 16, descent
        // -4 and height 24, the baseline is 16 + 2 below the top.
        laid.baseline = top - m.ascent - extra * 0.5f;
        laid.ascent = m.ascent;
        laid.descent = m.descent;
        laid.width = LineWidth(items, l);
        laid.x = limited ? (box.x - laid.width) * column : 0;
        laid.sourceBegin = l.begin < items.size() ? items[l.begin].source : std::uint32_t(text.plain.size());
        laid.sourceEnd = l.end < items.size() ? items[l.end].source : std::uint32_t(text.plain.size());
        // Stops at the break itself, so a tap past the line's end puts the caret before the break,
        // not on the next line.
        if (l.end > l.begin && items[l.end - 1].brk) laid.sourceEnd = items[l.end - 1].source;
        out.size.x = std::max(out.size.x, laid.width);
        float x = laid.x;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const Item& it = items[i];
            if (it.brk) continue;
            if (i > l.begin) x += it.kern;
            const TextStyle& style = text.styles[std::size_t(it.style)];
            if (it.sprite) {
                float h = it.ascent - it.descent;
                float w = it.advance - it.size * 0.08f;
                out.sprites.push_back({it.sprite,
                                       Rect{Vec2(x + it.size * 0.04f, laid.baseline + it.descent), Vec2(w, h)},
                                       Color(1, 1, 1, style.color.a), it.source, int(k)});
            } else if (it.font) {
                out.glyphs.push_back({it.font, it.glyph, it.size, style.bold, Vec2(x, laid.baseline), it.advance,
                                      style.color, it.source, int(k)});
            }
            if (style.strike && !it.space) {
                // Taken from the main font, so characters from a fallback font do not shift the
                // bar.
                float y = laid.baseline + s.font->StrikeOffset() * it.size;
                float thickness = std::max(s.font->StrikeThickness() * it.size, 1.f);
                PlacedStrike strike{x, x + it.advance, y, thickness, style.color};
                // Joins neighbouring pieces into one bar. Spaces add none of their own, but a gap
                // smaller than the font size is bridged, so struck words are joined across a
                // normal space.
                if (!out.strikes.empty() && out.strikes.back().y == y &&
                    std::abs(out.strikes.back().x1 - x) < it.size && out.strikes.back().color == style.color)
                    out.strikes.back().x1 = strike.x1;
                else
                    out.strikes.push_back(strike);
            }
            x += it.advance;
        }
        out.lines.push_back(laid);
        top -= m.height;
    }
    out.size.y = total;
    // A line too wide without wrapping has lost nothing, but still does not fit.
    if (limited && !s.wrap && out.size.x > box.x + kEpsilon) out.fits = false;
    // Catches overflow that was left uncut, including a single line taller than the box.
    if (box.y > 0 && total > box.y + kEpsilon) out.fits = false;
    return out;
}

// Returns x, the baseline and the line's height. The last line starting at or before `source` is
// chosen, so an offset at a wrap belongs to the lower line.
Vec3 CaretPlace(const TextLayout& layout, std::uint32_t source) {
    if (layout.lines.empty()) return Vec3(0);
    std::size_t lineIndex = 0;
    for (std::size_t k = 0; k < layout.lines.size(); ++k)
        if (source >= layout.lines[k].sourceBegin) lineIndex = k;
    const LaidLine& line = layout.lines[lineIndex];
    float x = line.x;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.line != int(lineIndex)) continue;
        if (g.source >= source) {
            x = g.pen.x;
            break;
        }
        // Past the last glyph, the caret stands at its right edge; a line without glyphs keeps the
        // line's own x.
        x = g.pen.x + g.advance;
    }
    return Vec3(x, line.baseline, line.ascent - line.descent);
}

std::uint32_t SourceAt(const TextLayout& layout, Vec2 point, std::uint32_t textEnd) {
    if (layout.lines.empty()) return 0;
    std::size_t lineIndex = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < layout.lines.size(); ++k) {
        float mid = layout.lines[k].baseline + (layout.lines[k].ascent + layout.lines[k].descent) * 0.5f;
        // The line whose middle is nearest wins, so points above or below the text still find one.
        if (std::abs(point.y - mid) < best) {
            best = std::abs(point.y - mid);
            lineIndex = k;
        }
    }
    std::uint32_t result = lineIndex + 1 < layout.lines.size() ? layout.lines[lineIndex].sourceEnd : textEnd;
    // The left half of a glyph gives its own offset and the right half passes on to the next: for
    // a glyph at 20 with advance 10, x = 24 is before it and 26 after it.
    for (const PlacedGlyph& g : layout.glyphs)
        if (g.line == int(lineIndex) && point.x < g.pen.x + g.advance * 0.5f) return g.source;
    return result;
}

}  // namespace engine
