/*
 * Builds four interactable props in code, each under the parent it is given. The builders share
 * one path: add a node, draw its shapes through Parts into a level::Builder, end with Finish, then
 * pass the interactable node to Item for its layer, collider and hidden outline. Whatever must
 * turn, swap or change colour alone, such as the rocker, the two sign models and the glowing
 * border, gets a child node with its own mesh. The returned Fixture holds references, so it is
 * good only while those nodes live.
 */
#include "content/models/fixtures.h"

#include <memory>

#include "content/models/furniture_kit.h"
#include "content/palette.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/nav/nav_sources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"

namespace content::models {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Lathe;
using engine::kit::Place;
using engine::kit::RoundedBox;
namespace p = content::palette;

namespace {

constexpr int kItemLayer = 6;

// BoxCollider takes the size first, while this function and NavObstacle's SetBox take the centre
// first. Both are Vec3, so a swap would compile unnoticed.
engine::Node& Item(engine::Node& node, Vec3 center, Vec3 size) {
    node.SetLayer(kItemLayer);
    node.AddComponent<engine::BoxCollider>(size, center);
    node.AddComponent<engine::Outline>().SetVisible(false);
    return node;
}

}  // namespace

Fixture BuildLaptop(engine::Node& parent) {
    engine::Node& root = parent.AddChild("LaptopDesk");
    {
        level::Builder b(root);
        Parts s{b, GetModelMaterials()};
        // The top spans 0.72 to 0.75: the legs end at its underside, and the laptop and mug stand
        // at 0.75. A new height has to reach all of these and the two boxes below.
        s.Wood({0, 0.735f, 0}, {0.9f, 0.03f, 0.52f}, Color(), 0.008f);
        for (float x : {-0.41f, 0.41f})
            for (float z : {-0.22f, 0.22f}) s.Paint({x, 0.36f, z}, {0.04f, 0.72f, 0.04f}, p::kSageDark, 0.01f);
        s.Paint({0.22f, 0.64f, -0.02f}, {0.4f, 0.14f, 0.46f}, p::kSage, 0.012f);
        s.Metal({0.22f, 0.64f, -0.255f}, {0.12f, 0.018f, 0.012f}, 0.006f);
        // A mug beside the laptop, so the desk reads as somebody's.
        const Vec2 mug[] = {{0, 0.75f}, {0.04f, 0.75f}, {0.042f, 0.85f}, {0.036f, 0.85f}, {0.034f, 0.76f}, {0, 0.76f}};
        // The profile goes up the outside, across a 6 mm rim and down the inside to a floor 1 cm
        // thick, so the mug is hollow. Its heights already include the desk's 0.75, hence y = 0
        // here.
        s.Shape(Lathe(mug, 14), Place({-0.34f, 0, 0.1f}), p::kTomato);
        b.Finish("Body");
    }
    root.AddComponent<engine::BoxCollider>(Vec3(0.9f, 0.75f, 0.52f), Vec3(0, 0.375f, 0));
    root.AddComponent<engine::NavObstacle>().SetBox({0, 0.375f, 0}, {0.9f, 0.75f, 0.52f});

    engine::Node& laptop = root.AddChild("Laptop");
    laptop.SetLocalPosition({-0.02f, 0.75f, -0.02f});
    laptop.SetLocalEulerAngles({0, 12, 0});
    {
        level::Builder b(laptop);
        Parts s{b, GetModelMaterials()};
        s.Paint({0, 0.009f, 0}, {0.34f, 0.018f, 0.24f}, Color::Hex(0x9aa3ab), 0.006f);
        s.Paint({0, 0.0185f, -0.02f}, {0.29f, 0.002f, 0.11f}, p::kCharcoal, 0.001f);
        s.Paint({0, 0.0185f, -0.09f}, {0.09f, 0.002f, 0.05f}, Color::Hex(0x7d858c), 0.001f);
        // The lid, opened past upright, with the shop window glowing on its screen.
        engine::Mat4 lid = Place({0, 0.018f, 0.12f}, {-15, 0, 0});
        // In the lid's own space y = 0 is the hinge, on the top back edge of the base. The lid's
        // pieces all go through this matrix, so they keep together when the angle changes.
        s.Paint({0, 0.115f, 0.006f}, {0.34f, 0.23f, 0.012f}, Color::Hex(0x9aa3ab), 0.006f, lid);
        b.Add(s.m.screen, RoundedBox({0.31f, 0.2f, 0.002f}, 0), lid * Place({0, 0.117f, -0.0005f}));
        s.Paint({0, 0.2f, -0.002f}, {0.31f, 0.026f, 0.002f}, p::kHoney, 0.001f, lid);
        for (int i = 0; i < 3; ++i)
            s.Paint({-0.1f + 0.1f * float(i), 0.11f, -0.002f}, {0.08f, 0.09f, 0.002f}, p::kCream, 0.001f, lid);
        b.Finish("Body");
    }
    Item(laptop, {0, 0.1f, 0.03f}, {0.36f, 0.22f, 0.3f});
    // Here alone the two nodes differ: the level places the desk, but only the laptop can be
    // picked.
    return {root, laptop};
}

Fixture BuildTrashCan(engine::Node& parent) {
    engine::Node& bin = parent.AddChild("TrashCan");
    bin.SetTag("TrashCan");
    {
        level::Builder b(bin);
        Parts s{b, GetModelMaterials()};
        const Vec2 body[] = {{0, 0.02f}, {0.17f, 0.02f}, {0.2f, 0.6f}, {0.21f, 0.62f}, {0.19f, 0.63f}, {0, 0.63f}};
        s.Shape(Lathe(body, 24), engine::Mat4(1), p::kSageDark);
        const Vec2 lid[] = {{0, 0.62f}, {0.215f, 0.62f}, {0.215f, 0.645f}, {0.17f, 0.68f}, {0.05f, 0.7f}, {0, 0.7f}};
        s.b.Add(s.m.metal, Lathe(lid, 24), engine::Mat4(1), Color());
        const Vec2 foot[] = {{0, 0}, {0.18f, 0}, {0.18f, 0.025f}, {0, 0.025f}};
        s.Shape(Lathe(foot, 24), engine::Mat4(1), p::kCharcoal);
        s.Metal({0, 0.03f, -0.2f}, {0.14f, 0.02f, 0.08f}, 0.008f);
        // The 3 degrees follow the bin's wall, which widens from 0.17 to 0.2 over a height of
        // 0.58: atan(0.03 / 0.58) is about 3. The turn is about the bin's base, not the badge, so
        // at y = 0.38 it also carries the badge about 2 cm towards -Z.
        s.Paint({0, 0.38f, -0.185f}, {0.12f, 0.12f, 0.01f}, p::kCream, 0.01f, Place(Vec3(0), {-3, 0, 0}));
        s.Paint({0, 0.38f, -0.192f}, {0.05f, 0.07f, 0.004f}, p::kSageDark, 0.004f, Place(Vec3(0), {-3, 0, 0}));
        b.Finish("Body");
    }
    Item(bin, {0, 0.35f, 0}, {0.44f, 0.7f, 0.44f});
    bin.AddComponent<engine::NavObstacle>().SetBox({0, 0.35f, 0}, {0.44f, 0.7f, 0.44f});
    return {bin, bin};
}

Fixture BuildSign(engine::Node& parent) {
    engine::Node& sign = parent.AddChild("OpenCloseSign");
    const ModelMaterials& m = GetModelMaterials();
    {
        level::Builder b(sign);
        Parts s{b, m};
        // Two cords from a hook down to the board's corners.
        s.Metal({0, 0, 0}, {0.03f, 0.03f, 0.03f}, 0.012f);
        // Each cord is placed by its middle. Half its length is 0.125, which at 53 degrees is 0.1
        // across and 0.075 up, so one end meets the hook at (0, 0) and the other reaches (0.2,
        // -0.15) on the board's top edge.
        for (float side : {-1.f, 1.f})
            s.Paint(Vec3(0), {0.008f, 0.25f, 0.008f}, p::kCharcoal, 0.003f,
                    Place({side * 0.1f, -0.075f, 0}, {0, 0, side * 53}));
        s.Paint({0, -0.25f, 0}, {0.44f, 0.2f, 0.024f}, p::kCream, 0.012f);
        b.Finish("Body");
    }
    // The glowing border on both faces; the game takes its own copy of this material to recolour it.
    auto glow = engine::Material::Create("SignGlow", Color::Hex(0xfff4ec));
    // The starting colour must agree with the model left active below, which is the closed one.
    glow->SetEmission(Color(kSignClosedGlow[0], kSignClosedGlow[1], kSignClosedGlow[2], 1));
    engine::kit::MeshBuilder border;
    for (float z : {-0.014f, 0.014f}) {
        border.Add(RoundedBox({0.4f, 0.012f, 0.004f}, 0), Place({0, -0.17f, z}));
        border.Add(RoundedBox({0.4f, 0.012f, 0.004f}, 0), Place({0, -0.33f, z}));
        // The side bars are 0.172 tall, the 0.16 between the top and bottom bars plus one bar's
        // 0.012, so the corners are filled. Centred on z = 0.014, the 4 mm bars rest on the
        // board's faces at 0.012.
        for (float x : {-0.194f, 0.194f}) border.Add(RoundedBox({0.012f, 0.172f, 0.004f}, 0), Place({x, -0.25f, z}));
    }
    engine::Node& glowNode = sign.AddChild("SignGlow");
    glowNode.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(border.Take(), "SignGlow"), glow);

    for (bool open : {true, false}) {
        engine::Node& model = sign.AddChild(open ? "OpenSign" : "CloseSign");
        level::Builder b(model);
        Parts s{b, m};
        Color ground = open ? p::kSage : p::kTomato;
        for (float z : {-0.0125f, 0.0125f}) s.Paint({0, -0.25f, z}, {0.36f, 0.13f, 0.002f}, ground, 0.001f);
        b.Finish("Body");
        const char* word = open ? "OPEN" : "CLOSED";
        AddLabel(model, "Front", {0, -0.25f, -0.015f}, {360, 130}, 1.0f, word, 92, p::kPaper);
        engine::Node& back = AddLabel(model, "Back", {0, -0.25f, 0.015f}, {360, 130}, 1.0f, word, 92, p::kPaper);
        back.SetLocalEulerAngles({0, 180, 0});
        // Both models fill the same space, so turning the sign means switching one off as the
        // other goes on.
        model.SetActive(!open);
    }
    Item(sign, {0, -0.25f, 0}, {0.46f, 0.22f, 0.06f});
    return {sign, sign};
}

Fixture BuildLightSwitch(engine::Node& parent) {
    engine::Node& plate = parent.AddChild("LightSwitch");
    {
        level::Builder b(plate);
        Parts s{b, GetModelMaterials()};
        s.Paint({0, 0, 0.006f}, {0.09f, 0.13f, 0.012f}, p::kCream, 0.005f);
        s.Paint({0, 0, 0.013f}, {0.05f, 0.08f, 0.004f}, p::kPlasterShade, 0.002f);
        b.Finish("Body");
    }
    engine::Node& rocker = plate.AddChild("Rocker");
    // The rocker's shapes start at its own z = 0, so it tips about its back, just in front of the
    // plate.
    rocker.SetLocalPosition({0, 0, 0.016f});
    {
        level::Builder b(rocker);
        Parts s{b, GetModelMaterials()};
        s.Paint({0, 0, 0.006f}, {0.04f, 0.07f, 0.012f}, Color::Hex(0xfffaf1), 0.005f);
        s.Paint({0, 0.022f, 0.0125f}, {0.012f, 0.008f, 0.002f}, p::kHoney, 0.002f);
        b.Finish("Body");
    }
    auto& animation = plate.AddComponent<engine::Animation>();
    for (bool on : {true, false}) {
        auto clip = std::make_shared<engine::AnimationClip>(on ? "LightSwitch_On" : "LightSwitch_Off", 0.12f);
        engine::Quat up = engine::FromEuler({-12, 0, 0}), down = engine::FromEuler({12, 0, 0});
        // The path must match the child's name. On turns from 12 to -12 degrees in 0.12 seconds
        // and Off goes back, so each clip starts where the other ends.
        clip->AddRotation("Rocker", {{0, on ? down : up}, {0.12f, on ? up : down}});
        animation.AddClip(clip);
    }
    // The same angle as the first key of the On clip, so the first flip starts without a jump.
    rocker.SetLocalEulerAngles({12, 0, 0});  // off until the store lights come on
    Item(plate, {0, 0, 0.02f}, {0.1f, 0.14f, 0.04f});
    return {plate, plate};
}

}  // namespace content::models
