/*
 * Binds the shared flags to a CommonOptions, parses the command line into it and copies the result
 * into a GameOptions. The bound object must outlive the parse, because CLI11 writes through the
 * reference.
 */
#include "content/options.h"

#include <cstdio>

namespace content {

void AddCommonOptions(CLI::App& cli, CommonOptions& options) {
    cli.add_option("--data-dir", options.dataDir, "Folder for the save and settings (default: the data folder)");
    cli.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               int w = 0, h = 0;
               char x = 0;
               // All three parts must be read: 1280x720 gives 1280, x and 720, while 1280 alone
               // fills one and is refused. The limits themselves, 320x240 and 8192, are accepted.
               if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 320 ||
                   h < 240 || w > 8192 || h > 8192)
                   throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, such as 1280x720");
               options.size = {w, h};
           },
           "Window size in pixels, WIDTHxHEIGHT")
        ->type_name("WxH");
}

GameOptions MakeGameOptions(const CommonOptions& options) {
    GameOptions game;
    game.dataDir = options.dataDir;
    game.size = options.size;
    return game;
}

int ParseCommandLine(CLI::App& cli, int argc, char** argv, const char* program) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help as well, with exit code 0; exit prints the text and returns that
        // code.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "%s: %s (see --help)\n", program, e.what());
        return 2;
    }
    return -1;
}

}  // namespace content
