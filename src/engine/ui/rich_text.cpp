/*
 * Decodes and encodes UTF-8 and turns marked-up text into a list of styled elements. Parser::Run
 * walks the text and, at a '<', hands the text up to the next '>' to ReadTag and the result to
 * Apply; if either refuses, the '<' is read as an ordinary character. Accepted colour, size, bold
 * and strike tags add no element and change only the open state, which Style folds into an index
 * in the shared style table when the next element is made. The base style sits at index 0 of that
 * table and at the bottom of the colour and size stacks.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

// Needs pos < s.size(), since the lead byte is read unchecked. A failure yields U+FFFD and moves
// on by one byte, so a caller's loop always advances.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    // The lead byte's top bits give the number of bytes that follow: 0xE2 >> 4 is 14, so two more.
    // A stray continuation byte matches no case and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++pos;
        return c;
    }
    // The last byte needed is at pos + extra, so a sequence cut off by the end of the text is
    // refused before anything past it is read.
    if (extra < 0 || pos + std::size_t(extra) >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for two extra bytes 0x3F >> 2 is 0x0F, the low
    // four.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char t = static_cast<unsigned char>(s[pos + std::size_t(i)]);
        // Continuation bytes look like 10xxxxxx. Skipping just the lead byte lets a good character
        // that starts right after it still be decoded.
        if ((t >> 6) != 2) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (t & 0x3F);
    }
    pos += std::size_t(extra) + 1;
    return cp;
}

// The range picks the shortest form. U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02,
// 0x80 | 0x2C, giving E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Through unsigned char, because std::tolower is undefined for negative values, which bytes
    // above 0x7F become where char is signed.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes; spaces inside them stay, and a lone or mismatched quote is
// kept as part of the value.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> Number(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number, so "12px" is refused rather than read as 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// One tag's content between '<' and '>': its lower-case name, whether it closes, the value after '=' and
// the attributes that follow it (name=value pairs, values maybe quoted).
struct Tag {
    std::string name;
    bool closing = false;
    // Absent and empty differ: <size> has no value, while <size=> has an empty one.
    std::optional<std::string> value;
    std::vector<std::pair<std::string, std::string>> attributes;
};

std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i < body.size() && body[i] == '#') {  // <#rrggbb> shorthand for a colour
        // The '#' stays in the value, so <#ff8800> reaches Apply exactly as <color=#ff8800> would.
        tag.name = "color";
        tag.value = std::string(body.substr(i));
        return tag;
    }
    std::size_t start = i;
    while (i < body.size() && std::isalpha(static_cast<unsigned char>(body[i]))) ++i;
    // No letter after the '<', as in "1 < 2 > 0", means this is no tag and the text stays as
    // written.
    if (i == start) return std::nullopt;
    tag.name = Lower(body.substr(start, i - start));
    std::string_view rest = body.substr(i);
    // Takes one value off the front of r and leaves the rest for the attribute loop: from "ticket"
    // index=0, with its quotes, it returns ticket and leaves index=0. A quoted value may hold
    // spaces; without its closing quote it runs to the end.
    auto readValue = [](std::string_view& r) -> std::string {
        r = Trim(r);
        std::size_t end = 0;
        if (!r.empty() && (r[0] == '"' || r[0] == '\'')) {
            end = r.find(r[0], 1);
            end = end == std::string_view::npos ? r.size() : end + 1;
        } else {
            end = r.find(' ');
            if (end == std::string_view::npos) end = r.size();
        }
        std::string v(Unquote(r.substr(0, end)));
        r.remove_prefix(end);
        return v;
    };
    if (!rest.empty() && rest[0] == '=') {
        rest.remove_prefix(1);
        tag.value = readValue(rest);
    }
    while (!Trim(rest).empty()) {
        rest = Trim(rest);
        std::size_t eq = rest.find('=');
        // Leftover words without '=' spoil the whole tag, so <b foo> is shown as text.
        if (eq == std::string_view::npos) return std::nullopt;
        std::string key = Lower(Trim(rest.substr(0, eq)));
        for (char c : key)
            if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        rest.remove_prefix(eq + 1);
        tag.attributes.emplace_back(key, readValue(rest));
    }
    if (tag.closing && (tag.value || !tag.attributes.empty())) return std::nullopt;
    return tag;
}

class Parser {
public:
    Parser(std::string_view text, const TextStyle& base) : _text(text) {
        // These three entries are the floor that Style and Pop rely on: back() and styles[0] are
        // valid from here on.
        _out.styles.push_back(base);
        _colors.push_back(base.color);
        _sizes.push_back(base.size);
    }

    // Moves the result out at the end, so a Parser serves for a single run.
    ParsedText Run(bool rich) {
        std::size_t pos = 0;
        while (pos < _text.size()) {
            if (rich && _text[pos] == '<') {
                std::size_t close = _text.find('>', pos + 1);
                std::size_t nextOpen = _text.find('<', pos + 1);
                // Another '<' before the next '>' means this one opens nothing: in "a < b <b>" the
                // first is text and the second is a tag.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                    if (auto tag = ReadTag(_text.substr(pos + 1, close - pos - 1)); tag && Apply(*tag)) {
                        pos = close + 1;
                        continue;
                    }
                }
            }
            char32_t cp = DecodeUtf8(_text, pos);
            // Dropped from both the elements and the plain text, so "\r\n" gives a single break.
            if (cp == '\r') continue;
            TextElement e;
            // Taken before the character is appended, so it is the offset of its first byte.
            e.source = std::uint32_t(_out.plain.size());
            e.style = Style();
            if (cp == '\n') {
                e.kind = TextElement::Kind::Break;
            } else {
                // A tab becomes a space element, while the plain text keeps the tab itself.
                e.codepoint = cp == '\t' ? U' ' : cp;
            }
            AppendUtf8(_out.plain, cp);
            _out.elements.push_back(std::move(e));
        }
        return std::move(_out);
    }

private:
    // Applies a recognised tag; false leaves it to be shown as text.
    bool Apply(const Tag& tag) {
        if (tag.name == "color") {
            if (tag.closing) return Pop(_colors);
            Color c;
            if (!tag.value || !tag.attributes.empty() || !ParseColor(*tag.value, c)) return false;
            _colors.push_back(c);
            return true;
        }
        if (tag.name == "size") {
            if (tag.closing) return Pop(_sizes);
            if (!tag.value || !tag.attributes.empty()) return false;
            std::string_view v = *tag.value;
            // Percentages count from the base size and signed values from the size now open: with
            // a base of 36, <size=150%> gives 54 and a <size=+8> inside it gives 62.
            float base = _out.styles[0].size, current = _sizes.back();
            float size = 0;
            if (!v.empty() && v.back() == '%') {
                auto n = Number(v.substr(0, v.size() - 1));
                if (!n) return false;
                size = base * *n / 100.f;
            } else if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
                auto n = Number(v.substr(1));
                if (!n) return false;
                size = current + (v[0] == '+' ? *n : -*n);
            } else {
                auto n = Number(v);
                if (!n) return false;
                size = *n;
            }
            // Written as a negation so that NaN is refused too.
            if (!(size > 0)) return false;
            _sizes.push_back(size);
            return true;
        }
        if (tag.name == "b" || tag.name == "s") {
            if (tag.value || !tag.attributes.empty()) return false;
            // Counts open tags, so the y in <b><b>x</b>y</b> is still bold. A stray closing tag
            // leaves the count at zero.
            int& depth = tag.name == "b" ? _bold : _strike;
            depth = tag.closing ? std::max(0, depth - 1) : depth + 1;
            return true;
        }
        if (tag.name == "sprite" && !tag.closing) return Sprite(tag);
        return false;
    }

    bool Sprite(const Tag& tag) {
        TextElement e;
        e.kind = TextElement::Kind::Sprite;
        if (tag.value) {
            auto n = Number(*tag.value);
            // A whole number from zero up is an index and a value that is no number is a name;
            // "-1" and "2.5" are neither, so the tag stays text.
            if (n && *n >= 0 && *n == float(int(*n))) {
                e.spriteIndex = int(*n);
            } else if (!tag.value->empty() && !n) {
                e.spriteName = *tag.value;
            } else {
                return false;
            }
        }
        for (auto& [key, value] : tag.attributes) {
            if (key == "name" && !value.empty()) {
                e.spriteName = value;
            } else if (key == "index") {
                auto n = Number(value);
                if (!n || *n < 0) return false;
                e.spriteIndex = int(*n);
            } else if (key != "tint" && key != "color") {
                return false;
            }
        }
        if (e.spriteIndex < 0 && e.spriteName.empty()) return false;
        // Nothing is added to the plain text, so a sprite shares its offset with whatever
        // character follows it.
        e.source = std::uint32_t(_out.plain.size());
        e.style = Style();
        _out.elements.push_back(std::move(e));
        return true;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // The base entry stays. The result is true even then, so a surplus closing tag vanishes
        // instead of being shown.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    int Style() {
        TextStyle s = _out.styles[0];
        s.color = _colors.back();
        s.size = _sizes.back();
        // Tags can only add bold or strike: a base style that is already bold stays so after </b>.
        s.bold = s.bold || _bold > 0;
        s.strike = s.strike || _strike > 0;
        // Reuses an equal style, so text back in the base style gets index 0 again and the table
        // holds no duplicates.
        for (std::size_t i = 0; i < _out.styles.size(); ++i)
            if (_out.styles[i] == s) return int(i);
        _out.styles.push_back(s);
        return int(_out.styles.size() - 1);
    }

    std::string_view _text;
    ParsedText _out;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _bold = 0;
    int _strike = 0;
};

}  // namespace

ParsedText ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    return Parser(text, base).Run(richText);
}

// Runs the full parser, so malformed tags survive in the result and carriage returns do not.
std::string StripMarkup(std::string_view text) { return ParseRichText(text, TextStyle{}).plain; }

}  // namespace engine
