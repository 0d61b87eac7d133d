/*
 * Builds a decoration's controller around its view and saved record, and turns a long hold on its
 * item into a move.
 */
#include "world/replace/decoration_item_controller.h"

#include <utility>

namespace Game::Level::Entity {

std::shared_ptr<DecorationItemController> DecorationItemController::Create(
    DecorationItemView& view, std::shared_ptr<Domain::DecorationItemModel> model, const Injection::Context& context) {
    auto decoration = EntityController::Create<DecorationItemController>(Key{}, view, std::move(model), context);
    // The decoration's view has no fields of its own beyond the movable view's.
    decoration->InjectView();
    // The view is injected by now, so a caller never receives a decoration whose view still lacks
    // its fields.
    return decoration;
}

// A null record is replaced by a default one, so Model() has something to dereference.
DecorationItemController::DecorationItemController(Key, DecorationItemView& view,
                                                   std::shared_ptr<Domain::DecorationItemModel> model,
                                                   const Injection::Context& context)
    : ReplaceableEntityController(EntityType::DecorationItem, view, context),
      _decorationView(&view),
      _model(model ? std::move(model) : std::make_shared<Domain::DecorationItemModel>()) {}

// The result is dropped: without a hub, player or view the hold does nothing.
void DecorationItemController::OnPlayerLongHoldItem(Entity::ItemController&) { StartMoveByPlayer(); }

}  // namespace Game::Level::Entity
