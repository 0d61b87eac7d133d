/*
 * Posted callbacks gather in a mutex-guarded list and run as one batch on the thread that calls
 * Drain; the list is shared so that the wrappers made by Bind can find out whether it still
 * exists.
 */
#include "engine/online/main_thread.h"

#include <exception>

#include "engine/core/log.h"

namespace engine::online {

MainThread::MainThread() : _queue(std::make_shared<Queue>()) {}
MainThread::~MainThread() = default;

void MainThread::Queue::Push(std::function<void()> callback) {
    std::lock_guard lock(mutex);
    items.push_back(std::move(callback));
}

void MainThread::Post(std::function<void()> callback) {
    if (callback) _queue->Push(std::move(callback));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(_queue->mutex);
        // Swapping lets the callbacks run unlocked, so one that calls Post does not deadlock on
        // the non-recursive mutex.
        due.swap(_queue->items);
    }
    for (auto& callback : due) {
        try {
            callback();
        } catch (const std::exception& error) {
            CurrentLog().Error("service callback failed: {}", error.what());
        } catch (...) {
            CurrentLog().Error("service callback failed");
        }
    }
}

bool MainThread::HasPending() const {
    std::lock_guard lock(_queue->mutex);
    return !_queue->items.empty();
}

}  // namespace engine::online
