/*
 * Settles on one folder, creates it if needed, and proves it usable by taking an exclusive lock on
 * a file inside it. The constructor does all of this in order and throws StorageError at the first
 * step that fails, so a constructed object holds an open, locked descriptor until its destructor
 * closes it.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {
constexpr const char* kLockName = "quorvel.lock";
}

std::filesystem::path DataFolder::DefaultPath() {
    // Per the XDG rules a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "quorvel";
    // Also reached when XDG_DATA_HOME is set but relative or empty.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quorvel";
    throw StorageError("no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
}

DataFolder::DataFolder(std::filesystem::path path) : _path(path.empty() ? DefaultPath() : std::move(path)) {
    std::error_code ec;
    std::filesystem::create_directories(_path, ec);
    if (ec || !std::filesystem::is_directory(_path))
        throw StorageError("cannot make the data folder " + _path.string() + ": " +
                           (ec ? ec.message() : std::string("a file of that name is in the way")));
    // Creating entries in a folder takes both write and search permission on it.
    if (::access(_path.c_str(), W_OK | X_OK) != 0)
        throw StorageError("the data folder " + _path.string() + " cannot be written: " + std::strerror(errno));
    auto lockFile = _path / kLockName;
    // O_CLOEXEC matters here: an flock belongs to the open file, so a program started from this
    // one would otherwise inherit the descriptor and could keep the lock after the game ends.
    _lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lock < 0)
        throw StorageError("the data folder " + _path.string() + " cannot be written: " + std::strerror(errno));
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno. The close has to happen here, as the
        // destructor does not run when the constructor throws.
        int error = errno;
        ::close(_lock);
        _lock = -1;
        if (error == EWOULDBLOCK)
            throw StorageError("another game is already running on the data folder " + _path.string() +
                               "; close it first, or give this one another folder with --data-dir");
        throw StorageError("cannot lock the data folder " + _path.string() + ": " + std::strerror(error));
    }
}

DataFolder::~DataFolder() {
    if (_lock >= 0) ::close(_lock);  // closing releases the lock; the file stays, harmless
}

}  // namespace engine
