/*
 * Ties a movable entity's controller to its view and starts moves the player asks for. The
 * constructor finds the item, InjectView later fills the view's fields, and StartMoveByPlayer
 * relies on those fields when it calls the view's StartReplace.
 */
#include "world/replace/replaceable_entity_controller.h"

#include <stdexcept>

#include "characters/player/player_controller.h"
#include "characters/player/states/player_holding_states.h"
#include "engine/scene/node.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Entity {

namespace {

// Uses the authored item if set, otherwise searches and remembers the result in the view. It runs
// while the base's arguments are evaluated, so a missing item throws before the entity is built.
ItemView& ItemOf(ReplaceableEntityView& view) {
    if (!view.itemView) view.itemView = view.GetNode().GetComponentInChildren<ItemView>(true);
    ItemView* item = view.itemView.Get();
    if (!item) throw std::invalid_argument("a movable entity's view needs an item view on its object or below");
    return *item;
}

}  // namespace

ReplaceableEntityController::ReplaceableEntityController(Entity::EntityType entityType, ReplaceableEntityView& view,
                                                         const Injection::Context& context)
    : EntityController(entityType, ItemOf(view), context), _view(&view) {}

void ReplaceableEntityController::InjectFields(Injection::Injector& inject) {
    EntityController::InjectFields(inject);
    inject(_gameManager);
}

void ReplaceableEntityController::InjectView() {
    if (ReplaceableEntityView* view = _view.Get()) SubInjector().InjectAs<ReplaceableEntityView>(*view);
}

bool ReplaceableEntityController::StartMoveByPlayer() {
    Managers::GameManager* hub = _gameManager.Get() ? _gameManager.Get() : Managers::GameManager::Instance();
    // Checked before the player changes state, so a refused move leaves the player as it was.
    if (!hub || !hub->Player || !_view) return false;
    auto self = std::static_pointer_cast<ReplaceableEntityController>(shared_from_this());
    hub->Player->SwitchToState<Player::PlayerHoldingReplaceableItemState>(self);
    // Fetched again, since the view is held only weakly across the state switch.
    if (ReplaceableEntityView* view = _view.Get()) view->StartReplace(true);
    return true;
}

}  // namespace Game::Level::Entity
