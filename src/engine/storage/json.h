// JSON for the player's files and the configuration. Include only where needed: this header alone costs about
// four seconds of compile time per file.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Objects keep their keys in the order they were written.
using Json = nlohmann::ordered_json;

struct JsonFile {  // NOLINT(bugprone-exception-escape): flagged inside the JSON library its field comes from
    enum class Status { Ok, Missing, Unreadable, Damaged };
    Status status = Status::Missing;
    Json value;         // when Ok
    std::string error;  // when Unreadable or Damaged
};

// Reads and parses a whole file; never throws.
JsonFile ReadJsonFile(const std::filesystem::path& file);

// Writes `value` through WriteFileAtomic, indented by `indent` spaces (-1: on one line), ending in a newline.
// Text that is not valid UTF-8 is written with replacement characters. False on failure (the old file stays).
bool WriteJsonFile(const std::filesystem::path& file, const Json& value, int indent = 2, std::string* error = nullptr);

}  // namespace engine
