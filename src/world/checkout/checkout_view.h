// The scene side of the checkout desk: its item (tagged and typed by the scene), the desk camera the player
// serves from, the trays the customer's products are laid on and scanned into, the monitor, the line's route,
// the cashier's two places, the change tray and where the customer's basket is put down. At creation it switches
// the desk camera off; the desk's controller switches it on while the player serves.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "world/entity/entity_view.h"
#include "world/entity/tutorial_object.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine
namespace Game::Level::Unit {
class RouteView;
}

namespace Game::Level::Entity {

class ChangeCashCoinManager;
class CheckoutMonitorView;
class ProductSlotView;

class CheckoutView final : public engine::ComponentOf<CheckoutView, EntityView>, public ITutorialObject {
public:
    CheckoutView() { entityType = Entity::EntityType::CheckoutDesk; }

    // ---- authored
    engine::Weak<engine::Node> _cameraCheckout;  // the desk camera's object
    engine::Weak<Entity::ProductSlotView> _productSlotView;
    engine::Weak<Entity::CheckoutMonitorView> _checkoutMonitorView;
    engine::Weak<Entity::ProductSlotView> _checkedoutProductSlotView;
    engine::Weak<Unit::RouteView> _checkoutLineView;
    engine::Weak<engine::Node> _cashierSWrokingPosition;
    engine::Weak<engine::Node> _cashierWattingPosition;
    engine::Weak<Entity::ChangeCashCoinManager> _changeCashCoinManager;
    engine::Weak<engine::Node> _parentPosBasketCheckOut;
    engine::Weak<engine::Node> _centerPoint;  // where the tutorial aims; the view's own object when unset

    engine::Node* CameraCheckout() const { return _cameraCheckout.Get(); }
    // The camera on the desk camera's object; none when there is none.
    engine::Camera* DeskCamera() const;
    Entity::ProductSlotView* ProductSlotView() const { return _productSlotView.Get(); }
    Entity::CheckoutMonitorView* CheckoutMonitorView() const { return _checkoutMonitorView.Get(); }
    Entity::ProductSlotView* CheckedoutProductSlotView() const { return _checkedoutProductSlotView.Get(); }
    Unit::RouteView* CheckoutLineView() const { return _checkoutLineView.Get(); }
    engine::Node* CashierSWrokingPosition() const { return _cashierSWrokingPosition.Get(); }
    engine::Node* CashierWattingPosition() const { return _cashierWattingPosition.Get(); }
    Entity::ChangeCashCoinManager* ChangeCashCoinManager() const { return _changeCashCoinManager.Get(); }
    engine::Node* ParentPosBasketCheckOut() const { return _parentPosBasketCheckOut.Get(); }

    engine::Node& CenterPoint() override;
    void ActiveOutLine(bool enable) override;
    void FinishTutorial(bool finish) override;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Replaces the entity view's step: the item's tag and kind come from the scene.
    void Awake() override;
};

}  // namespace Game::Level::Entity
