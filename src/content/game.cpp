#include "content/game.h"

#include "content/level/level.h"
#include "content/services/install_services.h"
#include "content/startup/startup.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {
constexpr int kLevelScene = 1;
}

struct Game::Parts {
    // The folder is locked for the whole run: a second game on it is refused.
    engine::DataFolder folder;
    engine::Settings settings;
    engine::Screen screen;
    std::unique_ptr<engine::Engine> engine;
    engine::Input* input = nullptr;

    explicit Parts(const GameOptions& options) : folder(options.dataDir), settings(folder.File("settings.json")) {}
};

Game::Game(GameOptions options) : _parts(std::make_unique<Parts>(options)) {
    Parts& p = *_parts;
    std::unique_ptr<engine::Clock> clock = std::move(options.clock);
    if (!clock) clock = std::make_unique<engine::RealClock>();
    p.engine = std::make_unique<engine::Engine>(std::move(clock), options.seed);
    engine::Engine& e = *p.engine;
    engine::World& world = e.GetWorld();
    p.screen.size = options.size;
    world.SetSystem<engine::Screen>(&p.screen);
    // The player's files: the game finds them as systems of its world.
    world.SetSystem<engine::DataFolder>(&p.folder);
    world.SetSystem<engine::Settings>(&p.settings);

    // Frame order: input first (the canvas reads it), then the world's systems, drawing last.
    p.input = &e.AddSystem(std::make_unique<engine::Input>());
    e.AddSystem(std::make_unique<engine::Physics>(e));
    e.AddSystem(std::make_unique<engine::Navigation>(e));
    e.AddSystem(std::make_unique<engine::Routines>(e));
    e.AddSystem(std::make_unique<engine::Tweens>(e));
    e.AddSystem(std::make_unique<engine::AnimationSystem>());
    e.AddSystem(std::make_unique<engine::Audio>(e));
    e.AddSystem(std::make_unique<engine::Renderer>(world));
    auto& ui = e.AddSystem(std::make_unique<engine::UiSystem>(world, *p.input));
    ui.LoadStandardFonts();

    InstallServices(e);

    // The start-up scene runs the game's start; it loads the level beside itself.
    world.RegisterScene(kLevelScene, "Level", {[](engine::Scene& scene) { level::BuildLevel(scene); }});
    startup::BuildStartupScene(world);
}

Game::~Game() = default;

engine::Engine& Game::GetEngine() { return *_parts->engine; }
engine::Input& Game::GetInput() { return *_parts->input; }
engine::Screen& Game::GetScreen() { return _parts->screen; }
void Game::Frame() { _parts->engine->Frame(); }

}  // namespace content
