/*
 * Cuts, recases, escapes and wraps text, and builds money texts by trimming what FormatGrouped
 * returns. Lengths are counted in bytes, so a character stored as several bytes counts more than
 * once. No state is kept between calls.
 */
#include "foundation/core/utilities/string_util.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "foundation/core/utilities/math_util.h"
#include "foundation/core/utilities/number_text.h"

namespace Game::Core {

std::vector<std::string> StringUtil::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        auto at = text.find(separator);
        // The last part runs to the end of the text, so "a," gives "a" and an empty part.
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string StringUtil::SplitStringByMaxChars(std::string_view text, int maxChars) {
    if (maxChars < 0) maxChars = 0;
    if (text.size() <= std::size_t(maxChars)) return std::string(text);
    // The dots come on top of the limit: "abcdef" cut at 3 is "abc...", six characters long.
    return std::string(text.substr(0, std::size_t(maxChars))) + "...";
}

std::string StringUtil::SplitStringByStartEnd(std::string_view text, std::string_view start, std::string_view end) {
    auto from = text.find(start);
    if (from == std::string_view::npos) return {};
    // Searching for the end only after the start marker lets both be the same text: "|a|" gives
    // "a".
    from += start.size();
    auto to = text.find(end, from);
    if (to == std::string_view::npos) return {};
    return std::string(text.substr(from, to - from));
}

std::string StringUtil::UppercaseFirstLetter(std::string_view text) {
    std::string out(text);
    // The cast matters because std::toupper is undefined for negative char values.
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string StringUtil::LowercaseFirstLetter(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = char(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

std::string StringUtil::ReplaceHtmlTags(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "\u3008";
        else if (c == '>')
            out += "\u3009";
        else
            out += c;
    }
    return out;
}

std::string StringUtil::PrepareTextForBubble(std::string_view text, int maxCharsPerLine) {
    std::istringstream words{std::string(text)};
    std::string word, line, out;
    while (words >> word) {
        // The 1 counts the joining space: at a limit of 5, "ab cd" fits and "ab cde" wraps. The
        // empty-line test keeps an overlong word from leaving a blank line before it.
        if (!line.empty() && line.size() + 1 + word.size() > std::size_t(std::max(maxCharsPerLine, 1))) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

std::string StringUtil::Concat(const std::vector<std::string_view>& parts) {
    std::string out;
    for (auto part : parts) out += part;
    return out;
}

std::string StringFormat::FormatStringToMoney(float value) {
    std::string text = FormatGrouped(value, 2);
    // Only a text with a point is trimmed, so "Infinity" stays whole and the zeros of "1,200"
    // survive once the point is gone.
    if (auto point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative such as -0.001 formats as "-0.00" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

std::string StringFormat::FormatStringToMoney(std::string_view text) {
    return FormatStringToMoney(MathUtil::ParseGlobalFloat(text));
}

}  // namespace Game::Core
