// The base of the movable entities' controllers: shelves and decorations. It injects its view from the entity's
// child container (the view needs the level, the game settings and the hub for its placing mode). The three item
// handlers do nothing here; each kind decides what a long hold does.
#pragma once

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "world/entity/entity_controller.h"
#include "world/replace/replaceable_entity_view.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Entity {

class ReplaceableEntityController : public EntityController {
public:
    // None once the view is gone.
    ReplaceableEntityView* View() const { return _view.Get(); }

    void InjectFields(Injection::Injector& inject) override;

    void OnPlayerLongHoldItem(Entity::ItemController&) override {}
    void OnPlayerLookAtItem(Entity::ItemController&) override {}
    void OnPlayerTouchedItem(Entity::ItemController&) override {}

protected:
    // `view`'s item is the entity's item; the view is injected once the child container exists (InjectView).
    ReplaceableEntityController(Entity::EntityType entityType, ReplaceableEntityView& view,
                                const Injection::Context& context);
    // Called by Create of each kind, after the entity is wired: the view gets its injected fields.
    void InjectView();
    // The player moves this entity, standing in the store: the furniture-holding state with it, then the view's
    // placing mode with the first failing check forgiven. False, with nothing done, while the hub has no player.
    bool StartMoveByPlayer();

    Injection::Inject<Managers::GameManager> _gameManager;
    engine::Weak<ReplaceableEntityView> _view;
};

}  // namespace Game::Level::Entity
