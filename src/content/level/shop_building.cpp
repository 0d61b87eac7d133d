#include "content/level/shop_building.h"

#include <string>
#include <vector>

#include "content/level/builder.h"
#include "content/level/decor_surfaces.h"
#include "content/level/layout.h"
#include "content/level/materials.h"
#include "content/level/one_sided_sign.h"
#include "content/level/walls.h"
#include "content/palette.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "world/level/layers.h"

namespace content::level {

using engine::Vec3;
using engine::kit::Place;
using engine::kit::RoundedBox;
using namespace layout;

namespace {

constexpr Opening kFrontOpenings[] = {
    {0.7f, 3.1f, kWindowBottom, kWindowTop},                                  // left shop window
    {kDoorFrom, kDoorTo, 0.0f, kDoorHeight},                                  // the doorway
    {5.6f, 9.4f, kWindowBottom, kWindowTop},                                  // right shop window
    {kSectionOneWindow[0], kSectionOneWindow[1], kWindowBottom, kWindowTop},  // behind a shutter until opened
    {kSectionTwoWindow[0], kSectionTwoWindow[1], kWindowBottom, kWindowTop},
};

// A pane with its frame in an opening of the front wall.
void ShopWindow(Builder& b, const LevelMaterials& m, const Opening& o) {
    const float z = kWall * 0.5f;
    float w = o.to - o.from, h = o.top - o.bottom;
    Vec3 centre((o.from + o.to) / 2, (o.bottom + o.top) / 2, z);
    b.Add(m.glass, RoundedBox({w, h, 0.02f}, 0), Place(centre));
    b.Solid("WindowPane", centre, {w, h, 0.1f}, Game::Level::Layers::kWall, "Wall");
    // Mullion and transom, so the window reads as a shop window.
    b.Add(m.frame, RoundedBox({0.07f, h, 0.1f}, 0.02f, 2), Place(centre));
    b.Add(m.frame, RoundedBox({w, 0.07f, 0.1f}, 0.02f, 2), Place({centre.x, o.top - 0.45f, z}));
    // The frame reaches a little into the opening: a face flush with the wall's would flicker against it.
    const float t = 0.09f, in = 0.02f;
    b.Add(m.frame, RoundedBox({w + 2 * t, t, 0.18f}, 0.03f, 2), Place({centre.x, o.bottom - t / 2 + in, z}));
    b.Add(m.frame, RoundedBox({w + 2 * t, t, 0.18f}, 0.03f, 2), Place({centre.x, o.top + t / 2 - in, z}));
    b.Add(m.frame, RoundedBox({t, h, 0.18f}, 0.03f, 2), Place({o.from - t / 2 + in, centre.y, z}));
    b.Add(m.frame, RoundedBox({t, h, 0.18f}, 0.03f, 2), Place({o.to + t / 2 - in, centre.y, z}));
    // A sill outside.
    b.Add(m.white, RoundedBox({w + 0.3f, 0.06f, 0.22f}, 0.02f, 2), Place({centre.x, o.bottom - 0.12f, -0.08f}));
}

// The outer walls are solid over their whole thickness. Their outer half is drawn with the building; the inner
// half is drawn per room, each stretch a surface that a wall style repaints (the sections' own come with them).
void Walls(Builder& b, engine::Node& shop, const LevelMaterials& m) {
    const float half = kWall / 2;
    const WallPlan front{"FrontWall", true, 0, kShopWidth, 0, kWall, kWallHeight, kFrontOpenings, m.plaster};
    const WallPlan back{"BackWall", true, 0, kShopWidth, kShopDepth - kWall, kShopDepth, kWallHeight, {}, m.plaster};
    const WallPlan left{"LeftWall", false, kWall, kShopDepth - kWall, 0, kWall, kWallHeight, {}, m.plaster};
    const WallPlan right{"RightWall", false,       kWall, kShopDepth - kWall, kShopWidth - kWall,
                         kShopWidth,  kWallHeight, {},    m.plaster};
    for (WallPlan plan : {front, back, left, right}) {
        plan.visible = false;
        BuildWall(b, plan);
    }
    auto outerHalf = [&](WallPlan plan, bool innerIsFar) {
        plan.solid = false;
        (innerIsFar ? plan.far : plan.near) -= innerIsFar ? half : -half;
        BuildWall(b, plan);
    };
    outerHalf(front, true);
    outerHalf(back, false);
    outerHalf(left, true);
    outerHalf(right, false);
    // The open room's own stretches.
    const float room = kFirstRoomEnd;
    const std::vector<Opening> frontHoles = OpeningsWithin(kFrontOpenings, 0, room);
    InnerWallSurface(shop, {"FrontWallInside", true, 0, room, half, kWall, kWallHeight, frontHoles, m.plaster},
                     "FrontWallInside", Game::Config::IdDecor::Tuong_1);
    InnerWallSurface(
        shop, {"BackWallInside", true, 0, room, kShopDepth - kWall, kShopDepth - half, kWallHeight, {}, m.plaster},
        "BackWallInside", Game::Config::IdDecor::Tuong_2);
    InnerWallSurface(shop,
                     {"LeftWallInside", false, kWall, kShopDepth - kWall, half, kWall, kWallHeight, {}, m.plaster},
                     "LeftWallInside", Game::Config::IdDecor::Tuong_3);
    for (const Opening& o : kFrontOpenings)
        if (o.bottom > 0) ShopWindow(b, m, o);

    // Inside the open room: a sage band at the foot of the walls and a rail at hand height (along the partition,
    // they come with it).
    const float in = kWall, inside = kFirstRoomEnd - kPartition / 2;
    auto band = [&](Vec3 centre, Vec3 size) { b.Add(m.skirting, RoundedBox(size, 0.01f, 1), Place(centre)); };
    band({(in + kDoorFrom) / 2, 0.06f, in + 0.01f}, {kDoorFrom - in, 0.12f, 0.03f});
    band({(kDoorTo + inside) / 2, 0.06f, in + 0.01f}, {inside - kDoorTo, 0.12f, 0.03f});
    band({(in + inside) / 2, 0.06f, kShopDepth - in - 0.01f}, {inside - in, 0.12f, 0.03f});
    band({in + 0.01f, 0.06f, kShopDepth / 2}, {0.03f, 0.12f, kShopDepth - 2 * in});
    band({(in + inside) / 2, 1.1f, kShopDepth - in - 0.015f}, {inside - in, 0.05f, 0.04f});
    band({in + 0.015f, 1.1f, kShopDepth / 2}, {0.04f, 0.05f, kShopDepth - 2 * in});
}

// One floor and one ceiling over the whole shop to walk on and aim at; each room draws its own, which the floor
// and ceiling styles repaint (the sections' come with them).
void FloorAndCeiling(Builder& b, engine::Node& shop, const LevelMaterials& m) {
    const float room = kFirstRoomEnd;
    Builder floor(shop);
    floor.Add(m.shopFloor, RoundedBox({room, 0.1f, kShopDepth}, 0, 1, {2.4f}),
              Place({room / 2, -0.05f, kShopDepth / 2}));
    FinishDecorSurface(floor, shop, "FloorSurface", Game::Config::IdDecor::San_1);
    b.Floor("ShopFloor", {kShopWidth / 2, -0.05f, kShopDepth / 2}, {kShopWidth, 0.1f, kShopDepth},
            Game::Level::Layers::kFloor);
    Builder ceiling(shop);
    ceiling.Add(m.ceiling, RoundedBox({room, 0.12f, kShopDepth}, 0, 1, {2.4f}),
                Place({room / 2, kWallHeight + 0.06f, kShopDepth / 2}));
    FinishDecorSurface(ceiling, shop, "CeilingSurface", Game::Config::IdDecor::Tran_1);
    b.Surface("Ceiling", {kShopWidth / 2, kWallHeight + 0.06f, kShopDepth / 2}, {kShopWidth, 0.12f, kShopDepth},
              Game::Level::Layers::kCeiling, "Ceiling");
    b.Add(m.roof, RoundedBox({kShopWidth + 0.4f, 0.3f, kShopDepth + 0.3f}, 0.05f, 2),
          Place({kShopWidth / 2, kWallHeight + 0.3f, kShopDepth / 2 + 0.1f}));
}

void Facade(Builder& b, const LevelMaterials& m) {
    // Brick plinth and a sage cornice along the whole front.
    for (auto [from, to] : {std::pair{0.0f, kDoorFrom}, std::pair{kDoorTo, kShopWidth}})
        b.Add(m.brick, RoundedBox({to - from, 0.62f, 0.06f}, 0.01f, 1, {1.6f}),
              Place({(from + to) / 2, 0.31f, -0.03f}));
    b.Add(m.signBoard, RoundedBox({kShopWidth + 0.3f, 0.35f, 0.4f}, 0.06f, 2),
          Place({kShopWidth / 2, kWallHeight + 0.35f, 0.0f}));
    // The name board over the open room, and the awning below it.
    b.Add(m.signBoard, RoundedBox({8.6f, 0.62f, 0.14f}, 0.05f, 2), Place({5.0f, 2.95f, -0.07f}));
    b.Add(m.honey, RoundedBox({8.8f, 0.05f, 0.16f}, 0.02f, 1), Place({5.0f, 2.62f, -0.08f}));
    engine::MeshData awning = RoundedBox({9.4f, 0.05f, 1.3f}, 0.02f, 1, {1.8f});
    b.Add(m.awning, awning, Place({5.0f, 2.55f, -0.62f}, {-16, 0, 0}));
    for (float x = 0.5f; x < 9.6f; x += 0.94f)  // the scalloped edge
        b.Add(m.awning, RoundedBox({0.47f, 0.16f, 0.03f}, 0.02f, 2), Place({x + 0.23f, 2.3f, -1.24f}));
    // Closed sections: plain boards over their windows.
    b.Add(m.plasterShade, RoundedBox({13.6f, 0.5f, 0.1f}, 0.04f, 2), Place({17.0f, 2.95f, -0.05f}));
    // Door frame, standing a centimetre into the doorway for the same reason as the windows'.
    const float t = 0.12f, in = 0.01f;
    b.Add(m.frame, RoundedBox({t, kDoorHeight, 0.3f}, 0.03f, 2),
          Place({kDoorFrom - t / 2 + in, kDoorHeight / 2, kWall / 2}));
    b.Add(m.frame, RoundedBox({t, kDoorHeight, 0.3f}, 0.03f, 2),
          Place({kDoorTo + t / 2 - in, kDoorHeight / 2, kWall / 2}));
    b.Add(m.frame, RoundedBox({kDoorTo - kDoorFrom + 2 * t, t, 0.3f}, 0.03f, 2),
          Place({(kDoorFrom + kDoorTo) / 2, kDoorHeight + t / 2 - in, kWall / 2}));
    b.Add(m.kerb, RoundedBox({kDoorTo - kDoorFrom + 0.4f, 0.04f, 0.5f}, 0.01f, 1),
          Place({(kDoorFrom + kDoorTo) / 2, 0.0f, -0.1f}));
}

void NameBoard(engine::Node& root) {
    // A world canvas on the board: 100 canvas units to the metre.
    engine::Node& sign = root.AddChild("ShopName");
    sign.SetLocalPosition({5.0f, 2.95f, -0.15f});
    sign.SetLocalScale(Vec3(0.01f));
    sign.AddComponent<engine::RectTransform>().SetSizeDelta({820, 60});
    auto& canvas = sign.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    engine::Node& text = sign.AddChild("ShopNameText");
    text.AddComponent<engine::RectTransform>().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.SetText("Quorvel Market");
    label.SetFontSize(52);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(palette::kCream);
    sign.AddComponent<OneSidedSign>().face = &text;
}

void Lamps(Builder& b, engine::Node& root, const LevelMaterials& m) {
    int index = 0;
    for (float x : {2.6f, 7.4f})
        for (float z : {3.2f, 7.2f, 11.2f}) {
            Vec3 at{x, kWallHeight - 0.02f, z};
            b.Add(m.lampGlow, RoundedBox({1.2f, 0.06f, 0.3f}, 0.02f, 2), Place(at));
            b.Add(m.metal, RoundedBox({1.26f, 0.03f, 0.36f}, 0.01f, 1), Place(at + Vec3(0, 0.035f, 0)));
            engine::Node& lamp = root.AddChild("ShopLamp" + std::to_string(index++));
            lamp.SetLocalPosition(at - Vec3(0, 0.3f, 0));
            auto& light =
                lamp.AddComponent<engine::Light>(engine::Light::Type::Point, engine::Color::Hex(0xffe6c4), 0.95f);
            light.range = 7.5f;
        }
}

}  // namespace

engine::Node& BuildShop(engine::Node& root, const LevelMaterials& materials) {
    engine::Node& shop = root.AddChild("Shop");
    Builder b(shop);
    Walls(b, shop, materials);
    FloorAndCeiling(b, shop, materials);
    Facade(b, materials);
    Lamps(b, shop, materials);
    b.Finish("ShopBuilding");
    NameBoard(shop);
    return shop;
}

}  // namespace content::level
