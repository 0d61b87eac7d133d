#include "engine/render/kit/parallel.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine::kit {

namespace {

thread_local bool tInJob = false;  // a job that asks for more parallel work does it itself

// Worker threads kept for the process: painting asks for them many times in a row at start-up. They are never
// stopped (they sleep between jobs and end with the process), and a forked child, which has none of them, paints
// alone.
class Workers {
public:
    static Workers& Get() {
        static Workers* workers = new Workers();
        return *workers;
    }

    // False when the workers are busy with another caller's work (the caller then works alone).
    bool Run(std::size_t count, const std::function<void(std::size_t)>& job) {
        std::unique_lock<std::mutex> caller(_callerLock, std::try_to_lock);
        if (!caller.owns_lock()) return false;
        Start();
        if (_threads.empty() || _owner != ::getpid()) return false;
        {
            const std::lock_guard<std::mutex> hold(_lock);
            _job = &job;
            _count = count;
            _next = 0;
            _failure = nullptr;
            _active = _threads.size();
            ++_generation;
        }
        _wake.notify_all();
        Work();
        std::unique_lock<std::mutex> hold(_lock);
        _done.wait(hold, [&] { return _active == 0; });
        _job = nullptr;
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
        return true;
    }

private:
    void Start() {
        if (_started) return;
        _started = true;
        _owner = ::getpid();
        for (int i = 1; i < PaintThreads(); ++i) {
            try {
                _threads.emplace_back([this] { Loop(); });
                _threads.back().detach();
            } catch (const std::system_error&) {
                break;  // no more threads to be had: fewer do the work
            }
        }
    }

    void Loop() {
        unsigned seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> hold(_lock);
                _wake.wait(hold, [&] { return _generation != seen; });
                seen = _generation;
            }
            Work();
            const std::lock_guard<std::mutex> hold(_lock);
            if (--_active == 0) _done.notify_all();
        }
    }

    void Work() {
        const bool before = tInJob;
        tInJob = true;
        for (std::size_t i = _next++; i < _count; i = _next++) {
            try {
                (*_job)(i);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(_failureLock);
                if (!_failure) _failure = std::current_exception();
            }
        }
        tInJob = before;
    }

    std::mutex _callerLock;  // one caller's work at a time
    std::mutex _lock;
    std::condition_variable _wake, _done;
    std::vector<std::thread> _threads;
    bool _started = false;
    pid_t _owner = 0;
    unsigned _generation = 0;
    std::size_t _active = 0;
    const std::function<void(std::size_t)>* _job = nullptr;
    std::size_t _count = 0;
    std::atomic<std::size_t> _next{0};
    std::mutex _failureLock;
    std::exception_ptr _failure;
};

}  // namespace

int PaintThreads() {
    static const int threads = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
        if (cores <= 0) cores = int(std::thread::hardware_concurrency());
        return std::clamp(cores, 1, 8);
    }();
    return threads;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t pixels) {
    constexpr std::size_t kWorthWaking = std::size_t{128} * 1024;  // a few milliseconds of painting
    if (count == 0) return;
    if (count > 1 && pixels >= kWorthWaking && !tInJob && PaintThreads() > 1 && Workers::Get().Run(count, job)) return;
    for (std::size_t i = 0; i < count; ++i) job(i);
}

}  // namespace engine::kit
