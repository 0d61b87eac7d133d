// The scene side of one customer: a unit view with the basket, the slot points of the products in it, the cash
// note and the bank card the player taps at the desk, and the speech bubble for a declined product. At creation it
// hides the bubble, the basket, the note and the card, and tags the note and the card "CashPayment". While the
// bubble shows it faces the way the main camera looks.
#pragma once

#include <string>

#include "characters/unit/unit_view.h"
#include "engine/core/object.h"
#include "engine/loop/task.h"

namespace engine {
class Label;
}
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Entity {
class ItemView;
class ProductSlotView;
}  // namespace Game::Level::Entity

namespace Game::Level::Unit {

class CustomerView final : public engine::ComponentOf<CustomerView, UnitView> {
public:
    CustomerView() { WantCallbacks(engine::kLateUpdate); }

    // ---- authored
    engine::Weak<engine::Node> _basket;
    engine::Weak<Entity::ProductSlotView> _productSlotView;
    engine::Weak<Entity::ItemView> _itemCashView;
    engine::Weak<Entity::ItemView> _itemCardView;
    engine::Weak<engine::Node> _messageDecline;  // the bubble
    engine::Weak<engine::Label> _txtContent;     // the bubble's text
    engine::Weak<LevelView> _levelView;          // for the main camera; set by SetLevelView

    engine::Node* Basket() const { return _basket.Get(); }
    Entity::ProductSlotView* ProductSlotView() const { return _productSlotView.Get(); }
    Entity::ItemView* ItemCashView() const { return _itemCashView.Get(); }
    Entity::ItemView* ItemCardView() const { return _itemCardView.Get(); }
    engine::Node* MessageDecline() const { return _messageDecline.Get(); }

    void ShowHideBasket(bool show);
    void SetLevelView(LevelView* levelView);
    // Shows (or hides) the bubble with `content`; each call hides it again 3 s later.
    void ShowMessage(bool isShow, const std::string& content);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Task HideLater();

    // The pending hide of the bubble; a newer message restarts it. A copy starts with none of its own.
    struct PendingHide {
        engine::Task task;
        PendingHide() = default;
        PendingHide(const PendingHide&) {}
        PendingHide& operator=(const PendingHide&) = delete;
    } _hideLater;
};

}  // namespace Game::Level::Unit
