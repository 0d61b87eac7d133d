// A logger with on/off switch, colours and named channels, over the engine's debug log. Warnings, errors and
// exceptions always pass; the rest only while logs are enabled (the default of every run).
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Game::Core {

class ZTLogger {
public:
    static bool IsLogsEnabled();
    static void SetLogsEnabled(bool enabled);

    static void Log(std::string_view text);
    // "<color=#RRGGBB>text</color>".
    static void Log(std::string_view text, const engine::Color& color);
    // "#channel# text".
    static void LogTemporaryChannel(std::string_view channel, std::string_view text);
    // "#channel# <color=#RRGGBB>text</color>".
    static void LogTemporaryChannel(std::string_view channel, std::string_view text, const engine::Color& color);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& exception);
    static void Exception(const std::exception_ptr& exception);

    // Six upper-case hexadecimal digits of the colour's red, green and blue.
    static std::string ToHtmlStringRGB(const engine::Color& color);
};

}  // namespace Game::Core
