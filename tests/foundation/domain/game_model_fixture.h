// A running game with its own data folder and stored settings, for the game model's tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "foundation/domain/game_model.h"

// The settings and the save file live in a temporary folder made for each test, and the clock
// starts at kNow. A test usually writes a save or stored settings, calls Load, and then compares
// the model, the file's text and the gathered log lines.
class GameModelTest : public ::testing::Test {
protected:
    // 5 March 2024, 14:07:09 UTC.
    static constexpr std::int64_t kNow = 1709647629000;

    GameModelTest() {
        folder = std::make_unique<engine::DataFolder>(MakeFolder());
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        // The world is given plain pointers; the fixture keeps ownership of both objects.
        engine.GetWorld().SetSystem<engine::DataFolder>(folder.get());
        engine.GetWorld().SetSystem<engine::Settings>(settings.get());
        _logId = engine.GetLog().Subscribe([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        // The tests of a new game expect these very values, so a change here must be made there as
        // well.
        config.DefaultCash = 250;
        config.DefaultLevel = 1;
        config.DefaultTicket = 3;
        config.DefaultLicenseKeysActive = {Game::Config::LicenseKey::License_0};
        config.DefaultGrowthKeysActive = {0};
        config.DefaultDecorationsTextureActive = {Game::Config::DecorationItemType::Floor_DD1};
        config.DefaultHiringKeysActive = {"Hire_0"};
        config.StyleSanDefault = "Floor_DD1";
        config.StyleTuongDefault = "Wall_DD1";
        config.StyleTranDefault = "Ceiling_DD1";
    }
    ~GameModelTest() override {
        // The engine is declared before the log list and so is destroyed after it; a line logged
        // in between would be added to a list that no longer exists.
        engine.GetLog().Unsubscribe(_logId);
        // With an error code the removal does not throw, which must not happen in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder->Path(), ignored);
    }

    std::filesystem::path SavePath() const { return folder->File("quorvel-save.json"); }
    std::string SaveText() const { return engine::ReadFile(SavePath()).value_or("<none>"); }
    // A failed write marks the test as failed but leaves only this helper; the calling test runs
    // on.
    void WriteSave(const std::string& text) const { ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), text)); }
    std::shared_ptr<Game::Domain::GameModel> Load() { return Game::Domain::GameModel::Load(config); }
    bool Logged(std::string_view part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The cast holds because the engine below is built with a SimulatedClock.
    engine::SimulatedClock& Clock() { return static_cast<engine::SimulatedClock&>(engine.GetClock()); }

    engine::Engine engine{std::make_unique<engine::SimulatedClock>(kNow), 1};
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    Game::Config::GameConfig config;
    std::vector<std::string> log;

private:
    static std::filesystem::path MakeFolder() {
        std::string path = (std::filesystem::temp_directory_path() / "quorvel-model-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters, so it needs a string it can
        // change.
        if (!::mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
        return path;
    }
    int _logId = 0;
};
