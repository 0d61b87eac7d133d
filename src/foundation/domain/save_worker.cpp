/*
 * Runs file writes on one background thread fed through a single slot. Write fills the slot and
 * wakes Run, which takes the job out, writes it with the mutex released and then publishes the
 * outcome and the job's number, on which Flush waits. The writing thread and the waiters share one
 * condition variable, so the wakes are notify_all.
 */
#include "foundation/domain/save_worker.h"

#include <utility>

#include "engine/storage/files.h"

namespace Game::Domain {

SaveWorker::SaveWorker(Written written) : _written(std::move(written)), _thread([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SaveWorker::Write(std::filesystem::path file, std::string content) {
    // Each begin is matched by one end: in Write for a dropped job, in Run after the write.
    engine::BeginPendingWrite(file);
    std::optional<Job> dropped;
    {
        std::lock_guard lock(_mutex);
        if (_next) dropped = std::move(_next);
        _next = Job{std::move(file), std::move(content), ++_handedIn};
    }
    if (dropped) engine::EndPendingWrite(dropped->file);  // the newer text stands for it
    _wake.notify_all();
}

bool SaveWorker::Flush(std::string* error) {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _done == _handedIn; });
    if (!_lastOk && error) *error = _lastError;
    return _lastOk;
}

std::uint64_t SaveWorker::Tried() const {
    std::lock_guard lock(_mutex);
    return _tried;
}

void SaveWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stop || _next; });
        if (!_next) return;  // stopping with nothing left to write
        Job job = std::move(*_next);
        _next.reset();
        ++_tried;
        lock.unlock();
        std::string error;
        const bool ok = engine::TryWriteFileAtomic(job.file, job.content, error);
        if (_written) _written(ok, error);
        engine::EndPendingWrite(job.file);
        lock.lock();
        _lastOk = ok;
        _lastError = std::move(error);
        // Dropped numbers are skipped: if 3 replaced a waiting 2, this goes from 1 to 3, and Flush
        // still sees everything settled.
        _done = job.number;
        _wake.notify_all();
    }
}

}  // namespace Game::Domain
