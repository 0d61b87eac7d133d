/*
 * Reads and writes whole JSON files through the file helpers, turning the JSON library's
 * exceptions into a status or a false return.
 */
#include "engine/storage/json.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {

JsonFile ReadJsonFile(const std::filesystem::path& file) {
    JsonFile result;
    std::string error;
    auto text = ReadFile(file, &error);
    if (!text) {
        // ReadFile fills `error` only when there was something to report; a failure without a
        // message is taken as a file that does not exist.
        result.status = error.empty() ? JsonFile::Status::Missing : JsonFile::Status::Unreadable;
        result.error = error;
        return result;
    }
    try {
        result.value = Json::parse(*text);
        result.status = JsonFile::Status::Ok;
    } catch (const std::exception& e) {
        result.status = JsonFile::Status::Damaged;
        result.error = e.what();
    }
    return result;
}

bool WriteJsonFile(const std::filesystem::path& file, const Json& value, int indent, std::string* error) {
    std::string text;
    try {
        text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        CurrentLog().Warning("could not save {}: {}", file.string(), e.what());
        if (error) *error = e.what();
        return false;
    }
    text += '\n';
    return WriteFileAtomic(file, text, error);
}

}  // namespace engine
