// Text helpers: splitting, cutting, case, markup-safe text and word wrapping, and grouped money texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Core {

struct StringUtil {
    // The parts between each `separator` (empty parts kept).
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The text itself when it has at most `maxChars` characters, else its first `maxChars` and "...".
    static std::string SplitStringByMaxChars(std::string_view text, int maxChars);
    // The text between the first `start` and the first `end` after it; empty when either is missing.
    static std::string SplitStringByStartEnd(std::string_view text, std::string_view start, std::string_view end);
    static std::string UppercaseFirstLetter(std::string_view text);
    static std::string LowercaseFirstLetter(std::string_view text);
    // "<" and ">" become "〈" and "〉", so player text cannot open rich-text tags.
    static std::string ReplaceHtmlTags(std::string_view text);
    // Words wrapped into lines of at most `maxCharsPerLine` characters (a longer word stands alone), joined
    // by line feeds.
    static std::string PrepareTextForBubble(std::string_view text, int maxCharsPerLine);
    static std::string Concat(const std::vector<std::string_view>& parts);
};

struct StringFormat {
    // Grouped thousands and up to two decimals, trailing zeros dropped: "1,234.5", "12".
    static std::string FormatStringToMoney(float value);
    // The text read as an invariant number first (0 when it is none).
    static std::string FormatStringToMoney(std::string_view text);
};

}  // namespace Game::Core
