// Aborts the test program, naming what it was doing, when one step takes longer than any load should: a hang is a
// fault the run must report, not wait out.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace abuse {

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : _limit(limit), _thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(_mutex);
            _done = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    // A new step begins: the clock starts again.
    void Step(std::string what) {
        std::lock_guard lock(_mutex);
        _what = std::move(what);
        _since = std::chrono::steady_clock::now();
    }

private:
    void Watch() {
        std::unique_lock lock(_mutex);
        while (!_done) {
            _wake.wait_for(lock, std::chrono::seconds(1));
            if (!_done && std::chrono::steady_clock::now() - _since > _limit) {
                std::fprintf(stderr, "hang: no progress for %lld s in %s\n", (long long)_limit.count(), _what.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::chrono::seconds _limit;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::string _what = "start";
    std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
    bool _done = false;
    std::thread _thread;
};

}  // namespace abuse
