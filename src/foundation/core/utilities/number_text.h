// Number texts in the invariant culture: a point for decimals, commas between thousands. A value exactly halfway
// between two results rounds away from zero, as the game's stored texts always have.
#pragma once

#include <string>

namespace Game::Core {

// `decimals` digits after the point (0 to 9), e.g. FormatFixed(0.125, 2) is "0.13".
std::string FormatFixed(double value, int decimals);
// The same with a comma between each group of three digits of the whole part: "12,345.6".
std::string FormatGrouped(double value, int decimals);

}  // namespace Game::Core
