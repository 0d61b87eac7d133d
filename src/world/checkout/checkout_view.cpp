/*
 * Gives access to the scene objects of the checkout desk through weak references that may be
 * unset. Waking finds the item and turns the desk camera off; outline and tutorial calls are
 * passed on to that item, or dropped when there is none.
 */
#include "world/checkout/checkout_view.h"

#include "characters/customer/line_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/checkout/change_cash_coin_manager.h"
#include "world/checkout/checkout_monitor_view.h"
#include "world/entity/item_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

// Looked up on each call; null when the object is unset or carries no camera.
engine::Camera* CheckoutView::DeskCamera() const {
    engine::Node* node = _cameraCheckout.Get();
    return node ? node->GetComponent<engine::Camera>() : nullptr;
}

void CheckoutView::Awake() {
    // Children may not count as active yet while their parent wakes.
    if (!itemView) itemView = GetNode().GetComponentInChildren<ItemView>(true);
    if (engine::Node* camera = _cameraCheckout.Get()) camera->SetActive(false);
}

engine::Node& CheckoutView::CenterPoint() {
    engine::Node* point = _centerPoint.Get();
    return point ? *point : GetNode();
}

void CheckoutView::ActiveOutLine(bool enable) {
    if (ItemView* item = itemView.Get()) item->ActiveOutLine(enable);
}

void CheckoutView::FinishTutorial(bool finish) {
    if (ItemView* item = itemView.Get()) item->FinishTutorial(finish);
}

void CheckoutView::RemapReferences(const engine::CloneMap& map) {
    // The base call covers inherited references; each weak field declared in this class needs its
    // own line below, or a copy keeps the old reference.
    EntityView::RemapReferences(map);
    map.Remap(_cameraCheckout);
    map.Remap(_productSlotView);
    map.Remap(_checkoutMonitorView);
    map.Remap(_checkedoutProductSlotView);
    map.Remap(_checkoutLineView);
    map.Remap(_cashierSWrokingPosition);
    map.Remap(_cashierWattingPosition);
    map.Remap(_changeCashCoinManager);
    map.Remap(_parentPosBasketCheckOut);
    map.Remap(_centerPoint);
}

}  // namespace Game::Level::Entity
