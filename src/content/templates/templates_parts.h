// Inside the pool templates: the builders of each kind, shared by templates.cpp (the cache and the suppliers),
// templates_boxes.cpp, templates_furniture.cpp and templates_decorations.cpp. Each builds one inactive template
// under `storage` and returns its root; none for a kind the content has no model or catalogue row for.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/config/product_config.h"

namespace engine {
class Node;
}
namespace Game::Config {
class FurnitureConfig;
}
namespace Game::Level::Entity {
class ProductBoxView;
}

namespace content::templates::detail {

using Game::Config::DecorationItemType;
using Game::Config::FurnitureType;
using Game::Level::Entity::ProductType;

// A product: its model with the item and product views, a collider (off until the item is unlocked) and an outline.
engine::Node* ProductTemplate(engine::Node& storage, ProductType type, const Game::Config::ProductConfig& products);

// A product's delivery box: an open tray, or a carton whose lid opens, with its slot points and printed icon.
engine::Node* ProductBoxTemplate(engine::Node& storage, ProductType type, const Game::Config::ProductConfig& products);

// The closed carton a piece of furniture or a decoration comes in, outer size `size` (metres): no slots, no lid.
engine::Node* PieceBoxTemplate(engine::Node& storage, engine::Vec3 size, const char* name);
// The carton size for each kind; pieces of one size share one template.
engine::Vec3 FurnitureBoxSize(FurnitureType type);
engine::Vec3 DecorationBoxSize(DecorationItemType type);

// The box view and its body on a box root of outer `size` standing on its origin; the slot view on a child
// "Slots". The caller adds the look, the slot points, the lid and the icon.
Game::Level::Entity::ProductBoxView& DressBox(engine::Node& root, engine::Vec3 size,
                                              Game::Config::ProductBoxType boxType);

// A piece of furniture with its shelf view, racks (slot lists for every catalogue product of its storage), price
// tags and placement trigger.
// The tags look icons up in `products`, which they keep.
engine::Node* FurnitureTemplate(engine::Node& storage, FurnitureType type,
                                const std::shared_ptr<const Game::Config::ProductConfig>& products,
                                const Game::Config::FurnitureConfig& furniture);

// A placed decoration with its decoration view and placement trigger.
engine::Node* DecorationTemplate(engine::Node& storage, DecorationItemType type);

}  // namespace content::templates::detail
