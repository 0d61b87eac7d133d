// Reading and writing the configuration records as JSON through their Fields lists. Internal to the config
// folder's sources: this header brings in the JSON library, which is costly to compile.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/json.h"
#include "foundation/config/asset_loader.h"
#include "foundation/config/keyed_table.h"
#include "foundation/core/utilities/enum_utils.h"

namespace Game::Config::JsonForm {

using engine::Json;

// Converts configuration records to and from JSON by running visitors over their Fields lists,
// where a visitor gets a name, a member and, for some fields, a presence flag. Read picks a rule
// by the member's type and hands objects to ReadRecord or ReadTable, which call Read again with a
// longer path, so an error names the exact spot. A mismatch throws through Fail and may leave the
// output partly filled. Write makes the same walk outwards with no path and no checks; shared
// pointers have a branch there alone, tables, vectors and colours in Read alone.
struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
    template <class T>
    void operator()(const char*, T&, bool*) {}
};
// Tests just that Fields can be called with a visitor. Since Fields returns void, its body is
// compiled on real use, so a member type without a JSON form shows up at the static_assert in Read
// or Write.
template <class T>
concept Record = requires(T& t) {
    t.Fields(FieldProbe{});
};
// An enum without a name list does not match and ends at the static_assert, since enums travel as
// names and not as numbers.
template <class T>
concept Enumeration = std::is_enum_v<T> && requires {
    Core::EnumNames<T>::kEntries;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsTable : std::false_type {};
template <class K, class V>
struct IsTable<KeyedTable<K, V>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// ---- strict reading of the shipped assets: any mismatch throws ConfigError with the file and field path

class AssetReader {
public:
    AssetReader(std::string file) : _file(std::move(file)) {}

    // The type match is exact and made at compile time: a bool takes no 0 or 1, and an int takes
    // no fraction.
    template <class T>
    void Read(const Json& value, T& out, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) Fail(path, "expected true or false");
            out = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            // The range is checked before the cast, so 256 is refused instead of wrapping to 0.
            out = static_cast<std::uint8_t>(Integer(value, path, 0, 255));
        } else if constexpr (std::is_same_v<T, int>) {
            out = static_cast<int>(
                Integer(value, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        } else if constexpr (std::is_same_v<T, float>) {
            // Whole numbers pass too, so 15 is a valid float.
            if (!value.is_number()) Fail(path, "expected a number");
            double number = value.get<double>();
            // The bound lies below the largest float (about 3.4e38), so the cast below cannot
            // overflow.
            if (!std::isfinite(number) || std::fabs(number) > 1e30) Fail(path, "number out of range");
            out = static_cast<float>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) Fail(path, "expected a text");
            out = value.get<std::string>();
        } else if constexpr (Enumeration<T>) {
            if (!value.is_string()) Fail(path, "expected a name");
            if (!Core::EnumUtils::TryParse(value.get<std::string>(), out))
                Fail(path, "unknown name \"" + value.get<std::string>() + "\"");
        } else if constexpr (std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::IVec2>) {
            if (!value.is_array() || value.size() != 2) Fail(path, "expected [x, y]");
            // The component's own type picks the rule for each half, and the path gains its index,
            // as in "DeliverTime[2][0]".
            Read(value[0], out.x, path + "[0]");
            Read(value[1], out.y, path + "[1]");
        } else if constexpr (std::is_same_v<T, engine::Color>) {
            if (!value.is_string() || !engine::ParseColor(value.get<std::string>(), out))
                Fail(path, "expected a colour such as \"#ffcc00\"");
        } else if constexpr (IsVector<T>::value) {
            if (!value.is_array()) Fail(path, "expected a list");
            // Clearing before resizing makes each element start from its defaults, so an object in
            // the list that omits a field cannot inherit an old element's value.
            out.clear();
            out.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) Read(value[i], out[i], path + "[" + std::to_string(i) + "]");
        } else if constexpr (IsTable<T>::value) {
            ReadTable(value, out, path);
        } else if constexpr (Record<T>) {
            ReadRecord(value, out, path);
        } else {
            // The condition depends on T, so it fires only when a type reaches this branch.
            static_assert(sizeof(T) == 0, "no JSON form for this field type");
        }
    }

    // An absent member keeps the value that out already had, while a member that no field takes is
    // an error.
    template <class T>
    void ReadRecord(const Json& value, T& out, const std::string& path) {
        if (!value.is_object()) Fail(path, "expected an object");
        // Counts the fields found. This equals the object's size exactly when each member was
        // taken, provided Fields names no member twice.
        std::size_t matched = 0;
        auto field = [&](const char* name, auto& member, bool* present = nullptr) {
            auto it = value.find(name);
            // Set before the early return, so the flag is also written as false for an absent
            // member.
            if (present) *present = it != value.end();
            if (it == value.end()) return;
            ++matched;
            // The root path is empty, which gives "Tax" and not ".Tax".
            Read(*it, member, path.empty() ? std::string(name) : path + "." + name);
        };
        out.Fields(field);
        if (matched == value.size()) return;
        // Name the member that no field takes: a typo would otherwise leave a default in silence.
        for (auto& item : value.items()) {
            const std::string& key = item.key();  // a named reference, not a binding: lambdas may capture it
            bool known = false;
            // A second pass over Fields that compares names and leaves the members alone. It runs
            // only when the counts differ, so a well-formed object never pays for it.
            auto probe = [&](const char* name, auto&, bool* = nullptr) { known = known || key == name; };
            out.Fields(probe);
            if (!known) Fail(path.empty() ? key : path + "." + key, "no such field");
        }
    }

    // Replaces the table's whole content. Rows are added in the order the JSON object yields them.
    template <class K, class V>
    void ReadTable(const Json& value, KeyedTable<K, V>& out, const std::string& path) {
        if (!value.is_object()) Fail(path, "expected an object of rows by key");
        out.Clear();
        for (auto& [text, row] : value.items()) {
            std::string rowPath = path + "." + text;
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = text;
            } else if constexpr (Enumeration<K>) {
                if (!Core::EnumUtils::TryParse(text, key)) Fail(rowPath, "unknown key");
            } else {
                static_assert(std::is_same_v<K, int>);
                std::size_t used = 0;
                try {
                    // stoi stops at the first character it cannot use: "12a" gives 12 with used =
                    // 2, which differs from the length 3 and is refused below. Text without digits
                    // or beyond int throws, and used = 0 leads to the same error.
                    key = std::stoi(text, &used);
                } catch (const std::exception&) {
                    used = 0;
                }
                if (used == 0 || used != text.size()) Fail(rowPath, "expected a whole-number key");
            }
            // Different texts can parse to one key, such as "7" and "07" for an int table, and the
            // later row would otherwise compete with the earlier one.
            if (out.Contains(key)) Fail(rowPath, "key given twice");
            // The row is built apart and stored only once it has been read in full.
            V parsed{};
            Read(row, parsed, rowPath);
            out.Set(std::move(key), std::move(parsed));
        }
    }

    // Never returns, so callers may go on to use the value as checked.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw ConfigError(_file, path, problem);
    }

private:
    long long Integer(const Json& value, const std::string& path, long long min, long long max) {
        if (!value.is_number_integer()) Fail(path, "expected a whole number");
        // An unsigned value above the signed range would turn negative in the conversion below:
        // 18446744073709551615 would become -1 and pass as an int. Comparing it unsigned first
        // needs a max that is not negative.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(max))
            Fail(path, "number out of range");
        long long number = value.get<long long>();
        if (number < min || number > max) Fail(path, "number out of range");
        return number;
    }

    std::string _file;
};

// ---- writing (the remote document for the log)

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return Json(int(value));
    } else if constexpr (std::is_same_v<T, float>) {
        // Widening is exact, so the float's rounding becomes visible: 0.1f is written as about
        // 0.10000000149.
        return Json(double(value));
    } else if constexpr (Enumeration<T>) {
        return Json(Core::EnumUtils::GetName(value));
    } else if constexpr (IsVector<T>::value) {
        // Starting from an explicit array makes an empty vector come out as [] and not as null.
        Json list = Json::array();
        for (auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (IsShared<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        // Ignores the presence flag, so fields still at their defaults are written as well.
        auto field = [&](const char* name, auto& member, bool* = nullptr) { object[name] = Write(member); };
        // Fields is not const because the reader fills members through it. This visitor only reads
        // them, so the value stays unchanged.
        const_cast<T&>(value).Fields(field);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

}  // namespace Game::Config::JsonForm
