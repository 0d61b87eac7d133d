// Rich-text markup, read into styled elements. Tags, in any letter case:
//   <color=red> <color=#f80> <color=#ff8800> <color=#ff880080> <#ff8800>  ... </color>
//   <b> </b>   <s> </s> (strikethrough)   <size=40> <size=150%> <size=+8> ... </size>
//   <sprite=3> <sprite name="ticket"> <sprite name=ticket> <sprite="ticket" index=0>
// An opening tag with no closing one runs to the end. Anything that is not a well-formed tag is plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextStyle {
    Color color{1, 1, 1, 1};
    float size = 36;  // canvas units
    bool bold = false;
    bool strike = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextElement {
    enum class Kind : std::uint8_t { Char, Sprite, Break };
    Kind kind = Kind::Char;
    char32_t codepoint = 0;
    int style = 0;             // index into ParsedText::styles
    int spriteIndex = -1;      // <sprite=N>, or the index given with a name
    std::string spriteName;    // <sprite name="...">
    std::uint32_t source = 0;  // byte offset of this element in the plain text
};

struct ParsedText {
    std::vector<TextElement> elements;
    std::vector<TextStyle> styles;
    std::string plain;  // the text with markup removed (inline sprites leave nothing)
};

// Reads `text`; with `richText` off every character is plain.
ParsedText ParseRichText(std::string_view text, const TextStyle& base, bool richText = true);
// The text as it reads on screen, markup removed.
std::string StripMarkup(std::string_view text);

// UTF-8: the next code point at `pos` (advancing it; U+FFFD for a bad byte), and one code point encoded.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
