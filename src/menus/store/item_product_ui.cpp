/*
 * Runs a product row: the store tab calls InitLoad once the row exists, which wires the buttons
 * and passes the product to RefreshNewData for the texts, the lock and the total. Taps change
 * amountCurrent, and RefreshAmount recomputes TotalMomeyCurrent, the price that add-to-cart later
 * sends to StoreContent::AddItemBuy. A tap on any of the three buttons also counts as having seen
 * the product, which updates the saved new-product list and the red dots.
 */
#include "menus/store/item_product_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_content.h"
#include "menus/store/store_gates.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

void SetText(const engine::Weak<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

// "General" number text: no trailing zeros, as 12.5 or 7.
std::string GeneralNumber(float value) {
    // Two fixed decimals guarantee a point in the text, so stripping zeros stops there and cannot
    // shorten a whole number: 100 becomes "100.00", then "100.", then "100".
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// The part of a licence key's name after its underscore ("License_3" gives "3"); empty without one.
std::string LicenseNumber(Config::LicenseKey key) {
    // The cut is at the first underscore; a later one would stay in the result.
    const std::string name = Core::EnumUtils::GetName(key);
    const std::size_t at = name.find('_');
    return at == std::string::npos ? std::string() : name.substr(at + 1);
}

template <class T>
void Bind(const engine::Weak<ItemIPointBtn>& button, T* owner, void (T::*method)()) {
    // Clears the button before binding, so loading a row again leaves one handler on it.
    if (ItemIPointBtn* b = button.Get()) {
        b->RemoveAllEventOnClick();
        b->RegisterOnClick(engine::Delegate<>::Bind(owner, method));
    }
}

}  // namespace

void ItemProductUI::InitLoad(StoreContent& storeContent, const Config::ProductData& data) {
    _storeContent = &storeContent;
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    Bind(_btnAddToCart, this, &ItemProductUI::OnClickAddToCart);
    Bind(_btnSub, this, &ItemProductUI::OnClickSubProduct);
    Bind(_btnAdd, this, &ItemProductUI::OnClickAddProduct);
    RefreshNewData(data);
}

// Shows another product in the same row without touching the button handlers. The row comes out
// locked whatever the licence, so the lock has to be lifted afterwards for an owned product.
// amountCurrent is kept, and the total is worked out from it with the new price.
void ItemProductUI::RefreshNewData(const Config::ProductData& data) {
    _productData = data;
    LoadInfo(data);
    ActiveLockContainer(true);
    RefreshAmount();
}

void ItemProductUI::LoadInfo(const Config::ProductData& data) {
    if (engine::Image* icon = _iconAvt.Get(); icon && iconOf && !data.Icon.empty())
        if (auto sprite = iconOf(data.Icon)) icon->SetSprite(std::move(sprite));
    SetText(_nameProduct, data.Name);
    SetText(_tagProduct, data.Tag);
    SetText(_amount, std::to_string(amountCurrent));
    // Cost is per piece while the row sells whole boxes, hence the multiplication: 1.5 a piece
    // with 8 in a box shows "$12".
    SetText(_cost, "$" + GeneralNumber(data.Cost * float(data.CountItem)));
    // The storage text is the enum value's own name with underscores turned into spaces, so
    // renaming a value changes what the player reads.
    std::string storage = Core::EnumUtils::GetName(data.StorageType);
    std::replace(storage.begin(), storage.end(), '_', ' ');
    SetText(_storageProduct, storage);
    SetText(_countItem, std::to_string(data.CountItem));
    SetText(_textLicenseActive, "Required Product License " + LicenseNumber(data.LicenseKey));
}

void ItemProductUI::ActiveLockContainer(bool active) {
    if (engine::Node* lock = _lockContainer.Get()) lock->SetActive(active);
}

// Reads the lock node's own active flag; a row with no lock node counts as unlocked.
bool ItemProductUI::IsLocked() const { return _lockContainer && _lockContainer->ActiveSelf(); }

void ItemProductUI::RefreshAmount() {
    // The box price comes first, then the number of boxes: 1.5 a piece, 8 in a box and 3 boxes
    // make 12, then 36.
    const Domain::Money box = Domain::Money::ConvertToMoney(_productData.Cost * float(_productData.CountItem));
    TotalMomeyCurrent = Domain::Money::AccumulationMoney(box, amountCurrent);
    SetText(_amount, std::to_string(amountCurrent));
    SetText(_total, "$" + TotalMomeyCurrent.GetInfoMoneyShow());
}

void ItemProductUI::SeeIndicator() {
    auto* hub = Managers::GameManager::Instance();
    if (!hub || !hub->Model) return;
    Domain::GameData& data = hub->Model->GameData();
    // The name leaves the saved list even when the new-product flag is already off or there is no
    // dot to update.
    if (data.ProductNewActive && !data.ProductNewActive->empty()) std::erase(*data.ProductNewActive, _productData.Name);
    if (!data.NotificationModel || !data.NotificationModel->IsNewProduct) return;
    auto* dots = NotificationController::Instance();
    // Taken after the erase, so it tells whether this was the last new product; a list that does
    // not exist counts as empty.
    const bool last = !data.ProductNewActive || data.ProductNewActive->empty();
    // The saved flag is cleared before the check for a controller and a dot, so the game data
    // stays right without them.
    if (last) data.NotificationModel->IsNewProduct = false;
    if (!dots || !_indicatorIcon) return;
    dots->ON_CHANGED.Invoke(_indicatorIcon.Get(), false, last);
    if (last) dots->CheckIndicatorActives();
}

void ItemProductUI::OnClickSubProduct() {
    SeeIndicator();
    // At one box the tap still marks the product as seen, but changes nothing and makes no sound.
    if (amountCurrent <= 1) return;
    --amountCurrent;
    RefreshAmount();
    PlayShopSound();
}

void ItemProductUI::OnClickAddProduct() {
    SeeIndicator();
    // This caps the amount of a single line; AddItemBuy checks again with what the cart already
    // holds of the product.
    const int cap = _storeContent ? _storeContent->MaxProductBox() : 0;
    if (amountCurrent < cap) {
        ++amountCurrent;
        RefreshAmount();
    } else {
        SetShopNotification(kMaxQuantity + std::to_string(cap));
    }
    PlayShopSound();
}

void ItemProductUI::OnClickAddToCart() {
    SeeIndicator();
    // The cover takes the touches, so this is for a call from elsewhere: no order of an unowned product.
    if (IsLocked() || !_storeContent) return;
    _storeContent->AddItemBuy(Domain::TypeItemBuy::Product, _productData.Name, amountCurrent,
                              TotalMomeyCurrent.CloneNewMoney(), _productData.KeyCode);
    PlayShopSound();
}

// Gives the rect of the add-to-cart button, not of the plus button, or null when the button is
// missing.
engine::RectTransform* ItemProductUI::GetRectBtnAdd() const {
    ItemIPointBtn* button = _btnAddToCart.Get();
    return button ? button->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

// A cloned row must point at its own widgets instead of the source row's, so a new scene reference
// needs an entry here. The loops are split by type because a braced list of pointers must share
// one type.
void ItemProductUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_indicatorIcon);
    for (auto* ref : {&_btnAddToCart, &_btnSub, &_btnAdd}) map.Remap(*ref);
    map.Remap(_iconAvt);
    for (auto* ref :
         {&_nameProduct, &_tagProduct, &_storageProduct, &_countItem, &_amount, &_total, &_cost, &_textLicenseActive})
        map.Remap(*ref);
    map.Remap(_lockContainer);
}

}  // namespace Game::UI::Shop
