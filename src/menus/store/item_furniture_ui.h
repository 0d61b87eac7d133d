// One furniture row of the store tab: icon, name, unit price, an amount of pieces (0 to the cart cap) with minus
// and plus, the line's total and add-to-cart.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/config/furniture_config.h"
#include "foundation/domain/money.h"
#include "menus/store/item_product_ui.h"

namespace Game::UI::Shop {

class ItemFurnitureUI final : public engine::ComponentOf<ItemFurnitureUI> {
public:
    // ---- set in the scene
    engine::Weak<IndicatorView> _indicatorIcon;
    engine::Weak<ItemIPointBtn> _btnAddToCart, _btnSub, _btnAdd;
    engine::Weak<engine::Image> _iconAvt;
    engine::Weak<engine::Label> _nameFurniture, _unitPrice, _amount, _total;
    IconSource iconOf;

    int amountCurrent = 1;
    Domain::Money TotalMomeyCurrent;

    const Config::FurnitureData& Data() const { return _furnitureData; }

    void InitLoad(StoreContent& storeContent, const Config::FurnitureData& data);
    void LoadInfo(const Config::FurnitureData& data);
    void RefreshAmount();
    void OnClickAddToCart();
    void OnClickSubFurniture();
    void OnClickAddFurniture();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    StoreContent* _storeContent = nullptr;
    Config::FurnitureData _furnitureData;
};

}  // namespace Game::UI::Shop
