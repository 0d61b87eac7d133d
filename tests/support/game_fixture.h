// The assembled game for tests of what the player sees: an offscreen window (so canvases can make textures), the
// whole game on a simulated 60 Hz clock with a data folder of its own, and the player's touches. Nothing is drawn
// unless a test asks for a picture.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/game.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace play {

class GameFixture : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quorvel-" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "-" +
         std::to_string(::getpid()));
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<content::Game> game;
    engine::SimulatedClock* clock = nullptr;

    // Starts the game at time 0 in a window of `size` (a game already running ends first).
    void StartGame(engine::IVec2 size = {1280, 720}) {
        game.reset();
        window.reset();
        engine::WindowOptions w;
        w.offscreen = true;
        w.size = size;
        window = std::make_unique<engine::Window>(w);
        content::GameOptions options;
        options.dataDir = dir;
        options.size = w.size;
        auto c = std::make_unique<engine::SimulatedClock>(0);
        clock = c.get();
        options.clock = std::move(c);
        game = std::make_unique<content::Game>(std::move(options));
        game->GetScreen().drawThisFrame = false;
    }
    // Before StartGame: the privacy question was answered in an earlier start, so the game goes straight
    // through its loading screen to the shop.
    void PrivacyAnsweredBefore() {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 0})";
    }
    // Plays on until the shop shows; fails the test when it never does.
    void ReachTheShop() {
        for (int i = 0; i < 600 && !InTheShop(); ++i) Frames(1);
        ASSERT_TRUE(InTheShop());
    }
    void TearDown() override {
        game.reset();
        window.reset();
        std::filesystem::remove_all(dir);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60);
            game->Frame();
        }
    }
    engine::World& World() { return game->GetEngine().GetWorld(); }
    engine::UiSystem& Ui() { return World().System<engine::UiSystem>(); }

    // The level is loaded and no start-up screen covers it.
    bool InTheShop() {
        engine::Scene* level = World().FindScene(1);
        engine::Node* loading = World().FindNode("LoadingScreen");
        engine::Node* splash = World().FindNode("SplashScreen");
        return level && level->IsLoaded() && (!loading || !loading->ActiveInHierarchy()) &&
               (!splash || !splash->ActiveInHierarchy());
    }
    // A label on screen with exactly this text.
    bool Shows(const std::string& text) {
        for (auto& label : Ui().VisibleLabels())
            if (label.text == text) return true;
        return false;
    }
    // A finger down and up on the visible widget that reads `text`.
    void Tap(const std::string& text) {
        engine::WidgetLookup found = Ui().FindWidget(text);
        ASSERT_EQ(found.visibility, engine::WidgetVisibility::Visible) << text;
        game->GetInput().FingerDown(1, found.tapPoint);
        Frames(1);
        game->GetInput().FingerUp(1);
        Frames(2);
    }
    // With QV_LOOK_DIR set, a picture of the next frame is written there for a person to look at.
    void WriteLook(const std::string& file) {
        const char* look = std::getenv("QV_LOOK_DIR");
        if (!look) return;
        game->GetScreen().drawThisFrame = true;
        Frames(1);
        engine::WritePng(World().System<engine::Renderer>().ReadScreen(), std::filesystem::path(look) / file);
        game->GetScreen().drawThisFrame = false;
    }
};

}  // namespace play
