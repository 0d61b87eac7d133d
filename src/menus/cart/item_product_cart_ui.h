// One row of the cart panel: every cart line of one item (grouped by name), with its icon, unit price, the
// amount with minus and plus (each press one piece: plus adds a line of one, minus takes one off the last line)
// and the row's total.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/domain/item_buy_in_store.h"
#include "menus/store/item_product_ui.h"

namespace Game::UI::Hud {

class CartHudView;

class ItemProductCartUI final : public engine::ComponentOf<ItemProductCartUI> {
public:
    using Line = std::shared_ptr<Domain::ItemBuyInStore>;

    // ---- set in the scene
    engine::Weak<engine::Image> _icon;
    engine::Weak<engine::Label> _txtName, _txtAmount, _txtUnitPrice, _txtTotal;
    engine::Weak<ItemIPointBtn> _btnAddAmount, _btnSubAmount;
    Shop::IconSource iconOf;

    const Line& ItemBuyInStoreClone() const { return _itemBuyInStoreClone; }
    const std::vector<Line>& ItemBuyInStore() const { return _itemBuyInStore; }
    bool HasLines() const { return !_itemBuyInStore.empty(); }
    float UnitPrice() const { return _unitPriceValue; }

    // Adds a cart line to this row; its first line fixes the row's item and unit price.
    void Setup(CartHudView& view, const Line& line);
    void RefreshCartContent();
    void OnAddAmountBtnClick();
    void OnSubAmountBtnClick();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    std::string IconName(const Domain::ItemBuyInStore& line) const;

    Line _itemBuyInStoreClone;
    std::vector<Line> _itemBuyInStore;
    engine::Weak<CartHudView> _cartHudView;
    float _unitPriceValue = 0;
};

}  // namespace Game::UI::Hud
