// The analytics service and its crash log. Events carry named parameters of three kinds: text, whole number
// and floating-point number. A provider may answer on any thread; the game brings every answer back to the frame
// loop itself (engine/online/main_thread.h).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine::online {

struct EventParameter {
    using Value = std::variant<std::string, std::int64_t, double>;
    std::string key;
    Value value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    // Checks that the service can run and starts it; `done(available)` answers once.
    virtual void Start(std::function<void(bool available)> done) = 0;
    // Sends one event. The caller has checked that the name is not empty.
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    // The id events are filed under.
    virtual void SetUserId(std::string_view id) = 0;
    // Collection on or off (on at first); the player's consent to analytics and ad storage, granted or denied.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(bool granted) = 0;
    // Forgets everything collected so far.
    virtual void Reset() = 0;
};

// Breadcrumbs and caught errors, read when something goes wrong.
class CrashLog {
public:
    virtual ~CrashLog() = default;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void WriteLine(std::string_view line) = 0;
    virtual void SetKey(std::string_view key, std::string_view value) = 0;
    virtual void RecordError(std::string_view message) = 0;
};

}  // namespace engine::online
