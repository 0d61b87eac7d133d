// One product row of the store tab: the product's icon, name, tag, storage kind, pieces per box and box price, an
// amount of boxes (1 to the cart cap) with minus and plus, the line's total and add-to-cart. A lock covers the
// row, and takes its touches, while the product's licence is not owned. Its red dot shows while the product is new.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/money.h"

namespace engine {
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace Game::UI {
class IndicatorView;
class ItemIPointBtn;
}  // namespace Game::UI

namespace Game::UI::Shop {

class StoreContent;

// A configured icon name to its picture; set by whoever builds the rows.
using IconSource = std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)>;

class ItemProductUI final : public engine::ComponentOf<ItemProductUI> {
public:
    // ---- set in the scene
    engine::Weak<IndicatorView> _indicatorIcon;
    engine::Weak<ItemIPointBtn> _btnAddToCart, _btnSub, _btnAdd;
    engine::Weak<engine::Image> _iconAvt;
    engine::Weak<engine::Label> _nameProduct, _tagProduct, _storageProduct, _countItem, _amount, _total, _cost;
    engine::Weak<engine::Node> _lockContainer;
    engine::Weak<engine::Label> _textLicenseActive;
    IconSource iconOf;

    int amountCurrent = 1;
    Domain::Money TotalMomeyCurrent;

    UI::IndicatorView* GetIndicatorView() const { return _indicatorIcon.Get(); }
    const Config::ProductData& Data() const { return _productData; }

    // Registers the dot, binds the three buttons (dropping earlier handlers) and shows `data`.
    void InitLoad(StoreContent& storeContent, const Config::ProductData& data);
    void RefreshNewData(const Config::ProductData& data);
    void LoadInfo(const Config::ProductData& data);
    void ActiveLockContainer(bool active);
    bool IsLocked() const;
    void RefreshAmount();
    // The product is seen: it leaves the new-product list, and its dot goes out.
    void SeeIndicator();
    void OnClickAddToCart();
    void OnClickSubProduct();
    void OnClickAddProduct();
    engine::RectTransform* GetRectBtnAdd() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    StoreContent* _storeContent = nullptr;  // the tab, which outlives its rows
    Config::ProductData _productData;
};

}  // namespace Game::UI::Shop
