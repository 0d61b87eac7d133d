/*
 * Formats messages and hands them to the engine's current log, with one switch deciding whether
 * the Info-level ones get through. The plain, coloured and channel calls ask the switch first,
 * while warnings and errors go straight to the log. Both forms of exception end in the error path.
 */
#include "foundation/core/logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "foundation/core/per_run.h"

namespace Game::Core {

namespace {
struct LogSwitch {
    bool enabled = true;
};
// With no game running (tools, tests) the switch stands alone.
LogSwitch& Switch() {
    static LogSwitch standalone;
    // The standalone switch and a run's own are separate objects, so turning logs off before a
    // game starts leaves that game's switch at its default, on.
    return IsRunning() ? PerRun<LogSwitch>() : standalone;
}
std::string Coloured(std::string_view text, const engine::Color& color) {
    return fmt::format("<color=#{}>{}</color>", ZTLogger::ToHtmlStringRGB(color), text);
}
}  // namespace

bool ZTLogger::IsLogsEnabled() { return Switch().enabled; }
void ZTLogger::SetLogsEnabled(bool enabled) { Switch().enabled = enabled; }

void ZTLogger::Log(std::string_view text) {
    if (IsLogsEnabled()) engine::CurrentLog().Write(engine::LogLevel::Info, text);
}

void ZTLogger::Log(std::string_view text, const engine::Color& color) {
    // The switch is tested before the text is built, so a muted call costs no formatting.
    if (IsLogsEnabled()) engine::CurrentLog().Write(engine::LogLevel::Info, Coloured(text, color));
}

void ZTLogger::LogTemporaryChannel(std::string_view channel, std::string_view text) {
    if (IsLogsEnabled()) engine::CurrentLog().Write(engine::LogLevel::Info, fmt::format("#{}# {}", channel, text));
}

void ZTLogger::LogTemporaryChannel(std::string_view channel, std::string_view text, const engine::Color& color) {
    if (IsLogsEnabled())
        engine::CurrentLog().Write(engine::LogLevel::Info, fmt::format("#{}# {}", channel, Coloured(text, color)));
}

void ZTLogger::Warning(std::string_view text) { engine::CurrentLog().Write(engine::LogLevel::Warning, text); }
void ZTLogger::Error(std::string_view text) { engine::CurrentLog().Write(engine::LogLevel::Error, text); }
void ZTLogger::Exception(const std::exception& exception) { Error(exception.what()); }

void ZTLogger::Exception(const std::exception_ptr& exception) {
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        // Picks the std::exception overload, so this is not a recursion.
        Exception(e);
    } catch (...) {
        Error("unknown exception");
    }
}

std::string ZTLogger::ToHtmlStringRGB(const engine::Color& color) {
    // Clamping keeps each channel within 0 to 255 and so at two digits; (1, 0.5, 0) gives 255, 128
    // and 0, hence "FF8000".
    auto byte = [](float c) { return unsigned(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace Game::Core
