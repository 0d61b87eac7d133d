// One whole game after another on a folder, on the simulated clock, played through the test driver: boots to the
// store, plays, quits as closing the window does, and starts again as the player would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "characters/player/first_person_controller.h"
#include "characters/player/player_controller.h"
#include "characters/player/states/player_state.h"
#include "content/game.h"
#include "driver.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_states.h"
#include "world/hub/game_manager.h"

namespace abuse {

class GameHost {
public:
    GameHost() {
        engine::WindowOptions window;
        window.offscreen = true;
        window.size = {1280, 720};
        _window = std::make_unique<engine::Window>(window);
    }
    ~GameHost() { Stop(); }

    // A new game on `dir`, as when the player starts it.
    void Start(const std::filesystem::path& dir, std::uint64_t seed = 1) {
        Stop();
        content::GameOptions options;
        options.dataDir = dir;
        options.size = {1280, 720};
        options.seed = seed;
        std::int64_t now = 0;
        engine::ParseIsoUtc("2027-01-04T09:00:00Z", now);
        auto clock = std::make_unique<engine::SimulatedClock>(now);
        _clock = clock.get();
        options.clock = std::move(clock);
        _game = std::make_unique<content::Game>(std::move(options));
        _game->GetScreen().drawThisFrame = false;
        _driver = std::make_unique<drive::Driver>(*_game, *_clock, _out);
    }
    // Ends the game as closing the window does.
    void Stop() {
        if (_game) {
            _game->GetEngine().RequestQuit();
            std::string ignored;
            _driver->Frames(6, ignored);
        }
        _driver.reset();
        _game.reset();
    }

    // From the loading screen to the store within `seconds` of game time: answers the privacy question when asked.
    bool Boot(std::string& error, double seconds = 40) {
        if (Run("until \"Your privacy\" 10", error)) {
            if (!Run("tap \"Allow\"", error)) return false;
        } else if (error.rfind("\"Your privacy\" was not shown", 0) != 0) {
            return false;
        }
        for (int i = 0; i < int(seconds / 0.2); ++i) {
            if (InTheStore()) return true;
            if (!Run("wait 0.2", error)) return false;
        }
        error = "the game never reached the store";
        return false;
    }
    bool InTheStore() {
        if (!Body()) return false;
        const std::string shown = Texts();
        return shown.find("Loading...") == std::string::npos && shown.find("Your privacy") == std::string::npos;
    }
    std::string Texts() {
        _out.str("");
        std::string ignored;
        Run("texts", ignored);
        return _out.str();
    }
    bool Shows(const std::string& text) { return Texts().find(text) != std::string::npos; }

    bool Run(const std::string& line, std::string& error) {
        error.clear();
        return _driver->Run(line, error);
    }
    bool Running() const { return _game != nullptr; }
    // Game seconds since this game started.
    double Seconds() const { return _clock->Seconds(); }

    content::Game& Game() { return *_game; }
    engine::World& World() { return _game->GetEngine().GetWorld(); }
    Game::Level::Player::FirstPersonController* Body() {
        return World().FindObjectOfType<Game::Level::Player::FirstPersonController>();
    }

    // True when pushing the joystick moves the player by more than a step in one of four ways.
    bool Walks(std::string& error) {
        auto* body = Body();
        if (!body) return error = "no player", false;
        for (const char* key : {"w", "s", "a", "d"}) {
            const engine::Vec3 from = Body()->GetNode().Position();
            if (!Run(std::string("key ") + key + " down", error) || !Run("wait 1", error) ||
                !Run(std::string("key ") + key + " up", error) || !Run("wait 0.3", error))
                return false;
            if (!Body()) return error = "the player is gone", false;
            if (glm::length(Body()->GetNode().Position() - from) > 0.3f) return true;
        }
        const engine::Vec3 at = Body()->GetNode().Position();
        error = "the player does not move (at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                std::to_string(at.z) + (Body()->IsDisable ? "; control disabled" : "") +
                (Body()->IsCamRotateTutorial ? "; the tutorial turns the view" : "") +
                (Body()->Grounded ? "" : "; not grounded") + "; " + States() + ")";
        return false;
    }

    // The player's and the desk's states, by type, for a report.
    std::string States() {
        std::string out = "player state ";
        auto* hub = Game::Managers::GameManager::Instance();
        auto name = [](const auto* p) { return p ? std::string(typeid(*p).name()) : std::string("none"); };
        out += hub && hub->Player ? name(hub->Player->CurrentState()) : "none";
        out += ", desk state ";
        out += hub && hub->CheckoutController ? name(hub->CheckoutController->CurrentState()) : "none";
        return out;
    }

private:
    std::unique_ptr<engine::Window> _window;
    engine::SimulatedClock* _clock = nullptr;
    std::unique_ptr<content::Game> _game;
    std::ostringstream _out;
    std::unique_ptr<drive::Driver> _driver;
};

}  // namespace abuse
