/*
 * Replaces, reads and sets aside whole files through POSIX calls, and keeps reads in step with
 * writes handed to other threads. Both public write functions end in WriteAtomic, which reports
 * failure through a string; only WriteFileAtomic adds the log line. A mutex-guarded table counts
 * the announced writes of each file, and ReadFile blocks until its file has no entry there. The
 * write path also carries hooks that make it fail or kill the process at a chosen stage.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace engine {

namespace {

std::string Reason(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// ---- writes on their way, by file
struct PendingWrites {
    // Guards counts. A key is present only while its count is above zero, which is what waiting
    // readers test.
    std::mutex mutex;
    std::condition_variable done;
    std::map<std::string, int> counts;
};
PendingWrites& Pending() {
    static PendingWrites pending;
    return pending;
}
// Makes different spellings of a path share one entry: in the working directory /p, both "b" and
// "a/../b" give "/p/b". The normalising is purely lexical, so symbolic links are not resolved and
// two names for one file through a link stay separate keys.
std::string PendingKey(const std::filesystem::path& file) {
    std::error_code code;
    std::filesystem::path full = std::filesystem::absolute(file, code);
    return (code ? file : full).lexically_normal().string();
}
// Blocks with no time limit, so a thread that has called BeginPendingWrite must not read the same
// file before the matching EndPendingWrite unless another thread makes that call.
void AwaitPendingWrites(const std::filesystem::path& file) {
    PendingWrites& pending = Pending();
    const std::string key = PendingKey(file);
    std::unique_lock lock(pending.mutex);
    pending.done.wait(lock, [&] { return !pending.counts.count(key); });
}

// ---- test hooks (see files.h)
std::atomic<int> failWrites{0};
std::atomic<long> writesStarted{0};

struct KillPoint {
    int stage = 0;
    long nth = 0;
};
const KillPoint& TestKillPoint() {
    static const KillPoint point = [] {
        KillPoint p;
        if (const char* value = std::getenv("QV_TEST_KILL_WRITE")) {
            char* end = nullptr;
            p.stage = int(std::strtol(value, &end, 10));
            // "3:2" gives stage 3 of the second write; a plain "3" leaves end at the terminator
            // and means the first write.
            p.nth = end && *end == ':' ? std::strtol(end + 1, nullptr, 10) : 1;
        }
        return p;
    }();
    return point;
}
// With the variable unset, stage is 0 and matches none of the calls, which pass 1 to 6.
void MaybeKilled(long write, int stage) {
    const KillPoint& point = TestKillPoint();
    if (point.stage == stage && point.nth == write) std::raise(SIGKILL);
}

// Writes everything, or gives the errno of the failure.
int WriteAll(int fd, std::string_view content) {
    // Tested before the loop, so that even empty content fails while the hook is on.
    if (int code = failWrites.load()) return code;
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may accept only part of the data; the loop goes on from where it stopped.
        data += n;
        left -= std::size_t(n);
    }
    return 0;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view content, std::string& error) {
    // The temporary file must be in the target's own folder, since rename cannot cross file
    // systems. For "save.dat" the template is "./.save.dat.XXXXXX", and mkstemp fills in the X's
    // with a unique name.
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string name = file.filename().string();
    name.insert(0, 1, '.');
    name += ".XXXXXX";
    std::string temp = (folder / name).string();
    // Counted before the temporary file is made, so a write that fails at mkstemp still uses up a
    // number.
    const long write = TestKillPoint().stage ? ++writesStarted : 0;
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Reason("cannot make a temporary file in", folder, errno);
        return false;
    }
    MaybeKilled(write, 1);
    // Shared exit for failures before the rename succeeds: it removes the temporary file and
    // leaves the target alone. Callers pass errno as an argument, so it is captured before close
    // or unlink can change it.
    auto fail = [&](const char* step, const std::filesystem::path& what, int code) {
        error = Reason(step, what, code);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (int code = WriteAll(fd, content)) return fail("cannot write", temp, code);
    MaybeKilled(write, 2);
    // Syncing has to come before the rename; otherwise a crash could leave the new name pointing
    // at content that never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot sync", temp, errno);
    MaybeKilled(write, 3);
    int closed = ::close(fd);
    // Cleared even when close failed, because Linux has released the descriptor by then. A second
    // close in fail could hit a file another thread has just opened.
    fd = -1;
    if (closed != 0) return fail("cannot close", temp, errno);
    MaybeKilled(write, 4);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("cannot replace", file, errno);
    MaybeKilled(write, 5);
    // The rename is durable only once the folder is synced; the new file is in place either way.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    MaybeKilled(write, 6);
    return true;
}

}  // namespace

void FailWritesWith(int code) { failWrites = code; }

bool TryWriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string& error) {
    try {
        return WriteAtomic(file, content, error);
    } catch (const std::exception& e) {
        // Turns exceptions, such as a failed allocation while building paths, into an ordinary
        // failure, so none derived from std::exception reaches the calling thread.
        error = e.what();
        return false;
    }
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string* error) {
    std::string reason;
    const bool ok = TryWriteFileAtomic(file, content, reason);
    if (!ok) {
        CurrentLog().Warning("could not save {}: {}", file.string(), reason);
        if (error) *error = reason;
    }
    return ok;
}

void BeginPendingWrite(const std::filesystem::path& file) {
    PendingWrites& pending = Pending();
    const std::string key = PendingKey(file);
    std::lock_guard lock(pending.mutex);
    // A count rather than a flag, because several writes of one file can be under way; readers
    // wait for the last of them.
    ++pending.counts[key];
}

void EndPendingWrite(const std::filesystem::path& file) {
    PendingWrites& pending = Pending();
    const std::string key = PendingKey(file);
    {
        std::lock_guard lock(pending.mutex);
        auto it = pending.counts.find(key);
        if (it == pending.counts.end()) return;
        if (--it->second <= 0) pending.counts.erase(it);
    }
    // Wakes every waiter, since readers of different files share the one condition variable and
    // each checks its own key again.
    pending.done.notify_all();
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error) {
    AwaitPendingWrites(file);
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
        // Reading until end of file, rather than asking for the size first, copes with short reads
        // and a file whose length changes meanwhile.
        if (n == 0) break;
        content.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return content;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    // Tries up to 1000 names: NAME.damaged for i = 0, then NAME.damaged.1 to NAME.damaged.999.
    for (int i = 0; i < 1000; ++i) {
        std::string name = file.string();
        name += ".damaged";
        if (i) {
            name += '.';
            name += std::to_string(i);
        }
        std::filesystem::path target = name;
        // RENAME_NOREPLACE makes the existence check and the move one step, so a file that appears
        // in between is not overwritten.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        int code = errno;
        if (code == EEXIST) continue;
        if (code == EINVAL || code == ENOSYS) {  // a file system without no-replace renames: link, then unlink
            // link also refuses an existing target with EEXIST, which keeps the no-overwrite rule
            // and moves on to the next name.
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
