// The figures: the looks table, the body parts of each look (the head is in people_head.cpp) and the jointed
// figure itself. Bodies are rounded, slightly chunky shapes: a lathe-turned oval torso, limbs that taper, big
// friendly heads.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "content/models/furniture_kit.h"
#include "content/models/people.h"
#include "content/models/people_parts.h"
#include "content/models/people_sculpt.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "foundation/core/per_run.h"

namespace content::models {

using namespace sculpt;
using engine::Color;
using engine::Vec3;

namespace {

constexpr Color C(unsigned rgb) { return Color::Hex(rgb); }

// Skin tones from fair to deep, and hair colours.
constexpr Color kSkin[] = {C(0xf6d5bd), C(0xeac09a), C(0xd69e74), C(0xb57a52), C(0x8a5a3a), C(0x65402a)};
constexpr Color kHairBlack = C(0x2b2420), kHairBrown = C(0x6b4128), kHairAuburn = C(0xa4532c), kHairBlond = C(0xe2b864),
                kHairGrey = C(0xc9c4bd), kHairDark = C(0x3f2a1e);

// A dress takes two entries that have to agree: TopStyle::Dress colours the torso and bares the
// arms, but only BottomStyle::Skirt makes Hips build the flared part, whose colour SkirtColour
// then takes from the top.
const PersonLook kCustomerLooks[] = {
    {"Mira", kSkin[1], kHairAuburn, HairStyle::Bob, C(0xe5533d), C(0xfff2dc), TopStyle::Stripes, C(0x3d5a80),
     BottomStyle::Trousers, C(0xfff8ee), 0.97f, 0.95f},
    {"Tomas", kSkin[3], kHairBlack, HairStyle::Short, C(0x5e8f6b), C(0xf2b544), TopStyle::TShirt, C(0x7b6450),
     BottomStyle::Trousers, C(0x3b3a38), 1.03f, 1.08f, false, true},
    {"Nadia", kSkin[4], kHairBlack, HairStyle::Curly, C(0xf2b544), C(0xe5533d), TopStyle::Dress, C(0xf2b544),
     BottomStyle::Skirt, C(0xb83b2a), 0.98f, 1.0f},
    {"Arlo", kSkin[0], kHairBlond, HairStyle::Spiky, C(0x6f9fc6), C(0xfffaf1), TopStyle::Hoodie, C(0x4a4f5c),
     BottomStyle::Shorts, C(0xe5533d), 0.95f, 0.92f},
    {"Greta", kSkin[0], kHairGrey, HairStyle::Bun, C(0xb7a3cf), C(0xfffaf1), TopStyle::Sweater, C(0x6b6259),
     BottomStyle::Skirt, C(0x6b4128), 0.93f, 1.04f, true},
    {"Kofi", kSkin[5], kHairBlack, HairStyle::Cap, C(0xc0674a), C(0x2f4f6f), TopStyle::Jacket, C(0x3b4a6b),
     BottomStyle::Trousers, C(0xfffaf1), 1.05f, 1.02f},
    {"Lena", kSkin[2], kHairBrown, HairStyle::Ponytail, C(0x8fb996), C(0xfffaf1), TopStyle::TShirt, C(0x2f4f6f),
     BottomStyle::Shorts, C(0xfffaf1), 0.96f, 0.94f},
    {"Walt", kSkin[1], kHairGrey, HairStyle::Bald, C(0x8e5b36), C(0xf6ead4), TopStyle::Jacket, C(0x55575c),
     BottomStyle::Trousers, C(0x3b2a20), 1.0f, 1.12f, true, true},
    {"Suki", kSkin[1], kHairDark, HairStyle::Long, C(0xe58fa8), C(0xfffaf1), TopStyle::Sweater, C(0x3d5a80),
     BottomStyle::Trousers, C(0xf2b544), 0.94f, 0.93f},
    {"Ravi", kSkin[3], kHairDark, HairStyle::Short, C(0xf2b544), C(0x5e8f6b), TopStyle::Stripes, C(0xc9b79c),
     BottomStyle::Shorts, C(0x5e8f6b), 1.01f, 1.0f, true},
};

// What each part of a look is covered in.
Color ArmColour(const PersonLook& l) { return l.topStyle == TopStyle::Dress ? l.skin : l.top; }
// Worked out by exclusion, so Sweater, Jacket and Hoodie are long, and a style added to TopStyle
// gets long sleeves unless it is named here. UpperArm and Forearm both ask, which keeps cloth or
// skin continuous across the elbow.
bool LongSleeves(const PersonLook& l) {
    return l.topStyle != TopStyle::TShirt && l.topStyle != TopStyle::Dress && l.topStyle != TopStyle::Stripes;
}
// Shorts count as bare too: the leg is made in skin and Thigh lays the short cloth over it.
bool BareThighs(const PersonLook& l) { return l.bottomStyle != BottomStyle::Trousers; }
bool BareShins(const PersonLook& l) { return l.bottomStyle != BottomStyle::Trousers; }
// A skirt or a dress hangs from the hips in this colour.
Color SkirtColour(const PersonLook& l) { return l.topStyle == TopStyle::Dress ? l.top : l.bottom; }

void Hips(Sculpt& s, const PersonLook& l) {
    // Widths grow with girth while heights stay put, because the joints in BuildPerson do not move
    // up or down with it. At girth 1.1 the radius is 0.165 and the top still lies at 0.075.
    const float g = l.girth, r = 0.15f * g;
    const Color cloth =
        l.bottomStyle == BottomStyle::Trousers || l.bottomStyle == BottomStyle::Shorts ? l.bottom : SkirtColour(l);
    // Rounded into the tops of the thighs, which overlap it, so the legs grow out of it.
    s.Turn({{0, -0.125f}, {r * 0.86f, -0.112f}, {r * 0.99f, -0.06f}, {r, 0.0f}, {r * 0.9f, 0.06f}, {0, 0.075f}},
           Vec3(0), cloth, 0.68f, 14);
    if (l.bottomStyle == BottomStyle::Skirt) {
        // Flared to the knee, so the legs swing inside it.
        s.Turn({{r * 1.48f, -0.36f}, {r * 1.44f, -0.33f}, {r * 1.05f, -0.02f}, {r * 0.98f, 0.06f}}, Vec3(0),
               SkirtColour(l), 0.85f, 16);
        // The hem band is slightly wider than the skirt's own 1.48 r at its edge, so it shows
        // outside the cloth instead of sharing its surface.
        s.Turn({{r * 1.5f, -0.37f}, {r * 1.5f, -0.35f}}, Vec3(0), Shade(SkirtColour(l), 0.82f), 0.85f, 16);
    } else {
        // A belt with its buckle.
        s.Turn({{r * 1.03f, -0.012f}, {r * 1.02f, 0.02f}}, Vec3(0), C(0x4a3426), 0.69f, 14);
        // At girth 1 the belt's front reaches about 0.107. The buckle is centred at 0.105 and is
        // 0.012 deep, so it ends at 0.111 and stands about 4 mm proud.
        s.Box({0, 0.004f, r * 0.7f}, {0.045f, 0.03f, 0.012f}, C(0xd9b45a), 0.004f);
    }
}

void Torso(Sculpt& s, const PersonLook& l) {
    const float g = l.girth, w = 0.165f * g;
    const Color top = l.top, shade = Shade(l.top, 0.85f);
    // An oval body widening to the chest and rounding into the shoulders.
    s.Turn({{w * 0.9f, -0.02f},
            {w * 0.92f, 0.12f},
            {w * 1.08f, 0.3f},
            {w * 1.04f, 0.4f},
            {w * 0.62f, 0.46f},
            {0.06f, 0.48f},
            {0, 0.485f}},
           Vec3(0), top, 0.66f, 16);
    // The neck, in skin.
    s.Turn({{0.05f, 0.42f}, {0.048f, 0.54f}}, Vec3(0), l.skin, 1, 10);
    // The 0.66 has to match the depth factor of the body turned above. Chest details are placed as
    // multiples of this, so they follow the girth: at girth 1, w is 0.165 and this is 0.109, while
    // the chest at its widest (1.08 w) comes forward to 0.118.
    const float front = w * 0.66f;  // the oval's half depth
    switch (l.topStyle) {
        case TopStyle::Stripes:
            for (float y : {0.07f, 0.17f, 0.27f})
                s.Turn({{w * (y < 0.2f ? 0.935f : 1.09f), y}, {w * (y < 0.2f ? 0.97f : 1.095f), y + 0.045f}}, Vec3(0),
                       l.accent, 0.67f, 16);
            break;
        case TopStyle::TShirt:
            // A round badge on the chest and a neckband.
            s.Ball({0.06f * g, 0.3f, front * 1.02f}, {0.07f, 0.07f, 0.014f}, l.accent, 10, 6);
            s.Turn({{0.058f, 0.445f}, {0.056f, 0.462f}}, Vec3(0), shade, 1, 10);
            break;
        case TopStyle::Sweater:
            // A ribbed hem and a rolled collar.
            s.Turn({{w * 0.93f, -0.025f}, {w * 0.94f, 0.03f}}, Vec3(0), shade, 0.68f, 16);
            s.Turn({{0.07f, 0.44f}, {0.068f, 0.48f}}, Vec3(0), shade, 1, 12);
            s.Ball({0, 0.33f, front * 1.01f}, {0.05f, 0.05f, 0.012f}, l.accent, 10, 6);
            break;
        case TopStyle::Jacket:
            // Open down the front over a shirt, with a zip line, pockets and a collar.
            s.Box({0, 0.22f, front * 0.97f}, {0.1f * g, 0.44f, 0.02f}, l.accent, 0.008f);
            for (float x : {-0.055f, 0.055f})
                s.Box({x * g, 0.22f, front * 1.0f}, {0.008f, 0.44f, 0.02f}, shade, 0.003f);
            for (float x : {-0.1f, 0.1f}) s.Box({x * g, 0.1f, front * 0.92f}, {0.07f, 0.012f, 0.03f}, shade, 0.004f);
            s.Turn({{0.075f, 0.43f}, {0.07f, 0.49f}}, Vec3(0), shade, 0.9f, 12);
            break;
        case TopStyle::Hoodie:
            // The hood folded at the back of the neck, a front pocket and two strings.
            s.Ball({0, 0.45f, -0.06f}, {0.2f, 0.1f, 0.12f}, shade, 12, 6);
            s.Box({0, 0.1f, front * 0.98f}, {0.16f * g, 0.1f, 0.02f}, shade, 0.01f);
            for (float x : {-0.03f, 0.03f}) s.Box({x, 0.37f, front * 1.05f}, {0.008f, 0.09f, 0.008f}, l.accent, 0.003f);
            break;
        case TopStyle::Dress:
            // Shoulder straps over bare shoulders, and a belt at the waist.
            s.Turn({{w * 0.93f, 0.02f}, {w * 0.945f, 0.06f}}, Vec3(0), l.accent, 0.68f, 16);
            // The body above is already turned in the dress's colour, so the bare shoulders are a
            // flattened skin ellipsoid just larger than it: at y 0.41 it is 1.025 w to the side,
            // against about 0.97 w for the body.
            s.Ball({0, 0.41f, 0}, {w * 2.05f, 0.08f, w * 1.34f}, l.skin, 14, 6);
            for (float x : {-0.1f, 0.1f}) s.Box({x * g, 0.42f, 0}, {0.035f, 0.05f, w * 1.3f}, l.top, 0.01f);
            break;
    }
}

void UpperArm(Sculpt& s, const PersonLook& l) {
    // Arms take a tenth of the girth, so 1.1 thickens them by only 1%. BuildPerson moves the
    // shoulder joints out by a similarly small share.
    const float g = 0.9f + 0.1f * l.girth;
    s.Limb(Vec3(0), rig::kUpperArm, 0.058f * g, 0.046f * g, LongSleeves(l) ? l.top : l.skin);
    // A dress has neither long nor short sleeves, so its arm stays the bare limb.
    if (!LongSleeves(l) && l.topStyle != TopStyle::Dress) {
        // A short sleeve over the shoulder.
        s.Turn({{0.062f * g, -0.13f}, {0.066f * g, -0.11f}, {0.066f * g, 0}, {0.045f, 0.05f}, {0, 0.066f * g}}, Vec3(0),
               ArmColour(l), 1, 10);
        // Half a millimetre wider than the sleeve's 0.066; at the same radius the two surfaces
        // would coincide and flicker.
        if (l.topStyle == TopStyle::Stripes) s.Band(Vec3(0), 0.06f, 0.09f, 0.0665f * g, 0.0665f * g, l.accent);
    }
}

void Forearm(Sculpt& s, const PersonLook& l) {
    const float g = 0.9f + 0.1f * l.girth;
    s.Limb(Vec3(0), rig::kForearm - 0.03f, 0.045f * g, 0.037f * g, LongSleeves(l) ? l.top : l.skin);
    if (LongSleeves(l)) s.Band(Vec3(0), 0.2f, 0.24f, 0.043f * g, 0.041f * g, Shade(l.top, 0.85f));
    // A mitten hand with a thumb, palm turned in.
    s.Ball({0, -rig::kForearm - 0.02f, 0.005f}, {0.055f, 0.095f, 0.07f}, l.skin, 10, 7);
    // The thumb lies at x 0 and towards +Z, the way the figure faces, so one shape serves both the
    // left and the right hand.
    s.Ball({0, -rig::kForearm + 0.005f, 0.035f}, {0.03f, 0.05f, 0.03f}, l.skin, 8, 5, {-30, 0, 0});
}

void Thigh(Sculpt& s, const PersonLook& l) {
    const float g = l.girth;
    // Unlike the arms, thighs take the whole girth, as does the sideways offset of the hip joints
    // in BuildPerson.
    s.Limb(Vec3(0), rig::kThigh, 0.084f * g, 0.058f * g, BareThighs(l) ? l.skin : l.bottom);
    if (l.bottomStyle == BottomStyle::Shorts) {
        // At the joint the cloth is 0.086 g wide against the limb's 0.084 g, so it covers the
        // skin-coloured thigh, which shows from the hem at -0.25 down.
        s.Turn({{0.07f * g, -0.25f}, {0.074f * g, -0.23f}, {0.086f * g, 0}, {0.06f, 0.06f}, {0, 0.08f}}, Vec3(0),
               l.bottom, 1, 10);
    }
}

void Shin(Sculpt& s, const PersonLook& l) {
    // Girth is left out from the knee down, so the socks, turn-ups and shoes can have fixed sizes
    // that fit every look.
    s.Limb(Vec3(0), rig::kShin, 0.056f, 0.043f, BareShins(l) ? l.skin : l.bottom);
    // Socks above the shoe where the leg is bare; turn-ups on trousers.
    if (BareShins(l))
        s.Band(Vec3(0), 0.33f, 0.42f, 0.0465f, 0.0445f, C(0xfffaf1));
    else
        s.Band(Vec3(0), 0.39f, 0.42f, 0.0475f, 0.047f, Shade(l.bottom, 0.8f));
}

void Foot(Sculpt& s, const PersonLook& l) {
    // A rounded trainer: upper, a pale sole, a lace patch.
    const float y = -rig::kAnkle;
    s.Box({0, y + 0.045f, 0.035f}, {0.1f, 0.075f, 0.24f}, l.shoes, 0.03f);
    // Centred 0.012 up and 0.024 high, so the underside lies exactly kAnkle below the foot's
    // joint. A thicker sole needs its centre raised by half the extra, or it reaches below that
    // level.
    s.Box({0, y + 0.012f, 0.035f}, {0.106f, 0.024f, 0.25f}, Mix(l.shoes, C(0xfffaf1), 0.75f), 0.01f);
    s.Box({0, y + 0.08f, 0.075f}, {0.06f, 0.012f, 0.08f}, Mix(l.shoes, C(0xfffaf1), 0.5f), 0.005f, {-12, 0, 0});
}

struct PeopleShared {
    std::shared_ptr<engine::Material> shadow;
    std::shared_ptr<engine::Mesh> disc;
};

// A soft round shadow on the ground: dark in the middle, fading out.
std::shared_ptr<engine::Mesh> ShadowDisc() {
    engine::kit::MeshBuilder b;
    const Vec3 up(0, 1, 0);
    // The fade is carried by vertex alpha, 0.34 here, then 0.22 and 0 on the two rings, so the
    // material can stay plain white and every vertex can share one texture coordinate.
    const std::uint32_t middle = b.Vertex({0, 0, 0}, up, {0.5f, 0.5f}, Color(0, 0, 0, 0.34f));
    constexpr int kSides = 20;
    std::uint32_t inner[kSides], outer[kSides];
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * float(i) / kSides, x = std::cos(a), z = std::sin(a);
        inner[i] = b.Vertex({x * 0.2f, 0, z * 0.16f}, up, Vec2(0.5f), Color(0, 0, 0, 0.22f));
        outer[i] = b.Vertex({x * 0.36f, 0, z * 0.3f}, up, Vec2(0.5f), Color(0, 0, 0, 0));
    }
    for (int i = 0; i < kSides; ++i) {
        // Wraps the last side round to vertex 0, so the ring closes without a duplicate seam
        // vertex.
        const int j = (i + 1) % kSides;
        // The next vertex comes before the current one so that the triangle's winding agrees with
        // the upward normal; the quad below is wound the same way.
        b.Triangle(middle, inner[j], inner[i]);
        b.Quad(inner[i], inner[j], outer[j], outer[i]);
    }
    return engine::Mesh::Create(b.Take(), "PersonShadow");
}

}  // namespace

// A view of the static table, not a copy, so pointers to its entries stay valid.
std::span<const PersonLook> CustomerLooks() { return kCustomerLooks; }

// `part` is a position in kPersonParts, and BuildPerson fills its node array in the same order, so
// a reordering has to be made in all three places. Each call sculpts a new mesh; sharing is up to
// the caller, as PersonOutfit::MakeLooks does. A number outside the table gives null.
std::shared_ptr<engine::Mesh> PersonPartMesh(const PersonLook& look, int part, float detail) {
    Sculpt s;
    s.detail = detail;
    switch (part) {
        case 0:
            Hips(s, look);
            break;
        case 1:
            Torso(s, look);
            break;
        case 2:
            detail::Head(s, look);
            break;
        // Left and right use the same builder, which is not told the side, so limb shapes must
        // look right on both.
        case 3:
        case 4:
            UpperArm(s, look);
            break;
        case 5:
        case 6:
            Forearm(s, look);
            break;
        case 7:
        case 8:
            Thigh(s, look);
            break;
        case 9:
        case 10:
            Shin(s, look);
            break;
        case 11:
        case 12:
            Foot(s, look);
            break;
        default:
            return nullptr;
    }
    return engine::Mesh::Create(s.b.Take(),
                                std::string(look.name) + "/" + kPersonParts[part] + (detail < 1 ? " (far)" : ""));
}

void WearPart(engine::MeshRenderer& renderer, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Mesh> far) {
    // A pooled figure is dressed again and again: without this the far meshes of earlier looks
    // would pile up beside the new one. With a null `far` the list stays empty.
    renderer.lods.clear();
    if (far) renderer.lods.push_back({std::move(far), kPersonFarDistance});
    renderer.SetMesh(std::move(mesh));
}

engine::Node& BuildPerson(engine::Node& parent, const std::string& name, const PersonLook& look) {
    engine::Node& root = parent.AddChild(name);
    engine::Node& model = root.AddChild("Model");
    // The height goes on this node and not on the root, so PersonOutfit::Dress can replace it
    // without disturbing the scale or place given to the root.
    model.SetLocalScale(Vec3(look.height));
    engine::Node& hips = model.AddChild("Hips");
    hips.SetLocalPosition({0, rig::kHipsHeight, 0});
    engine::Node& spine = hips.AddChild("Spine");
    spine.SetLocalPosition({0, rig::kSpineUp, 0});
    engine::Node& head = spine.AddChild("Head");
    head.SetLocalPosition({0, rig::kNeckUp, 0});
    // Slots 0 to 2 are filled here and the loop adds the limbs in pairs, left then right: the
    // forearms, for example, go to 5 and 6. The torso's mesh hangs on the Spine node.
    engine::Node* part[kPersonPartCount] = {&hips, &spine, &head};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.f : 1.f;
        const char* s = side == 0 ? "L" : "R";
        engine::Node& arm = spine.AddChild(std::string("Arm") + s);
        // At girth 1.1 the shoulders move out by a factor of 1.008, close to the arms' own 1.01.
        arm.SetLocalPosition({x * rig::kShoulderX * (0.92f + 0.08f * look.girth), rig::kShoulderUp, 0});
        engine::Node& forearm = arm.AddChild(std::string("Forearm") + s);
        forearm.SetLocalPosition({0, -rig::kUpperArm, 0});
        forearm.AddChild(std::string("Hand") + s).SetLocalPosition({0, -rig::kForearm - 0.02f, 0.005f});
        engine::Node& leg = hips.AddChild(std::string("Leg") + s);
        leg.SetLocalPosition({x * rig::kHipJointX * look.girth, -rig::kHipJointDrop, 0});
        engine::Node& shin = leg.AddChild(std::string("Shin") + s);
        shin.SetLocalPosition({0, -rig::kThigh, 0});
        engine::Node& foot = shin.AddChild(std::string("Foot") + s);
        foot.SetLocalPosition({0, -rig::kShin, 0});
        part[3 + side] = &arm;
        part[5 + side] = &forearm;
        part[7 + side] = &leg;
        part[9 + side] = &shin;
        part[11 + side] = &foot;
    }
    // A child of the spine, not of a hand, so it follows the body's lean but not the swing of the
    // arms.
    spine.AddChild("HoldPoint").SetLocalPosition({0, 0.22f, 0.34f});

    const auto& paint = GetModelMaterials().paint;
    for (int i = 0; i < kPersonPartCount; ++i) {
        // Starts without a mesh, since WearPart sets both the near and the far one, by the same
        // path a change of look takes.
        auto& renderer = part[i]->AddComponent<engine::MeshRenderer>(nullptr, paint);
        WearPart(renderer, PersonPartMesh(look, i), PersonPartMesh(look, i, kPersonFarDetail));
        // Only the shoes leave a contact shadow: one at the foot of an arm or a head would hang in the air. The
        // disc below stands in for the rest.
        renderer.castShadows = i >= 11;
    }

    auto& run = Game::Core::PerRun<PeopleShared>();
    // The material and the disc are always made together, so testing one is enough; later figures
    // reuse both.
    if (!run.shadow) {
        run.shadow = engine::Material::Create("PersonShadow", Color(1, 1, 1, 1));
        run.shadow->transparent = true;
        run.disc = ShadowDisc();
    }
    engine::Node& shadow = model.AddChild("Shadow");
    // Hung from the model, not the hips, so it scales with the person but stays down when the hips
    // bob. The 6 mm lift keeps it from flickering against a floor at the figure's base.
    shadow.SetLocalPosition({0, 0.006f, 0.02f});
    auto& disc = shadow.AddComponent<engine::MeshRenderer>(run.disc, run.shadow);
    disc.castShadows = false;
    disc.receiveShadows = false;
    return root;
}

}  // namespace content::models
