// quorvel-bench: what the real game costs on a grown, busy store. Boots the game on a saved store of 40 pieces of
// furniture with full racks, open boxes of stock (3,000 goods in all) and 30 people about, stands the player in the
// open room's middle aisle, and times frames at 1280x720 on Medium at the full render size:
//   sim   a frame that does everything but draw (a save once a second is timed with it), on frames not drawn,
//   draw  the world and the canvas drawn, up to glFinish, on as many frames after those.
// Run: SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=8 taskset -c 0-7 quorvel-bench [options]
//   --json                one JSON line; otherwise one figure a line
//   --products-scale S    S times the goods (0.5, 2, ...): fewer filled racks and boxes, or more boxes
//   --frames N            measured frames (default 120)
//   --floor PATH          runs the bare-library program at PATH first and adds its figures and the ratios
//   --shot FILE.png       a picture of the measured view
//   --sim-only            no drawing in the measured frames (to profile the simulation alone)
//   --boot-only           stops at the first playable frame and prints the boot's figures (to profile the boot)
#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "characters/customer/customer_module.h"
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
#include "engine/ui/ui_system.h"
#include "foundation/domain/game_model.h"
#include "foundation/startup/game_start_behaviour.h"
#include "gl_count.h"
#include "store_save.h"
#include "world/box/product_box_controller.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720, kPeople = 30;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(std::lround(p * double(v.size() - 1))))];
}

struct Options {
    bool json = false;
    double productsScale = 1;
    int frames = 120;
    bool simOnly = false;
    bool bootOnly = false;
    std::string floor, shot;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--json") {
            o.json = true;
        } else if (a == "--products-scale" && hasValue) {
            o.productsScale = std::atof(argv[++i]);
        } else if (a == "--frames" && hasValue) {
            o.frames = std::max(10, std::atoi(argv[++i]));
        } else if (a == "--sim-only") {
            o.simOnly = true;
        } else if (a == "--boot-only") {
            o.bootOnly = true;
        } else if (a == "--floor" && hasValue) {
            o.floor = argv[++i];
        } else if (a == "--shot" && hasValue) {
            o.shot = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!(o.productsScale > 0 && o.productsScale <= 8)) return std::nullopt;
    return o;
}

// The floor program's one JSON line of numbers, as name to value.
std::map<std::string, double> RunFloor(const std::string& path) {
    std::map<std::string, double> figures;
    std::FILE* pipe = ::popen(("'" + path + "'").c_str(), "r");
    if (!pipe) return figures;
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (::pclose(pipe) != 0) return {};
    for (std::size_t at = out.find('"'); at != std::string::npos; at = out.find('"', at)) {
        const std::size_t end = out.find('"', at + 1);
        if (end == std::string::npos || end + 2 > out.size() || out[end + 1] != ':') break;
        figures[out.substr(at + 1, end - at - 1)] = std::strtod(out.c_str() + end + 2, nullptr);
        at = end + 1;
    }
    return figures;
}

void Print(const std::vector<std::pair<std::string, std::string>>& figures, bool json) {
    if (json) {
        std::string line = "{";
        for (const auto& [key, value] : figures)
            line += fmt::format("{}\"{}\":{}", line.size() > 1 ? "," : "", key, value);
        fmt::print("{}}}\n", line);
    } else {
        for (const auto& [key, value] : figures) fmt::print("{:26} {}\n", key, value);
    }
}

double PeakRssMb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = Clock::now();
    const std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) {
        fmt::print(stderr,
                   "usage: quorvel-bench [--json] [--products-scale S] [--frames N] [--floor PATH] [--shot FILE] "
                   "[--sim-only] [--boot-only]\n");
        return 2;
    }
    const Options& opt = *parsed;
    std::map<std::string, double> floor;
    if (!opt.floor.empty()) {
        floor = RunFloor(opt.floor);
        if (floor.empty()) fmt::print(stderr, "quorvel-bench: the floor program at {} gave no figures\n", opt.floor);
    }
    const auto started = opt.floor.empty() ? launched : Clock::now();

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    bench::WriteSettings(dir, kWidth, kHeight);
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
        const double gameMs = Ms(started, Clock::now());
        engine::World& world = game.GetEngine().GetWorld();
        game.GetEngine().GetLog().Subscribe([](engine::LogLevel level, const std::string& message) {
            if (level == engine::LogLevel::Error) fmt::print(stderr, "quorvel-bench: {}\n", message);
        });
        // Written once the game runs (the catalogues are the running game's), before its first frame reads it.
        const bench::StoreSave saved = bench::WriteStoreSave(dir, opt.productsScale);
        auto* renderer = world.GetSystem<engine::Renderer>();
        auto* ui = world.GetSystem<engine::UiSystem>();
        engine::Screen& screen = game.GetScreen();

        // Boot: through the loading screen into the store, without drawing. The loading screen waits on its own
        // timers and on the online services' threads; the time slept here for them is left out.
        screen.drawThisFrame = false;
        Game::Managers::GameManager* hub = nullptr;
        const auto giveUp = Clock::now() + std::chrono::minutes(2);
        double slept = 0, longestLoadingFrame = 0;
        int loadingFrames = 0;
        const auto loadingFrom = Clock::now();
        while (!(hub && hub->Shelves().size() >= std::size_t(saved.shelves)) && Clock::now() < giveUp) {
            clock.Advance(1.0 / 60);
            const auto frameFrom = Clock::now();
            game.Frame();
            longestLoadingFrame = std::max(longestLoadingFrame, Ms(frameFrom, Clock::now()));
            ++loadingFrames;
            hub = Game::Managers::GameManager::Instance();
            const auto before = Clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            slept += Ms(before, Clock::now());
        }
        if (!hub || hub->Shelves().size() < std::size_t(saved.shelves)) {
            fmt::print(stderr, "quorvel-bench: the saved store was not rebuilt\n");
            std::filesystem::remove_all(dir);
            return 1;
        }
        const double loadingMs = Ms(loadingFrom, Clock::now()) - slept;
        // The first playable frame, drawn (meshes upload and shaders compile here).
        screen.drawThisFrame = true;
        clock.Advance(1.0 / 60);
        const auto firstFrom = Clock::now();
        game.Frame();
        glFinish();
        const double firstFrameMs = Ms(firstFrom, Clock::now());
        const double bootMs = Ms(started, Clock::now()) - slept;
        screen.drawThisFrame = false;
        // Where the boot went: building the game (systems, fonts, screens), the loading screen's frames into the
        // store (its waits left out), and the first drawn frame.
        const std::vector<std::pair<std::string, std::string>> bootFigures = {
            {"boot_ms", fmt::format("{:.0f}", bootMs)},
            {"boot_game_ms", fmt::format("{:.0f}", gameMs)},
            {"boot_loading_ms", fmt::format("{:.0f}", loadingMs)},
            {"boot_loading_frames", std::to_string(loadingFrames)},
            {"boot_loading_frame_max_ms", fmt::format("{:.0f}", longestLoadingFrame)},
            {"boot_first_frame_ms", fmt::format("{:.0f}", firstFrameMs)},
        };
        if (opt.bootOnly) {
            std::vector<std::pair<std::string, std::string>> out = bootFigures;
            out.push_back({"rss_mb", fmt::format("{:.0f}", PeakRssMb())});
            Print(out, opt.json);
            std::filesystem::remove_all(dir);
            return 0;
        }

        auto* start = world.FindObjectOfType<Game::States::GameStartBehaviour>();
        auto* people = start && start->Context() && start->Context()->Has<Game::Level::Modules::CustomerModule>()
                           ? &start->Context()->Get<Game::Level::Modules::CustomerModule>()
                           : nullptr;
        auto peopleAbout = [&] { return people ? int(people->Customers().size()) : 0; };
        // Keeps the store busy: a new person whenever fewer than 30 are about (they come in from the street).
        auto topUp = [&] {
            for (int made = 0; people && made < 3 && peopleAbout() < kPeople; ++made) people->TestingCreateCustomer();
        };
        // The boxes come to rest and the people walk in (twenty seconds).
        for (int i = 0; i < 1200; ++i) {
            if (i % 20 == 0) topUp();
            clock.Advance(1.0 / 60);
            game.Frame();
        }
        auto* body = world.FindObjectOfType<Game::Level::Player::FirstPersonController>();
        if (body) {
            // The open room's middle aisle, between two rows of racks, looking down it past the stock.
            body->GetNode().SetPosition({0.6f, 0, 4.7f});
            body->GetNode().SetEulerAngles({0, 84, 0});
        }

        // The simulation is timed on frames of its own, as the floor times its physics and crowd: the software
        // rasteriser leaves the caches cold for whatever runs after it (a graphics chip would not), which makes
        // the next frame's simulation two to three times slower. Then the same number of frames is drawn, and
        // their simulation is given too (sim_drawn_ms_p50).
        std::vector<double> sim, simDrawn, draw, saves;
        std::vector<int> crowd;
        long drawCalls = 0, canvasCalls = 0,
             mainCalls = 0;  // the busiest frame's, and the canvas's and main passes' shares
        engine::RenderStats stats;
        const int warm = 10;  // the first frames of each half fill caches
        const bool drawing = !opt.simOnly;
        for (int i = 0; i < (opt.frames + warm) * (drawing ? 2 : 1); ++i) {
            const bool drawn = drawing && i >= opt.frames + warm;
            const bool counted = i % (opt.frames + warm) >= warm;
            topUp();
            const int about = peopleAbout();
            clock.Advance(1.0 / 60);
            const auto a = Clock::now();
            game.Frame();
            if (i % 60 == 30) {
                const auto s = Clock::now();
                hub->Model->SaveGameData();
                if (!drawn) saves.push_back(Ms(s, Clock::now()));
            }
            const auto b = Clock::now();
            screen.drawThisFrame = true;
            const long callsBefore = bench::DrawCalls();
            long callsWorld = callsBefore;
            if (drawn) {
                renderer->Draw();
                callsWorld = bench::DrawCalls();
                if (ui) ui->Draw();
                glFinish();
            }
            const auto c = Clock::now();
            screen.drawThisFrame = false;
            if (!counted) continue;
            crowd.push_back(about);
            if (!drawn) {
                sim.push_back(Ms(a, b));
                continue;
            }
            simDrawn.push_back(Ms(a, b));
            draw.push_back(Ms(b, c));
            if (bench::DrawCalls() - callsBefore > drawCalls) {
                drawCalls = bench::DrawCalls() - callsBefore;
                canvasCalls = bench::DrawCalls() - callsWorld;
                mainCalls = renderer->Stats().drawCalls;
            }
            stats = renderer->Stats();
        }
        if (!opt.shot.empty()) {
            screen.drawThisFrame = true;
            renderer->CaptureScreenshot(opt.shot);
            clock.Advance(1.0 / 60);
            game.Frame();
            screen.drawThisFrame = false;
        }
        if (glGetError() != GL_NO_ERROR) {
            fmt::print(stderr, "quorvel-bench: GL error\n");
            status = 1;
        }

        int inBoxes = 0;
        for (const auto& box : hub->ProductBoxes())
            if (box) inBoxes += box->ProductSlotController().ProductCount();
        const int onRacks = int(hub->ProductsAvailable().size());
        const int products = onRacks + inBoxes;
        const int peopleLeast = crowd.empty() ? 0 : *std::min_element(crowd.begin(), crowd.end());

        std::vector<std::pair<std::string, std::string>> out = {
            {"sim_ms_p50", fmt::format("{:.3f}", Percentile(sim, 0.5))},
            {"sim_ms_p99", fmt::format("{:.3f}", Percentile(sim, 0.99))},
            {"draw_ms_p50", fmt::format("{:.2f}", Percentile(draw, 0.5))},
            {"draw_calls", std::to_string(drawCalls)},
            {"rss_mb", fmt::format("{:.0f}", PeakRssMb())},
            {"boot_ms", fmt::format("{:.0f}", bootMs)},
            {"products", std::to_string(products)},
            {"people", std::to_string(peopleLeast)},
            {"sim_ms_max", fmt::format("{:.3f}", Percentile(sim, 1))},
            {"sim_drawn_ms_p50", fmt::format("{:.3f}", Percentile(simDrawn, 0.5))},
            {"save_ms_max", fmt::format("{:.3f}", Percentile(saves, 1))},
            {"draw_ms_p99", fmt::format("{:.2f}", Percentile(draw, 0.99))},
            {"draw_calls_main_passes", std::to_string(stats.drawCalls)},
            {"draw_calls_other_passes", std::to_string(drawCalls - canvasCalls - mainCalls)},
            {"draw_calls_canvas", std::to_string(canvasCalls)},
            {"triangles", std::to_string(stats.triangles)},
            {"visible", std::to_string(stats.visible)},
            {"culled", std::to_string(stats.culled)},
            {"render_size", fmt::format("\"{}x{}\"", stats.targetSize.x, stats.targetSize.y)},
            {"quality", std::to_string(int(renderer->GetQuality()))},
            {"products_on_racks", std::to_string(onRacks)},
            {"products_in_boxes", std::to_string(inBoxes)},
            {"shelves", std::to_string(hub->Shelves().size())},
            {"boxes", std::to_string(hub->ProductBoxes().size())},
            {"products_scale", fmt::format("{:g}", opt.productsScale)},
            {"frames", std::to_string(sim.size())},
        };
        if (!floor.empty()) {
            const double physicsCrowd = floor["physics_settled_awake"] + floor["crowd"];
            const double instanced = floor["draw_instanced"];
            for (const auto& [key, value] : floor) out.push_back({"floor_" + key, fmt::format("{:.3f}", value)});
            if (physicsCrowd > 0)
                out.push_back({"sim_ratio", fmt::format("{:.2f}", Percentile(sim, 0.5) / physicsCrowd)});
            if (instanced > 0) out.push_back({"draw_ratio", fmt::format("{:.2f}", Percentile(draw, 0.5) / instanced)});
        }
        out.insert(out.end(), bootFigures.begin() + 1, bootFigures.end());  // boot_ms is among the first
        Print(out, opt.json);
    } catch (const std::exception& e) {
        fmt::print(stderr, "quorvel-bench: {}\n", e.what());
        status = 1;
    }
    std::filesystem::remove_all(dir);
    return status;
}
