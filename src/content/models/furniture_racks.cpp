// The racks of each kind of furniture, where their products go, and the rack nodes with their price tags.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/models/furniture.h"
#include "content/models/furniture_kit.h"
#include "content/models/furniture_parts.h"
#include "content/models/guide_arrow.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/utilities/enum_utils.h"

namespace content::models {

using engine::Vec3;
namespace p = content::palette;

namespace {

using R = RackReach;

// Top first. Floors and spaces keep every rack's volume clear of its neighbours and of the body.
constexpr RackShape kProduce[] = {
    {{-0.355f, 0.9f, 0.27f}, -15, {0.66f, 0.26f, 0.5f}, R::Mid},
    {{0.355f, 0.9f, 0.27f}, -15, {0.66f, 0.26f, 0.5f}, R::Mid},
    {{-0.355f, 0.5f, -0.27f}, -15, {0.66f, 0.24f, 0.5f}, R::Low},
    {{0.355f, 0.5f, -0.27f}, -15, {0.66f, 0.24f, 0.5f}, R::Low},
};
constexpr RackShape kSmallShelf[] = {
    {{0, 0.98f, -0.01f}, 0, {0.92f, 0.36f, 0.38f}, R::Mid},
    {{0, 0.56f, -0.01f}, 0, {0.92f, 0.36f, 0.38f}, R::Mid},
    {{0, 0.14f, -0.01f}, 0, {0.92f, 0.36f, 0.38f}, R::Low},
};
constexpr RackShape kShelf[] = {
    {{0, 1.40f, -0.01f}, 0, {1.12f, 0.36f, 0.42f}, R::High},
    {{0, 0.98f, -0.01f}, 0, {1.12f, 0.36f, 0.42f}, R::Mid},
    {{0, 0.56f, -0.01f}, 0, {1.12f, 0.36f, 0.42f}, R::Mid},
    {{0, 0.14f, -0.01f}, 0, {1.12f, 0.36f, 0.42f}, R::Low},
};
constexpr RackShape kFridge[] = {
    {{0, 1.42f, 0.01f}, 0, {0.76f, 0.34f, 0.5f}, R::High},
    {{0, 1.02f, 0.01f}, 0, {0.76f, 0.34f, 0.5f}, R::Mid},
    {{0, 0.62f, 0.01f}, 0, {0.76f, 0.34f, 0.5f}, R::Mid},
    {{0, 0.22f, 0.01f}, 0, {0.76f, 0.34f, 0.5f}, R::Low},
};
constexpr RackShape kFreezer[] = {
    {{-0.345f, 0.38f, 0}, 0, {0.63f, 0.42f, 0.6f}, R::Low},
    {{0.345f, 0.38f, 0}, 0, {0.63f, 0.42f, 0.6f}, R::Low},
};
constexpr RackShape kBottleStand[] = {
    {{0, 1.06f, 0.22f}, 0, {1.0f, 0.3f, 0.2f}, R::Mid},
    {{0, 0.68f, 0}, 0, {1.0f, 0.3f, 0.2f}, R::Mid},
    {{0, 0.30f, -0.22f}, 0, {1.0f, 0.3f, 0.2f}, R::Low},
};

constexpr float kGap = 0.006f;       // between neighbours, and half of it to the rack's bounds
constexpr float kLayerGap = 0.002f;  // between stacked layers

struct Grid {
    int x = 0, z = 0, y = 0;
};

// The grid that spreads `count` pieces most evenly over the floor, stacking only when one layer is too few.
Grid ChooseGrid(Vec3 space, Vec3 size, int count) {
    const int maxX = int(std::floor(space.x / (size.x + kGap)));
    const int maxZ = int(std::floor(space.z / (size.z + kGap)));
    const int maxY = int(std::floor((space.y + kLayerGap) / (size.y + kLayerGap)));
    if (maxX <= 0 || maxZ <= 0 || maxY <= 0 || count <= 0) return {};
    for (int y = 1; y <= maxY; ++y) {
        Grid best;
        float bestCost = 1e9f;
        for (int z = 1; z <= maxZ; ++z) {
            int x = (count + z * y - 1) / (z * y);
            if (x > maxX) continue;
            float gapX = space.x / float(x) - size.x, gapZ = space.z / float(z) - size.z;
            float cost = float(x * z * y - count) + 10 * std::abs(gapX - gapZ);
            if (cost < bestCost) bestCost = cost, best = {x, z, y};
        }
        if (best.x > 0) return best;
    }
    return {maxX, maxZ, maxY};  // too many: as many as fit
}

}  // namespace

std::span<const RackShape> FurnitureRacks(FurnitureType type) {
    switch (type) {
        case FurnitureType::Vegetables_Rack:
            return kProduce;
        case FurnitureType::Small_Shelf:
            return kSmallShelf;
        case FurnitureType::Shelf:
            return kShelf;
        case FurnitureType::Fridge:
            return kFridge;
        case FurnitureType::Freezer:
            return kFreezer;
        case FurnitureType::Glasses_Stand:
            return kBottleStand;
        case FurnitureType::None:
            break;
    }
    return {};
}

engine::Vec3 DefaultProductSize(FurnitureType type) {
    switch (type) {
        case FurnitureType::Vegetables_Rack:
            return {0.09f, 0.09f, 0.09f};
        case FurnitureType::Fridge:
            return {0.08f, 0.18f, 0.08f};
        case FurnitureType::Freezer:
            return {0.22f, 0.06f, 0.26f};
        case FurnitureType::Glasses_Stand:
            return {0.065f, 0.24f, 0.065f};
        default:
            return {0.1f, 0.22f, 0.07f};
    }
}

std::vector<Vec3> RackSlotLayout(FurnitureType type, int rack, Vec3 size, int count) {
    auto racks = FurnitureRacks(type);
    std::vector<Vec3> slots;
    if (rack < 0 || rack >= int(racks.size())) return slots;
    const Vec3 space = racks[rack].space;
    Grid g = ChooseGrid(space, size, count);
    const int total = std::min(count, g.x * g.y * g.z);
    const float cellX = g.x ? space.x / float(g.x) : 0, cellZ = g.z ? space.z / float(g.z) : 0;
    for (int i = 0; i < total; ++i) {
        int layer = i / (g.x * g.z), inLayer = i % (g.x * g.z);
        int row = inLayer / g.x, column = inLayer % g.x;
        slots.emplace_back(-space.x / 2 + cellX * (float(column) + 0.5f), float(layer) * (size.y + kLayerGap),
                           -space.z / 2 + cellZ * (float(row) + 0.5f));
    }
    return slots;
}

PriceTagMaterials GetPriceTagMaterials() {
    const ModelMaterials& m = GetModelMaterials();
    return {m.tagNormal, m.tagHigh};
}

namespace {

void AddSlotList(engine::Node& slots, const std::string& name, const std::vector<Vec3>& points) {
    engine::Node& list = slots.AddChild(name);
    for (std::size_t i = 0; i < points.size(); ++i)
        list.AddChild(name + "_" + std::to_string(i)).SetLocalPosition(points[i]);
}

// The tag hangs on the rack's front edge, just below its floor; `front` is the local z of its back face.
void AddPriceTag(engine::Node& rack, float front, float y) {
    const ModelMaterials& m = GetModelMaterials();
    constexpr Vec3 kTag{0.13f, 0.055f, 0.012f};
    engine::Node& tag = rack.AddChild("PriceTag");
    tag.SetLayer(6);
    tag.SetLocalPosition({0, y, front - kTag.z / 2});
    tag.AddComponent<engine::BoxCollider>(kTag + Vec3(0.01f, 0.01f, 0.004f));
    auto& tagRenderer = tag.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Create(engine::kit::RoundedBox(kTag, 0.006f, 2), "PriceTag"), m.tagNormal);
    // Its rounded corners are a pixel wide a couple of metres off.
    tagRenderer.lods.push_back({engine::Mesh::Create(engine::kit::RoundedBox(kTag, 0), "PriceTag (far)"), 2.5f});

    // 1 canvas unit = 0.5 mm: the badge's face, just in front of the tag.
    engine::Node& canvas = tag.AddChild("Canvas");
    canvas.SetLocalPosition({0, 0, -kTag.z / 2 - 0.001f});
    canvas.SetLocalScale(Vec3(0.0005f));
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({250, 100});
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    engine::RectTransform& avatar = engine::AddUiNode(canvas, "Avatar");
    avatar.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {84, 84});
    avatar.GetNode().AddComponent<engine::Image>().SetRaycastTarget(false);
    avatar.GetNode().SetActive(false);
    engine::RectTransform& price = engine::AddUiNode(canvas, "PriceText");
    price.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-96, 0});
    auto& label = price.GetNode().AddComponent<engine::Label>();
    label.SetFontSize(52);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(p::kInk);
    label.SetRaycastTarget(false);
    canvas.SetActive(false);

    // A red warning triangle over the tag's right corner, for a price above the market's.
    engine::Node& warning = tag.AddChild("Warning");
    warning.SetLocalPosition({0.055f, 0.05f, -0.004f});
    const engine::Vec2 triangle[] = {{-0.025f, 0}, {0.025f, 0}, {0, 0.042f}};
    engine::kit::Part parts[] = {
        {engine::kit::Extrude(triangle, 0.006f, 0.002f), engine::Mat4(1), p::kTomato},
        {engine::kit::RoundedBox({0.006f, 0.016f, 0.004f}, 0.002f), engine::kit::Place({0, 0.02f, -0.004f}), p::kPaper},
        {engine::kit::RoundedBox({0.006f, 0.005f, 0.004f}, 0.002f), engine::kit::Place({0, 0.007f, -0.004f}),
         p::kPaper},
    };
    warning.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(engine::kit::Merge(parts), "Warning"), m.paint);
    warning.SetActive(false);

    // The set-price arrow hangs here, hidden until a price wants setting; its face turned to the customer's side.
    engine::Node& hook = tag.AddChild("ArrowContainer");
    hook.SetLocalPosition({0, 0.16f, -0.02f});
    engine::Node& arrow = BuildGuideArrow(hook, "Arrow");
    arrow.SetLocalEulerAngles({0, 180, 0});
    arrow.SetActive(false);
}

}  // namespace

void BuildRacks(engine::Node& piece, FurnitureType type, std::span<const RackProduct> products, RackFront front) {
    auto racks = FurnitureRacks(type);
    const Vec3 fallback = DefaultProductSize(type);
    for (std::size_t i = 0; i < racks.size(); ++i) {
        const RackShape& shape = racks[i];
        engine::Node& rack = piece.AddChild("Rack" + std::to_string(i));
        rack.SetTag("Rack");
        rack.SetLayer(6);
        rack.SetLocalPosition(shape.floor);
        rack.SetLocalEulerAngles({shape.tilt, 0, 0});
        // The collider covers the rack's space, stretched to the door or the lid where the kind has one.
        float back = shape.space.z / 2, ahead = front.reachFront != 0 ? front.reachFront - shape.floor.z : -back;
        float top = front.reachTop != 0 ? front.reachTop - shape.floor.y : shape.space.y;
        rack.AddComponent<engine::BoxCollider>(Vec3(shape.space.x, top, back - ahead),
                                               Vec3(0, top / 2, (back + ahead) / 2));
        engine::Node& slots = rack.AddChild("Slots");
        AddSlotList(slots, "Default", RackSlotLayout(type, int(i), fallback, kDefaultSlots));
        for (const RackProduct& product : products)
            AddSlotList(slots, Game::Core::EnumUtils::GetName(product.type),
                        RackSlotLayout(type, int(i), product.size, product.count));
        // Tags of a fridge hang on its door, the others on the rack's own front edge.
        AddPriceTag(rack, front.tagFront != 0 ? front.tagFront - shape.floor.z : -shape.space.z / 2 - 0.012f,
                    front.tagUp);
    }
}

}  // namespace content::models
