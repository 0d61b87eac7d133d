/*
 * Builds the item controller and the child container in the constructor, then connects both to the
 * finished controller in Wire. After that, an unlocked item's look, tap and long-hold events reach
 * the derived class's handlers through the item controller, until Dispose takes them off.
 */
#include "world/entity/entity_controller.h"

#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"

namespace Game::Level::Entity {

// Members are built in declaration order, so _subContext exists before the injector that is made
// from it.
EntityController::EntityController(Entity::EntityType entityType, ItemView& itemView, const Injection::Context& context)
    : _entityType(entityType),
      _itemController(Entity::ItemController::Create(itemView, entityType)),
      _subContext(Injection::Context::CreateChild(context)),
      _subInjector(std::make_shared<Injection::Injector>(_subContext)) {
    _subContext->Install(_subInjector);
}

EntityController::~EntityController() = default;

void EntityController::Wire() {
    _subContext->Install(*this);  // under the derived controller's own type
    _subInjector->Inject(*_itemController);
    Entity::ItemController& item = *_itemController;
    item.PLAYER_TOUCHED_ITEM.Add(this, &EntityController::OnPlayerTouchedItem);
    item.PLAYER_LOOK_AT_ITEM.Add(this, &EntityController::OnPlayerLookAtItem);
    item.PLAYER_LONGHOLD_ITEM.Add(this, &EntityController::OnPlayerLongHoldItem);
}

// Undoes the three subscriptions of Wire; one added there needs its removal here.
void EntityController::Dispose() {
    Entity::ItemController& item = *_itemController;
    item.PLAYER_TOUCHED_ITEM.Remove(this, &EntityController::OnPlayerTouchedItem);
    item.PLAYER_LOOK_AT_ITEM.Remove(this, &EntityController::OnPlayerLookAtItem);
    item.PLAYER_LONGHOLD_ITEM.Remove(this, &EntityController::OnPlayerLongHoldItem);
    item.Dispose();
}

}  // namespace Game::Level::Entity
