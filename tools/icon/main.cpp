// quorvel-icon: draws the desktop icon from the game's own models. A produce tray heaped with apples, rendered
// by the game's renderer, sits on a cream tile under the shopfront's striped awning. Writes one PNG per size.
//   quorvel-icon OUT_DIR [SIZE...]     (sizes default to 256 128 64 48)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/models/products.h"
#include "content/palette.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using engine::Bitmap;
using engine::Color;
using Game::Level::Entity::ProductType;
namespace p = content::palette;

constexpr int kMaster = 512;  // drawn once at this size, then shrunk for each asked size

// Coverage of the rounded tile at pixel centre (x, y) of an n x n picture, antialiased over one pixel.
float TileCover(float x, float y, int n) {
    const float margin = n * 0.04f, radius = n * 0.2f;
    const float lo = margin + radius, hi = n - margin - radius;
    const float dx = std::max({lo - x, 0.f, x - hi}), dy = std::max({lo - y, 0.f, y - hi});
    return std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
}

// The tile: cream ground, the awning's cream and sage stripes across the top with a scalloped hem, a soft
// floor shadow where the tray stands.
Bitmap Ground(int n) {
    Bitmap out(n, n);
    const int stripes = 6;
    const float hem = n * 0.77f;               // y of the awning's lower edge (rows count from the bottom)
    const float scallop = n / float(stripes);  // one scallop per stripe
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            const float cover = TileCover(cx, cy, n);
            if (cover <= 0) continue;
            Color c = p::kCream;
            const float local = std::fmod(cx, scallop) - scallop * 0.5f;
            const float edge = hem - std::sqrt(std::max(0.f, scallop * scallop * 0.25f - local * local)) * 0.6f;
            if (cy > edge) {
                const bool sage = int(cx / scallop) % 2 == 0;
                c = sage ? p::kSage : Color::Hex(0xfbf4e6);
                c = engine::Lerp(c, Color(0, 0, 0, 1), std::clamp((cy - edge) / (n * 0.3f), 0.f, 1.f) * 0.12f);
            } else if (cy > edge - n * 0.03f) {
                c = engine::Lerp(c, Color(0.25f, 0.2f, 0.15f, 1), 0.25f * (1 - (edge - cy) / (n * 0.03f)));
            }
            const float sx = (cx - n * 0.5f) / (n * 0.36f), sy = (cy - n * 0.13f) / (n * 0.05f);
            const float shadow = std::clamp(1 - (sx * sx + sy * sy), 0.f, 1.f);
            c = engine::Lerp(c, Color(0.3f, 0.22f, 0.15f, 1), shadow * 0.35f);
            c.a = cover;
            out.Set(x, y, c);
        }
    return out;
}

// The tray with an apple on every slot, as a delivery shows it.
engine::Node& TrayOfApples(engine::Node& parent) {
    engine::Node& root = parent.AddChild("Icon");
    const int count = 12;
    content::models::ProductBoxLayout layout = content::models::ProductBoxLayoutFor(ProductType::Apple, count);
    content::models::BuildProductBox(root, ProductType::Apple, count, true);
    for (const engine::Vec3& slot : layout.slots) {
        engine::Node& apple = content::models::BuildProduct(root, ProductType::Apple);
        apple.SetLocalPosition(slot);
    }
    return root;
}

Bitmap Shrink(const Bitmap& from, int n) {
    Bitmap out(n, n);
    const float step = float(from.width) / float(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Premultiplied box filter over the source pixels this one covers.
            float r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int sy = int(y * step); sy < int((y + 1) * step); ++sy)
                for (int sx = int(x * step); sx < int((x + 1) * step); ++sx) {
                    const Color c = from.Get(sx, sy);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a, ++count;
                }
            if (a <= 0) continue;
            out.Set(x, y, Color(r / a, g / a, b / a, a / count));
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvel-icon OUT_DIR [SIZE...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {256, 128, 64, 48};
    for (int n : sizes)
        if (n < 16 || n > kMaster) {
            std::fprintf(stderr, "quorvel-icon: sizes run from 16 to %d\n", kMaster);
            return 2;
        }
    try {
        engine::WindowOptions windowOptions;
        windowOptions.size = {64, 64};
        windowOptions.offscreen = true;
        windowOptions.resizable = false;
        engine::Window window(windowOptions);
        engine::Engine engine(std::make_unique<engine::SimulatedClock>(0), 1);
        auto& renderer = engine.AddSystem(std::make_unique<engine::Renderer>(engine.GetWorld()));
        engine::Node& model = TrayOfApples(engine.GetWorld().TemplateRoot());
        engine::IconOptions view;
        view.viewDirection = {-0.45f, -0.6f, 1};
        view.padding = 0;
        const int modelSize = kMaster * 7 / 10;
        auto texture = renderer.RenderIcon(model, {modelSize, modelSize}, view);
        Bitmap art(texture->Width(), texture->Height());
        art.pixels = texture->ReadPixels();

        Bitmap master = Ground(kMaster);
        const int left = (kMaster - modelSize) / 2, bottom = kMaster / 14;
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x) {
                const int tx = left + x, ty = bottom + y;
                if (TileCover(tx + 0.5f, ty + 0.5f, kMaster) <= 0) continue;
                master.Blend(tx, ty, art.Get(x, y));
            }
        std::filesystem::create_directories(out);
        for (int n : sizes) {
            const auto file = out / (std::to_string(n) + ".png");
            if (!engine::WritePng(n == kMaster ? master : Shrink(master, n), file)) {
                std::fprintf(stderr, "quorvel-icon: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
