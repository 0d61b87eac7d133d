// Decorations dressed for play: the model with its item, the decoration view on the surface it goes on, and the
// placement trigger handing contacts to the view.
#include <stdexcept>
#include <string>

#include "content/models/decorations.h"
#include "content/templates/templates_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "foundation/core/utilities/enum_utils.h"
#include "world/entity/item_view.h"
#include "world/level/layers.h"
#include "world/replace/decoration_item_view.h"
#include "world/replace/replaceable_entity_view.h"

namespace content::templates::detail {

namespace Entity = Game::Level::Entity;

namespace {

// The surface a piece goes on, as the models name them: "Wall_…", "Ceiling_…", the rest on the floor.
Entity::PlaceableType SurfaceOf(DecorationItemType type) {
    const std::string name = Game::Core::EnumUtils::GetName(type);
    if (name.rfind("Wall", 0) == 0) return Entity::PlaceableType::Wall;
    if (name.rfind("Ceiling", 0) == 0) return Entity::PlaceableType::Ceiling;
    return Entity::PlaceableType::Floor;
}

}  // namespace

engine::Node* DecorationTemplate(engine::Node& storage, DecorationItemType type) {
    engine::Node& root = content::models::BuildDecoration(storage, type);
    root.SetActive(false);
    root.SetTag("Decoration");
    root.SetLayer(Game::Level::Layers::kItem);
    auto* outline = root.GetComponent<engine::Outline>();
    auto* collider = root.GetComponent<engine::BoxCollider>();
    engine::Node* placement = root.Find("Placement");
    if (!outline || !collider || !placement) throw std::logic_error("decoration model lacks its placing parts");

    auto& item = root.AddComponent<Entity::ItemView>();
    item.collider = collider;
    item.outline = outline;
    item.SetType(Entity::ItemType::LongHold);

    auto& view = root.AddComponent<Entity::DecorationItemView>();
    view.decorationItemType = type;
    view.itemView = &item;
    view._placeableType = SurfaceOf(type);
    view._outlinable = outline;
    placement->AddComponent<Entity::PlacementTrigger>().owner = &view;
    return &root;
}

}  // namespace content::templates::detail
