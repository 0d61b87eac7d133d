// A whole game on a simulated clock with no window, played by the test driver's commands.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "characters/player/first_person_controller.h"
#include "content/game.h"
#include "driver.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "journeys/reach.h"

namespace journeys {

class Journey : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name ends in "/N", which would make a folder inside a folder left behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        _dir = std::filesystem::temp_directory_path() / ("quorvel-journey-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(_dir);
        engine::WindowOptions window;
        window.offscreen = true;
        window.size = {1280, 720};
        _window = std::make_unique<engine::Window>(window);
        std::filesystem::create_directories(_dir);
        PrepareFolder(_dir);
        StartGame();
        if (BootsToTheStore()) Boot();
    }
    // A new game on the same data folder, as when the player starts it again: at the same simulated hour as the
    // first, or, with `clockGoesOn`, at the hour the last game ended.
    void StartGame(bool clockGoesOn = false) {
        if (_game) _reach.NoteGame();
        if (_game) _endedAtMs = _clock->UtcMilliseconds();
        _driver.reset();
        _game.reset();
        content::GameOptions options;
        options.dataDir = _dir;
        options.size = {1280, 720};
        std::int64_t now = 0;
        engine::ParseIsoUtc("2027-01-04T09:00:00Z", now);
        if (clockGoesOn && _endedAtMs) now = _endedAtMs;
        auto clock = std::make_unique<engine::SimulatedClock>(now);
        _clock = clock.get();
        options.clock = std::move(clock);
        _game = std::make_unique<content::Game>(std::move(options));
        _game->GetScreen().drawThisFrame = false;  // as the driver runs it: pictures only when a shot asks
        _driver = std::make_unique<drive::Driver>(*_game, *_clock, _out, _window.get());
    }
    // Ends the game as closing the window does.
    void QuitGame() {
        _game->GetEngine().RequestQuit();
        Play("wait 0.1");
        _reach.NoteGame();
        _endedAtMs = _clock->UtcMilliseconds();
        _driver.reset();
        _game.reset();
    }
    const std::filesystem::path& DataDir() const { return _dir; }

    // Files the player already has when the game first starts.
    virtual void PrepareFolder(const std::filesystem::path&) {}
    // Journeys that watch the start themselves say no here.
    virtual bool BootsToTheStore() const { return true; }

    // From the loading screen to the store: answers the privacy question (when asked) and waits until the
    // player stands in the street with no loading screen or splash left.
    void Boot(bool allow = true) {
        std::string error;
        if (_driver->Run("until \"Your privacy\" 10", error)) Play(allow ? "tap \"Allow\"" : "tap \"No thanks\"");
        for (int i = 0; i < 150 && !InTheStore(); ++i) Play("wait 0.2");
        ASSERT_TRUE(InTheStore()) << "the game never reached the store";
    }
    bool InTheStore() {
        if (!World().FindObjectOfType<Game::Level::Player::FirstPersonController>()) return false;
        _out.str("");
        Play("texts");
        const std::string shown = _out.str();
        return shown.find("Loading...") == std::string::npos && shown.find("Your privacy") == std::string::npos;
    }
    void TearDown() override {
        if (_game) _reach.NoteGame();
        _reach.NoteJournal(_dir);
        _reach.Write();
        _driver.reset();
        _game.reset();
        _window.reset();
        std::filesystem::remove_all(_dir);
    }

    // Runs commands, one a line; the test fails at the first that fails.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        std::string line, error;
        while (std::getline(lines, line)) ASSERT_TRUE(_driver->Run(line, error)) << line << ": " << error;
        _reach.NoteGame();  // often enough to see a daily counter before a new day starts it again
    }
    bool TryPlay(const std::string& line, std::string& error) { return _driver->Run(line, error); }

    engine::World& World() { return _game->GetEngine().GetWorld(); }
    Game::Level::Player::FirstPersonController& Body() {
        return *World().FindObjectOfType<Game::Level::Player::FirstPersonController>();
    }
    engine::Vec3 Position() { return Body().GetNode().Position(); }
    float Yaw() { return Body().GetNode().EulerAngles().y; }
    std::string Printed() const { return _out.str(); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::Window> _window;
    engine::SimulatedClock* _clock = nullptr;
    std::int64_t _endedAtMs = 0;  // the simulated hour the last game ended at
    std::unique_ptr<content::Game> _game;
    std::ostringstream _out;
    std::unique_ptr<drive::Driver> _driver;
    Reach _reach;
};

}  // namespace journeys
