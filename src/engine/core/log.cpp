/*
 * Sends each message to standard error and to subscribers, and keeps a pointer to the current log.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view message) {
    if (_echo) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", tag, int(message.size()), message.data());
    }
    if (_writing) return;  // a listener that logs must not recurse
    _writing = true;
    std::string text(message);
    // Iterating over a copy lets a listener subscribe or unsubscribe during the call.
    auto listeners = _listeners;
    for (auto& e : listeners) e.listener(level, text);
    _writing = false;
}

int Log::Subscribe(Listener listener) {
    _listeners.push_back({_nextId, std::move(listener)});
    return _nextId++;
}

void Log::Unsubscribe(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
}

namespace {
Log* gCurrent = nullptr;
Log& Fallback() {
    static Log log;
    return log;
}
}  // namespace

Log& CurrentLog() { return gCurrent ? *gCurrent : Fallback(); }
// Only the pointer is kept, so the log must outlive its use here; null brings back the fallback.
void SetCurrentLog(Log* log) { gCurrent = log; }

}  // namespace engine
