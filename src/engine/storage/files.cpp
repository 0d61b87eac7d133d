#include "engine/storage/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "engine/core/log.h"

namespace engine {

namespace {

std::string Reason(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// Writes everything, or gives the errno of the failure.
int WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        left -= std::size_t(n);
    }
    return 0;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view content, std::string& error) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string name = file.filename().string();
    name.insert(0, 1, '.');
    name += ".XXXXXX";
    std::string temp = (folder / name).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Reason("cannot make a temporary file in", folder, errno);
        return false;
    }
    auto fail = [&](const char* step, const std::filesystem::path& what, int code) {
        error = Reason(step, what, code);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (int code = WriteAll(fd, content)) return fail("cannot write", temp, code);
    if (::fsync(fd) != 0) return fail("cannot sync", temp, errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close", temp, errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("cannot replace", file, errno);
    // The rename is durable only once the folder is synced; the new file is in place either way.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string* error) {
    std::string reason;
    bool ok = false;
    try {
        ok = WriteAtomic(file, content, reason);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!ok) {
        CurrentLog().Warning("could not save {}: {}", file.string(), reason);
        if (error) *error = reason;
    }
    return ok;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno == ENOENT ? std::string() : Reason("cannot open", file, errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = Reason("cannot read", file, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return content;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    for (int i = 0; i < 1000; ++i) {
        std::string name = file.string();
        name += ".damaged";
        if (i) {
            name += '.';
            name += std::to_string(i);
        }
        std::filesystem::path target = name;
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        int code = errno;
        if (code == EEXIST) continue;
        if (code == EINVAL || code == ENOSYS) {  // a file system without no-replace renames: link, then unlink
            if (::link(file.c_str(), target.c_str()) == 0) {
                ::unlink(file.c_str());
                return target;
            }
            if (errno == EEXIST) continue;
            code = errno;
        }
        CurrentLog().Error("could not move the damaged {} aside: {}", file.string(), std::strerror(code));
        return std::nullopt;
    }
    CurrentLog().Error("could not move the damaged {} aside: too many damaged copies", file.string());
    return std::nullopt;
}

}  // namespace engine
