/*
 * Reads a value held as text as a boolean, a floating-point number or an integer. The number
 * readers go through Parse, which accepts only a whole match after trimming spaces, and they turn
 * a refusal into 0. BooleanValue instead matches a fixed word list and throws on other text.
 */
#include "services/analytics/remote_config_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Game::Analytics {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters: std::tolower on a negative char is undefined.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The whole text as a number of type T, or none.
template <class T>
bool Parse(std::string_view text, T& value) {
    text = Trim(text);
    // std::from_chars refuses a leading plus, so "+5" needs it removed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const {
    const std::string text = Lower(Data);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (text == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (text == no) return false;
    throw std::invalid_argument("ConfigValue '" + Data + "' is not a boolean value");
}

double RemoteConfigValue::DoubleValue() const {
    const std::string text = Lower(Trim(Data));
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    // "inf" is not among the accepted words: its letters trip the check below and give 0.
    if (text == "infinity" || text == "-infinity")
        return text[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double value = 0;
    // Spelled-out infinities and NaN are the only words a number may be.
    if (text.find_first_of("in") != std::string::npos || !Parse(text, value)) return 0;
    return value;
}

std::int64_t RemoteConfigValue::LongValue() const {
    std::int64_t value = 0;
    // Parse stores 12 from "12px" before it returns false, so its result decides, not value.
    // "12.5" gives 0 too.
    return Parse(Data, value) ? value : 0;
}

int RemoteConfigValue::IntegerValue() const {
    int value = 0;
    return Parse(Data, value) ? value : 0;
}

bool RemoteConfigValue::isNAN() const { return std::isnan(DoubleValue()); }

}  // namespace Game::Analytics
