// The local provider of analytics, crash log and attribution: nothing leaves the machine. Every event becomes
// one line of analytics.jsonl in the data folder, {"event": name, "params": {...}}, always valid JSON (a number
// that is not finite is written as null, text that is not UTF-8 has its bad bytes replaced). At 5 MB the file
// moves to analytics.jsonl.1 (replacing an older one) and a new one begins. Nothing is written unless the stored
// setting "IsAllowPrivacy" is 1, collection is on and consent was not denied; what is not written is dropped.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/online/analytics.h"
#include "engine/online/attribution.h"

namespace engine {
class Settings;
}

namespace engine::online {

class Journal final : public Analytics, public CrashLog, public Attribution {
public:
    static constexpr std::uintmax_t kRotateBytes = std::uintmax_t{5} * 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kPrivacyKey = "IsAllowPrivacy";

    // `file` is the journal (the data folder's analytics.jsonl); `settings` must outlive this object.
    Journal(std::filesystem::path file, const Settings& settings, std::uintmax_t rotateBytes = kRotateBytes);
    ~Journal() override;

    const std::filesystem::path& File() const { return _file; }
    // Whether an event would be written now.
    bool IsWriting() const;

    // Analytics
    void Start(std::function<void(bool available)> done) override;
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void SetCollectionEnabled(bool enabled) override { _collection = enabled; }
    void SetConsent(bool granted) override { _consentDenied = !granted; }
    void Reset() override;

    // CrashLog (SetUserId is shared)
    void WriteLine(std::string_view line) override;
    void SetKey(std::string_view key, std::string_view value) override;
    void RecordError(std::string_view message) override;

    // Attribution
    void SetDebug(bool) override {}
    void Initialize(const std::string& devKey, const std::string& appId, AttributionListener listener) override;
    void SetCustomerUserId(const std::string& id) override;
    void Start() override;
    std::string Version() const override { return "local-journal 1"; }
    void StartAdRevenue() override {}
    void LogEvent(const std::string& name, const TextParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    // `params` is the JSON text of the parameter object.
    void Write(std::string_view name, const std::string& params);
    bool Open();

    std::filesystem::path _file;
    const Settings& _settings;
    std::uintmax_t _rotateBytes;
    std::ofstream _out;
    std::uintmax_t _size = 0;
    bool _collection = true;
    bool _consentDenied = false;
    bool _failed = false;  // logged once
    AttributionListener _listener;
};

}  // namespace engine::online
