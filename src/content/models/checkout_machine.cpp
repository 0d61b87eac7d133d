#include "content/models/checkout_machine.h"

#include "content/models/furniture_kit.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "foundation/core/per_run.h"

namespace content::models {

using engine::Color;
using engine::Vec3;
using engine::kit::Place;
namespace p = content::palette;

namespace {

constexpr float kTop = CheckoutMachineModel::kWorktop;
constexpr float kWidth = 0.56f, kDepth = 0.5f;  // the cabinet
constexpr float kShelfWidth = 0.42f;            // the bagging shelf, on the -X side
constexpr float kScreenY = 1.42f, kScreenZ = 0.1f, kScreenTilt = 14;

// The trim and the two tints: one set per running game (every machine copies the trim material for its own tint).
struct TintsOfRun {
    std::shared_ptr<engine::Material> trim, active, disabled;
};

const TintsOfRun& Tints() {
    TintsOfRun& run = Game::Core::PerRun<TintsOfRun>();
    if (run.trim) return run;
    run.trim = engine::Material::Create("MachineTrim", Color::Hex(0xfff6e0));
    run.active = engine::Material::Create("MachineTrimActive", Color::Hex(0x6fdc8c));
    run.active->SetEmission(Color::Hex(0x2fa85a));
    run.disabled = engine::Material::Create("MachineTrimDisabled", Color::Hex(0xf0705a));
    run.disabled->SetEmission(Color::Hex(0xb8321e));
    return run;
}

void Cabinet(Parts& s) {
    s.Paint({0, 0.46f, 0}, {kWidth, 0.84f, kDepth}, p::kCream, 0.02f);
    s.Paint({0, 0.04f, 0}, {kWidth - 0.03f, 0.08f, kDepth - 0.03f}, p::kCharcoal, 0.01f);
    // The customer's face: a sage panel with a cream receipt slot.
    s.Paint({0, 0.5f, -kDepth / 2 - 0.004f}, {kWidth - 0.1f, 0.58f, 0.012f}, p::kSage, 0.006f);
    s.Paint({0.12f, 0.72f, -kDepth / 2 - 0.012f}, {0.14f, 0.03f, 0.01f}, p::kCharcoal, 0.004f);
    // The worktop, overhanging the front a little.
    s.Paint({0, kTop - 0.02f, -0.02f}, {kWidth + 0.06f, 0.04f, kDepth + 0.06f}, p::kCharcoal, 0.012f);
}

void Scanner(Parts& s) {
    const float x = -0.06f, z = -0.07f;
    s.Paint({x, kTop + 0.003f, z}, {0.3f, 0.008f, 0.26f}, Color::Hex(0x2a2927), 0.004f);
    s.Paint({x, kTop + 0.0075f, z}, {0.24f, 0.002f, 0.2f}, Color::Hex(0x2f4a5a), 0.0f);
    s.Paint({x, kTop + 0.009f, z}, {0.008f, 0.001f, 0.18f}, p::kTomato, 0.0f);
}

void CardReader(Parts& s) {
    const float x = kWidth / 2 - 0.07f, z = -0.14f;
    s.Metal({x, kTop + 0.06f, z}, {0.03f, 0.12f, 0.03f}, 0.008f);
    const engine::Mat4 at = Place({x, kTop + 0.13f, z}, {28, 0, 0});
    s.Paint(Vec3(0), {0.1f, 0.03f, 0.16f}, p::kCharcoal, 0.01f, at);
    s.Paint({0, 0.016f, -0.035f}, {0.072f, 0.003f, 0.05f}, p::kSage, 0.002f, at);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.Paint({-0.024f + 0.024f * float(c), 0.016f, 0.015f + 0.019f * float(r)}, {0.017f, 0.003f, 0.013f},
                    p::kPaper, 0.001f, at);
}

void BaggingShelf(Parts& s) {
    const float x = -kWidth / 2 - kShelfWidth / 2, y = 0.78f;
    s.Wood({x, y, -0.02f}, {kShelfWidth, 0.03f, kDepth - 0.06f});
    // Its outer legs, and the frame a bag hangs from.
    for (float z : {-0.2f, 0.16f}) {
        s.Metal({x - kShelfWidth / 2 + 0.03f, y / 2, z}, {0.03f, y, 0.03f});
        s.Metal({x - kShelfWidth / 2 + 0.03f, y + 0.2f, z}, {0.02f, 0.38f, 0.02f});
    }
    s.Metal({x - kShelfWidth / 2 + 0.03f, y + 0.39f, -0.02f}, {0.02f, 0.02f, 0.4f});
    // A kraft paper bag waiting on the shelf.
    s.Paint({x + 0.04f, y + 0.14f, 0.02f}, {0.2f, 0.25f, 0.13f}, Color::Hex(0xd8b589), 0.01f);
    s.Paint({x + 0.04f, y + 0.265f, 0.02f}, {0.2f, 0.01f, 0.13f}, Color::Hex(0xc49d6c), 0.003f);
}

void Column(Parts& s, const engine::Mat4& housing) {
    s.Paint({0, 1.22f, 0.17f}, {0.16f, 0.66f, 0.12f}, p::kCream, 0.02f);
    s.Paint(Vec3(0), {0.5f, 0.38f, 0.05f}, p::kCharcoal, 0.014f, housing);
    // The header board over the screen.
    s.Paint({0, 1.76f, 0.14f}, {0.52f, 0.16f, 0.05f}, p::kTomato, 0.02f);
    s.Paint({0, 1.76f, 0.113f}, {0.48f, 0.12f, 0.004f}, p::kCream, 0.01f);
}

// The lit trim: a rim behind the screen's housing, a bar over the header, a strip along the worktop's edge.
void Trim(level::Builder& b, const std::shared_ptr<engine::Material>& trim, const engine::Mat4& housing) {
    auto box = [&](Vec3 at, Vec3 size, const engine::Mat4& frame) {
        b.Add(trim, engine::kit::RoundedBox(size, 0.006f, 1), frame * Place(at), Color());
    };
    box({0, 0, 0.018f}, {0.54f, 0.42f, 0.02f}, housing);
    box({0, 1.85f, 0.14f}, {0.52f, 0.022f, 0.05f}, engine::Mat4(1));
    box({0, kTop - 0.035f, -kDepth / 2 - 0.05f}, {kWidth + 0.04f, 0.02f, 0.012f}, engine::Mat4(1));
}

}  // namespace

CheckoutMachineModel BuildCheckoutMachine(engine::Node& parent) {
    engine::Node& root = parent.AddChild("CheckoutMachine");
    const TintsOfRun& tints = Tints();
    const engine::Mat4 housing = Place({0, kScreenY, kScreenZ}, {kScreenTilt, 0, 0});
    {
        level::Builder b(root, true);
        Parts s{b, GetModelMaterials()};
        Cabinet(s);
        Scanner(s);
        CardReader(s);
        BaggingShelf(s);
        Column(s, housing);
        b.Add(s.m.screen, engine::kit::RoundedBox({0.45f, 0.33f, 0.006f}, 0.002f, 1), housing * Place({0, 0, -0.026f}),
              Color());
        Trim(b, tints.trim, housing);
        // Solid for the player and the walkers whatever the item's state (its own collider goes off meanwhile).
        b.Solid("MachineSolid", {-kShelfWidth / 2, 0.5f, -0.01f}, {kWidth + kShelfWidth, 1.0f, kDepth + 0.04f});
        b.Finish("Body", nullptr, kFurnitureFarFrom);
    }
    AddLabel(root, "HeaderSign", {0, 1.76f, 0.106f}, {960, 240}, 0.5f, "SELF CHECKOUT", 110, p::kTomatoDark);

    // The whole kiosk takes the player's tap and outlines together.
    root.AddComponent<engine::BoxCollider>(Vec3(kWidth + kShelfWidth + 0.02f, 1.9f, kDepth + 0.08f),
                                           Vec3(-kShelfWidth / 2, 0.95f, -0.01f));
    root.AddComponent<engine::Outline>().SetVisible(false);

    engine::Node& screen = root.AddChild("MachineScreen");
    screen.SetLocalPosition(Vec3(housing * engine::Vec4(0, 0, -0.03f, 1)));
    screen.SetLocalEulerAngles({kScreenTilt, 0, 0});
    engine::Node& scan = root.AddChild("ScanPoint");
    scan.SetLocalPosition({-0.06f, kTop + 0.015f, -0.07f});  // lying on the scanner glass
    scan.SetLocalEulerAngles({0, 180, 0});                   // the product shows its front to the customer
    engine::Node& spot = root.AddChild("CustomerSpot");
    spot.SetLocalPosition({-0.03f, 0, -0.78f});

    engine::Node* trimNode = root.FindDescendant("Body/MachineTrim");
    engine::MeshRenderer* trim = trimNode ? trimNode->GetComponent<engine::MeshRenderer>() : nullptr;
    return {root, *trim, screen, scan, spot, tints.active, tints.disabled};
}

}  // namespace content::models
