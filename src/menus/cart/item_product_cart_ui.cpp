/*
 * Keeps one row of the cart in step with the store: the row's lines are the same shared objects
 * that the cart holds. Setup is called once for each line of the item, and the first call fixes
 * the unit price that all later totals are worked out from. Plus and minus change the row's lines
 * first, then tell the store, then redraw the row, and last have the view refresh its totals from
 * the store.
 */
#include "menus/cart/item_product_cart_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/cart/cart_hud_mediator.h"
#include "menus/cart/cart_hud_view.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_content.h"
#include "menus/store/store_gates.h"

namespace Game::UI::Hud {

using Domain::Money;

namespace {
constexpr int kCartStep = 3;

void SetText(const engine::Weak<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}
}  // namespace

// Earlier handlers are removed before registering, so one press can't change the amount twice.
void ItemProductCartUI::Awake() {
    for (auto [button, method] : {std::pair{&_btnAddAmount, &ItemProductCartUI::OnAddAmountBtnClick},
                                  std::pair{&_btnSubAmount, &ItemProductCartUI::OnSubAmountBtnClick}})
        if (ItemIPointBtn* b = button->Get()) {
            b->RemoveAllEventOnClick();
            b->RegisterOnClick(engine::Delegate<>::Bind(this, method));
        }
}

void ItemProductCartUI::Setup(CartHudView& view, const Line& line) {
    GetNode().SetActive(true);
    // Set before RefreshCartContent, which needs the view to reach the mediator and its configs
    // for the icon.
    _cartHudView = &view;
    if (!_itemBuyInStoreClone) {
        // A line's Price covers its whole amount: $12 for 4 pieces gives a unit price of 3. An
        // amount of 0 gives 0 instead of a division by zero.
        _unitPriceValue = line->AmountItem > 0 ? line->Price.GetMoneyFloatValue() / float(line->AmountItem) : 0;
        // A separate copy, so later changes to the cart line leave it alone. It outlives the row's
        // last line, which lets plus refill a row that minus has emptied.
        _itemBuyInStoreClone = std::make_shared<Domain::ItemBuyInStore>(*line);
        _itemBuyInStoreClone->Price = Money::ConvertToMoney(_unitPriceValue);
    }
    _itemBuyInStore.push_back(line);
    RefreshCartContent();
}

// An empty name means no icon could be found, because the mediator or the config entry is missing;
// the caller then keeps the present sprite.
std::string ItemProductCartUI::IconName(const Domain::ItemBuyInStore& line) const {
    CartHudView* view = _cartHudView.Get();
    auto mediator = view ? view->CartMediator() : nullptr;
    if (!mediator) return {};
    const std::string& key = line.KeyCodeItem;
    switch (line.TypeItemBuy) {
        case Domain::TypeItemBuy::Product: {
            const auto& config = mediator->ProductConfig();
            const auto* data = config.GetProductData(config.GetProductType(key));
            return data ? data->Icon : std::string();
        }
        case Domain::TypeItemBuy::Furniture: {
            const auto& config = mediator->FurnitureConfig();
            const auto* data = config.GetFurnitureData(config.GetFurnitureType(key));
            return data ? data->Icon : std::string();
        }
        case Domain::TypeItemBuy::Decoration: {
            const auto& config = mediator->DecorationItemConfig();
            const auto* data = config.GetDecorationItemData(config.GetDecorationItemType(key));
            return data ? data->Icon : std::string();
        }
    }
    return {};
}

// The total comes from the unit price and the summed amount, not from the lines' prices: lines of
// 4 and 1 at $3 show 5 and $15.
void ItemProductCartUI::RefreshCartContent() {
    int amount = 0;
    for (const auto& line : _itemBuyInStore) amount += line->AmountItem;
    const bool empty = _itemBuyInStore.empty();
    SetText(_txtUnitPrice, empty ? "$0.00" : "$" + Money::ConvertToMoney(_unitPriceValue).GetInfoMoneyShow());
    SetText(_txtAmount, std::to_string(amount));
    SetText(_txtTotal, "$" + Money::ConvertToMoney(empty ? 0 : _unitPriceValue * float(amount)).GetInfoMoneyShow());
    // An empty row shows zeros but keeps its name and icon; returning here also keeps back() from
    // being called on an empty list.
    if (empty) return;
    const Domain::ItemBuyInStore& last = *_itemBuyInStore.back();
    SetText(_txtName, last.NameProduct);
    if (engine::Image* icon = _icon.Get(); icon && iconOf)
        if (const std::string name = IconName(last); !name.empty())
            if (auto sprite = iconOf(name)) icon->SetSprite(std::move(sprite));
}

void ItemProductCartUI::OnAddAmountBtnClick() {
    if (Shop::IsTutorialBefore(kCartStep) || !_itemBuyInStoreClone) return;
    CartHudView* view = _cartHudView.Get();
    Shop::StoreContent* store = view ? view->StoreContent() : nullptr;
    if (!store) return;
    if (ItemIPointBtn* sub = _btnSubAmount.Get(); sub && sub->button) sub->button->SetInteractable(true);
    const int cap = store->MaxProductBox();
    // Checked against the store's count for the item's key, not this row's amount. With a cap of
    // 20, a count of 19 still allows one more and 20 shows the notice.
    if (store->countProduct(_itemBuyInStoreClone->KeyCodeItem) >= cap) {
        Shop::SetShopNotification(Shop::kMaxQuantity + std::to_string(cap));
        return;
    }
    // A new line of one piece, copied from the clone, goes to both the row and the store, so the
    // existing lines keep their amounts and prices.
    auto line = std::make_shared<Domain::ItemBuyInStore>(*_itemBuyInStoreClone);
    line->AmountItem = 1;
    line->Price = Money::ConvertToMoney(_unitPriceValue);
    _itemBuyInStore.push_back(line);
    store->AddItemCartAndRefreshUI(line, false, _unitPriceValue);
    RefreshCartContent();
    view->RefreshItemsAmountUI();
}

void ItemProductCartUI::OnSubAmountBtnClick() {
    if (Shop::IsTutorialBefore(kCartStep) || _itemBuyInStore.empty()) return;
    CartHudView* view = _cartHudView.Get();
    Shop::StoreContent* store = view ? view->StoreContent() : nullptr;
    if (!store) return;
    // Holding the pointer here keeps the line alive for the store call below, even after pop_back
    // has dropped it from the row.
    Line line = _itemBuyInStore.back();
    // This changes the cart's own line, so the store receives it already lowered. At $3 a piece, a
    // line of 4 becomes 3 and $9; a line of 1 becomes 0 and $0 and leaves the row.
    line->AmountItem -= 1;
    if (line->AmountItem <= 0) _itemBuyInStore.pop_back();
    line->Price = Money::ConvertToMoney(_unitPriceValue * float(std::max(line->AmountItem, 0)));
    store->AddItemCartAndRefreshUI(line, true, _unitPriceValue);
    // Minus goes dead when the last line is gone; the row stays, and plus switches the button on
    // again.
    if (ItemIPointBtn* sub = _btnSubAmount.Get(); sub && sub->button) sub->button->SetInteractable(HasLines());
    RefreshCartContent();
    view->RefreshItemsAmountUI();
}

// _cartHudView is not remapped, since Setup assigns it to each row.
void ItemProductCartUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_icon);
    for (auto* ref : {&_txtName, &_txtAmount, &_txtUnitPrice, &_txtTotal}) map.Remap(*ref);
    map.Remap(_btnAddAmount);
    map.Remap(_btnSubAmount);
}

}  // namespace Game::UI::Hud
