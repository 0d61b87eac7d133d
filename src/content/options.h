// The options the game and the test driver share, and how they become a game.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "content/game.h"

namespace content {

struct CommonOptions {
    std::filesystem::path dataDir;  // empty: the player's data folder
    engine::IVec2 size{1280, 720};
};

void AddCommonOptions(CLI::App& cli, CommonOptions& options);
GameOptions MakeGameOptions(const CommonOptions& options);
// Parses the command line. Returns -1 to go on, or the exit status (0 after --help or --version, 2 after a
// wrong option, with one line on standard error naming `program`).
int ParseCommandLine(CLI::App& cli, int argc, char** argv, const char* program);

}  // namespace content
