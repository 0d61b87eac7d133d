/*
 * Keeps the store tab's cart and switches between its product and furniture lists. InitLoadContent
 * wires the buttons, reads the configurations and loads both lists; their rows then send orders to
 * AddItemBuy, which checks them and appends lines to _itemBuyInStores. countAmount and costBuy are
 * running totals kept beside those lines, not recomputed from them, so code that changes one side
 * has to keep the other in step. OnClickBuy passes the lines to the EventBuyStore listeners and
 * empties the cart. InitLoadContent must run before the tab is first slid, because the slides use
 * the rect and width it stores.
 */
#include "menus/store/store_content.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/game_model.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_gates.h"
#include "menus/store/store_lists.h"
#include "menus/tabs/item_tag.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

using Domain::ItemBuyInStore;
using Domain::Money;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kCartStep = 3;  // the tutorial's step that buys the first order

// A configuration from the window's table, whether it was handed over as const or not.
template <class T>
const T* ConfigOf(const DataConfigScriptsTable& table, ConfigShopContent key) {
    // std::any gives a pointer back only under the exact type it was stored with. A config added
    // as const T* is not found by Get<T>, so the const form is tried next.
    if (const T* config = table.Get<T>(key)) return config;
    return table.Get<const T>(key);
}

void BindButton(const engine::Weak<ItemIPointBtn>& button, StoreContent* owner, void (StoreContent::*method)()) {
    if (ItemIPointBtn* b = button.Get()) {
        b->RemoveAllEventOnClick();
        b->RegisterOnClick(engine::Delegate<>::Bind(owner, method));
    }
}

engine::Vec2 Position(engine::RectTransform* rect) { return rect->AnchoredPosition(); }

}  // namespace

struct StoreContent::Slides {
    engine::Tween SequenceOff;
};

StoreContent::StoreContent()
    : parentProduct(std::make_unique<MProductUI>()),
      parentFurnitire(std::make_unique<MFurnitireUI>()),
      _slides(std::make_unique<Slides>()) {}

// A copy gets lists of its own, since the unique_ptrs cannot be shared, and an empty Slides, so it
// never kills the source tab's tween. The cart, totals, callbacks and configuration are not
// carried over; the copy needs its own InitLoadContent.
StoreContent::StoreContent(const StoreContent& other)
    : ComponentOf(other),
      IShopContent(other),
      tagProducts(other.tagProducts),
      tagFurniture(other.tagFurniture),
      textCost(other.textCost),
      textCount(other.textCount),
      btnBuy(other.btnBuy),
      btnClear(other.btnClear),
      parentProduct(std::make_unique<MProductUI>(*other.parentProduct)),
      parentFurnitire(std::make_unique<MFurnitireUI>(*other.parentFurnitire)),
      _slides(std::make_unique<Slides>()) {}

// Defined here because Slides is complete only in this file, and unique_ptr needs the full type to
// delete it.
StoreContent::~StoreContent() = default;

// Also passes the map to both lists, as they are plain objects owned by the tab and hold scene
// references of their own.
void StoreContent::RemapReferences(const engine::CloneMap& map) {
    for (auto* ref : {&tagProducts, &tagFurniture}) map.Remap(*ref);
    for (auto* ref : {&textCost, &textCount}) map.Remap(*ref);
    for (auto* ref : {&btnBuy, &btnClear}) map.Remap(*ref);
    parentProduct->RemapReferences(map);
    parentFurnitire->RemapReferences(map);
}

// Cap per key code in the cart, and per row amount; 5 until a game configuration is set.
int StoreContent::MaxProductBox() const { return _gameConfig ? _gameConfig->MaxProductBox : 5; }

// ---- the tab interface

void StoreContent::InitLoadContent(const DataConfigScriptsTable& config) {
    // Loading starts from an empty cart: the totals are zeroed here and the lines are dropped at
    // the end of this method.
    ResetValueBuy();
    for (auto* tag : {tagProducts.Get(), tagFurniture.Get()})
        if (tag) tag->RemoveAllEventOnClick();
    if (ItemTagBtn* tag = tagProducts.Get())
        tag->RegisterOnClick(engine::Delegate<>::Bind(this, &StoreContent::OnClickProductTag));
    if (ItemTagBtn* tag = tagFurniture.Get())
        tag->RegisterOnClick(engine::Delegate<>::Bind(this, &StoreContent::OnClickFurnitureTag));
    lstBtnTag = {tagProducts, tagFurniture};
    if (ItemIPointBtn* buy = btnBuy.Get())
        Managers::TutorialAnchors::SetFirst(Managers::GameManager::TutAnchors().Tut_BtnBuy,
                                            buy->GetNode().GetComponent<engine::RectTransform>());
    // The tab's buy button opens the cart; it does not pay by itself. Paying is OnClickBuy.
    BindButton(btnBuy, this, &StoreContent::OnClickCartClick);
    BindButton(btnClear, this, &StoreContent::OnClickClear);
    RefreshBtnTag(tagProducts.Get());
    _gameConfig = ConfigOf<Config::GameConfig>(config, ConfigShopContent::Gameconfig_Content);
    parentProduct->InitLoadProperties(*this,
                                      ConfigOf<Config::ProductConfig>(config, ConfigShopContent::Product_Content));
    parentFurnitire->InitLoadProperties(
        *this, ConfigOf<Config::FurnitureConfig>(config, ConfigShopContent::Furniture_Content));
    rectTransformCurrent = GetNode().GetComponent<engine::RectTransform>();
    // The slides move the tab by exactly this width, measured once here; a later change of size is
    // not picked up.
    if (engine::RectTransform* rect = rectTransformCurrent.Get()) width = rect->Size().x;
    _itemBuyInStores.clear();
}

void StoreContent::ResetVisual() {
    if (engine::RectTransform* rect = rectTransformCurrent.Get()) rect->SetAnchoredPosition({0, 0});
}

void StoreContent::OnActiveContent(bool isActive) {
    engine::RectTransform* rect = rectTransformCurrent.Get();
    if (isActive) {
        // A slide-out still running would end by switching the node off, hiding the tab that is
        // being shown now.
        _slides->SequenceOff.Kill();
        GetNode().SetActive(true);
        if (rect) {
            // Starts one full width to the left and moves to x = 0; with a width of 800 that is
            // from -800 to 0, with y unchanged.
            rect->SetAnchoredPosition({-width, Position(rect).y});
            engine::To<engine::Vec2>(
                *rect, [rect] { return Position(rect); }, [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); },
                {0, Position(rect).y}, kSlideSeconds);
        }
        // Licences and new products may have changed while the tab was hidden, so the rows are
        // refreshed at each show. A missing licence list is passed as an empty one, a missing
        // new-product list as null.
        if (auto* hub = Managers::GameManager::Instance(); hub && hub->Model) {
            const Domain::GameData& data = hub->Model->GameData();
            RefreshItemUI(data.LicenseKeysActive.value_or(std::vector<std::string>{}),
                          data.ProductNewActive ? &*data.ProductNewActive : nullptr);
        }
        return;
    }
    // Without a rect there is nothing to slide, so the tab goes off at once.
    if (!rect) {
        GetNode().SetActive(false);
        return;
    }
    // The tween may finish after the tab is gone, so its end goes through a weak reference instead
    // of this.
    engine::Weak<StoreContent> self(this);
    _slides->SequenceOff =
        engine::To<engine::Vec2>(
            *rect, [rect] { return Position(rect); }, [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); },
            {-width, Position(rect).y}, kSlideSeconds)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([self] {
                // The node is switched off only when the slide ends; doing it earlier would cut
                // the movement short.
                if (StoreContent* tab = self.Get()) tab->GetNode().SetActive(false);
            });
}

void StoreContent::RefreshItemUI(const std::vector<std::string>& licenseKeys,
                                 const std::vector<std::string>* productNew) {
    parentProduct->RefreshItemUIActive(licenseKeys, productNew);
}

// ---- sub-tabs

void StoreContent::RefreshBtnTag(ItemTagBtn* pressed) {
    // Resets the other tags and leaves the pressed one as it is.
    for (auto& tag : lstBtnTag)
        if (ItemTagBtn* t = tag.Get(); t && t != pressed) t->ResetBtn();
}

void StoreContent::OnClickProductTag() {
    RefreshBtnTag(tagProducts.Get());
    parentProduct->OnActive(true);
    parentFurnitire->OnActive(false);
    PlayShopSound();
}

void StoreContent::OnClickFurnitureTag() {
    if (IsTut2D()) return;
    RefreshBtnTag(tagFurniture.Get());
    parentFurnitire->OnActive(true);
    parentProduct->OnActive(false);
    PlayShopSound();
}

// ---- the cart

bool StoreContent::IsAffordable(const Money& amount) const {
    // With no cash check attached, any amount counts as affordable.
    return !EventGetResultEnoughCash || EventGetResultEnoughCash(amount);
}

// Turns a row's order into a cart line, or refuses it. Each accepted call adds a new line, even
// for a product already in the cart; price is the total of the whole line, not of one piece.
void StoreContent::AddItemBuy(Domain::TypeItemBuy type, const std::string& nameProduct, int amount, Money price,
                              const std::string& keyCode) {
    if (IsRefusedByTutorial(nameProduct)) return;
    FinishOrderingStep();
    auto line = std::make_shared<ItemBuyInStore>();
    line->TypeItemBuy = type;
    line->NameProduct = nameProduct;
    line->AmountItem = amount;
    line->Price = price;
    line->KeyCodeItem = keyCode;
    // Before this step is finished, an order that would take the cart beyond the player's cash is
    // dropped without a message, so the first order can be paid for.
    if (IsTutorialBefore(kCartStep)) {
        Money total = costBuy;
        total.AddMoney(price);
        if (!IsAffordable(total)) return;
    }
    // The cap covers all lines with the same key code. With a cap of 5 and 3 in the cart, 2 more
    // fit, while 3 more are refused whole rather than cut down to 2.
    if (countProduct(keyCode) + amount <= MaxProductBox()) {
        _itemBuyInStores.push_back(line);
        AddItemBuyRefreshUI(line);
    } else {
        SetShopNotification(kMaxQuantity + std::to_string(MaxProductBox()));
    }
}

// A null line adds nothing and only rewrites the labels.
void StoreContent::AddItemBuyRefreshUI(const std::shared_ptr<ItemBuyInStore>& line) {
    if (line) {
        countAmount += line->AmountItem;
        costBuy.AddMoney(line->Price);
    }
    WriteTotals();
}

// Adding takes the whole line with its price; subtracting takes off a single piece at
// unitPriceValue. Neither way checks the cap or the tutorial, unlike AddItemBuy.
void StoreContent::AddItemCartAndRefreshUI(const std::shared_ptr<ItemBuyInStore>& line, bool isSub,
                                           float unitPriceValue) {
    if (!line) return;
    if (!isSub) {
        _itemBuyInStores.push_back(line);
        countAmount += line->AmountItem;
        costBuy.AddMoney(line->Price);
    } else {
        auto last = std::find_if(_itemBuyInStores.rbegin(), _itemBuyInStores.rend(),
                                 [&](const auto& l) { return l->NameProduct == line->NameProduct; });
        // The line goes only if its amount is already 0, so the caller lowers AmountItem before
        // calling. A reverse iterator's base() points one element further on, hence the std::next
        // to erase the line that was found.
        if (last != _itemBuyInStores.rend() && (*last)->AmountItem <= 0) _itemBuyInStores.erase(std::next(last).base());
        countAmount -= 1;
        // The total drops by one unit price: 36 less 12 leaves 24.
        costBuy = Money::ConvertToMoney(costBuy.GetMoneyFloatValue() - unitPriceValue);
    }
    WriteTotals();
}

// Removes this very line object, not others of the same product, and leaves countAmount and
// costBuy to the caller.
void StoreContent::RemoveLine(const std::shared_ptr<ItemBuyInStore>& line) { std::erase(_itemBuyInStores, line); }

void StoreContent::OnClickBuy() {
    if (EventGetResultEnoughCash && !EventGetResultEnoughCash(costBuy)) {
        SetShopNotification(kNotEnoughMoney);
        return;
    }
    // Listeners get the tab's own list, so it must still be full here; clearing it first would
    // raise an empty order.
    EventBuyStore.Invoke(_itemBuyInStores);
    _itemBuyInStores.clear();
    ResetValueBuy();
    PlayShopSound();
}

void StoreContent::OnClickClear() {
    if (IsTut2D()) return;
    _itemBuyInStores.clear();
    ResetValueBuy();
    PlayShopSound();
}

void StoreContent::OnClickCartClick() {
    if (EventOpenCart) EventOpenCart();
}

void StoreContent::ResetValueBuy() {
    countAmount = 0;
    costBuy.ResetData();
    WriteTotals();
}

// Sums pieces over all lines with this key, as one product can fill several lines: lines of 2 and
// 1 give 3.
int StoreContent::countProduct(const std::string& key) const {
    int sum = 0;
    for (const auto& line : _itemBuyInStores)
        if (line->KeyCodeItem == key) sum += line->AmountItem;
    return sum;
}

// Sets the sum without rewriting the label, which shows it at the next WriteTotals.
void StoreContent::SetCostBuy(Money cost) { costBuy = cost; }

void StoreContent::WriteTotals() {
    if (engine::Label* label = textCost.Get()) label->SetText("Total: $ " + costBuy.GetInfoMoneyShow());
    if (engine::Label* label = textCount.Get()) label->SetText("Items amount: " + std::to_string(countAmount));
}

}  // namespace Game::UI::Shop
