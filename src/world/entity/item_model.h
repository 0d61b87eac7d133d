// What an interactable item shows and allows: its owner sets the flags and marks the model changed, and the item's
// view re-applies its collider and outline.
#pragma once

#include "foundation/core/observable.h"
#include "world/entity/entity_type.h"

namespace Game::Level::Entity {

class ItemModel final : public Core::Observable {
public:
    ItemModel(Entity::ItemType itemType, Entity::EntityType entityType) : ItemType(itemType), EntityType(entityType) {}

    Entity::ItemType ItemType;
    Entity::EntityType EntityType;
    bool IsOutline = false;        // the outline is asked for (looked at, or set by the owner)
    bool IsBeingLookedAt = false;  // the crosshair is on the item
    bool IsLocked = false;         // the item ignores the player and its collider is off
    bool IsPickable = false;       // within the player's reach
};

}  // namespace Game::Level::Entity
