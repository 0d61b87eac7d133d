#include "foundation/core/utilities/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::Core {

std::string FormatFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // A tie at `decimals` digits is exactly an odd multiple of 2^-(decimals+1); nudging it one step outward
    // makes the correctly rounded result the one away from zero.
    double scaled = std::ldexp(value, decimals + 1);
    if (std::abs(scaled) < 9.0e15 && scaled == std::trunc(scaled) && std::fmod(std::abs(scaled), 2.0) == 1.0)
        value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
    return fmt::format("{:.{}f}", value, decimals);
}

std::string FormatGrouped(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    std::size_t start = text[0] == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    if (!std::isdigit(static_cast<unsigned char>(text[start]))) return text;
    for (std::size_t i = end; i > start + 3; i -= 3) text.insert(i - 3, 1, ',');
    return text;
}

}  // namespace Game::Core
