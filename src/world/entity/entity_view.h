// The scene component of a store entity: it names its kind and points at its item view. Its creation step, for the
// kinds that have none of their own, finds the item view on its object or below when unset and gives it the tag and
// the kind of input of a box, a shelf or a product. Each kind derives its own view (ComponentOf<Kind, EntityView>).
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "world/entity/entity_type.h"

namespace Game::Level::Entity {

class ItemView;

class EntityView : public engine::Component {
public:
    // ---- authored
    engine::Weak<Entity::ItemView> itemView;
    Entity::EntityType entityType = Entity::EntityType::None;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    EntityView() = default;
    EntityView(const EntityView&) = default;

    // Views with a creation step of their own override this without calling it.
    void Awake() override { SetUpItemView(); }
    void SetUpItemView();
};

}  // namespace Game::Level::Entity
