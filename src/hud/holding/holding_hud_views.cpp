/*
 * Gives the two holding HUD views their start state, with the message line hidden at each enable,
 * and remaps their references when a view is cloned.
 */
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"

namespace Game::UI::Hud {

namespace {
// Skips an unset or destroyed node and one that is already inactive.
void Hide(const engine::Weak<engine::Node>& node) {
    if (node && node->ActiveSelf()) node->SetActive(false);
}
}  // namespace

void HoldingProductBoxHudView::OnEnable() { Hide(_messageGroup); }

void HoldingProductBoxHudView::RemapReferences(const engine::CloneMap& map) {
    // A button added to the view has to join this list too, or its reference is not remapped for
    // the clone.
    for (auto* button : {&_buttonNone, &_buttonPlace, &_buttonThrow, &_buttonTakeBack, &_buttonOpen, &_buttonClose})
        map.Remap(*button);
    map.Remap(_messageGroup);
    map.Remap(_messageText);
    map.Remap(_gamePadGroup);
}

void HoldingShelfHudView::OnEnable() { Hide(_messageGroup); }

void HoldingShelfHudView::RemapReferences(const engine::CloneMap& map) {
    for (auto* button : {&_buttonPlace, &_buttonRotateLeft, &_buttonRotateRight, &_buttonCancel, &_buttonPutToStorage})
        map.Remap(*button);
    map.Remap(_bottomGroup);
    map.Remap(_messageGroup);
    map.Remap(_messageText);
}

}  // namespace Game::UI::Hud
