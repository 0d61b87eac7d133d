// The bodies of the six kinds of furniture. Each is a few bevelled boxes, lathes and extrusions in one warm
// palette, merged into one mesh per material so a piece costs a handful of draws.
#include "content/models/furniture.h"

#include "content/level/builder.h"
#include "content/models/furniture_kit.h"
#include "content/models/furniture_parts.h"
#include "content/palette.h"
#include "engine/nav/nav_sources.h"
#include "engine/render/kit/shapes.h"
#include "engine/scene/node.h"
#include "foundation/core/utilities/enum_utils.h"

namespace content::models {

using engine::Color;
using engine::Mat4;
using engine::Vec3;
using engine::kit::Place;
using engine::kit::RoundedBox;
namespace p = content::palette;

namespace {

using Body = Parts;

Mat4 RackFrame(const RackShape& r) { return Place(r.floor, {r.tilt, 0, 0}); }

// Two tiers of sloped wooden crates on a sage base, a chalk header over the back.
void ProduceStand(Body& s) {
    s.Paint({0, 0.2f, -0.27f}, {1.44f, 0.4f, 0.52f}, p::kSage, 0.02f);
    s.Paint({0, 0.39f, 0.27f}, {1.44f, 0.78f, 0.52f}, p::kSage, 0.02f);
    s.Paint({0, 0.03f, 0}, {1.48f, 0.06f, 1.1f}, p::kSageDark, 0.015f);
    for (const RackShape& r : FurnitureRacks(FurnitureType::Vegetables_Rack)) {
        Mat4 f = RackFrame(r);
        float w = r.space.x + 0.04f, d = r.space.z + 0.04f;
        s.Wood({0, -0.012f, 0}, {w, 0.024f, d}, Color(), 0.006f, f);
        s.Wood({0, 0.035f, -d / 2 + 0.01f}, {w, 0.09f, 0.02f}, Color::Hex(0xf1dcc0), 0.006f, f);
        s.Wood({0, 0.07f, d / 2 - 0.01f}, {w, 0.16f, 0.02f}, Color::Hex(0xf1dcc0), 0.006f, f);
        for (float x : {-w / 2 + 0.01f, w / 2 - 0.01f})
            s.Wood({x, 0.05f, 0}, {0.02f, 0.12f, d}, Color::Hex(0xe8cfb0), 0.006f, f);
        // A wooden support under each crate so it reads as standing, not floating.
        s.Wood({0, -0.05f, 0}, {w - 0.1f, 0.05f, d - 0.12f}, Color::Hex(0xb07a4a), 0.006f, f);
    }
    for (float x : {-0.7f, 0.7f}) s.Wood({x, 1.2f, 0.52f}, {0.05f, 0.8f, 0.05f}, Color::Hex(0xa57047));
    s.Paint({0, 1.46f, 0.52f}, {1.34f, 0.26f, 0.04f}, p::kCharcoal, 0.015f);
    s.Wood({0, 1.6f, 0.52f}, {1.4f, 0.04f, 0.06f});
}

// A gondola: cream uprights, a sage pegboard back, wooden boards with a rail for the tags.
void ShelfUnit(Body& s, FurnitureType type, float width, float height, float depth) {
    const float half = width / 2;
    s.Paint({0, 0.06f, -0.005f}, {width, 0.12f, depth - 0.01f}, p::kSageDark, 0.015f);
    s.Paint({0, height / 2, depth / 2 - 0.015f}, {width - 0.06f, height - 0.1f, 0.02f}, p::kSage, 0.006f);
    for (float x : {-half + 0.02f, half - 0.02f}) {
        s.Paint({x, height / 2, 0}, {0.04f, height, depth}, p::kCream, 0.012f);
    }
    s.Paint({0, height - 0.04f, 0}, {width + 0.02f, 0.08f, depth + 0.02f}, p::kCream, 0.02f);
    s.Paint({0, height - 0.04f, -depth / 2 - 0.005f}, {width - 0.04f, 0.035f, 0.01f}, p::kHoney, 0.004f);
    for (const RackShape& r : FurnitureRacks(type)) {
        s.Wood({0, r.floor.y - 0.0125f, 0}, {width - 0.08f, 0.025f, depth - 0.03f}, Color(), 0.006f);
        s.Paint({0, r.floor.y - 0.03f, -depth / 2 + 0.014f}, {width - 0.08f, 0.045f, 0.016f}, p::kSageDark, 0.005f);
    }
    // Pegboard holes, a dotted row under each board, so the back does not read as a flat wall.
    for (const RackShape& r : FurnitureRacks(type))
        for (float x = -half + 0.12f; x < half - 0.08f; x += 0.1f)
            s.Paint({x, r.floor.y + r.space.y - 0.06f, depth / 2 - 0.027f}, {0.018f, 0.018f, 0.004f}, p::kSageDark,
                    0.005f);
}

// An upright cooler: a cream cabinet, a glowing header, wire shelves behind a framed glass door.
void Fridge(Body& s) {
    const float w = 0.9f, d = 0.72f, h = 2.05f;
    for (float x : {-w / 2 + 0.03f, w / 2 - 0.03f}) s.Paint({x, h / 2, 0}, {0.06f, h, d}, p::kCream, 0.02f);
    s.Paint({0, h - 0.12f, 0}, {w, 0.24f, d}, p::kCream, 0.02f);
    s.Paint({0, h - 0.12f, -d / 2 - 0.004f}, {w - 0.12f, 0.12f, 0.01f}, p::kSageDark, 0.01f);
    s.Paint({0, 0.1f, 0}, {w, 0.2f, d}, p::kCharcoal, 0.02f);
    for (float x = -0.3f; x <= 0.31f; x += 0.1f) s.Metal({x, 0.1f, -d / 2 - 0.002f}, {0.05f, 0.08f, 0.008f}, 0.003f);
    s.Paint({0, 1.0f, d / 2 - 0.03f}, {w - 0.1f, 1.6f, 0.06f}, Color::Hex(0xeef3f1), 0.01f);
    for (const RackShape& r : FurnitureRacks(FurnitureType::Fridge)) {
        s.Metal({0, r.floor.y - 0.008f, r.floor.z}, {r.space.x + 0.02f, 0.016f, r.space.z + 0.04f}, 0.004f);
        s.Paint({0, r.floor.y - 0.01f, r.floor.z - r.space.z / 2 - 0.025f}, {r.space.x, 0.03f, 0.012f},
                Color::Hex(0xdfe7e4), 0.004f);
    }
    s.b.Add(s.m.glow, RoundedBox({w - 0.16f, 0.03f, 0.05f}, 0.01f, 2), Place({0, h - 0.26f, -0.2f}));
    // The door: a sage frame round the glass, a long metal handle.
    const float z = -d / 2 - 0.02f;
    s.Paint({0, 0.24f, z}, {w, 0.07f, 0.04f}, p::kFrame, 0.012f);
    s.Paint({0, h - 0.27f, z}, {w, 0.07f, 0.04f}, p::kFrame, 0.012f);
    for (float x : {-w / 2 + 0.035f, w / 2 - 0.035f}) s.Paint({x, 1.02f, z}, {0.07f, 1.6f, 0.04f}, p::kFrame, 0.012f);
    s.b.Add(s.m.glass, RoundedBox({w - 0.1f, 1.5f, 0.012f}, 0), Place({0, 1.02f, z}));
    s.Metal({w / 2 - 0.09f, 1.05f, z - 0.04f}, {0.025f, 0.6f, 0.025f}, 0.01f);
    for (float y : {0.8f, 1.3f}) s.Metal({w / 2 - 0.09f, y, z - 0.025f}, {0.02f, 0.02f, 0.03f}, 0.005f);
}

// A low white chest with a sage rim, a divider and two sliding glass lids.
void Freezer(Body& s) {
    const float w = 1.5f, d = 0.8f, h = 0.84f;
    Color white = Color::Hex(0xf7f4ee);
    // Walls the whole height round a hollow tub, its floor at the racks' floor.
    const float wall = 0.78f, mid = 0.06f + wall / 2;
    s.Paint({0, mid, -d / 2 + 0.04f}, {w, wall, 0.08f}, white, 0.025f);
    s.Paint({0, mid, d / 2 - 0.04f}, {w, wall, 0.08f}, white, 0.025f);
    for (float x : {-w / 2 + 0.03f, w / 2 - 0.03f}) s.Paint({x, mid, 0}, {0.06f, wall, d}, white, 0.025f);
    s.Paint({0, 0.22f, 0}, {w - 0.1f, 0.32f, d - 0.1f}, white, 0.01f);
    s.Paint({0, 0.6f, 0}, {0.04f, 0.44f, d - 0.12f}, Color::Hex(0xdfe7e4), 0.008f);
    s.Paint({0, 0.379f, 0}, {w - 0.12f, 0.002f, d - 0.16f}, Color::Hex(0xd6e9f0), 0.001f);
    // A sage rim round the opening.
    s.Paint({0, h + 0.005f, -d / 2 + 0.04f}, {w + 0.02f, 0.03f, 0.1f}, p::kSage, 0.012f);
    s.Paint({0, h + 0.005f, d / 2 - 0.04f}, {w + 0.02f, 0.03f, 0.1f}, p::kSage, 0.012f);
    for (float x : {-w / 2 + 0.035f, w / 2 - 0.035f}) s.Paint({x, h + 0.005f, 0}, {0.09f, 0.03f, d}, p::kSage, 0.012f);
    s.Paint({0, 0.03f, 0}, {w - 0.06f, 0.06f, d - 0.06f}, p::kCharcoal, 0.01f);
    s.Paint({0, 0.25f, -d / 2 - 0.003f}, {w - 0.3f, 0.16f, 0.01f}, Color::Hex(0x8fc3d9), 0.01f);
    // The lids sit one above the other so each can slide over its neighbour.
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -0.36f : 0.36f, y = h + 0.03f + 0.014f * float(i);
        s.b.Add(s.m.glass, RoundedBox({0.74f, 0.01f, d - 0.04f}, 0), Place({x, y, 0}));
        s.Metal({x, y, -d / 2 + 0.03f}, {0.74f, 0.016f, 0.03f}, 0.004f);
        s.Metal({x, y, d / 2 - 0.03f}, {0.74f, 0.016f, 0.03f}, 0.004f);
        s.Metal({x + (i == 0 ? 0.3f : -0.3f), y + 0.012f, -d / 2 + 0.06f}, {0.12f, 0.014f, 0.025f}, 0.005f);
    }
}

// Three stepped wooden tiers between sage side boards, each with a low bar that keeps bottles from sliding.
void BottleStand(Body& s) {
    const float w = 1.1f;
    const engine::Vec2 side[] = {{-0.35f, 0},    {0.35f, 0},     {0.35f, 1.45f},  {0.12f, 1.45f},  {0.12f, 1.06f},
                                 {-0.1f, 1.06f}, {-0.1f, 0.68f}, {-0.32f, 0.68f}, {-0.32f, 0.30f}, {-0.35f, 0.30f}};
    // Extrude's outline is (z, y) here: turned so its depth runs along x.
    for (float x : {-w / 2 + 0.025f, w / 2 - 0.025f})
        s.b.Add(s.m.paint, engine::kit::Extrude(side, 0.05f, 0.01f, 2), Place({x, 0, 0}, {0, -90, 0}), p::kSage);
    for (const RackShape& r : FurnitureRacks(FurnitureType::Glasses_Stand)) {
        s.Wood({0, r.floor.y - 0.015f, r.floor.z}, {w - 0.1f, 0.03f, r.space.z + 0.02f});
        s.Paint({0, r.floor.y / 2, r.floor.z - r.space.z / 2 - 0.002f}, {w - 0.1f, r.floor.y - 0.03f, 0.02f},
                Color::Hex(0xf1dcc0), 0.006f);
        s.Metal({0, r.floor.y + 0.05f, r.floor.z - r.space.z / 2 - 0.004f}, {w - 0.1f, 0.012f, 0.012f}, 0.004f);
    }
    s.Wood({0, 1.3f, 0.33f}, {w - 0.1f, 0.3f, 0.03f}, Color::Hex(0xd9b58a));
    s.Paint({0, 1.4f, 0.31f}, {w - 0.3f, 0.09f, 0.01f}, p::kHoney, 0.01f);
}

struct Extent {
    Vec3 size;
    RackFront front;
    float bodyTop = 0;  // where the piece's own collider stops, under stepped racks; 0: the full height
};

Extent ExtentOf(FurnitureType type) {
    switch (type) {
        case FurnitureType::Vegetables_Rack:
            return {{1.48f, 1.62f, 1.1f}, {}, 0.4f};
        case FurnitureType::Small_Shelf:
            return {{1.0f, 1.3f, 0.45f}, {}};
        case FurnitureType::Shelf:
            return {{1.2f, 1.85f, 0.5f}, {}};
        case FurnitureType::Fridge:
            return {{0.9f, 2.05f, 0.76f}, {-0.385f, 0.0f, -0.38f, 0}};
        case FurnitureType::Freezer:
            return {{1.5f, 0.87f, 0.8f}, {-0.4f, 0.37f, -0.4f, 0.88f}, 0.37f};
        case FurnitureType::Glasses_Stand:
            return {{1.1f, 1.45f, 0.7f}, {}, 0.28f};
        case FurnitureType::None:
            break;
    }
    return {{0.5f, 0.5f, 0.5f}, {}};
}

}  // namespace

engine::Node& BuildFurniture(engine::Node& parent, FurnitureType type, std::span<const RackProduct> products) {
    engine::Node& piece = parent.AddChild(Game::Core::EnumUtils::GetName(type));
    const Extent extent = ExtentOf(type);
    const Vec3 size = extent.size;
    level::Builder builder(piece, true);
    Body body{builder, GetModelMaterials()};
    switch (type) {
        case FurnitureType::Vegetables_Rack:
            ProduceStand(body);
            break;
        case FurnitureType::Small_Shelf:
            ShelfUnit(body, type, 1.0f, 1.3f, 0.45f);
            break;
        case FurnitureType::Shelf:
            ShelfUnit(body, type, 1.2f, 1.85f, 0.5f);
            break;
        case FurnitureType::Fridge:
            Fridge(body);
            break;
        case FurnitureType::Freezer:
            Freezer(body);
            break;
        case FurnitureType::Glasses_Stand:
            BottleStand(body);
            break;
        case FurnitureType::None:
            body.Paint({0, 0.25f, 0}, Vec3(0.5f), p::kCream);
            break;
    }
    builder.Finish("Body", nullptr, kFurnitureFarFrom);
    if (type == FurnitureType::Vegetables_Rack)
        AddLabel(piece, "Header", {0, 1.46f, 0.497f}, {1250, 230}, 1.0f, "Fresh Produce", 150, p::kCream);

    // The piece's own collider stops 4 cm short of the front, and under the racks of a chest or a stepped stand,
    // so a look at a rack or a tag finds that first.
    const float top = extent.bodyTop > 0 ? extent.bodyTop : size.y;
    MakePlaceable(piece, "Shelf", {0, top / 2, 0.02f}, {size.x, top, size.z - 0.04f}, Surface::Floor,
                  {0, size.y / 2, 0}, size);
    piece.AddComponent<engine::NavObstacle>().SetBox({0, size.y / 2, 0}, size);
    piece.AddChild("CustomerPosition").SetLocalPosition({0, 0, -size.z / 2 - 0.5f});
    piece.AddChild("CenterPoint").SetLocalPosition({0, size.y * 0.6f, -size.z / 2});
    BuildRacks(piece, type, products, extent.front);
    return piece;
}

}  // namespace content::models
