// quorvel-bench: boots the real game on a saved store of 40 pieces of furniture and about 3,000 products, stands
// the player in the corner of the open room looking across it, and prints one JSON line of median frame times (ms)
// per quality level, with the goods resting and with one of them moving (so the sun's shadows are redrawn).
// Run: SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=8 taskset -c 0-7 quorvel-bench [screenshot-prefix]
#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "characters/player/first_person_controller.h"
#include "content/game.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "store_save.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"
#include "world/product/product_view.h"
#include "world/shelf/shelf_controller.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 60;

struct Measure {
    double ms = 0;
    engine::RenderStats stats;
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    bench::WriteSettings(dir);
    int status = 0;
    try {
        engine::WindowOptions windowOptions;
        windowOptions.size = {kWidth, kHeight};
        windowOptions.offscreen = true;
        engine::Window window(windowOptions);
        content::GameOptions options;
        options.dataDir = dir;
        options.size = windowOptions.size;
        std::int64_t now = 0;
        engine::ParseIsoUtc("2027-01-04T09:00:00Z", now);
        auto owned = std::make_unique<engine::SimulatedClock>(now);
        engine::SimulatedClock& clock = *owned;
        options.clock = std::move(owned);
        content::Game game(std::move(options));
        engine::World& world = game.GetEngine().GetWorld();
        game.GetEngine().GetLog().Subscribe([](engine::LogLevel level, const std::string& message) {
            if (level == engine::LogLevel::Error) fmt::print(stderr, "quorvel-bench: {}\n", message);
        });
        // Written once the game runs (the catalogues are the running game's), before its first frame reads it.
        const bench::StoreSave saved = bench::WriteStoreSave(dir);

        // Through the loading screen into the store, without drawing.
        game.GetScreen().drawThisFrame = false;
        auto* hub = static_cast<Game::Managers::GameManager*>(nullptr);
        // The online services start on their own threads, so the wait is in wall time too.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!(hub && hub->Shelves().size() >= std::size_t(saved.shelves)) &&
               std::chrono::steady_clock::now() < giveUp) {
            clock.Advance(1.0 / 60);
            game.Frame();
            hub = Game::Managers::GameManager::Instance();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The saved boxes appear and come to rest (ten seconds), so the measured frames are a store at rest.
        for (int i = 0; i < 600; ++i) {
            clock.Advance(1.0 / 60);
            game.Frame();
        }
        if (!hub || hub->Shelves().size() < std::size_t(saved.shelves)) {
            fmt::print(stderr, "quorvel-bench: the saved store was not rebuilt\n");
            std::filesystem::remove_all(dir);
            return 1;
        }
        auto* body = world.FindObjectOfType<Game::Level::Player::FirstPersonController>();
        if (body) {
            body->GetNode().SetPosition({0.7f, 0, 1.2f});
            body->GetNode().SetEulerAngles({0, 35, 0});
        }
        engine::Node* mover = nullptr;
        if (!hub->ProductsAvailable().empty())
            if (auto* view = hub->ProductsAvailable().front()->View()) mover = &view->GetNode();

        auto* renderer = world.GetSystem<engine::Renderer>();
        game.GetScreen().drawThisFrame = true;
        auto run = [&](engine::Quality quality, bool moving) {
            renderer->SetQuality(quality);
            std::vector<double> ms;
            for (int i = 0; i < kFrames + 5; ++i) {
                if (moving && mover) mover->SetPosition(mover->Position() + engine::Vec3(i % 2 ? 0.01f : -0.01f, 0, 0));
                clock.Advance(1.0 / 60);
                auto start = std::chrono::steady_clock::now();
                game.Frame();
                glFinish();
                if (i >= 5)  // the first frames upload meshes and compile shaders
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::sort(ms.begin(), ms.end());
            return Measure{ms[ms.size() / 2], renderer->Stats()};
        };
        auto shot = [&](const char* suffix, engine::Quality quality) {
            if (argc < 2) return;
            renderer->CaptureScreenshot(std::string(argv[1]) + suffix);
            run(quality, false);
        };
        Measure low = run(engine::Quality::Low, false);
        shot("-low.png", engine::Quality::Low);
        Measure medium = run(engine::Quality::Medium, false);
        shot("-medium.png", engine::Quality::Medium);
        Measure high = run(engine::Quality::High, false);
        shot("-high.png", engine::Quality::High);
        Measure mediumMoving = run(engine::Quality::Medium, true);
        Measure highMoving = run(engine::Quality::High, true);
        if (glGetError() != GL_NO_ERROR) {
            fmt::print(stderr, "quorvel-bench: GL error\n");
            status = 1;
        }
        fmt::print(R"({{"draw_low":{:.2f},"draw_medium":{:.2f},"draw_high":{:.2f},"draw_medium_moving":{:.2f},)"
                   R"("draw_high_moving":{:.2f},"triangles_medium":{},"draw_calls_medium":{},"visible_medium":{},)"
                   R"("culled_medium":{},"shelves":{},"boxes":{},"products_saved":{},"products_on_racks":{}}})"
                   "\n",
                   low.ms, medium.ms, high.ms, mediumMoving.ms, highMoving.ms, medium.stats.triangles,
                   medium.stats.drawCalls, medium.stats.visible, medium.stats.culled, hub->Shelves().size(),
                   hub->ProductBoxes().size(), saved.products, hub->ProductsAvailable().size());
    } catch (const std::exception& e) {
        fmt::print(stderr, "quorvel-bench: {}\n", e.what());
        status = 1;
    }
    std::filesystem::remove_all(dir);
    return status;
}
