#include "content/models/checkout_desk.h"

#include <string>

#include "content/models/furniture_kit.h"
#include "content/palette.h"
#include "engine/nav/nav_sources.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "world/checkout/change_cash_coin_manager.h"

namespace content::models {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Lathe;
using engine::kit::Place;
namespace p = content::palette;

namespace {

constexpr int kItemLayer = 6;
constexpr float kLength = 2.4f, kDepth = 0.76f, kTop = CheckoutDeskModel::kCounterTop;
constexpr float kBeltFrom = -0.86f, kBeltTo = 0.36f, kBeltZ = 0.0f, kBeltWidth = 0.46f;
constexpr float kTillX = 0.8f;

void Counter(Parts& s) {
    // The cabinet, its plinth and the worktop overhanging both faces a little.
    s.Paint({0, 0.47f, 0}, {kLength, 0.86f, kDepth - 0.06f}, p::kSage, 0.015f);
    s.Paint({0, 0.05f, 0}, {kLength - 0.04f, 0.1f, kDepth - 0.1f}, p::kCharcoal, 0.01f);
    s.Wood({0, kTop - 0.02f, 0}, {kLength + 0.06f, 0.04f, kDepth}, Color(), 0.01f);
    // The customer's face: cream panels framed by the sage, and a bumper rail at knee height.
    for (float x : {-0.78f, 0.0f, 0.78f})
        s.Paint({x, 0.5f, -(kDepth - 0.06f) / 2 - 0.006f}, {0.7f, 0.56f, 0.014f}, p::kCream, 0.006f);
    s.Metal({0, 0.3f, -kDepth / 2 - 0.005f}, {kLength - 0.1f, 0.035f, 0.025f}, 0.01f);
    // The cashier's face: open shelves under the worktop.
    s.Paint({0, 0.5f, (kDepth - 0.06f) / 2 + 0.004f}, {kLength - 0.12f, 0.03f, 0.012f}, p::kSageDark, 0.004f);
}

void Belt(Parts& s) {
    const float length = kBeltTo - kBeltFrom, centre = (kBeltFrom + kBeltTo) / 2;
    s.Paint({centre, kTop + 0.004f, kBeltZ}, {length, 0.012f, kBeltWidth}, p::kCharcoal, 0.006f);
    // Ribs across the rubber so it reads as a belt, and the steel rails along its edges.
    for (float x = kBeltFrom + 0.06f; x < kBeltTo - 0.03f; x += 0.09f)
        s.Paint({x, kTop + 0.0105f, kBeltZ}, {0.012f, 0.002f, kBeltWidth - 0.04f}, Color::Hex(0x4d4b48), 0.0f);
    for (float z : {-kBeltWidth / 2 - 0.015f, kBeltWidth / 2 + 0.015f})
        s.Metal({centre, kTop + 0.012f, kBeltZ + z}, {length + 0.02f, 0.024f, 0.02f}, 0.006f);
    for (float x : {kBeltFrom, kBeltTo})
        s.b.Add(s.m.metal, engine::kit::RoundedBox({0.04f, 0.03f, kBeltWidth}, 0.014f, 2),
                Place({x, kTop + 0.006f, kBeltZ}));
}

void ScannerAndTill(Parts& s) {
    // The scanner window between the belt and the till, with its red line.
    const float scanX = kBeltTo + 0.12f;
    s.Paint({scanX, kTop + 0.003f, 0.02f}, {0.18f, 0.006f, 0.3f}, p::kCharcoal, 0.004f);
    s.Paint({scanX, kTop + 0.007f, 0.02f}, {0.13f, 0.002f, 0.22f}, Color::Hex(0x2f4a5a), 0.0f);
    s.Paint({scanX, kTop + 0.0085f, 0.02f}, {0.008f, 0.001f, 0.2f}, p::kTomato, 0.0f);
    // The till: a cream block on the cashier's half, its drawer towards the cashier.
    s.Paint({kTillX, kTop + 0.07f, 0.14f}, {0.44f, 0.14f, 0.4f}, p::kCream, 0.02f);
    s.Paint({kTillX, kTop + 0.055f, 0.345f}, {0.4f, 0.08f, 0.02f}, p::kHoney, 0.008f);
    s.Metal({kTillX, kTop + 0.06f, 0.36f}, {0.14f, 0.016f, 0.014f}, 0.005f);
    // A key pad on its top, slanted towards the cashier.
    const engine::Mat4 pad = Place({kTillX + 0.12f, kTop + 0.145f, 0.24f}, {-20, 0, 0});
    s.Paint(Vec3(0), {0.14f, 0.02f, 0.1f}, p::kCharcoal, 0.006f, pad);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.Paint({-0.04f + 0.04f * float(c), 0.012f, -0.03f + 0.03f * float(r)}, {0.03f, 0.006f, 0.022f}, p::kPaper,
                    0.002f, pad);
    // The monitor's pole and housing; the screen itself is the game's canvas.
    s.Metal({kTillX - 0.08f, kTop + 0.2f, 0.1f}, {0.04f, 0.16f, 0.04f}, 0.01f);
    const engine::Mat4 housing = Place({kTillX - 0.08f, kTop + 0.42f, 0.1f}, {-12, 0, 0});
    s.Paint(Vec3(0), {0.48f, 0.33f, 0.04f}, p::kCharcoal, 0.012f, housing);
    s.Paint({0, 0, 0.021f}, {0.455f, 0.305f, 0.004f}, Color::Hex(0x1f2f3a), 0.002f, housing);
}

void Terminal(Parts& s) {
    // The card terminal on the customer's side of the till, tilted up to them.
    const engine::Mat4 at = Place({kTillX + 0.16f, kTop + 0.035f, -0.24f}, {25, 0, 0});
    s.Paint(Vec3(0), {0.09f, 0.03f, 0.16f}, p::kCharcoal, 0.01f, at);
    s.Paint({0, 0.016f, -0.035f}, {0.066f, 0.003f, 0.05f}, p::kSage, 0.002f, at);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.Paint({-0.022f + 0.022f * float(c), 0.016f, 0.015f + 0.018f * float(r)}, {0.016f, 0.003f, 0.012f},
                    p::kPaper, 0.001f, at);
    // The change tray beside it.
    s.Paint({kTillX - 0.16f, kTop + 0.004f, -0.24f}, {0.2f, 0.008f, 0.16f}, p::kWoodDark, 0.004f);
}

void LaneSign(engine::Node& root, Parts& s) {
    // A pole at the belt's far end carrying the lane sign, so the desk reads from across the store.
    const float x = -kLength / 2 + 0.06f, z = 0.26f;
    s.Metal({x, 1.35f, z}, {0.04f, 0.9f, 0.04f}, 0.012f);
    s.Paint({x, 1.86f, z}, {0.05f, 0.34f, 0.5f}, p::kTomato, 0.03f);
    s.Paint({x, 1.86f, z}, {0.056f, 0.28f, 0.44f}, p::kCream, 0.02f);
    for (float side : {-1.f, 1.f}) {
        engine::Node& face = AddLabel(root, side < 0 ? "LaneSignA" : "LaneSignB", {x + side * 0.031f, 1.86f, z},
                                      {440, 200}, 1.0f, "Checkout", 80, p::kTomatoDark);
        face.SetLocalEulerAngles({0, side < 0 ? 90.f : -90.f, 0});
    }
}

engine::Node& Points(engine::Node& parent, const std::string& name, int count, Vec3 from, float stepX, float rowZ) {
    engine::Node& group = parent.AddChild(name);
    const int columns = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        engine::Node& point = group.AddChild("Slot" + std::to_string(i));
        const int column = i % columns, row = i / columns;
        point.SetLocalPosition(from + Vec3(stepX * float(column), 0, row == 0 ? -rowZ : rowZ));
        point.SetLocalEulerAngles({0, 180, 0});  // products show their fronts to the cashier
    }
    return group;
}

// The bills and coins of the change: flat notes in greens and blues, and coins of three metals.
engine::Node& ChangeTemplates(engine::Node& root) {
    engine::Node& holder = root.AddChild("ChangeTemplates");
    struct Piece {
        const char* name;
        bool bill;
        float size;  // coin radius, or how much of the note's length the paler band covers
        Color color;
    };
    const Piece pieces[Game::Level::Entity::kObjectChangeTypeCount] = {
        {"Cent1", false, 0.0095f, Color::Hex(0xc07a4a)},  {"Cent5", false, 0.0105f, Color::Hex(0xb9bcc0)},
        {"Cent10", false, 0.009f, Color::Hex(0xc9ccd0)},  {"Cent25", false, 0.012f, Color::Hex(0xd2d5d8)},
        {"Cent50", false, 0.0135f, Color::Hex(0xd9b45a)}, {"Dollar1", true, 0.3f, Color::Hex(0x8fb996)},
        {"Dollar5", true, 0.4f, Color::Hex(0x9b8fc4)},    {"Dollar10", true, 0.5f, Color::Hex(0xe3a86b)},
        {"Dollar20", true, 0.6f, Color::Hex(0x6fa58a)},   {"Dollar50", true, 0.7f, Color::Hex(0x6f9fc6)},
    };
    for (const Piece& piece : pieces) {
        engine::Node& node = holder.AddChild(piece.name);
        level::Builder b(node);
        Parts s{b, GetModelMaterials()};
        if (piece.bill) {
            s.Paint({0, 0.001f, 0}, {0.15f, 0.002f, 0.066f}, piece.color, 0.0f);
            s.Paint({0, 0.0022f, 0}, {0.15f * piece.size, 0.0004f, 0.05f}, p::kPaper, 0.0f);
            s.Paint({0, 0.0026f, 0}, {0.03f, 0.0004f, 0.03f}, piece.color, 0.0f);
        } else {
            const float r = piece.size;
            const Vec2 disc[] = {{0, 0}, {r, 0}, {r, 0.0025f}, {r * 0.85f, 0.003f}, {0, 0.003f}};
            s.Shape(Lathe(disc, 16), engine::Mat4(1), piece.color);
        }
        b.Finish("Body");
        node.AddComponent<Game::Level::Entity::ItemObjChange>();
    }
    holder.SetActive(false);
    return holder;
}

}  // namespace

CheckoutDeskModel BuildCheckoutDesk(engine::Node& parent, int slotCount) {
    engine::Node& root = parent.AddChild("CheckoutDesk");
    {
        level::Builder b(root, true);
        Parts s{b, GetModelMaterials()};
        Counter(s);
        Belt(s);
        ScannerAndTill(s);
        Terminal(s);
        LaneSign(root, s);
        b.Finish("Body", nullptr, kFurnitureFarFrom);
    }
    root.AddComponent<engine::NavObstacle>().SetBox({0, 0.46f, 0}, {kLength + 0.1f, 0.92f, kDepth + 0.08f});

    // The counter takes the player's tap; its box stops at the worktop so what lies on it is hit first.
    engine::Node& item = root.AddChild("CheckoutCounter");
    item.SetLayer(kItemLayer);
    item.SetTag("CheckoutDesk");
    item.AddComponent<engine::BoxCollider>(Vec3(kLength + 0.06f, kTop, kDepth), Vec3(0, kTop / 2, 0));
    item.AddComponent<engine::Outline>().SetVisible(false);
    // Solid for the player whatever the item's state: the counter collider goes off while it is served.
    engine::Node& body = root.AddChild("CounterBody");
    body.AddComponent<engine::BoxCollider>(Vec3(kLength, kTop - 0.1f, kDepth - 0.1f), Vec3(0, (kTop - 0.1f) / 2, 0));

    const int columns = (slotCount + 1) / 2;  // the slots lie in two rows
    const float step = (kBeltTo - kBeltFrom - 0.08f) / float(columns);
    engine::Node& slots = Points(root, "ProductSlots", slotCount, {kBeltFrom + 0.04f + step / 2, kTop + 0.01f, kBeltZ},
                                 step, kBeltWidth / 4);
    engine::Node& scanned =
        Points(root, "ScannedSlots", slotCount, {kTillX - 0.3f, kTop + 0.01f, -0.08f}, 0.03f, 0.05f);

    engine::Node& basket = root.AddChild("BasketSpot");
    basket.SetLocalPosition({-kLength / 2 + 0.2f, kTop, -0.12f});
    basket.SetLocalEulerAngles({0, 90, 0});
    engine::Node& screen = root.AddChild("MonitorScreen");
    screen.SetLocalPosition({kTillX - 0.08f, kTop + 0.42f, 0.1f});
    screen.SetLocalEulerAngles({12, 180, 0});  // tilted back with the housing
    engine::Node& start = root.AddChild("ChangeStart");
    start.SetLocalPosition({kTillX, kTop + 0.06f, 0.3f});
    engine::Node& end = root.AddChild("ChangeEnd");
    end.SetLocalPosition({kTillX - 0.16f, kTop + 0.01f, -0.24f});
    engine::Node& eye = root.AddChild("CashierEye");
    // Back from the worktop and turned a little to the till: the belt, the customer and the monitor in one view.
    eye.SetLocalPosition({0.05f, 1.65f, 1.3f});
    eye.SetLocalEulerAngles({24, 168, 0});
    engine::Node& aim = root.AddChild("TutorialAim");
    aim.SetLocalPosition({0, kTop, 0});

    return {root, item, slots, scanned, basket, screen, start, end, eye, aim, ChangeTemplates(root)};
}

}  // namespace content::models
