/*
 * Finds an entity's item view on waking and, for boxes, shelves and products, stamps it with a tag
 * and an input type.
 */
#include "world/entity/entity_view.h"

#include "engine/scene/node.h"
#include "world/entity/item_view.h"

namespace Game::Level::Entity {

void EntityView::RemapReferences(const engine::CloneMap& map) { map.Remap(itemView); }

void EntityView::SetUpItemView() {
    // Children may not count as active yet while their parent wakes.
    if (!itemView) itemView = GetNode().GetComponentInChildren<Entity::ItemView>(true);
    ItemView* item = itemView.Get();
    if (!item) return;
    // An item controller copies the input type in its constructor, so this has to run before one
    // is made for the item.
    switch (entityType) {
        case EntityType::ProductBox:
            item->GetNode().SetTag("ProductBox");
            item->SetType(ItemType::Touchable);
            break;
        case EntityType::Shelf:
            item->GetNode().SetTag("Shelf");
            item->SetType(ItemType::LongHold);
            break;
        case EntityType::Product:
            item->GetNode().SetTag("Product");
            item->SetType(ItemType::Touchable);
            break;
        // Other kinds keep the tag and input type their item already has.
        default:
            break;
    }
}

}  // namespace Game::Level::Entity
