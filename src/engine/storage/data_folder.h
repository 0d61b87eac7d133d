// The player's data folder: $XDG_DATA_HOME/quorvel/, else ~/.local/share/quorvel/, or a folder given on the command
// line. Held for the whole run: made when missing, checked writable and locked, so that a second game on the
// same folder is refused. The lock is an flock on quorvel.lock in the folder; it goes with the object (or with
// the process, however it ends).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

// A data folder that cannot be used; the message says which folder and why, for the player to read.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
public:
    // `path` empty: DefaultPath(). Throws StorageError when the folder cannot be made, written or locked.
    explicit DataFolder(std::filesystem::path path = {});
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File(std::string_view name) const { return _path / name; }

    // From the environment; throws StorageError when neither XDG_DATA_HOME nor HOME is set.
    static std::filesystem::path DefaultPath();

private:
    std::filesystem::path _path;
    int _lock = -1;  // descriptor of the locked file
};

}  // namespace engine
