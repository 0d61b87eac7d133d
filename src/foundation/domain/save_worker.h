// Writes a file on a thread of its own, so a slow disk (a sync can take a second) never holds up a frame. Each write
// is whole and atomic (engine::WriteFileAtomic); writes go out strictly in the order handed in, and a text still
// waiting when a newer one comes is dropped for it: the file always ends as the last text handed in.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Game::Domain {

class SaveWorker {
public:
    // Told on the writer's thread after each write that was tried: whether it was written, and why not. It must not
    // log (the log belongs to the frame loop).
    using Written = std::function<void(bool ok, const std::string& error)>;

    explicit SaveWorker(Written written = {});
    // Finishes the writes handed in, then stops.
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // Hands in the next text of `file`; returns at once.
    void Write(std::filesystem::path file, std::string content);
    // Waits until everything handed in so far is written or has failed; true when the last write succeeded (or
    // there was none), else `error` (when given) says why.
    bool Flush(std::string* error = nullptr);
    // Writes tried so far (texts dropped for a newer one are not tried).
    std::uint64_t Tried() const;

private:
    struct Job {
        std::filesystem::path file;
        std::string content;
        std::uint64_t number = 0;
    };
    void Run();

    Written _written;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<Job> _next;
    std::uint64_t _handedIn = 0;
    std::uint64_t _done = 0;  // the number of the last text written or failed (or dropped behind it)
    std::uint64_t _tried = 0;
    bool _lastOk = true;
    std::string _lastError;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace Game::Domain
