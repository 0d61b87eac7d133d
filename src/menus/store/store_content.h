// The shop window's first tab: the catalogue of products (ordered in boxes) and furniture (in pieces) behind two
// sub-tabs, each row with an amount and add-to-cart, and the cart those rows fill, with its item count and total.
// The tab's buy button opens the cart panel; buying hands the lines to the shop window, which pays and sends
// them to delivery.
//
// The cart's invariant: for every item key the lines' amounts add up to at most GameConfig.MaxProductBox.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/domain/item_buy_in_store.h"
#include "foundation/domain/money.h"
#include "menus/shop/shop_content.h"
#include "world/hub/event.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
namespace Game::Config {
class GameConfig;
}
namespace Game::UI {
class ItemIPointBtn;
class ItemTagBtn;
}  // namespace Game::UI

namespace Game::UI::Shop {

class MProductUI;
class MFurnitireUI;

using OrderLines = std::vector<std::shared_ptr<Domain::ItemBuyInStore>>;

class StoreContent final : public engine::ComponentOf<StoreContent>, public IShopContent {
public:
    StoreContent();
    StoreContent(const StoreContent& other);
    ~StoreContent() override;

    // ---- set in the scene
    engine::Weak<ItemTagBtn> tagProducts, tagFurniture;
    engine::Weak<engine::Label> textCost, textCount;
    engine::Weak<ItemIPointBtn> btnBuy, btnClear;

    // ---- bound by the shop window and the cart panel
    std::function<void()> EventOpenCart;
    Managers::Event<const OrderLines&> EventBuyStore;
    std::function<bool(const Domain::Money&)> EventGetResultEnoughCash;

    // ---- the tab interface
    void InitLoadContent(const DataConfigScriptsTable& config) override;
    void ResetVisual() override;
    void OnActiveContent(bool isActive) override;

    // Refills the product rows: owned licences' products first, the rest locked.
    void RefreshItemUI(const std::vector<std::string>& licenseKeys, const std::vector<std::string>* productNew);

    // ---- the cart
    const OrderLines& ItemInCart() const { return _itemBuyInStores; }
    int CountAmount() const { return countAmount; }
    const Domain::Money& CostBuy() const { return costBuy; }
    // A row's add-to-cart.
    void AddItemBuy(Domain::TypeItemBuy type, const std::string& nameProduct, int amount, Domain::Money price,
                    const std::string& keyCode);
    void AddItemBuyRefreshUI(const std::shared_ptr<Domain::ItemBuyInStore>& line);
    // The cart panel's plus (isSub false: the line joins the cart) and minus (isSub true: the line already lost
    // one piece).
    void AddItemCartAndRefreshUI(const std::shared_ptr<Domain::ItemBuyInStore>& line, bool isSub, float unitPriceValue);
    // Removes one line from the cart (an instant delivery took it); the totals are the caller's.
    void RemoveLine(const std::shared_ptr<Domain::ItemBuyInStore>& line);
    void OnClickBuy();
    void OnClickClear();
    void OnClickCartClick();
    void ResetValueBuy();
    int countProduct(const std::string& key) const;
    void SetCostBuy(Domain::Money cost);

    MProductUI& ParentProduct() const { return *parentProduct; }
    MFurnitireUI& ParentFurnitire() const { return *parentFurnitire; }
    int MaxProductBox() const;

    void RemapReferences(const engine::CloneMap& map) override;

    // ---- the sub-tabs
    void OnClickProductTag();
    void OnClickFurnitureTag();

    std::unique_ptr<MProductUI> parentProduct;
    std::unique_ptr<MFurnitireUI> parentFurnitire;

private:
    void WriteTotals();
    bool IsAffordable(const Domain::Money& amount) const;
    void RefreshBtnTag(ItemTagBtn* pressed);

    engine::Weak<engine::RectTransform> rectTransformCurrent;
    float width = 0;
    OrderLines _itemBuyInStores;
    int countAmount = 0;
    Domain::Money costBuy;
    const Config::GameConfig* _gameConfig = nullptr;
    std::vector<engine::Weak<ItemTagBtn>> lstBtnTag;
    // The helper for slides lives in the implementation.
    struct Slides;
    std::unique_ptr<Slides> _slides;
};

}  // namespace Game::UI::Shop
