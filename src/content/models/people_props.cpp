// What shoppers carry: a red plastic basket with slotted walls and two handles that meet over it, a folded green
// banknote and a blue bank card (the two things the player taps at the desk), the speech bubble a shopper puts
// up over a price, and the stack of baskets inside the door.
#include <cmath>
#include <memory>
#include <string>

#include "content/level/builder.h"
#include "content/models/furniture_kit.h"
#include "content/models/people.h"
#include "content/models/people_sculpt.h"
#include "content/palette.h"
#include "engine/nav/nav_sources.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/per_run.h"

namespace content::models {

using namespace sculpt;
namespace p = content::palette;

namespace {

constexpr int kItemLayer = 6;
constexpr Vec3 kBasketSize{0.27f, 0.2f, 0.37f};  // outside, without the handles
constexpr float kWallThickness = 0.012f;
constexpr Color kBasketRed = Color::Hex(0xd9473a);
// Metres from which a basket is drawn without its millimetre bevels, which are then under a pixel.
constexpr float kBasketFarDistance = 3;

// The basket's body: floor, four slotted walls and a rim; with `handles`, the two handles up and meeting.
engine::MeshData BasketMesh(bool handles, float detail = 1) {
    Sculpt s;
    s.detail = detail;
    const Vec3 o = kBasketSize;
    const float t = kWallThickness;
    const Color red = kBasketRed, rim = Shade(kBasketRed, 0.8f), slot = Shade(kBasketRed, 0.55f);
    s.Box({0, t / 2, 0}, {o.x - 0.01f, t, o.z - 0.01f}, Shade(red, 0.9f), 0.004f);
    for (float side : {-1.f, 1.f}) {
        s.Box({side * (o.x - t) / 2, o.y / 2, 0}, {t, o.y, o.z}, red, 0.004f);
        s.Box({0, o.y / 2, side * (o.z - t) / 2}, {o.x, o.y, t}, red, 0.004f);
        // Slots: dark bars set into each wall.
        for (float y : {0.06f, 0.11f}) {
            s.Box({side * (o.x / 2 - t * 0.2f), y, 0}, {0.004f, 0.022f, o.z - 0.08f}, slot, 0.001f);
            s.Box({0, y, side * (o.z / 2 - t * 0.2f)}, {o.x - 0.08f, 0.022f, 0.004f}, slot, 0.001f);
        }
    }
    // The rim.
    for (float side : {-1.f, 1.f}) {
        s.Box({side * (o.x - t) / 2, o.y - 0.01f, 0}, {t * 1.8f, 0.026f, o.z + 0.006f}, rim, 0.006f);
        s.Box({0, o.y - 0.01f, side * (o.z - t) / 2}, {o.x + 0.006f, 0.026f, t * 1.8f}, rim, 0.006f);
    }
    if (handles) {
        // From the middle of each long wall up and in, to grips that meet over the middle.
        const float rise = kBasketHandleTop - o.y, in = o.x / 2 - 0.012f;
        const float length = std::sqrt(rise * rise + in * in), lean = std::atan2(in, rise) * 57.29578f;
        for (float side : {-1.f, 1.f}) {
            for (float z : {-0.07f, 0.07f})
                s.Box({side * (o.x / 2 - in / 2), o.y + rise / 2, z}, {0.014f, length, 0.016f}, Shade(red, 0.7f),
                      0.005f, {0, 0, side * lean});
            s.Box({side * 0.009f, kBasketHandleTop, 0}, {0.018f, 0.024f, 0.16f}, Color::Hex(0x3b3a38), 0.008f);
        }
    }
    return s.b.Take();
}

struct PropShared {
    std::shared_ptr<engine::Mesh> basket, stacked, basketFar, stackedFar;
};
PropShared& Shared() {
    PropShared& shared = Game::Core::PerRun<PropShared>();
    if (!shared.basket) {
        shared.basket = engine::Mesh::Create(BasketMesh(true), "Basket");
        shared.stacked = engine::Mesh::Create(BasketMesh(false), "BasketStacked");
        shared.basketFar = engine::Mesh::Create(BasketMesh(true, kPersonFarDetail), "Basket (far)");
        shared.stackedFar = engine::Mesh::Create(BasketMesh(false, kPersonFarDetail), "BasketStacked (far)");
    }
    return shared;
}

// A basket's renderer, with its stand-in for afar.
engine::MeshRenderer& AddBasketRenderer(engine::Node& node, bool handles) {
    PropShared& shared = Shared();
    auto& renderer =
        node.AddComponent<engine::MeshRenderer>(handles ? shared.basket : shared.stacked, GetModelMaterials().paint);
    renderer.lods.push_back({handles ? shared.basketFar : shared.stackedFar, kBasketFarDistance});
    return renderer;
}

// A tap target: the item layer, a box collider round the model, an outline that is off.
void MakeTappable(engine::Node& node, Vec3 center, Vec3 size) {
    node.SetLayer(kItemLayer);
    node.AddComponent<engine::BoxCollider>(size, center);
    node.AddComponent<engine::Outline>().SetVisible(false);
}

engine::Node& Renderer(engine::Node& parent, const std::string& name, engine::MeshData mesh) {
    engine::Node& node = parent.AddChild(name);
    auto& renderer =
        node.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(std::move(mesh), name), GetModelMaterials().paint);
    renderer.castShadows = false;  // held in the hand: a contact shadow would hang in the air
    return node;
}

}  // namespace

engine::Node& BuildBasket(engine::Node& parent) {
    engine::Node& basket = parent.AddChild("Basket");
    auto& body = AddBasketRenderer(basket.AddChild("Body"), true);
    body.castShadows = false;
    engine::Node& slots = basket.AddChild("Slots");
    engine::Node& points = slots.AddChild("Default");
    int index = 0;
    for (float z : {-0.1f, 0.0f, 0.1f})
        for (float x : {-0.065f, 0.0f, 0.065f})
            points.AddChild("Slot_" + std::to_string(index++)).SetLocalPosition({x, kWallThickness, z});
    return basket;
}

engine::Node& BuildCashNote(engine::Node& parent) {
    engine::Node& note = parent.AddChild("Cash");
    Sculpt s;
    const Color green = Color::Hex(0x6fae6a), pale = Color::Hex(0xcfe8c4), ink = Color::Hex(0x3f7a45);
    // Two notes fanned a little, the top one with its border, portrait oval and corner figures.
    s.Box({0.004f, -0.003f, 0.072f}, {0.072f, 0.003f, 0.15f}, Shade(green, 0.85f), 0.001f, {0, 6, 0});
    s.Box({0, 0, 0.075f}, {0.072f, 0.003f, 0.15f}, green, 0.001f);
    s.Box({0, 0.0018f, 0.075f}, {0.058f, 0.001f, 0.134f}, pale, 0.0005f);
    s.Ball({0, 0.0024f, 0.075f}, {0.034f, 0.0012f, 0.046f}, ink, 10, 3);
    for (float z : {0.025f, 0.125f}) s.Box({0.017f, 0.0024f, z}, {0.014f, 0.001f, 0.018f}, ink, 0.0003f);
    Renderer(note, "Model", s.b.Take());
    MakeTappable(note, {0, 0, 0.075f}, {0.2f, 0.16f, 0.24f});
    return note;
}

engine::Node& BuildBankCard(engine::Node& parent) {
    engine::Node& card = parent.AddChild("Card");
    Sculpt s;
    const Color blue = Color::Hex(0x3d6fb0);
    s.Box({0, 0, 0.043f}, {0.054f, 0.0035f, 0.086f}, blue, 0.002f);
    s.Box({0, 0.0019f, 0.062f}, {0.054f, 0.0008f, 0.018f}, Color::Hex(0x6f9fc6), 0.0003f);
    s.Box({0.012f, 0.0022f, 0.024f}, {0.014f, 0.001f, 0.018f}, Color::Hex(0xe7c25a), 0.001f);
    s.Ball({-0.016f, 0.0022f, 0.014f}, {0.012f, 0.001f, 0.012f}, p::kTomato, 8, 3);
    s.Ball({-0.009f, 0.0024f, 0.014f}, {0.012f, 0.001f, 0.012f}, p::kHoney, 8, 3);
    Renderer(card, "Model", s.b.Take());
    MakeTappable(card, {0, 0, 0.043f}, {0.18f, 0.16f, 0.2f});
    return card;
}

engine::Node& BuildSpeechBubble(engine::Node& parent, engine::Label*& text) {
    engine::Node& bubble = parent.AddChild("MessageDecline");
    Sculpt s;
    const Vec3 body{0.86f, 0.27f, 0.03f};
    const float lift = 0.1f;  // from the tail's tip to the body's bottom edge
    // A tomato border behind a cream card: a complaint, kindly put.
    s.Box({0, lift + body.y / 2, 0.004f}, body + Vec3(0.024f, 0.024f, 0), p::kTomato, 0.012f);
    s.Box({0, lift + body.y / 2, -0.002f}, body, p::kPaper, 0.012f);
    const Vec2 tail[] = {{0, 0}, {0.07f, lift + 0.02f}, {-0.02f, lift + 0.02f}};
    s.b.Add(engine::kit::Extrude(tail, 0.026f), Place({0, 0, 0.004f}), p::kTomato);
    const Vec2 inner[] = {{0.008f, 0.018f}, {0.05f, lift + 0.01f}, {-0.005f, lift + 0.01f}};
    s.b.Add(engine::kit::Extrude(inner, 0.02f), Place({0, 0, -0.004f}), p::kPaper);
    Renderer(bubble, "Body", s.b.Take()).GetComponent<engine::MeshRenderer>()->receiveShadows = false;

    engine::Node& canvas = bubble.AddChild("Canvas");
    canvas.SetLocalPosition({0, lift + body.y / 2, -0.019f});
    canvas.SetLocalScale(Vec3(0.0014f));
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({590, 180});
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    engine::Node& textNode = canvas.AddChild("TxtContent");
    textNode.AddComponent<engine::RectTransform>().Stretch();
    auto& label = textNode.AddComponent<engine::Label>();
    label.SetFontSize(56);
    label.SetBestFit(true, 30, 56);
    label.SetWrap(true);
    label.SetBold(true);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(p::kInk);
    text = &label;
    return bubble;
}

engine::Node& BuildBasketStack(engine::Node& parent) {
    engine::Node& stack = parent.AddChild("BasketStack");
    constexpr float kStand = 0.12f;
    {
        level::Builder b(stack);
        Parts s{b, GetModelMaterials()};
        s.Wood({0, kStand - 0.015f, 0}, {0.42f, 0.03f, 0.5f});
        for (float x : {-0.18f, 0.18f})
            for (float z : {-0.22f, 0.22f})
                s.Paint({x, (kStand - 0.03f) / 2, z}, {0.04f, kStand - 0.03f, 0.04f}, p::kSageDark, 0.008f);
        b.Finish("Stand");
    }
    // Nested baskets, each a little higher, the top one with its handles up.
    for (int i = 0; i < 5; ++i) {
        engine::Node& basket = stack.AddChild("StackedBasket" + std::to_string(i));
        basket.SetLocalPosition({0, kStand + 0.045f * float(i), 0});
        auto& renderer = AddBasketRenderer(basket, i == 4);
        renderer.castShadows = i == 0;
    }
    const float height = kStand + 0.045f * 4 + kBasketHandleTop;
    stack.AddComponent<engine::BoxCollider>(Vec3(0.42f, height, 0.5f), Vec3(0, height / 2, 0));
    stack.AddComponent<engine::NavObstacle>().SetBox({0, height / 2, 0}, {0.42f, height, 0.5f});
    return stack;
}

}  // namespace content::models
