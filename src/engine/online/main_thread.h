// Brings answers of the outside services back to the frame loop. Post may be called from any thread; what was
// posted runs on the main thread in the routine pass of the frame (posted while draining: the next frame), in
// the order posted. An exception from one callback is logged and the rest still run.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/loop/engine.h"

namespace engine::online {

class MainThread final : public System {
public:
    MainThread();
    ~MainThread() override;

    void Post(std::function<void()> callback);
    // A callback that, called from anywhere, runs `callback` on the frame loop with the same arguments. Once this
    // object is gone, calls are dropped.
    template <class... A>
    std::function<void(A...)> Bind(std::function<void(A...)> callback) {
        if (!callback) return {};
        std::weak_ptr<Queue> queue = _queue;
        return [queue, callback](A... args) {
            if (auto q = queue.lock()) q->Push([callback, args...] { callback(args...); });
        };
    }

    // Runs what was posted; the engine calls it every frame.
    void Routines() override { Drain(); }
    void Drain();
    bool HasPending() const;

private:
    struct Queue {
        mutable std::mutex mutex;
        std::vector<std::function<void()>> items;
        void Push(std::function<void()> callback);
    };
    std::shared_ptr<Queue> _queue;
};

}  // namespace engine::online
