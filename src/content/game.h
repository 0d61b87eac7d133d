// The whole game on an engine: every system in frame order, the content, and the first scene. Both the game
// and the test driver run it; the driver gives it a simulated clock and draws only when asked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {
class Engine;
class Input;
struct Screen;
}  // namespace engine

namespace content {

struct GameOptions {
    std::filesystem::path dataDir;
    engine::IVec2 size{1280, 720};
    std::uint64_t seed = 1;
    std::unique_ptr<engine::Clock> clock;  // a real clock when none is given
};

class Game {
public:
    // Needs a current GL ES 3.0 context.
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& GetEngine();
    engine::Input& GetInput();
    engine::Screen& GetScreen();
    void Frame();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace content
