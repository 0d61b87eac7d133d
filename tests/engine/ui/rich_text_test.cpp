/*
 * Turns markup strings into plain text and a list of elements, each of which points by index into
 * a table of styles, and checks both halves against tables of cases. The loops pass every row
 * through ParseRichText with one shared base style, then find the element of a probe character, or
 * the leading sprite, and compare its fields. Later tests cover plain mode, line breaks and
 * cut-off bytes, and a last one feeds in generated noise and checks only bounds that hold for
 * whatever text comes up.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

using namespace engine;

namespace {

// Relative sizes in the first table start from this 30: 150% gives 45 and +6 gives 36. Changing it
// means changing those rows and the default size in Case.
const TextStyle kBase{Color(1, 1, 1, 1), 30, false, false};

struct Case {
    const char* markup;
    const char* plain;
    // One character of the plain text and the style it must have.
    char probe;
    Color color;
    // From here on the defaults match kBase, so a row can stop after the colour when its markup
    // changes nothing else.
    float size = 30;
    bool bold = false;
    bool strike = false;
};

const Color kWhite(1, 1, 1, 1);
const Color kRed(1, 0, 0, 1);
// The three-digit form has to give this same colour, with each digit doubled: f80 becomes ff8800.
const Color kOrange = Color::Hex(0xff8800);

TEST(RichText, ReadsTagFormsAndLeavesMalformedMarkupAsText) {
    const Case cases[] = {
        {"<color=red>Hi</color> there", "Hi there", 'H', kRed},
        {"<color=red>Hi</color> there", "Hi there", 't', kWhite},
        {"<COLOR=RED>loud", "loud", 'l', kRed},  // any letter case, never closed: runs to the end
        {"<Color=Yellow>y", "y", 'y', Color::Hex(0xffff00)},
        {"<color=#ff8800>o", "o", 'o', kOrange},
        {"<color=#f80>o", "o", 'o', kOrange},
        {"<color=#FF880080>o", "o", 'o', Color::Hex(0xff8800, 128 / 255.f)},
        {"<#ff8800>o", "o", 'o', kOrange},
        {"<color=red>a<color=#0000ff>b</color>c", "abc", 'c', kRed},  // closing pops back to the outer colour
        {"<color=red>a<color=#0000ff>b</color>c", "abc", 'b', Color(0, 0, 1, 1)},
        {"</color>x", "x", 'x', kWhite},  // a closing tag with nothing open is dropped
        {"<b>bold</b> no", "bold no", 'b', kWhite, 30, true},
        {"<b>bold</b> no", "bold no", 'n', kWhite, 30, false},
        {"<s>gone</s>", "gone", 'g', kWhite, 30, false, true},
        {"<size=50>big", "big", 'b', kWhite, 50},
        {"<size=150%>big", "big", 'b', kWhite, 45},
        {"<size=+6>big</size>x", "bigx", 'x', kWhite, 30},
        {"<size=+6>big</size>x", "bigx", 'b', kWhite, 36},
        // Malformed: shown as it is written.
        {"<color=>x", "<color=>x", 'x', kWhite},
        {"<colour=red>x", "<colour=red>x", 'x', kWhite},
        {"<color=#12345>x", "<color=#12345>x", 'x', kWhite},
        {"<color=notacolour>x", "<color=notacolour>x", 'x', kWhite},
        {"a < b > c", "a < b > c", 'c', kWhite},
        {"<b", "<b", 'b', kWhite},
        {"<<b>x", "<x", 'x', kWhite, 30, true},
        {"<color=red <b>x", "<color=red x", 'x', kWhite, 30, true},
        {"<size=-100>x", "<size=-100>x", 'x', kWhite},
        {"<sprite=>x", "<sprite=>x", 'x', kWhite},
        {"<sprite=-1>x", "<sprite=-1>x", 'x', kWhite},
        {"<sprite name=\"\">x", "<sprite name=\"\">x", 'x', kWhite},
        {"<>x", "<>x", 'x', kWhite},
    };
    for (const Case& c : cases) {
        ParsedText p = ParseRichText(c.markup, kBase);
        EXPECT_EQ(p.plain, c.plain) << c.markup;
        // A byte offset into the plain text, the same measure an element's source uses. If a probe
        // letter occurs twice, the last one is tested.
        std::size_t at = p.plain.rfind(c.probe);
        ASSERT_NE(at, std::string::npos) << c.markup;
        const TextElement* e = nullptr;
        for (const TextElement& el : p.elements)
            if (el.kind == TextElement::Kind::Char && el.source == at) e = &el;
        // Has to end the test and not just record a failure, because the next line reads through
        // the pointer.
        ASSERT_TRUE(e) << c.markup;
        const TextStyle& s = p.styles[std::size_t(e->style)];
        // Channels come from bytes, so 0x80 is 128 / 255, about 0.502, and needs a tolerance. One
        // byte step is about 0.0039, so a channel that is off by a single step still fails.
        EXPECT_NEAR(s.color.r, c.color.r, 1e-3f) << c.markup;
        EXPECT_NEAR(s.color.g, c.color.g, 1e-3f) << c.markup;
        EXPECT_NEAR(s.color.b, c.color.b, 1e-3f) << c.markup;
        EXPECT_NEAR(s.color.a, c.color.a, 1e-3f) << c.markup;
        EXPECT_FLOAT_EQ(s.size, c.size) << c.markup;
        EXPECT_EQ(s.bold, c.bold) << c.markup;
        EXPECT_EQ(s.strike, c.strike) << c.markup;
    }
}

TEST(RichText, ReadsInlineSpritesByIndexAndName) {
    struct SpriteCase {
        const char* markup;
        // Minus one when the markup gives only a name; the form with both a name and index=0 fills
        // both fields.
        int index;
        const char* name;
    };
    const SpriteCase cases[] = {
        {"<sprite=3> 50", 3, ""},
        {"<SPRITE=3> 50", 3, ""},
        {"<sprite name=\"ticket\"> 50", -1, "ticket"},
        {"<sprite name=ticket> 50", -1, "ticket"},
        {"<sprite=\"CashIcon\" index=0> 50", 0, "CashIcon"},
        {"<sprite index=2> 50", 2, ""},
    };
    for (const SpriteCase& c : cases) {
        ParsedText p = ParseRichText(c.markup, kBase);
        EXPECT_EQ(p.plain, " 50") << c.markup;  // a sprite leaves nothing in the plain text
        ASSERT_FALSE(p.elements.empty()) << c.markup;
        const TextElement& e = p.elements[0];
        EXPECT_EQ(e.kind, TextElement::Kind::Sprite) << c.markup;
        EXPECT_EQ(e.spriteIndex, c.index) << c.markup;
        EXPECT_EQ(e.spriteName, c.name) << c.markup;
    }
}

TEST(RichText, PlainModeAndLineBreaksAndBadBytes) {
    ParsedText plain = ParseRichText("<b>x</b>", kBase, false);
    EXPECT_EQ(plain.plain, "<b>x</b>");
    ParsedText lines = ParseRichText("a\r\nb", kBase);
    EXPECT_EQ(lines.plain, "a\nb");
    ASSERT_EQ(lines.elements.size(), 3u);
    EXPECT_EQ(lines.elements[1].kind, TextElement::Kind::Break);
    // A cut-off UTF-8 sequence reads as a replacement character rather than running past the end.
    ParsedText bad = ParseRichText(std::string("ok\xE2\x82"), kBase);
    // Four bytes give four elements: o, k and one for each of the two stray bytes.
    ASSERT_EQ(bad.elements.size(), 4u);
    EXPECT_EQ(bad.elements[2].codepoint, U'\uFFFD');
    // The sprite goes but the space before it stays, hence the space at the end of the expected
    // text.
    EXPECT_EQ(StripMarkup("<color=#C5F67F>$12.50</color> <sprite=1>"), "$12.50 ");
}

TEST(RichText, AnyTangleOfMarkupParsesToTextWithoutTags) {
    // Deterministic noise made of the characters markup is built from.
    const std::string alphabet = "<>/=#\"' colrspitezbnamdx0123456789%+-\n\xE2\x82";
    std::uint32_t state = 12345;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Between 0 and 39 characters, so empty text can come up too. The first round gets 12345 %
        // 40 = 25.
        int length = int(state % 40);
        for (int i = 0; i < length; ++i) {
            state = state * 1664525u + 1013904223u;
            // Takes the high bits because the low bits of this kind of generator repeat after
            // short periods.
            text += alphabet[(state >> 16) % alphabet.size()];
        }
        // A round of length zero leaves the state untouched, so without this step every round
        // after it would be empty as well.
        state = state * 1664525u + 1013904223u;
        ParsedText p = ParseRichText(text, kBase);
        // The replacement character takes three bytes in UTF-8, so one bad byte can grow to three
        // at most.
        EXPECT_LE(p.plain.size(), text.size() * 3) << text;  // replacement characters may grow bad bytes
        // The cast turns a negative index into a huge one, so this one comparison covers both ends
        // of the range.
        for (const TextElement& e : p.elements) EXPECT_LT(std::size_t(e.style), p.styles.size()) << text;
    }
}

}  // namespace
