// Cancellation for routines: a source hands out tokens and cancels them all at once. A routine waiting with a
// cancelled token ends quietly at its next check (its locals are destroyed; the code after the wait never runs).
// Main thread only.
#pragma once

#include <memory>

namespace engine {

class CancelToken {
public:
    // A token that is never cancelled.
    CancelToken() = default;
    bool IsCancelled() const { return _cancelled && *_cancelled; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}
    std::shared_ptr<const bool> _cancelled;
};

// Once cancelled, a source stays cancelled; make a new one to start again. A copy (or a move) is a new,
// uncancelled source, so an object copied from a template never shares its original's routines. Destroying a
// source does not cancel its tokens.
class CancelSource {
public:
    CancelSource() : _cancelled(std::make_shared<bool>(false)) {}
    CancelSource(const CancelSource&) : CancelSource() {}
    CancelSource& operator=(const CancelSource& other) {
        if (&other != this) _cancelled = std::make_shared<bool>(false);
        return *this;
    }

    CancelToken Token() const { return CancelToken(_cancelled); }
    void Cancel() { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }

private:
    std::shared_ptr<bool> _cancelled;
};

}  // namespace engine
