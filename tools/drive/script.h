// The driver's command language: one command a line, words separated by spaces, "quoted words" may hold
// spaces and \" escapes. Blank lines and lines starting with # are skipped.
#pragma once

#include <string>
#include <vector>

namespace drive {

// Splits a line into words; false with a reason when a quote is left open.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace drive
