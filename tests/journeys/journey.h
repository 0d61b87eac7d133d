// A whole game on a simulated clock with no window, played by the test driver's commands.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "characters/player/first_person_controller.h"
#include "content/game.h"
#include "driver.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace journeys {

class Journey : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("quorvel-journey-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        engine::WindowOptions window;
        window.offscreen = true;
        window.size = {1280, 720};
        _window = std::make_unique<engine::Window>(window);
        content::GameOptions options;
        options.dataDir = _dir;
        options.size = window.size;
        std::int64_t now = 0;
        engine::ParseIsoUtc("2027-01-04T09:00:00Z", now);
        auto clock = std::make_unique<engine::SimulatedClock>(now);
        _clock = clock.get();
        options.clock = std::move(clock);
        _game = std::make_unique<content::Game>(std::move(options));
        _driver = std::make_unique<drive::Driver>(*_game, *_clock, _out);
        Play("wait 0.5");
    }
    void TearDown() override {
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
    std::unique_ptr<content::Game> _game;
    std::ostringstream _out;
    std::unique_ptr<drive::Driver> _driver;
};

}  // namespace journeys
