// quorvel-drive: the game with no window, on a simulated 60 Hz clock, playing commands from standard input.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "content/game.h"
#include "content/options.h"
#include "driver.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/online/device.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

// Exit status is 0 once the input runs out with no failure, 1 for a failed command or an
// exception, and 2 for a bad --now; the command-line parser can end the run with a status of its
// own.
int main(int argc, char** argv) {
    try {
        CLI::App cli{"Plays Quorvel Market from commands on standard input."};
        content::CommonOptions options;
        std::uint64_t seed = 1;
        std::string now = "2027-01-04T09:00:00Z";
        content::AddCommonOptions(cli, options);
        cli.add_option("--seed", seed, "Seed of the game's random numbers");
        cli.add_option("--now", now, "UTC start time, such as 2027-01-04T09:00:00Z");
        engine::online::DeviceInfo device;
        cli.add_option("--device-id", device.uniqueIdentifier, "Play as the device with this identifier");
        // A negative status means carry on; zero or above ends the program here, before a window
        // or game exists.
        if (int status = content::ParseCommandLine(cli, argc, argv, "quorvel-drive"); status >= 0) return status;
        std::int64_t utcMs = 0;
        if (!engine::ParseIsoUtc(now.c_str(), utcMs)) {
            std::fprintf(stderr, "quorvel-drive: --now expects a time such as 2027-01-04T09:00:00Z\n");
            return 2;
        }
        engine::WindowOptions windowOptions;
        windowOptions.size = options.size;
        windowOptions.offscreen = true;
        engine::Window window(windowOptions);
        content::GameOptions gameOptions = content::MakeGameOptions(options);
        gameOptions.seed = seed;
        auto clock = std::make_unique<engine::SimulatedClock>(utcMs);
        // Taken before the move below, which leaves `clock` null. The move hands over the pointer
        // and not the object, so the driver can still advance the game's clock through this
        // reference.
        engine::SimulatedClock& clockRef = *clock;
        gameOptions.clock = std::move(clock);
        content::Game game(std::move(gameOptions));
        // The world is given the address of `device`, which is declared ahead of `game` and so
        // outlives it.
        if (!device.uniqueIdentifier.empty())
            game.GetEngine().GetWorld().SetSystem<engine::online::DeviceInfo>(&device);
        game.GetScreen().drawThisFrame = false;
        // Locals are destroyed in reverse order, also on an early return or an exception: driver,
        // then game, then window. Keep the declarations in this order, as the driver holds
        // references to the others.
        drive::Driver driver(game, clockRef, std::cout, &window);
        std::string line, error;
        int number = 0;
        while (std::getline(std::cin, line)) {
            // Counts every line read, blank ones too, so the number in a message matches the
            // input.
            ++number;
            // The first failure ends the run without reaching Quit.
            if (!driver.Run(line, error)) {
                std::fprintf(stderr, "quorvel-drive: line %d: %s: %s\n", number, line.c_str(), error.c_str());
                return 1;
            }
        }
        driver.Quit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-drive: %s\n", e.what());
        return 1;
    }
    return 0;
}
