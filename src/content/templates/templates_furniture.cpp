// Furniture dressed for play: the model's piece with a slot list for every catalogue product of its storage, its
// racks and price tags wired to their views, and its placement trigger handing contacts to the shelf view.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/models/furniture.h"
#include "content/models/products.h"
#include "content/templates/templates.h"
#include "content/templates/templates_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/furniture_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "world/entity/item_view.h"
#include "world/level/layers.h"
#include "world/replace/replaceable_entity_view.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"
#include "world/slots/product_slot_view.h"

namespace content::templates::detail {

namespace Entity = Game::Level::Entity;

namespace {

// Turns a missing node into an exception naming the parent and the path, such as "furniture model
// lacks Rack0/Slots". TemplateStore::Cached catches it, logs it and marks the piece as failed, so
// later asks get none instead of another build.
engine::Node& At(engine::Node& node, const std::string& path) {
    engine::Node* found = node.Find(path);
    if (!found) throw std::logic_error("furniture model lacks " + node.Name() + "/" + path);
    return *found;
}

// The same rule for components: callers get a reference and need no null check, and one absent
// part fails the whole template.
template <class T>
T& Need(engine::Node& node) {
    T* component = node.GetComponent<T>();
    if (!component) throw std::logic_error("furniture model lacks a component on " + node.Name());
    return *component;
}

// Mid leaves the switch for the final return, which also catches a value outside the three, so a
// rack always gets a position.
Entity::ShelfRackPosition PositionOf(content::models::RackReach reach) {
    switch (reach) {
        case content::models::RackReach::High:
            return Entity::ShelfRackPosition::High;
        case content::models::RackReach::Low:
            return Entity::ShelfRackPosition::Low;
        case content::models::RackReach::Mid:
            break;
    }
    return Entity::ShelfRackPosition::Mid;
}

}  // namespace

}  // namespace content::templates::detail

namespace content::templates {

// The returned function shares ownership of the catalogue, so it stays usable after the caller
// drops its own pointer. `products` must not be null, as every call reads it.
std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)> ProductIconLookup(
    std::shared_ptr<const Game::Config::ProductConfig> products) {
    return [products = std::move(products)](const std::string& icon) -> std::shared_ptr<engine::Sprite> {
        // The rows are scanned on each call and the first match decides: if its drawing throws,
        // the result is none and no later row with the same icon is tried.
        for (const auto& entry : products->GetProductDataDict())
            if (entry.Value.Icon == icon) {
                try {
                    return content::models::ProductIcon(entry.Key);
                } catch (const std::exception&) {
                    return nullptr;  // no renderer running: the badge shows no picture
                }
            }
        return nullptr;
    };
}

}  // namespace content::templates

namespace content::templates::detail {

namespace {

// Every point under `list`, in child order.
Entity::ProductSlotView::SlotList PointsOf(engine::Node& list) {
    Entity::ProductSlotView::SlotList points;
    // A point's index in the list is its child index, so reordering the model's nodes renumbers
    // the slots. A node without children gives an empty list.
    for (engine::Node* point : list.Children()) points.emplace_back(point);
    return points;
}

// Adds the game's views to a rack the model has already built. The rack and its price tag each get
// their own ItemView and collider, so they are two separate items.
Entity::ShelfRackView& DressRack(engine::Node& rack, content::models::RackReach reach,
                                 std::span<const content::models::RackProduct> stock,
                                 const Entity::ShelfRackView::IconLookup& icons) {
    auto& item = rack.AddComponent<Entity::ItemView>();
    item.collider = &Need<engine::BoxCollider>(rack);
    item.SetType(Entity::ItemType::Touchable);

    engine::Node& slots = At(rack, "Slots");
    auto& slotView = slots.AddComponent<Entity::ProductSlotView>();
    slotView.supportMultiSlot = true;
    slotView.slots = PointsOf(At(slots, "Default"));
    // Each list is found by the product's enum name. FurnitureTemplate passes the same stock to
    // BuildFurniture and to here, which keeps the names and lists in step; a product without its
    // node throws. With no stock, only "Default" is filled.
    for (const content::models::RackProduct& product : stock)
        slotView.multipleSlotDict.push_back(
            {product.type, PointsOf(At(slots, Game::Core::EnumUtils::GetName(product.type)))});

    engine::Node& tag = At(rack, "PriceTag");
    // The tag's outline is created here, hidden, while the colliders and the piece's own outline
    // must come with the model.
    auto& tagLine = tag.AddComponent<engine::Outline>();
    tagLine.SetVisible(false);
    auto& tagItem = tag.AddComponent<Entity::ItemView>();
    tagItem.collider = &Need<engine::BoxCollider>(tag);
    tagItem.outline = &tagLine;
    tagItem.SetType(Entity::ItemType::Touchable);

    auto& view = rack.AddComponent<Entity::ShelfRackView>();
    const content::models::PriceTagMaterials looks = content::models::GetPriceTagMaterials();
    view.itemView = &item;
    view.productSlotView = &slotView;
    view.priceTag = &tag;
    view.priceTagItemView = &tagItem;
    view.canVas = &At(tag, "Canvas");
    view.avatar = &Need<engine::Image>(At(tag, "Canvas/Avatar"));
    view.priceText = &Need<engine::Label>(At(tag, "Canvas/PriceText"));
    view.warning = &At(tag, "Warning");
    // The view gets the inner "Arrow" node, not the container around it.
    view.arrowContainer = &At(tag, "ArrowContainer/Arrow");
    view.shelfRackPosition = PositionOf(reach);
    view.normalPriceTag = looks.normal;
    view.highPriceTag = looks.high;
    view.iconOf = icons;
    return view;
}

}  // namespace

// Returns none when the catalogue, the racks or the furniture row is missing, but throws when a
// built model lacks a part. Cached handles both alike, as a failed template.
engine::Node* FurnitureTemplate(engine::Node& storage, FurnitureType type,
                                const std::shared_ptr<const Game::Config::ProductConfig>& products,
                                const Game::Config::FurnitureConfig& furniture) {
    const auto racks = content::models::FurnitureRacks(type);
    if (!products || racks.empty() || !furniture.GetFurnitureData(type)) return nullptr;
    const auto stock = content::models::CatalogueRackProducts(type, *products, furniture);
    engine::Node& root = content::models::BuildFurniture(storage, type, stock);
    // Switched off before any view is added, so the template itself stays dormant while it is
    // being wired.
    root.SetActive(false);
    root.SetTag("Shelf");
    root.SetLayer(Game::Level::Layers::kItem);

    auto& outline = Need<engine::Outline>(root);
    auto& item = root.AddComponent<Entity::ItemView>();
    item.collider = &Need<engine::BoxCollider>(root);
    // One outline serves the look, the tutorial and the moving preview's fill.
    item.outline = &outline;
    // The whole piece is a LongHold item, unlike its racks and tags, which are Touchable.
    item.SetType(Entity::ItemType::LongHold);

    auto& view = root.AddComponent<Entity::ShelfView>();
    view.furnitureType = type;
    view.itemView = &item;
    view.customerPosition = &At(root, "CustomerPosition");
    view.centerPoint = &At(root, "CenterPoint");
    view.outline = &outline;
    view._placeableType = Entity::PlaceableType::Floor;
    view._outlinable = &outline;

    // Made once and handed to every rack, so they all search the same catalogue.
    const auto icons = ProductIconLookup(products);
    // Racks are matched by index: racks[0] supplies the reach for node "Rack0", racks[1] for
    // "Rack1". The views keep that order, so the model must number its nodes as FurnitureRacks
    // lists them.
    for (std::size_t i = 0; i < racks.size(); ++i)
        view.shelfRackViews.emplace_back(
            &DressRack(At(root, "Rack" + std::to_string(i)), racks[i].reach, stock, icons));

    At(root, "Placement").AddComponent<Entity::PlacementTrigger>().owner = &view;
    return &root;
}

}  // namespace content::templates::detail
