// Damages a JSON document the way disks, editors and cheats do, one seeded change at a time: bytes flipped or cut,
// members deleted, duplicated, swapped or retyped, numbers made huge, negative or not numbers at all, arrays nested
// past any sane depth, and text that is not UTF-8.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace abuse {

struct Mutation {
    std::string text;
    std::string what;  // the change made, for the failure message
};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}
    // One to three changes to `text`.
    Mutation Mutate(const std::string& text);

private:
    std::string Once(const std::string& text, std::string& what);
    std::string Structural(const std::string& text, std::string& what);
    std::string Lines(const std::string& text, std::string& what);
    std::string Bytes(const std::string& text, std::string& what);
    std::size_t Below(std::size_t n) { return n ? std::size_t(_random() % n) : 0; }

    std::mt19937_64 _random;
};

// The seed of mutation `index` of run `seed`, so that a failure names one number to replay.
inline std::uint64_t MutationSeed(std::uint64_t seed, int index) {
    return seed * 1000003u + std::uint64_t(index) * 7919u + 17u;
}

namespace detail {

using engine::Json;

// Values no writer produces, or produces only at its limits.
inline Json OddValue(std::size_t pick) {
    switch (pick % 16) {
        case 0:
            return Json(nullptr);
        case 1:
            return Json(-1);
        case 2:
            return Json(2147483647);
        case 3:
            return Json(-2147483648LL);
        case 4:
            return Json(9223372036854775807LL);
        case 5:
            return Json(1e300);
        case 6:
            return Json(-1e300);
        case 7:
            return Json("NaN");
        case 8:
            return Json("Infinity");
        case 9:
            return Json("-0");
        case 10:
            return Json(true);
        case 11:
            return Json::array();
        case 12:
            return Json::object();
        case 13:
            return Json(1e-320);
        case 14:
            return Json(std::string(3000, 'x'));
        default:
            return Json(0.5);
    }
}

// Every value in the document, depth first, as pointers into it.
inline void Collect(Json& value, std::vector<Json*>& all, std::size_t level, std::size_t& depth) {
    all.push_back(&value);
    depth = std::max(depth, level);
    if (value.is_structured())
        for (auto& child : value) Collect(child, all, level + 1, depth);
}

}  // namespace detail

using detail::Collect;
using detail::OddValue;
using engine::Json;

inline Mutation Mutator::Mutate(const std::string& text) {
    Mutation m{text, {}};
    const int changes = 1 + int(Below(3));
    for (int i = 0; i < changes; ++i) {
        std::string what;
        m.text = Once(m.text, what);
        m.what += (m.what.empty() ? "" : "; ") + what;
        if (m.text.size() > (4u << 20)) break;  // past any save: the size check refuses it, no need to grow it more
    }
    return m;
}

inline std::string Mutator::Once(const std::string& text, std::string& what) {
    switch (Below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return Structural(text, what);
        case 4:
        case 5:
        case 6:
            return Lines(text, what);
        default:
            return Bytes(text, what);
    }
}

inline std::string Mutator::Structural(const std::string& text, std::string& what) {
    // A text nested deeper than any writer goes is changed as bytes: walking or copying its tree would take the
    // stack of the run that damages it.
    int level = 0, deepest = 0;
    for (char c : text) {
        level += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0;
        deepest = std::max(deepest, level);
    }
    if (deepest > 400) return Bytes(text, what);
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Bytes(text, what);
    std::vector<Json*> all;
    std::size_t depth = 0;
    Collect(doc, all, 0, depth);
    // A deeply nested document is written on one line: its indentation alone would fill the disk.
    const int indent = depth > 12 ? -1 : 2;
    Json& at = *all[Below(all.size())];
    switch (Below(7)) {
        case 0: {  // a value of another type, or at a limit
            const std::size_t pick = Below(16);
            at = OddValue(pick);
            what = "odd value " + std::to_string(pick);
            break;
        }
        case 1:  // a member or element gone
            if (at.is_object() && !at.empty()) {
                auto it = std::next(at.begin(), std::ptrdiff_t(Below(at.size())));
                what = "deleted " + it.key();
                at.erase(it);
            } else if (at.is_array() && !at.empty()) {
                at.erase(at.begin() + std::ptrdiff_t(Below(at.size())));
                what = "deleted an element";
            } else {
                at = nullptr;
                what = "nulled";
            }
            break;
        case 2:  // two values swapped
        {
            Json& other = *all[Below(all.size())];
            if (&other != &at && !other.is_structured() && !at.is_structured()) std::swap(at, other);
            what = "swapped";
            break;
        }
        case 3:  // an element repeated many times
            if (at.is_array() && !at.empty()) {
                Json copy = at[Below(at.size())];
                // Many copies of a small element only: the text stays within what a disk holds.
                const bool small = copy.dump().size() < 400;
                const std::size_t times = small && Below(4) == 0 ? 3000 : 5;
                for (std::size_t i = 0; i < times; ++i) at.push_back(copy);
                what = "repeated an element " + std::to_string(times) + " times";
            } else {
                at = Json::array({at, at});
                what = "wrapped in an array";
            }
            break;
        case 4: {  // deep nesting
            const std::size_t nesting = Below(2) ? 200 : 5000;
            Json inner = at;
            for (std::size_t i = 0; i < std::min<std::size_t>(nesting, 300); ++i) inner = Json::array({inner});
            at = inner;
            what = "nested " + std::to_string(nesting);
            if (nesting > 300) {  // deeper than the writer's recursion wants: nest in the text
                std::string out = doc.dump(indent, ' ', false, Json::error_handler_t::replace);
                out = std::string(nesting, '[') + out + std::string(nesting, ']');
                return out;
            }
            break;
        }
        case 5:  // a number nudged to a sign or size no game writes
            if (at.is_number()) {
                const double v = at.get<double>();
                const double pick[] = {-v, v * 1e9, -1, v + 0.5, 1e38, 3.5e38, -2147483649.0};
                at = pick[Below(7)];
                what = "number changed";
            } else if (at.is_string()) {
                const char* odd[] = {"",     "(nan, nan, nan)", "(1e39, 0, 0)", "03/05/2024 99:99:99",
                                     "(,,)", "\xef\xbf\xbf",    "-1",           "(1.0, 2.0)"};
                at = odd[Below(8)];
                what = "text changed";
            } else {
                at = OddValue(Below(16));
                what = "odd value";
            }
            break;
        default: {  // a member renamed to a near or empty key
            if (at.is_object() && !at.empty()) {
                auto it = std::next(at.begin(), std::ptrdiff_t(Below(at.size())));
                std::string key = it.key();  // NOLINT(performance-unnecessary-copy-initialization): outlives the erase
                Json value = *it;
                at.erase(it);
                at[Below(2) ? key + "x" : std::string()] = value;
                what = "renamed " + key;
            } else {
                at = OddValue(Below(16));
                what = "odd value";
            }
            break;
        }
    }
    return doc.dump(indent, ' ', false, Json::error_handler_t::replace);
}

inline std::string Mutator::Lines(const std::string& text, std::string& what) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 3) return Bytes(text, what);
    const std::size_t i = 1 + Below(lines.size() - 2), j = 1 + Below(lines.size() - 2);
    switch (Below(3)) {
        case 0:  // a member written twice, as a merge of two saves would
            lines.insert(lines.begin() + std::ptrdiff_t(j), lines[i]);
            what = "duplicated line " + std::to_string(i);
            break;
        case 1:
            std::swap(lines[i], lines[j]);
            what = "swapped lines " + std::to_string(i) + " and " + std::to_string(j);
            break;
        default:
            lines.erase(lines.begin() + std::ptrdiff_t(i));
            what = "deleted line " + std::to_string(i);
            break;
    }
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) out += lines[k] + (k + 1 < lines.size() ? "\n" : "");
    return out;
}

inline std::string Mutator::Bytes(const std::string& text, std::string& what) {
    std::string out = text;
    if (out.empty()) return what = "empty", out;
    const std::size_t at = Below(out.size());
    switch (Below(6)) {
        case 0:
            out[at] = char(std::uint8_t(out[at]) ^ (1u << Below(8)));
            what = "flipped a bit at " + std::to_string(at);
            break;
        case 1:
            out.resize(at);
            what = "cut at " + std::to_string(at);
            break;
        case 2: {
            const char* bad[] = {"\xff", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x00"};
            const std::size_t pick = Below(6);
            out.insert(at, std::string(bad[pick], pick == 5 ? 1 : std::char_traits<char>::length(bad[pick])));
            what = "invalid UTF-8 " + std::to_string(pick) + " at " + std::to_string(at);
            break;
        }
        case 3:
            out[at] = char(Below(256));
            what = "random byte at " + std::to_string(at);
            break;
        case 4:
            out.erase(at, 1 + Below(40));
            what = "erased bytes at " + std::to_string(at);
            break;
        default: {
            const char* odd[] = {"NaN", "-Infinity", "1e999", "-0", "99999999999999999999999", "0x1F", "\"\\ud800\""};
            out.insert(at, odd[Below(7)]);
            what = "inserted a number-like text at " + std::to_string(at);
            break;
        }
    }
    return out;
}

}  // namespace abuse
