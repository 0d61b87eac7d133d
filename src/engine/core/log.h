// The debug log. Lines go to standard error and to every subscriber of MessageLogged (the in-game system log
// and the test tools read it). Per run: each Engine owns one.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    void Write(LogLevel level, std::string_view message);
    template <class... A>
    void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Returns an id for Unsubscribe.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);
    void SetEcho(bool toStandardError) { _echo = toStandardError; }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _nextId = 1;
    bool _echo = true;
    bool _writing = false;
};

// The log of the running engine, or a standalone one when none runs (tools, tests).
Log& CurrentLog();
void SetCurrentLog(Log* log);

}  // namespace engine
