/*
 * Collects engine log messages in memory and carries them over to the next run through the
 * settings, where they end up in a file. Start hooks up the two event sources; from then on
 * OnLogMessage grows the shared _logs, and OnFocusLost writes the whole of it as JSON under one
 * settings key. The next Start hands that stored text to AppendToFile. OnDestroy undoes both
 * hooks, whose handlers capture this.
 */
#include "services/systemlog/system_log.h"

#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/loop/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace Game::Services {

namespace {

std::string Wrap(const std::string& text) { return "#" + text + "#"; }

const char* TypeName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return "Error";
        case engine::LogLevel::Warning:
            return "Warning";
        case engine::LogLevel::Info:
            break;
    }
    return "Log";
}

}  // namespace

std::string SystemLog::ToJson(const LogInfo& logs) {
    engine::Json list = engine::Json::array();
    for (const Logs& entry : logs.logInfoList)
        list.push_back({{"condition", entry.condition},
                        {"stackTrace", entry.stackTrace},
                        {"type", entry.type},
                        {"dateTime", entry.dateTime}});
    engine::Json record = {{"logInfoList", std::move(list)}};
    // Log text may hold bytes that are not valid UTF-8. The replace handler puts a substitute
    // character in their place, where the strict default would throw out of the dump.
    return record.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string SystemLog::FormatLocalTime(std::int64_t utcMs) {
    const std::time_t seconds = std::time_t(utcMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC. The sign is split off before dividing, so -12600 gives 210 minutes and
    // prints as -03:30, while 19800 prints as +05:30.
    const long offset = local.tm_gmtoff;
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', minutes / 60,
                       minutes % 60);
}

void SystemLog::Start() {
    engine::Engine& engine = *engine::Engine::Current();
    _focusConnection = engine.ApplicationFocus.Connect(LifeToken(), [this](bool focused) {
        if (!focused) OnFocusLost();
    });
    if (!IsRunLog) return;
    engine::World& world = GetWorld();
    auto* folder = world.GetSystem<engine::DataFolder>();
    if (!folder) return;
    engine::Log& log = engine.GetLog();
    _gpsFilePath = folder->File(kFileName);
    log.Info("[<Color=Red>Log File</Color>]: path: {}", _gpsFilePath.string());
    std::error_code error;
    if (std::filesystem::exists(_gpsFilePath, error)) {
        if (std::filesystem::remove(_gpsFilePath, error))
            log.Info("[Utils Script]: GPS File Log Deleted Successfully!");
        else
            log.Error("[Utils Script]: Cannot delete GPS File Log - Exception: {}", error.message());
    }
    // Subscribed after the old file is dealt with, so the messages logged above do not enter this
    // run's record.
    _logSubscription =
        log.Subscribe([this](engine::LogLevel level, const std::string& message) { OnLogMessage(level, message); });
    auto* settings = world.GetSystem<engine::Settings>();
    if (settings && !settings->GetString(kSettingsKey).empty()) {
        AppendToFile(settings->GetString(kSettingsKey));
        settings->SetString(kSettingsKey, "");
    }
}

void SystemLog::OnDestroy() {
    // Without an engine there is nothing left to detach from. An id of 0 means the hook was not
    // made, as for the log when IsRunLog is off.
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    if (_logSubscription) engine->GetLog().Unsubscribe(_logSubscription);
    if (_focusConnection) engine->ApplicationFocus.Disconnect(_focusConnection);
    _logSubscription = _focusConnection = 0;
}

void SystemLog::OnLogMessage(engine::LogLevel level, const std::string& message) {
    engine::Engine* engine = engine::Engine::Current();
    // Without an engine the time falls back to 0, which dates the entry at the 1970 epoch in local
    // time.
    const std::int64_t now = engine ? engine->GetClock().UtcMilliseconds() : 0;
    // The engine keeps no stack traces for its messages.
    _logs.logInfoList.push_back({Wrap(message), Wrap(""), Wrap(TypeName(level)), Wrap(FormatLocalTime(now))});
}

void SystemLog::OnFocusLost() {
    auto* settings = GetWorld().GetSystem<engine::Settings>();
    if (!settings) return;
    // _logs is not cleared here, so each focus loss overwrites the stored text with the full
    // record since Start rather than with a piece to be joined to it.
    settings->SetString(kSettingsKey, ToJson(_logs));
    settings->Save();
}

void SystemLog::AppendToFile(const std::string& text) {
    std::ofstream out(_gpsFilePath, std::ios::binary | std::ios::app);
    if (out && out.write(text.data(), std::streamsize(text.size())).flush()) return;
    std::error_code error(errno, std::generic_category());
    engine::CurrentLog().Error("[Utils Script]: Cannot write in the GPS File Log - Exception: {}", error.message());
}

}  // namespace Game::Services
