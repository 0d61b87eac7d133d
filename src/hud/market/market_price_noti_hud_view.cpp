/*
 * Builds the lines of the market price notice from the list of price records. ShowInfo clears the
 * old lines, clones the template once per record and lets each clone's Setup look up the product
 * and write its texts, colours and arrow. Both prices go through PriceText, so they are rounded
 * alike, and widgets that are absent are passed over.
 */
#include "hud/market/market_price_noti_hud_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/money.h"

namespace Game::UI::Hud {

namespace {

// Whole cents, halves to even, as money text.
std::string PriceText(float dollars) {
    // Rounding rather than cutting matters because a float often sits just under its decimal
    // value: 1.15 is stored as about 1.14999998, which gives 115 cents here and would give 114 if
    // cut. An exact half goes to the even cent, so 0.125 dollars becomes 12 cents.
    const double cents = std::nearbyint(double(dollars) * 100);
    return Domain::Money::ConvertCentToMoney(std::int32_t(cents)).GetInfoMoneyShow();
}

void SetIfChanged(engine::Label* label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
}

void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

void ItemMarketPrice::Setup(const Domain::MarketPriceModel& model, const Config::ProductConfig& products) {
    // An unchanged price does not count as a rise: 2.00 to 2.00 shows red with the down arrow.
    const bool rose = model.OldPrice < model.Price;
    const std::string oldText = "<color=#9DBEC2>$" + PriceText(model.OldPrice) + "</color>";
    const std::string newText =
        std::string(rose ? "<color=#10B82B>$" : "<color=#FF0000>$") + PriceText(model.Price) + "</color>";
    const Config::ProductData* data = products.GetProductData(model.ProductType);
    // Without a product entry, a lookup or a sprite, the line keeps the picture it was cloned
    // with, while the name below is emptied.
    if (engine::Image* icon = _icon.Get(); icon && data && iconOf)
        if (auto sprite = iconOf(data->Icon)) icon->SetSprite(sprite);
    SetIfChanged(_txtNameProduct.Get(), data ? data->Name : std::string());
    SetIfChanged(_txtCurPrice.Get(), oldText);
    SetIfChanged(_txtMarketPrice.Get(), newText);
    SetShown(_arrowUp.Get(), rose);
    SetShown(_arrowDown.Get(), !rose);
}

void ItemMarketPrice::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_txtNameProduct);
    map.Remap(_txtCurPrice);
    map.Remap(_txtMarketPrice);
    map.Remap(_arrowUp);
    map.Remap(_arrowDown);
}

std::vector<ItemMarketPrice*> MarketPriceNotiHudView::Items() const {
    std::vector<ItemMarketPrice*> items;
    engine::Node* root = _root.Get();
    if (!root) return items;
    for (engine::Node* child : root->Children())
        if (auto* item = child->GetComponent<ItemMarketPrice>();
            item && item != _itemTemplate.Get() && !child->IsDestroying())
            items.push_back(item);
    return items;
}

void MarketPriceNotiHudView::ShowInfo(const Domain::RecordList<Domain::MarketPriceModel>& list,
                                      const Config::ProductConfig& products) {
    // The old lines go before the checks below, so a null list leaves the notice empty instead of
    // showing stale prices.
    for (ItemMarketPrice* item : Items()) {
        item->GetNode().SetActive(false);
        item->GetNode().Destroy();
    }
    ItemMarketPrice* itemTemplate = _itemTemplate.Get();
    engine::Node* root = _root.Get();
    if (!list || !itemTemplate || !root) return;
    for (const auto& model : *list) {
        if (!model) continue;
        engine::Node& copy = GetWorld().Instantiate(itemTemplate->GetNode(), root);
        copy.SetActive(true);
        if (auto* item = copy.GetComponent<ItemMarketPrice>()) {
            // Setup reads the lookup, so it has to be handed over first.
            item->iconOf = itemTemplate->iconOf;
            item->Setup(*model, products);
        }
    }
}

void MarketPriceNotiHudView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_btnClose);
    map.Remap(_itemTemplate);
    map.Remap(_root);
}

}  // namespace Game::UI::Hud
