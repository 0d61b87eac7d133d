/*
 * Values pass through two maps: a successful Fetch replaces the fetched one, Activate copies it
 * over the active one, and lookups read the active one alone. A fetched value therefore stays
 * invisible until Activate. One mutex guards both maps and is released before a callback runs, so
 * callbacks may call back into the object.
 */
#include "engine/online/remote_config.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::online {

std::string_view FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file, std::string key)
    : _file(std::move(file)), _key(std::move(key)) {}

void LocalRemoteConfig::Fetch(std::function<void(FetchResult)> done) {
    FetchResult result;
    std::map<std::string, std::string, std::less<>> values;
    std::error_code error;
    // The error_code overload does not throw; a missing file leaves `error` clear, which tells it
    // apart from a path that could not be examined.
    const bool exists = !_file.empty() && std::filesystem::exists(_file, error);
    if (!exists && !error) {
        result.status = FetchStatus::Success;  // no file: nothing set remotely
    } else if (error) {
        result.status = FetchStatus::Failure;
        result.error = error.message();
    } else {
        const auto size = std::filesystem::file_size(_file, error);
        std::ifstream in(_file, std::ios::binary);
        // Checked before the size, because file_size returns the largest value on an error.
        if (error || !in) {
            result.status = FetchStatus::Failure;
            result.error = "cannot read " + _file.string();
        } else if (size > kMaxFileBytes) {
            result.status = FetchStatus::Failure;
            result.error = _file.string() + " is too large";
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            values[_key] = text.str();
            result.status = FetchStatus::Success;
        }
    }
    // A failed fetch keeps the values fetched before; a missing file replaces them with an empty
    // map.
    if (result.status == FetchStatus::Success) {
        std::lock_guard lock(_mutex);
        _fetched = std::move(values);
    }
    if (done) done(std::move(result));
}

void LocalRemoteConfig::Activate(std::function<void(bool activated)> done) {
    {
        std::lock_guard lock(_mutex);
        _active = _fetched;
    }
    if (done) done(true);
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto it = _active.find(key);
    return it == _active.end() ? std::string() : it->second;
}

}  // namespace engine::online
