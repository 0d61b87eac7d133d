// Keeps the engine's log across runs when switched on: records every message, stores the record in the stored
// settings ("SystemLogData") at each focus loss, and at the next start writes that previous record to
// MoskLogData.json in the data folder (deleting the file of the run before). Switched off it records nothing,
// but a focus loss still stores an empty record.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Game::Services {

// One message; each text wrapped in "#" on both sides.
struct Logs {
    std::string condition, stackTrace, type, dateTime;
};

struct LogInfo {
    std::vector<Logs> logInfoList;
};

class SystemLog final : public engine::ComponentOf<SystemLog> {
public:
    static constexpr const char* kFileName = "MoskLogData.json";
    static constexpr const char* kSettingsKey = "SystemLogData";

    // Set on the scene object before it starts.
    bool IsRunLog = false;

    const LogInfo& Record() const { return _logs; }
    const std::filesystem::path& FilePath() const { return _gpsFilePath; }

    // The record as compact JSON: {"logInfoList":[{"condition", "stackTrace", "type", "dateTime"}, ...]}.
    static std::string ToJson(const LogInfo& logs);
    // "yyyy-MM-ddTHH:mm:ss+hh:mm" in local time, for a UTC time in milliseconds.
    static std::string FormatLocalTime(std::int64_t utcMs);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLogMessage(engine::LogLevel level, const std::string& message);
    void OnFocusLost();
    void AppendToFile(const std::string& text);

    std::filesystem::path _gpsFilePath;
    LogInfo _logs;
    int _logSubscription = 0;
    int _focusConnection = 0;
};

}  // namespace Game::Services
