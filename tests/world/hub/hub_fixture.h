// A running game with its own data folder and stored settings, and the world hub on it (a new game). The store's
// entities are not built here: the hub only keeps and compares them, so a distinct address stands in for each.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "foundation/config/game_config.h"
#include "foundation/domain/game_model.h"
#include "world/hub/game_manager.h"

namespace Game::Managers {

// A stand-in for an entity of a kind the hub only registers.
template <class T>
std::shared_ptr<T> Token() {
    auto holder = std::make_shared<std::max_align_t>();
    return std::shared_ptr<T>(holder, reinterpret_cast<T*>(holder.get()));
}

class HubFixture : public ::testing::Test {
protected:
    // 5 March 2024, 14:07:09 UTC.
    static constexpr std::int64_t kNow = 1709647629000;

    HubFixture() {
        folder = std::make_unique<engine::DataFolder>(MakeFolder());
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        engine.GetWorld().SetSystem<engine::DataFolder>(folder.get());
        engine.GetWorld().SetSystem<engine::Settings>(settings.get());
        config.DefaultCash = 100;
        config.DefaultLevel = 1;
        config.StyleSanDefault = "Floor_DD1";
        config.StyleTuongDefault = "Wall_DD1";
        config.StyleTranDefault = "Ceiling_DD1";
        hub = std::make_unique<GameManager>(config);
    }
    ~HubFixture() override {
        // Writes still queued would bring the folder back after it is removed.
        if (hub && hub->Model) hub->Model->FlushSaves();
        hub.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder->Path(), ignored);
    }

    Domain::GameData& Data() { return hub->Model->GameData(); }

    engine::Engine engine{std::make_unique<engine::SimulatedClock>(kNow), 1};
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    Config::GameConfig config;
    std::unique_ptr<GameManager> hub;

private:
    static std::filesystem::path MakeFolder() {
        std::string path = (std::filesystem::temp_directory_path() / "quorvel-hub-XXXXXX").string();
        if (!::mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
        return path;
    }
};

}  // namespace Game::Managers
