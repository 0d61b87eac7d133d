// Raising plain callbacks only when one is set.
#pragma once

#include <exception>
#include <functional>

namespace Game::Core {

struct ActionExtentions {
    template <class... A, class... Args>
    static void SafeInvoke(const std::function<void(A...)>& invocationTarget, Args&&... args) {
        if (invocationTarget) invocationTarget(std::forward<Args>(args)...);
    }
    // As above; an exception from the callback goes to `exceptionAction` instead of the caller.
    template <class... A, class... Args>
    static void SafeInvokeOr(const std::function<void(A...)>& invocationTarget,
                             const std::function<void(std::exception_ptr)>& exceptionAction, Args&&... args) {
        if (!invocationTarget) return;
        try {
            invocationTarget(std::forward<Args>(args)...);
        } catch (...) {
            exceptionAction(std::current_exception());
        }
    }
};

}  // namespace Game::Core
