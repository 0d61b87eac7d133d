// Whole-file reads and writes for the player's files. A write goes to a temporary file in the same folder, is
// synced, renamed over the old file and the folder synced, so a crash leaves the old file or the new one, never
// half of one. Failures come back as values (and are logged); nothing here throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True when `file` now holds `content`. On false the old file is untouched and `error` (when given) says why.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

// The whole file; none when it is missing (then `error` is left empty) or cannot be read (`error` says why).
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error = nullptr);

// Moves a damaged file out of the way, to NAME.damaged, or NAME.damaged.1, .2, ... when that exists; never over
// another file. Returns where it went; none when it could not be moved (logged).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace engine
