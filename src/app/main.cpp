// quorvel: the game in a window.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "content/game.h"
#include "content/options.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
    try {
        CLI::App cli{"Quorvel Market: run a corner shop."};
        content::CommonOptions options;
        bool fullscreen = false;
        content::AddCommonOptions(cli, options);
        cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
        cli.set_version_flag("--version", std::string("quorvel ") + QV_VERSION);
        // A negative status means the options were read and the game should start; zero or above
        // is already the exit code.
        if (int status = content::ParseCommandLine(cli, argc, argv, "quorvel"); status >= 0) return status;
        engine::WindowOptions windowOptions;
        windowOptions.size = options.size;
        windowOptions.fullscreen = fullscreen;
        engine::Window window(windowOptions);
        // Built after the window, so it is destroyed before it, also when an exception leaves the
        // block.
        content::Game game(content::MakeGameOptions(options));
        engine::Engine& engine = game.GetEngine();
        using Clock = std::chrono::steady_clock;
        constexpr auto kFrame = std::chrono::microseconds(16667);
        auto next = Clock::now();
        while (!engine.QuitRequested()) {
            window.PumpEvents(engine, game.GetInput(), game.GetScreen());
            if (window.Minimised()) {  // a minimised game is paused and costs nothing
                window.WaitForEvent(250);
                // Without this, the time spent minimised would count as lateness once the game is
                // back.
                next = Clock::now();
                continue;
            }
            game.Frame();
            window.Swap();
            // The deadline moves by one fixed step rather than from the current time, so a frame
            // that ends 5 ms late shortens the next wait by 5 ms. More than four steps behind,
            // about 67 ms, the backlog is dropped instead of being made up in a burst of frames.
            next += kFrame;
            auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else if (now - next > kFrame * 4)
                next = now;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel: %s\n", e.what());
        return 1;
    }
    return 0;
}
