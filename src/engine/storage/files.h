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
// The same, without logging the failure: for threads other than the frame loop's, which must not log.
bool TryWriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string& error);

// The whole file; none when it is missing (then `error` is left empty) or cannot be read (`error` says why). Waits
// first for the writes of `file` on their way (below): a read in this process sees the last write handed in.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error = nullptr);

// A write of `file` handed to another thread is on its way from Begin to its End (each Begin has one End).
void BeginPendingWrite(const std::filesystem::path& file);
void EndPendingWrite(const std::filesystem::path& file);

// Moves a damaged file out of the way, to NAME.damaged, or NAME.damaged.1, .2, ... when that exists; never over
// another file. Returns where it went; none when it could not be moved (logged).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

// Test hooks for the write above, so tests can prove what a crash or a full disk leaves behind.
// - FailWritesWith(code): while `code` is not 0 every write fails with that errno at its write step, as on a full
//   (ENOSPC) or read-only (EROFS) disk; 0 ends it.
// - QV_TEST_KILL_WRITE=STAGE:NTH in the environment (read once): the NTH write of the process (from 1) raises
//   SIGKILL just after stage STAGE: 1 the temporary file made, 2 written, 3 synced, 4 closed, 5 renamed over the
//   old file, 6 the folder synced.
void FailWritesWith(int code);

}  // namespace engine
