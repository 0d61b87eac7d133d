/*
 * Stands between an item's view and its owner as a filter. Attach picks the view events by input
 * type and entity kind, and each handler then drops its event while the model is locked. A look
 * also writes its flags to the model and marks it changed before the owner is told.
 */
#include "world/entity/item_controller.h"

#include "world/entity/item_view.h"

namespace Game::Level::Entity {

std::shared_ptr<ItemController> ItemController::Create(ItemView& view, Entity::EntityType entityType) {
    std::shared_ptr<ItemController> controller(new ItemController(view, entityType));
    // Only once it is shared can the view's events refer to it weakly.
    controller->Attach();
    return controller;
}

// The input type is read here once; calling SetType on the view later changes neither this copy
// nor the model's.
ItemController::ItemController(ItemView& view, Entity::EntityType entityType)
    : _view(&view), _model(std::make_shared<ItemModel>(view.Type(), entityType)), _type(view.Type()) {
    view.SetModel(_model);
}

void ItemController::Attach() {
    ItemView& view = *_view;
    if (_type == Entity::ItemType::Touchable) view.PLAYER_TOUCHED_ITEM.Add(this, &ItemController::OnPlayerTouchedItem);
    if (_model->EntityType == Entity::EntityType::DecorationItem || _type == Entity::ItemType::Touchable)
        view.PLAYER_LOOK_AT_ITEM.Add(this, &ItemController::OnPlayerLookAtItem);
    view.PLAYER_LONGHOLD_ITEM.Add(this, &ItemController::OnPlayerLongHoldItem);
}

void ItemController::OnPlayerLookAtItem(ItemView&, bool isLookingAt) {
    // A repeated report is dropped, so two looks of true in a row raise one event. While locked,
    // the end of a look is dropped too and the flags stay as they were.
    if (_model->IsLocked || isLookingAt == _model->IsBeingLookedAt) return;
    _model->IsBeingLookedAt = isLookingAt;
    _model->IsOutline = isLookingAt;
    _model->SetChanged();
    PLAYER_LOOK_AT_ITEM.Invoke(*this);
}

void ItemController::OnPlayerTouchedItem(ItemView&) {
    if (!_model->IsLocked) PLAYER_TOUCHED_ITEM.Invoke(*this);
}

void ItemController::OnPlayerLongHoldItem(ItemView&) {
    if (!_model->IsLocked) PLAYER_LONGHOLD_ITEM.Invoke(*this);
}

void ItemController::ManualTouchItem() {
    if (!_model->IsLocked) PLAYER_TOUCHED_ITEM.Invoke(*this);
}

void ItemController::Dispose() {
    ItemView* view = _view.Get();
    if (!view) return;
    view->PLAYER_TOUCHED_ITEM.Remove(this, &ItemController::OnPlayerTouchedItem);
    view->PLAYER_LOOK_AT_ITEM.Remove(this, &ItemController::OnPlayerLookAtItem);
    view->PLAYER_LONGHOLD_ITEM.Remove(this, &ItemController::OnPlayerLongHoldItem);
}

}  // namespace Game::Level::Entity
