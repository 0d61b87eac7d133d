/*
 * Fills a decoration row from its config data, switches it between its looks, and turns taps into
 * a piece leaving storage or a style preview. InitLoad ties the row to its tab, hooks up both
 * buttons and paints it as locked. Ownership and counts arrive afterwards through UnlockItem and
 * SetCountOwned, and ActiveBtnUse then chooses the look from the lock state and its argument.
 * CurrentLook reads that look back from isUnlock and the scene node _backOnActive, as there is no
 * separate field for it. The game model is fetched anew at each use, and steps that need it are
 * skipped without one.
 */
#include "menus/manager/item_decoration_ui.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/item_buy_in_store.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/new_item_flags.h"
#include "menus/shop/shop_gates.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_gates.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

constexpr int kStepNewFlags = 3;  // new items are flagged once the first order is bought

// Null until both the hub and its model exist, so callers test the result before use.
Domain::GameModel* Model() {
    auto* hub = Managers::GameManager::Instance();
    return hub && hub->Model ? hub->Model.get() : nullptr;
}

// Compares the node's own active flag first, so a refresh that changes nothing makes no SetActive
// call.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void SetShown(const engine::Weak<engine::Label>& label, bool shown) {
    if (label) SetShown(&label->GetNode(), shown);
}
void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ItemDecorationUI::InitLoad(ManagerContent& managerContent, const Config::DecorationItemData& data) {
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    // Cleared before LoadInfo runs, which reads it to show the lock panel; a row initialised again
    // stays locked until UnlockItem is called.
    isUnlock = false;
    _managerContent = &managerContent;
    _decorationItemData = data;
    _hasData = true;
    if (ItemIPointBtn* button = _btnPurchase.Get()) {
        // Old handlers go first, because a second InitLoad would otherwise leave two and one tap
        // would take two pieces from storage.
        button->RemoveAllEventOnClick();
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemDecorationUI::OnClickPurchase));
    }
    if (ItemIPointBtn* lock = _btnLock.Get()) {
        lock->RemoveAllEventOnClick();
        lock->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemDecorationUI::OnClickLock));
    }
    LoadInfo(data);
}

void ItemDecorationUI::LoadInfo(const Config::DecorationItemData& data) {
    SetText(_textName, data.Name);
    SetText(_textDecorationType, "Type: " + data.GetTypeDecor());
    SetShown(_textDiscription, true);
    SetText(_textDiscription, data.GetInfoStats());
    if (engine::Image* icon = _icon.Get(); icon && iconOf)
        if (auto sprite = iconOf(data.KeyCode)) icon->SetSprite(std::move(sprite));
    if (_lockPanel) SetShown(&_lockPanel->GetNode(), !isUnlock);
    // A style has no number of pieces, so its row hides the owned count.
    SetShown(_textCountOwned, data.DecorationType != Config::DecorationType::TextureDecor);
    SetText(_textCountOwned, "Owned:" + std::to_string(countOwned));
    SetShown(_textLocked, false);
    RefreshBtnPurchase();
}

// A locked placeable row matches neither branch and keeps its old text. With 3 pieces in storage
// an unlocked one reads "Place(3)".
void ItemDecorationUI::RefreshBtnPurchase() {
    if (_decorationItemData.DecorationType == Config::DecorationType::ItemDecor && isUnlock)
        SetText(_textBtnPurchase, "Place(" + std::to_string(countCurrent) + ")");
    else if (_decorationItemData.DecorationType == Config::DecorationType::TextureDecor)
        SetText(_textBtnPurchase, "Use");
}

void ItemDecorationUI::RefreshStatusBtnEquip(bool /*isActive*/) {
    if (_decorationItemData.DecorationType == Config::DecorationType::TextureDecor) SetText(_textBtnPurchase, "Use");
}

void ItemDecorationUI::UnlockItem() {
    isUnlock = true;
    if (_lockPanel) SetShown(&_lockPanel->GetNode(), false);
}

// Writes the "Place" text without looking at the type or the lock, so it is meant for placeable
// rows; a style row would lose its "Use" text until the next RefreshBtnPurchase. Owning 5 with 2
// in storage gives "Owned:5" and "Place(2)".
void ItemDecorationUI::SetCountOwned(int owned, int current) {
    countOwned = owned;
    countCurrent = current;
    SetText(_textCountOwned, "Owned:" + std::to_string(countOwned));
    SetText(_textBtnPurchase, "Place(" + std::to_string(countCurrent) + ")");
}

// ---- looks

bool ItemDecorationUI::IsButtonEnabled() const {
    ItemIPointBtn* button = _btnPurchase.Get();
    return button && button->button && button->button->Interactable() && button->GetNode().ActiveSelf();
}

// Turns the button's face graphic and its response to taps on or off together; the node's
// visibility is left to the caller.
void ItemDecorationUI::SetButtonOn(bool on) {
    ItemIPointBtn* button = _btnPurchase.Get();
    if (!button || !button->button) return;
    if (engine::Graphic* face = button->button->targetGraphic.Get()) face->SetEnabled(on);
    button->button->SetInteractable(on);
}

void ItemDecorationUI::ActiveBtnUse(bool isActive) {
    ItemIPointBtn* button = _btnPurchase.Get();
    // Returns before the flag check below, so a locked row raises no new-item flag here.
    if (!isUnlock) {
        SetButtonOn(false);
        if (button) SetShown(&button->GetNode(), false);
        SetShown(_textBtnPurchase, false);
        SetShown(_textUsed, false);
        SetShown(_textLocked, false);
        return;
    }
    if (isActive) {
        // The flag needs both the tutorial step and the store level: with a required level of 5, a
        // store at level 4 raises nothing and one at level 5 does.
        if (Domain::GameModel* model = Model(); model && IsFinishTut(*model, kStepNewFlags) &&
                                                model->GameData().Level >= _decorationItemData.RequiredStoreLevel)
            NewFlagRule();
        SetButtonOn(true);
        if (button) SetShown(&button->GetNode(), true);
        SetShown(_backOnActive.Get(), false);
        SetShown(_textBtnPurchase, true);
        SetShown(_textUsed, false);
    } else {
        // The button's node stays visible under the in-use mark but cannot be tapped, which also
        // makes IsButtonEnabled false and keeps later level refreshes from flagging the row.
        SetButtonOn(false);
        if (button) SetShown(&button->GetNode(), true);
        SetShown(_backOnActive.Get(), true);
        SetShown(_textBtnPurchase, false);
        SetShown(_textUsed, true);
    }
    SetShown(_textLocked, false);
    RefreshBtnPurchase();
}

// The lock is tested first because the locked branch of ActiveBtnUse leaves _backOnActive as it
// was, so that node says nothing about a locked row.
ItemDecorationUI::Look ItemDecorationUI::CurrentLook() const {
    if (!isUnlock) return Look::Locked;
    return _backOnActive && _backOnActive->ActiveSelf() ? Look::InUse : Look::Usable;
}

void ItemDecorationUI::RefreshRequimentLevelStore(int storeLevel) {
    // Before InitLoad the row holds default data, whose required level means nothing, hence the
    // _hasData test.
    if (!_hasData || storeLevel < _decorationItemData.RequiredStoreLevel) return;
    Domain::GameModel* model = Model();
    if (model && IsFinishTut(*model, kStepNewFlags) && IsButtonEnabled()) NewFlagRule();
}

// ---- new-item flags

void ItemDecorationUI::NewFlagRule() {
    if (Domain::GameModel* model = Model()) {
        Domain::GameData& data = model->GameData();
        // The entry goes by the decoration's name, while stored counts go by KeyCode. SeeIndicator
        // passes the same list, flag, name and dot, so the two calls must be changed together.
        NewItemFlags::Raise(data, data.DecorationsNewActive, &Domain::NotificationModel::IsNewDecoration,
                            _decorationItemData.Name, _indicatorIcon.Get());
    }
}

void ItemDecorationUI::SeeIndicator() {
    if (Domain::GameModel* model = Model()) {
        Domain::GameData& data = model->GameData();
        NewItemFlags::See(data, data.DecorationsNewActive, &Domain::NotificationModel::IsNewDecoration,
                          _decorationItemData.Name, _indicatorIcon.Get());
    }
}

// ---- taps

void ItemDecorationUI::OnClickPurchase() {
    // The tap marks the decoration as seen before anything else, so this happens even when no
    // piece is left to place.
    SeeIndicator();
    PlayShopSound();
    switch (_decorationItemData.DecorationType) {
        case Config::DecorationType::ItemDecor: {
            // Keeps both counts from dropping below zero and stops before storage is touched if
            // there is no tab to take the box.
            if (countCurrent == 0 || !_managerContent) return;
            // The piece leaves storage before its box is spawned, so that the save the box makes holds both.
            Domain::GameModel* model = Model();
            if (model && model->GameData().DecorationsItemCount)
                for (auto& count : *model->GameData().DecorationsItemCount)
                    if (count && count->Key == _decorationItemData.KeyCode) {
                        --count->CountCurrent;
                        break;
                    }
            // The row holds its own copy of the count, so it is lowered along with the saved one:
            // from 2 in storage, both become 1 and the button reads "Place(1)" without a list
            // refresh.
            --countCurrent;
            RefreshBtnPurchase();
            auto line = std::make_shared<Domain::ItemBuyInStore>();
            line->TypeItemBuy = Domain::TypeItemBuy::Decoration;
            // The product name is the key code here, not the display name shown on the row.
            line->NameProduct = _decorationItemData.KeyCode;
            line->AmountItem = 1;
            line->KeyCodeItem = _decorationItemData.KeyCode;
            _managerContent->BuyDecorItems({line});
            return;
        }
        case Config::DecorationType::TextureDecor:
            if (_managerContent) _managerContent->OpenPreviewDecorationTexture(_decorationItemData);
            if (auto* hub = Managers::GameManager::Instance()) hub->ChangeStateMainGamePad(false);
            return;
        default:
            return;
    }
}

void ItemDecorationUI::OnClickLock() {
    Domain::GameModel* model = Model();
    if (!model) return;
    // Level 1 stands when there is no remote config. With a configured level of 3, a tap at store
    // level 2 ends here without a response.
    int gachaLevel = 1;
    if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
        if (auto gacha = remote->RemoteGachaConfig()) gachaLevel = gacha->StoreLevel;
    if (model->GameData().Level < gachaLevel) return;
    if (auto* statics = ShopStatics::Find(); statics && statics->eventTabDecorationItemLock)
        statics->eventTabDecorationItemLock();
}

// Points the scene references of a cloned row at the clone's own parts. A new scene reference has
// to be added here too, or the clone would keep using the template's.
void ItemDecorationUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_indicatorIcon);
    map.Remap(_btnPurchase);
    map.Remap(_icon);
    for (auto* label : {&_textName, &_textDecorationType, &_textDiscription, &_textBtnPurchase, &_textUsed,
                        &_textLocked, &_textCountOwned})
        map.Remap(*label);
    map.Remap(_lockPanel);
    map.Remap(_btnLock);
    map.Remap(_backOnActive);
}

}  // namespace Game::UI::Shop
