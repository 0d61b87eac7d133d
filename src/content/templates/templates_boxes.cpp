// Products and the boxes things come in. A product is its model with a collider that stays off while it sits on
// a slot (its item is locked there), so thousands of stocked products cost the physics nothing. A product box is a
// body the player throws: its slot points lie on the box floor as the model lays them, a carton's lid is four
// flaps the clips fold out, and the icon is a sticker on the front flap (on a tray's front wall).
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/models/furniture_kit.h"
#include "content/models/products.h"
#include "content/templates/templates_parts.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "foundation/core/utilities/enum_utils.h"
#include "world/box/product_box_view.h"
#include "world/entity/item_view.h"
#include "world/level/layers.h"
#include "world/product/product_view.h"
#include "world/slots/product_slot_view.h"

namespace content::templates::detail {

using engine::Vec3;
namespace Entity = Game::Level::Entity;
namespace Layers = Game::Level::Layers;

namespace {

constexpr float kCard = 0.008f;            // carton wall, as the models build it
constexpr float kLidTime = 0.4f;           // seconds for the whole lid
constexpr float kBoxMassPerLitre = 0.12f;  // kilograms of body per litre of box, held to 1..8 kg

const char* const kFlaps[] = {"Flap_Front", "Flap_Back", "Flap_Left", "Flap_Right"};

// Opening folds front and back out first, then the sides; closing the reverse, so the major flaps end on top.
std::shared_ptr<engine::AnimationClip> LidClip(bool open) {
    auto clip = std::make_shared<engine::AnimationClip>(open ? "Open" : "Close", kLidTime);
    const engine::Quat shut(1, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const engine::Quat out = content::models::CartonFlapOpenTurn(kFlaps[i]);
        const bool major = i < 2;
        // Each flap moves during its own part of the clip: major flaps the first 60% when opening.
        const bool first = major == open;
        const engine::Quat from = open ? shut : out, to = open ? out : shut;
        if (first)
            clip->AddRotation(kFlaps[i], {{0, from}, {0.6f * kLidTime, to}});
        else
            clip->AddRotation(kFlaps[i], {{0, from}, {0.4f * kLidTime, from}, {kLidTime, to}});
    }
    return clip;
}

// The sticker the box view fills with the product's icon; it fits kIconFit sprite units into `width` metres.
engine::SpriteRenderer& AddSticker(engine::Node& parent, Vec3 at, Vec3 degrees, float width) {
    engine::Node& icon = parent.AddChild("Icon");
    icon.SetLocalPosition(at);
    icon.SetLocalEulerAngles(degrees);
    icon.SetLocalScale(Vec3(width / Entity::ProductBoxView::kIconFit));
    icon.SetActive(false);
    auto& sprite = icon.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = 1;
    return sprite;
}

}  // namespace

engine::Node* ProductTemplate(engine::Node& storage, ProductType type, const Game::Config::ProductConfig& products) {
    if (!products.GetProductData(type)) return nullptr;
    engine::Node& root = content::models::BuildProduct(storage, type);
    root.SetActive(false);
    root.SetTag("Product");
    root.SetLayer(Layers::kItem);
    const Vec3 size = content::models::ProductLook(type).size;
    auto& collider = root.AddComponent<engine::BoxCollider>(size, Vec3(0, size.y / 2, 0));
    collider.SetEnabled(false);  // on only while the item is unlocked (the checkout desk)
    auto& outline = root.AddComponent<engine::Outline>();
    outline.SetVisible(false);
    auto& item = root.AddComponent<Entity::ItemView>();
    item.collider = &collider;
    item.outline = &outline;
    item.SetType(Entity::ItemType::Touchable);
    auto& view = root.AddComponent<Entity::ProductView>();
    view.productType = type;
    view.itemView = &item;
    return &root;
}

Entity::ProductBoxView& DressBox(engine::Node& root, Vec3 size, Game::Config::ProductBoxType boxType) {
    root.SetActive(false);
    root.SetTag("ProductBox");
    root.SetLayer(Layers::kItem);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(std::clamp(size.x * size.y * size.z * 1000 * kBoxMassPerLitre, 1.f, 8.f));
    body.SetAngularDrag(0.5f);
    auto& collider = root.AddComponent<engine::BoxCollider>(size, Vec3(0, size.y / 2, 0));
    auto& outline = root.AddComponent<engine::Outline>();
    outline.SetVisible(false);
    auto& item = root.AddComponent<Entity::ItemView>();
    item.collider = &collider;
    item.outline = &outline;
    item.SetType(Entity::ItemType::Touchable);
    engine::Node& slots = root.AddChild("Slots");
    auto& slotView = slots.AddComponent<Entity::ProductSlotView>();
    auto& view = root.AddComponent<Entity::ProductBoxView>();
    view.productBoxType = boxType;
    view.itemView = &item;
    view.rigidbody = &body;
    view.collider = &collider;
    view.productSlotView = &slotView;
    return view;
}

engine::Node* ProductBoxTemplate(engine::Node& storage, ProductType type, const Game::Config::ProductConfig& products) {
    const Game::Config::ProductData* row = products.GetProductData(type);
    if (!row || row->CountItem <= 0) return nullptr;
    const content::models::ProductBoxLayout layout = content::models::ProductBoxLayoutFor(type, row->CountItem);
    const Vec3 s = layout.size;
    const bool tray = row->ProductBoxTemplate.rfind("box/tray", 0) == 0;
    engine::Node& root = tray ? content::models::BuildProductBox(storage, type, row->CountItem, true)
                              : content::models::BuildProductCarton(storage, type, row->CountItem);
    // The closed flaps stand two card thicknesses above the walls.
    const Vec3 outer = tray ? s : s + Vec3(0, 2 * kCard, 0);
    Entity::ProductBoxView& view =
        DressBox(root, outer, tray ? Game::Config::ProductBoxType::Rack : Game::Config::ProductBoxType::Box);

    engine::Node& slots = *root.Find("Slots");
    auto& slotView = *slots.GetComponent<Entity::ProductSlotView>();
    for (std::size_t i = 0; i < layout.slots.size(); ++i) {
        engine::Node& point = slots.AddChild("Slot_" + std::to_string(i));
        point.SetLocalPosition(layout.slots[i]);
        slotView.slots.emplace_back(&point);
    }

    if (tray) {
        // Left of the print on the front wall.
        const float side = std::min(s.y * 0.7f, 0.08f);
        view.spriteRendererAvt =
            &AddSticker(root, {-s.x / 2 + side * 0.6f + 0.01f, s.y / 2, -s.z / 2 - 0.003f}, Vec3(0), side);
    } else {
        auto& animation = root.AddComponent<engine::Animation>();
        animation.AddClip(LidClip(true));
        animation.AddClip(LidClip(false));
        view.animation = &animation;
        // Flat on the front flap's top, upright to someone standing in front of the box.
        engine::Node& flap = *root.Find("Flap_Front");
        const float side = std::min(s.x * 0.7f, s.z / 2 * 0.9f);
        view.spriteRendererAvt = &AddSticker(flap, {0, 2 * kCard + 0.002f, s.z / 4}, {90, 0, 0}, side);
    }
    return &root;
}

Vec3 FurnitureBoxSize(FurnitureType type) {
    switch (type) {
        case FurnitureType::Small_Shelf:
        case FurnitureType::Glasses_Stand:
            return {0.6f, 0.42f, 0.45f};
        default:
            return {0.7f, 0.5f, 0.55f};
    }
}

Vec3 DecorationBoxSize(DecorationItemType type) {
    const std::string name = Game::Core::EnumUtils::GetName(type);
    if (name.rfind("Wall", 0) == 0) return {0.55f, 0.4f, 0.16f};  // flat, for a board or a sign
    if (name.rfind("Ceiling", 0) == 0) return {0.4f, 0.35f, 0.4f};
    return {0.6f, 0.45f, 0.5f};
}

engine::Node* PieceBoxTemplate(engine::Node& storage, Vec3 size, const char* name) {
    engine::Node& root =
        storage.AddChild(fmt::format("{} {:.0f}x{:.0f}x{:.0f}", name, size.x * 1000, size.y * 1000, size.z * 1000));
    const engine::Color kraft = engine::Color::Hex(0xc99b63), tape = engine::Color::Hex(0xe2c48e);
    const engine::kit::Part parts[] = {
        {engine::kit::RoundedBox(size, 0.006f, 2), engine::kit::Place({0, size.y / 2, 0}), kraft},
        {engine::kit::RoundedBox({0.06f, 0.002f, size.z + 0.002f}, 0), engine::kit::Place({0, size.y + 0.001f, 0}),
         tape},
        {engine::kit::RoundedBox({0.06f, size.y * 0.3f, 0.002f}, 0),
         engine::kit::Place({0, size.y * 0.85f, -size.z / 2 - 0.001f}), tape},
        {engine::kit::RoundedBox({0.06f, size.y * 0.3f, 0.002f}, 0),
         engine::kit::Place({0, size.y * 0.85f, size.z / 2 + 0.001f}), tape},
    };
    root.AddChild("Body").AddComponent<engine::MeshRenderer>(
        engine::Mesh::Create(engine::kit::Merge(parts), root.Name()), content::models::GetModelMaterials().paint);
    DressBox(root, size, Game::Config::ProductBoxType::Box);
    return &root;
}

}  // namespace content::templates::detail
