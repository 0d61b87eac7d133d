// The observable base of an entity's model: the kind of entity it describes.
#pragma once

#include "foundation/core/observable.h"
#include "world/entity/entity_type.h"

namespace Game::Level::Entity {

class EntityModel : public Core::Observable {
public:
    explicit EntityModel(Entity::EntityType type) : Type(type) {}

    Entity::EntityType Type;
};

}  // namespace Game::Level::Entity
