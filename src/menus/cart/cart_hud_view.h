// The cart panel: a modal card over the shop window, with its dim overlay, listing the store tab's cart one row
// per item, the item count, the total and the cash left after paying, Clear, Close and Buy, and the instant
// delivery of up to three items (for an ad or for tickets). The view lives for the whole run; a CartHudMediator
// drives it while the shop window is open, and the panel itself opens from the store tab's buy button.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "foundation/domain/money.h"
#include "hud/base/base_hud.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
namespace Game::UI {
class ItemIPointBtn;
}
namespace Game::UI::Shop {
class ManagerContent;
class StoreContent;
}  // namespace Game::UI::Shop

namespace Game::UI::Hud {

class CartHudMediator;
class ItemProductCartUI;

class CartHudView final : public engine::ComponentOf<CartHudView, BaseHud> {
public:
    // ---- set in the scene
    engine::Weak<engine::Node> _contentList;  // hidden while the panel is open
    engine::Weak<engine::Node> _panelCart;
    engine::Weak<engine::Image> _imgOverlay;
    engine::Weak<Shop::StoreContent> _storeContent;
    // Its licence list follows an order (the first order is what lets licences be flagged new); found when unset.
    engine::Weak<Shop::ManagerContent> _managerContent;
    engine::Weak<engine::Label> _txtItemsAmount, _txtTotal, _txtInstantDelivery, _txtBalance, _txtTicket,
        _txtInstantButton;
    engine::Weak<engine::Node> _parent;  // parent of the rows
    engine::Weak<ItemProductCartUI> _productCartPfb;
    engine::Weak<ItemIPointBtn> _btnClear, _btnClose, _btnInstantDelivery, _btnSkipAd, _btnBuy;
    engine::Weak<engine::Node> _instantContainer, _instantButtons;

    // Opens the shop window on its bank tab (too few tickets); when unset, the shop window mediator does.
    std::function<void()> OpenBankTab;

    engine::Node* PanelCart() const { return _panelCart.Get(); }
    engine::Image* Overlay() const { return _imgOverlay.Get(); }
    Shop::StoreContent* StoreContent() const { return _storeContent.Get(); }
    std::shared_ptr<CartHudMediator> CartMediator() const { return _cartHudMediator.lock(); }
    void SetCartMediator(const std::shared_ptr<CartHudMediator>& mediator) { _cartHudMediator = mediator; }
    int Amount() const { return _amount; }
    const Domain::Money& Total() const { return _total; }
    bool IsPanelOpen() const;

    void OnOpen();
    void OnClose();
    // Overlay and panel together.
    void SetPanelOpen(bool open);
    // Rows for the cart's lines, grouped by name in cart order.
    void CreateItems(CartHudMediator& mediator);
    void RefreshItemsAmountUI();
    void ClearItemObjects();
    void SetActiveInstant(bool active);
    // The rows that hold lines, in row order.
    std::vector<ItemProductCartUI*> ItemInCart() const;
    // The ticket and instant labels for the player's tickets.
    void WriteTicketLabels();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::weak_ptr<CartHudMediator> _cartHudMediator;
    std::vector<engine::Weak<ItemProductCartUI>> _items;
    int _amount = 0;
    Domain::Money _total;
};

}  // namespace Game::UI::Hud
