// The remote-configuration service: remotely set string values under keys, fetched on request. A provider may
// answer on any thread; the caller brings the answer back to the frame loop itself. The local provider reads
// one JSON document from a file and offers it under one key: a missing file is a successful, empty fetch.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine::online {

enum class FetchStatus { Success, Failure, Pending };

// Name of a status ("Success", "Failure", "Pending").
std::string_view FetchStatusName(FetchStatus status);

struct FetchResult {
    FetchStatus status = FetchStatus::Pending;
    std::string error;  // when not Success
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Fetches the values anew, never from a cache; `done` answers once.
    virtual void Fetch(std::function<void(FetchResult)> done) = 0;
    // Makes the values of the last successful fetch the current ones; `done(activated)` answers once.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    // The current value under `key`; empty when there is none.
    virtual std::string GetString(std::string_view key) const = 0;
};

// Reads `file` on each fetch; its whole text becomes the value under `key`. A missing file fetches no values;
// a file that cannot be read fails the fetch. Answers at once, on the calling thread.
class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(std::filesystem::path file, std::string key);

    void Fetch(std::function<void(FetchResult)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    std::string GetString(std::string_view key) const override;

    // Files larger than this fail the fetch: no configuration document is anywhere near it.
    static constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

private:
    std::filesystem::path _file;
    std::string _key;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _fetched;
    std::map<std::string, std::string, std::less<>> _active;
};

}  // namespace engine::online
