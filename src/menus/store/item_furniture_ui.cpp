/*
 * Runs a furniture row: InitLoad ties it to the store tab, wires the buttons and fills in the
 * texts; from then on plus and minus change amountCurrent, and RefreshAmount derives the total
 * from it. Add-to-cart passes the amount and that total to StoreContent::AddItemBuy, which decides
 * whether the line joins the cart. InitLoad has to come first, since the tab pointer is null until
 * then.
 */
#include "menus/store/item_furniture_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_content.h"
#include "menus/store/store_gates.h"

namespace Game::UI::Shop {

namespace {

void SetText(const engine::Weak<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

void Bind(const engine::Weak<ItemIPointBtn>& button, ItemFurnitureUI* owner, void (ItemFurnitureUI::*method)()) {
    if (ItemIPointBtn* b = button.Get()) {
        // Earlier handlers go first, so a second InitLoad does not make one tap count twice.
        b->RemoveAllEventOnClick();
        b->RegisterOnClick(engine::Delegate<>::Bind(owner, method));
    }
}

}  // namespace

void ItemFurnitureUI::InitLoad(StoreContent& storeContent, const Config::FurnitureData& data) {
    _storeContent = &storeContent;
    _furnitureData = data;
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    Bind(_btnAddToCart, this, &ItemFurnitureUI::OnClickAddToCart);
    Bind(_btnSub, this, &ItemFurnitureUI::OnClickSubFurniture);
    Bind(_btnAdd, this, &ItemFurnitureUI::OnClickAddFurniture);
    LoadInfo(data);
    RefreshAmount();
}

void ItemFurnitureUI::LoadInfo(const Config::FurnitureData& data) {
    // The picture stays as it was when there is no image, icon source or icon name, or when the
    // source finds nothing.
    if (engine::Image* icon = _iconAvt.Get(); icon && iconOf && !data.Icon.empty())
        if (auto sprite = iconOf(data.Icon)) icon->SetSprite(std::move(sprite));
    SetText(_nameFurniture, data.Name);
    SetText(_unitPrice, "$" + Domain::Money::ConvertToMoneyStr(data.Cost));
}

void ItemFurnitureUI::RefreshAmount() {
    TotalMomeyCurrent =
        Domain::Money::AccumulationMoney(Domain::Money::ConvertToMoney(_furnitureData.Cost), amountCurrent);
    SetText(_amount, std::to_string(amountCurrent));
    SetText(_total, "$" + TotalMomeyCurrent.GetInfoMoneyShow());
}

// The floor is 0, where a product row stops at 1; OnClickAddToCart turns an amount of 0 away.
void ItemFurnitureUI::OnClickSubFurniture() {
    if (amountCurrent <= 0) return;
    --amountCurrent;
    RefreshAmount();
    PlayShopSound();
}

void ItemFurnitureUI::OnClickAddFurniture() {
    // Without a tab the cap is 0 and the amount cannot rise. With a cap of 5, a tap at 4 gives 5
    // and the next one only shows the message.
    const int cap = _storeContent ? _storeContent->MaxProductBox() : 0;
    if (amountCurrent < cap) {
        ++amountCurrent;
        RefreshAmount();
    } else {
        SetShopNotification(kMaxQuantity + std::to_string(cap));
    }
    PlayShopSound();
}

void ItemFurnitureUI::OnClickAddToCart() {
    PlayShopSound();
    if (amountCurrent <= 0 || !_storeContent) return;
    _storeContent->AddItemBuy(Domain::TypeItemBuy::Furniture, _furnitureData.Name, amountCurrent,
                              TotalMomeyCurrent.CloneNewMoney(), _furnitureData.KeyCode);
}

void ItemFurnitureUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_indicatorIcon);
    for (auto* ref : {&_btnAddToCart, &_btnSub, &_btnAdd}) map.Remap(*ref);
    map.Remap(_iconAvt);
    for (auto* ref : {&_nameFurniture, &_unitPrice, &_amount, &_total}) map.Remap(*ref);
}

}  // namespace Game::UI::Shop
