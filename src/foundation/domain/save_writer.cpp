// Writes GameData as the save file's text. Its own small writer rather than the JSON library's: floats must come out in
// their shortest single-precision form (0.1, not 0.10000000149011612), always with a point or an exponent.
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/domain/save_file.h"

namespace Game::Domain {

namespace {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
std::string NumberText(T value) {
    // JSON has no spelling for NaN or infinity: NaN is written as 0, infinity as the largest
    // finite value of its sign.
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    char buffer[64];
    // Without a format, to_chars gives the shortest text that reads back as the same T, which is
    // why a float must not be widened to double first. That text is far shorter than the buffer,
    // so no error can come back.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // 5 comes out as "5" and becomes "5.0"; "1e+20" already has its exponent and stays.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The length of the valid UTF-8 sequence at `i`, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte,
    // or anything from 0xF8 up, fits no pattern and gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text stops here, before bytes beyond it are read.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) >> 6) != 2) return 0;
    if (n == 2 && c < 0xC2) return 0;                                         // overlong
    if (n == 3 && c == 0xE0 && byte(i + 1) < 0xA0) return 0;                  // overlong
    if (n == 3 && c == 0xED && byte(i + 1) >= 0xA0) return 0;                 // surrogate
    if (n == 4 && (c > 0xF4 || (c == 0xF0 && byte(i + 1) < 0x90))) return 0;  // beyond U+10FFFF, overlong
    // F4 90 80 80 would be U+110000, one past the last code point.
    if (n == 4 && c == 0xF4 && byte(i + 1) >= 0x90) return 0;
    return n;
}

// The counterpart of the reader's visitor: Fields() calls it with key and value, and the Value
// overload for the type appends the text. _empty has one entry per open bracket, and both the
// commas and the indent come from it.
class Writer {
public:
    std::string Take() { return std::move(_out); }

    template <class T>
    void operator()(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }

    template <class R>
    void Record(const R& record) {
        Open('{');
        R::Fields(record, *this);
        if constexpr (std::is_base_of_v<Core::Observable, R>) (*this)("IsChanged", record.IsChanged());
        Close('}');
    }

private:
    void Value(bool v) { _out += v ? "true" : "false"; }
    void Value(int v) { fmt::format_to(std::back_inserter(_out), "{}", v); }
    void Value(float v) { _out += NumberText(v); }
    void Value(double v) { _out += NumberText(v); }
    void Value(const std::string& v) { Text(v); }
    void Value(const Money& m) {
        Open('{');
        (*this)("Cent", m.Cent());
        (*this)("Dollar", m.Dollar());
        Close('}');
    }
    void Value(const CounterTable& table) {
        Open('{');
        for (const auto& [name, value] : table.Entries()) (*this)(name, value);
        Close('}');
    }
    template <class E>
    requires std::is_enum_v<E>
    void Value(E v) { Value(int(v)); }
    template <class T>
    void Value(const std::optional<T>& v) {
        if (v)
            Value(*v);
        else
            _out += "null";
    }
    // A null pointer is written as null, which the reader takes for a field but refuses inside a
    // list, so lists must hold none.
    template <class T>
    void Value(const std::shared_ptr<T>& v) {
        if (v)
            Record(*v);
        else
            _out += "null";
    }
    template <class T>
    void Value(const std::vector<T>& list) {
        Open('[');
        for (const T& item : list) {
            Element();
            Value(item);
        }
        Close(']');
    }
    template <class R>
    requires std::is_class_v<R>
    void Value(const R& record) { Record(record); }

    void Open(char bracket) {
        _out += bracket;
        _empty.push_back(true);
    }
    void Close(char bracket) {
        // Popped before the new line, so the bracket lines up with the level outside it. An empty
        // object or list stays on one line as {} or [].
        bool empty = _empty.back();
        _empty.pop_back();
        if (!empty) NewLine();
        _out += bracket;
    }
    // Before a member or an element: the comma after the one before, a new line, the indent.
    void Element() {
        // Tested before it is cleared, or the first member would get a comma too.
        if (!_empty.back()) _out += ',';
        _empty.back() = false;
        NewLine();
    }
    void Key(std::string_view key) {
        Element();
        Text(key);
        _out += ": ";
    }
    void NewLine() {
        _out += '\n';
        _out.append(_empty.size() * 2, ' ');
    }
    // A JSON string; bytes that are not UTF-8 become U+FFFD, so the file always reads back.
    void Text(std::string_view s) {
        _out += '"';
        for (std::size_t i = 0; i < s.size();) {
            char c = s[i];
            std::size_t n = Utf8Length(s, i);
            if (n == 0) {
                _out += "\\ufffd";
                ++i;
                continue;
            }
            if (n > 1) {
                _out.append(s.substr(i, n));
            } else if (c == '"' || c == '\\') {
                _out += '\\';
                _out += c;
            } else if (c == '\n') {
                _out += "\\n";
            } else if (c == '\r') {
                _out += "\\r";
            } else if (c == '\t') {
                _out += "\\t";
            } else if (static_cast<unsigned char>(c) < 0x20) {
                fmt::format_to(std::back_inserter(_out), "\\u{:04x}", int(c));
            } else {
                _out += c;
            }
            i += n;
        }
        _out += '"';
    }

    std::string _out;
    std::vector<bool> _empty;  // per open object or array: nothing written in it yet
};

}  // namespace

std::string WriteGameData(const GameData& data) {
    Writer writer;
    writer.Record(data);
    std::string text = writer.Take();
    text += '\n';
    return text;
}

}  // namespace Game::Domain
