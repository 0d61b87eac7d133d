/*
 * Makes pictures on demand from their names and keeps them for later calls. ManagerPicture looks
 * in the per-run store first, then picks a painter by the name's prefix. A licence picture is a
 * render of real product models placed briefly in the world, so it needs a running engine with a
 * renderer; a growth picture is a floor plan painted pixel by pixel in memory. A name that yields
 * no picture gives null and is not stored, so the next call tries again.
 */
#include "content/ui/shop_manager_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "content/level/layout.h"
#include "content/models/products.h"
#include "content/palette.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/config/product_config.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/enum_utils.h"

namespace content::ui::shop {

namespace {

namespace p = palette;
using engine::Color;

constexpr std::string_view kLicensePictures = "icon/license/";
constexpr std::string_view kGrowthPictures = "icon/growth/";
constexpr engine::IVec2 kLicenseSize{320, 256};
constexpr int kPlanW = 480, kPlanH = 280;
constexpr std::size_t kProductsShown = 3;
constexpr float kProductHeight = 0.16f;  // each product scaled to about this tall, so a melon does not hide a can

// Finished sprites by their full name, prefix included.
struct Pictures {
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> byName;
};

// ---- licences: three of the licence's products side by side, the middle one in front

std::shared_ptr<engine::Sprite> LicensePicture(const std::string& name, Game::Config::LicenseKey key) {
    engine::Engine* engine = engine::Engine::Current();
    engine::Renderer* renderer = engine ? engine->GetWorld().GetSystem<engine::Renderer>() : nullptr;
    // Without an engine or a renderer there is nothing to draw with; the null is not stored, so a
    // later call can still succeed.
    if (!renderer) return nullptr;
    std::vector<models::ProductType> types;
    for (const auto& entry : Game::Config::ProductConfig::Load()->GetProductDataDict())
        if (entry.Value.LicenseKey == key && entry.Value.IsInit && types.size() < kProductsShown)
            types.push_back(entry.Key);
    if (types.empty()) return nullptr;
    engine::Node& root = engine->GetWorld().TemplateRoot().AddChild("LicensePicture");
    // Middle first, then left and right a little behind it.
    const std::array<engine::Vec3, kProductsShown> places{engine::Vec3(0, 0, -0.03f), engine::Vec3(-0.15f, 0, 0.06f),
                                                          engine::Vec3(0.15f, 0, 0.06f)};
    for (std::size_t i = 0; i < types.size(); ++i) {
        engine::Node& product = models::BuildProduct(root, types[i]);
        const engine::Vec3 size = models::ProductSize(types[i]);
        // The tighter of the two limits wins. A product 0.32 tall and 0.10 wide gets min(0.5, 1.3)
        // = 0.5; one 0.20 tall and 0.26 wide gets min(0.8, 0.5) = 0.5 and ends up 0.13 wide, less
        // than the 0.15 between places. The floor of 0.01 keeps a zero size from dividing by zero.
        const float scale = std::min(kProductHeight / std::max(size.y, 0.01f), 0.13f / std::max(size.x, 0.01f));
        product.SetLocalScale(engine::Vec3(scale));
        product.SetLocalPosition(types.size() == 1 ? engine::Vec3(0) : places[i]);
    }
    engine::IconOptions options;
    options.viewDirection = {-0.25f, -0.35f, 1};
    options.padding = 0.08f;
    auto sprite = engine::Sprite::Whole(name, renderer->RenderIcon(root, kLicenseSize, options));
    // The models serve only this one render and must not stay in the world after it.
    root.Destroy();
    return sprite;
}

// ---- sections: the plan of the whole store seen from above, street at the bottom

struct Plan {
    // Four bytes a pixel, row after row. It starts as zeros, so whatever is not painted stays
    // transparent.
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(std::size_t(kPlanW) * kPlanH * 4, 0);

    // Paints the half-open box from (x0, y0) up to but not including (x1, y1), clipped to the
    // picture, so callers may pass boxes that stick out. Pixels are replaced, not blended: the
    // last call wins, and the order of painting decides what is seen.
    void Fill(int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(y0, 0); y < std::min(y1, kPlanH); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, kPlanW); ++x) {
                std::uint8_t* px = &rgba[(std::size_t(y) * kPlanW + std::size_t(x)) * 4];
                px[0] = std::uint8_t(c.r * 255);
                px[1] = std::uint8_t(c.g * 255);
                px[2] = std::uint8_t(c.b * 255);
                px[3] = std::uint8_t(c.a * 255);
            }
    }
};

// Rooms 1 and 2 are the sections; room 0 always has its normal floor. With any other `section`,
// both are drawn closed and there is no plus.
std::shared_ptr<engine::Sprite> PlanPicture(const std::string& name, int section) {
    namespace L = content::level::layout;
    Plan plan;
    constexpr int kMargin = 16, kWallPx = 8;
    // Pixels per metre, fitted to the width alone; the depth uses the same scale and is centred in
    // the height.
    const float scale = float(kPlanW - 2 * kMargin) / L::kShopWidth;
    const int depthPx = int(L::kShopDepth * scale);
    const int top = (kPlanH - depthPx) / 2;
    auto X = [&](float x) { return kMargin + int(std::lround(x * scale)); };
    // Rows of the texture run from the bottom of the picture up: the street side (z 0) is row `top`.
    auto Y = [&](float z) { return top + int(std::lround(z * scale)); };
    const float bounds[] = {0, L::kFirstRoomEnd, L::kSectionOneEnd, L::kShopWidth};
    const Color tileA = p::kCream, tileB = p::kTileLight;
    const Color newA = Color::Hex(0xcfe6c9), newB = Color::Hex(0xb5d8ae);
    const Color closedA = Color::Hex(0xd9d3c9), closedB = Color::Hex(0xcdc6ba);
    for (int room = 0; room < 3; ++room) {
        const bool picked = room == section;
        const Color a = room == 0 ? tileA : picked ? newA : closedA;
        const Color b = room == 0 ? tileB : picked ? newB : closedB;
        const int x0 = X(bounds[room]), x1 = X(bounds[room + 1]);
        // Rounded down to whole pixels, so tiles need not fill a room exactly; the last column and
        // row are clipped to its edge. It has to be at least 1, or the loops would not advance.
        const int cell = int(scale);  // one floor tile a metre
        for (int y = Y(0); y < Y(L::kShopDepth); y += cell)
            for (int x = x0; x < x1; x += cell)
                plan.Fill(x, y, std::min(x + cell, x1), std::min(y + cell, Y(L::kShopDepth)),
                          ((x - x0) / cell + (y - top) / cell) % 2 ? a : b);
    }
    // Walls all round, with the partitions between the rooms; the picked section's partition is drawn open.
    const Color wall = p::kInk;
    // The walls are centred on the outline, 4 pixels to each side. The two long ones also run 4
    // pixels past the ends, which fills the corners.
    plan.Fill(X(0) - kWallPx / 2, Y(0) - kWallPx / 2, X(L::kShopWidth) + kWallPx / 2, Y(0) + kWallPx / 2, wall);
    plan.Fill(X(0) - kWallPx / 2, Y(L::kShopDepth) - kWallPx / 2, X(L::kShopWidth) + kWallPx / 2,
              Y(L::kShopDepth) + kWallPx / 2, wall);
    plan.Fill(X(0) - kWallPx / 2, Y(0), X(0) + kWallPx / 2, Y(L::kShopDepth), wall);
    plan.Fill(X(L::kShopWidth) - kWallPx / 2, Y(0), X(L::kShopWidth) + kWallPx / 2, Y(L::kShopDepth), wall);
    for (int room = 1; room < 3; ++room) {
        const int x = X(bounds[room]);
        if (room == section) {
            // An opening in the middle of the partition.
            plan.Fill(x - kWallPx / 2, Y(0), x + kWallPx / 2, Y(2), wall);
            plan.Fill(x - kWallPx / 2, Y(L::kShopDepth - 2), x + kWallPx / 2, Y(L::kShopDepth), wall);
        } else {
            plan.Fill(x - kWallPx / 2, Y(0), x + kWallPx / 2, Y(L::kShopDepth), wall);
        }
    }
    // The door of the first room and the front windows, on the street side.
    plan.Fill(X(3.2f), Y(0) - kWallPx / 2, X(5.2f), Y(0) + kWallPx / 2, p::kHoney);
    const Color glass = Color::Hex(0x8cc4e0);
    for (int room = 0; room < 3; ++room)
        plan.Fill(X(bounds[room] + (room == 0 ? 6.2f : 1.2f)), Y(0) - kWallPx / 4, X(bounds[room + 1] - 1.2f),
                  Y(0) + kWallPx / 4, glass);
    // A plus in the middle of the picked section.
    if (section >= 1 && section <= 2) {
        const int cx = (X(bounds[section]) + X(bounds[section + 1])) / 2, cy = (Y(0) + Y(L::kShopDepth)) / 2;
        plan.Fill(cx - 34, cy - 9, cx + 34, cy + 9, p::kSageDark);
        plan.Fill(cx - 9, cy - 34, cx + 9, cy + 34, p::kSageDark);
    }
    auto texture = engine::Texture::FromPixels(plan.rgba.data(), kPlanW, kPlanH);
    return engine::Sprite::Whole(name, texture);
}

}  // namespace

// Returns the picture for a name such as "icon/growth/2", or null when the prefix or the licence
// key is unknown.
std::shared_ptr<engine::Sprite> ManagerPicture(const std::string& name) {
    auto& pictures = Game::Core::PerRun<Pictures>().byName;
    if (auto it = pictures.find(name); it != pictures.end()) return it->second;
    const std::string_view view(name);
    std::shared_ptr<engine::Sprite> sprite;
    if (view.starts_with(kLicensePictures)) {
        if (auto key = Game::Core::EnumUtils::TryParse<Game::Config::LicenseKey>(view.substr(kLicensePictures.size())))
            sprite = LicensePicture(name, *key);
    } else if (view.starts_with(kGrowthPictures)) {
        int section = 0;
        const std::string digits(view.substr(kGrowthPictures.size()));
        // Only a suffix made purely of digits is converted; an empty or other suffix leaves
        // section 0, the plan with nothing picked.
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            section = std::stoi(digits);
        sprite = PlanPicture(name, section);
    }
    if (sprite) pictures[name] = sprite;
    return sprite;
}

}  // namespace content::ui::shop
