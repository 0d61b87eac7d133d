// An enumeration's names, listed once and serving both reading and writing. Specialise EnumNames<E>:
//
//     template <> struct EnumNames<StatType> {
//         static constexpr std::array kEntries{std::pair{StatType::None, std::string_view("None")}, ...};
//     };
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Core {

template <class E>
struct EnumNames;

struct EnumUtils {
    template <class E>
    static constexpr int GetCount() {
        return int(EnumNames<E>::kEntries.size());
    }
    // In the order listed.
    template <class E>
    static std::vector<E> GetValues() {
        std::vector<E> out;
        out.reserve(EnumNames<E>::kEntries.size());
        for (auto& [value, name] : EnumNames<E>::kEntries) out.push_back(value);
        return out;
    }
    // The listed name, or the number for a value that is not listed.
    template <class E>
    static std::string GetName(E value) {
        for (auto& [v, name] : EnumNames<E>::kEntries)
            if (v == value) return std::string(name);
        return std::to_string(static_cast<long long>(value));
    }
    // By exact name, white space around it ignored.
    template <class E>
    static bool TryParse(std::string_view text, E& value) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        for (auto& [v, name] : EnumNames<E>::kEntries)
            if (name == text) {
                value = v;
                return true;
            }
        return false;
    }
    template <class E>
    static std::optional<E> TryParse(std::string_view text) {
        E value{};
        if (TryParse(text, value)) return value;
        return std::nullopt;
    }
    // Throws std::invalid_argument for a text that names no value.
    template <class E>
    static E Parse(std::string_view text) {
        E value{};
        if (!TryParse(text, value)) throw std::invalid_argument("no such name: " + std::string(text));
        return value;
    }
};

}  // namespace Game::Core
