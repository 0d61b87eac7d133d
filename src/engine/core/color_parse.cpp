/*
 * Reads a color from "#" hex digits or from a small table of names.
 */
#include <cctype>
#include <string>

#include "engine/core/math.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Hex text has 3, 4, 6 or 8 digits, and names match in any letter case. `out` is left unchanged
// when the result is false.
bool ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        // Checked up front so that the -1 for a bad digit never enters the arithmetic below.
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        // Alpha stays 1 when the text gives only three channels.
        float channel[4] = {1, 1, 1, 1};
        bool shortForm = hex.size() <= 4;
        std::size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            // Times 17 doubles a digit, as f becomes ff: "#f80" gives 255, 136, 0.
            int v = shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
            channel[i] = float(v) / 255.f;
        }
        out = {channel[0], channel[1], channel[2], channel[3]};
        return true;
    }
    std::string name(text);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static constexpr Named kNames[] = {
        {"red", 0xff0000},       {"green", 0x00ff00}, {"blue", 0x0000ff},    {"yellow", 0xffff00}, {"orange", 0xff8000},
        {"purple", 0xa020f0},    {"white", 0xffffff}, {"black", 0x000000},   {"grey", 0x808080},   {"gray", 0x808080},
        {"lightblue", 0xadd8e6}, {"cyan", 0x00ffff},  {"magenta", 0xff00ff},
    };
    // Handled apart from the table, whose entries carry no alpha.
    if (name == "clear") {
        out = {0, 0, 0, 0};
        return true;
    }
    for (const Named& n : kNames)
        if (name == n.name) {
            out = Color::Hex(n.rgb);
            return true;
        }
    return false;
}

}  // namespace engine
