// quorvel-bench: draws the full shop at 1280x720 and prints one JSON line of median frame times (ms) per
// quality level, with the goods resting and with one of them moving (so the sun's shadows are redrawn).
// Run: SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=8 taskset -c 0-7 quorvel-bench [screenshot-prefix]
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "shop.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 60;

struct Measure {
    double ms = 0;
    engine::RenderStats stats;
};

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "quorvel-bench: no video: {}\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("quorvel-bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        fmt::print(stderr, "quorvel-bench: no GL ES 3.0 context: {}\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        engine::Engine engine(std::make_unique<engine::SimulatedClock>(0), 1);
        engine::World& world = engine.GetWorld();
        engine::Screen screen;
        screen.size = {kWidth, kHeight};
        world.SetSystem<engine::Screen>(&screen);
        auto& renderer = engine.AddSystem(std::make_unique<engine::Renderer>(world));
        bench::Shop shop = bench::BuildShop(world.CreateScene("shop", 0));
        auto& clock = static_cast<engine::SimulatedClock&>(engine.GetClock());

        auto run = [&](engine::Quality quality, bool moving) {
            renderer.SetQuality(quality);
            std::vector<double> ms;
            for (int i = 0; i < kFrames + 5; ++i) {
                if (moving)
                    shop.mover->GetNode().SetPosition(shop.mover->GetNode().Position() +
                                                      engine::Vec3(i % 2 ? 0.01f : -0.01f, 0, 0));
                clock.Advance(1.0 / 60);
                auto start = std::chrono::steady_clock::now();
                engine.Frame();
                glFinish();
                if (i >= 5)  // the first frames upload meshes and compile shaders
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::sort(ms.begin(), ms.end());
            return Measure{ms[ms.size() / 2], renderer.Stats()};
        };
        Measure low = run(engine::Quality::Low, false);
        if (argc > 1) renderer.CaptureScreenshot(std::string(argv[1]) + "-low.png"), run(engine::Quality::Low, false);
        Measure medium = run(engine::Quality::Medium, false);
        if (argc > 1)
            renderer.CaptureScreenshot(std::string(argv[1]) + "-medium.png"), run(engine::Quality::Medium, false);
        Measure high = run(engine::Quality::High, false);
        if (argc > 1) renderer.CaptureScreenshot(std::string(argv[1]) + "-high.png"), run(engine::Quality::High, false);
        Measure mediumMoving = run(engine::Quality::Medium, true);
        Measure highMoving = run(engine::Quality::High, true);
        if (glGetError() != GL_NO_ERROR) {
            fmt::print(stderr, "quorvel-bench: GL error\n");
            status = 1;
        }
        fmt::print(R"({{"draw_low":{:.2f},"draw_medium":{:.2f},"draw_high":{:.2f},"draw_medium_moving":{:.2f},)"
                   R"("draw_high_moving":{:.2f},"triangles_medium":{},"draw_calls_medium":{},"visible_medium":{},)"
                   R"("culled_medium":{}}})"
                   "\n",
                   low.ms, medium.ms, high.ms, mediumMoving.ms, highMoving.ms, medium.stats.triangles,
                   medium.stats.drawCalls, medium.stats.visible, medium.stats.culled);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
