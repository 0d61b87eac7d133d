/*
 * Drives the looks and the red dot of a purchasable row, while the derived row supplies its
 * required level, saved list, flag and name through virtual calls. A store level comes in through
 * RefreshRequimentLevelStore, which picks the locked or the for-sale look; ownership comes in
 * through OffButtonPurchase, and nothing here takes it back. The button's face and its
 * interactable state are separate switches: the face is only appearance, the other decides whether
 * a tap counts.
 */
#include "menus/manager/item_unlock_ui.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/new_item_flags.h"
#include "menus/shop/shop_gates.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

constexpr int kStepNewFlags = 3;  // new items are flagged once the first order is bought

// Null until the hub exists and has its model; the flag methods then do nothing.
Domain::GameModel* Model() {
    auto* hub = Managers::GameManager::Instance();
    return hub && hub->Model ? hub->Model.get() : nullptr;
}

// Refreshes run often, so a node already in the wanted state is left alone.
void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void SetShown(const engine::Weak<engine::Label>& label, bool shown) {
    if (label && label->GetNode().ActiveSelf() != shown) label->GetNode().SetActive(shown);
}
void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ItemUnlockUI::Bind(ManagerContent& managerContent) {
    _managerContent = &managerContent;
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    if (ItemIPointBtn* button = _btnPurchase.Get()) {
        // Old handlers go first, so binding a row twice does not send two requests for one tap.
        button->RemoveAllEventOnClick();
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemUnlockUI::OnClickPurchase));
    }
}

// A cost of 1250.75 reads "$1250". The picture stays as it was when there is no source, the name
// is empty or the source finds nothing.
void ItemUnlockUI::ShowInfo(const std::string& title, float cost, int requiredLevel, const std::string& avatar) {
    SetText(_textTitle, title);
    // Whole dollars, cut toward zero.
    SetText(_textCost, "$" + std::to_string(static_cast<long long>(cost)));
    SetText(_textRequiredStoreLevel, "Level " + std::to_string(requiredLevel));
    if (engine::Image* image = _avatar.Get(); image && avatarOf && !avatar.empty())
        if (auto sprite = avatarOf(avatar)) image->SetSprite(std::move(sprite));
}

// ---- looks

bool ItemUnlockUI::IsButtonEnabled() const {
    // Asks for the interactable state and not the face, so a row locked by level still counts as
    // enabled here.
    ItemIPointBtn* button = _btnPurchase.Get();
    return button && button->button && button->button->Interactable();
}

void ItemUnlockUI::SetButtonFace(bool on) {
    ItemIPointBtn* button = _btnPurchase.Get();
    if (!button || !button->button) return;
    if (engine::Graphic* face = button->button->targetGraphic.Get()) face->SetEnabled(on);
}

void ItemUnlockUI::OffButtonPurchase() {
    SetButtonFace(false);
    if (ItemIPointBtn* button = _btnPurchase.Get(); button && button->button) button->button->SetInteractable(false);
    SetShown(_backOnActive, true);
    SetShown(_textPurchase, false);
    SetShown(_textOwned, true);
    SetShown(_textRequiredStoreLevel, false);
    SetShown(_backLooked, false);
    _isOwned = true;
}

void ItemUnlockUI::LockedLook() {
    SetShown(_backLooked, true);
    // The face goes, the button stays: a tap is answered with what is short.
    SetButtonFace(false);
}

void ItemUnlockUI::ForSaleLook() {
    SetShown(_textRequiredStoreLevel, false);
    SetShown(_textOwned, _isOwned);
    SetShown(_textPurchase, !_isOwned);
    SetShown(_backLooked, false);
    SetButtonFace(true);
}

ItemUnlockUI::Look ItemUnlockUI::CurrentLook() const {
    // Ownership is tested first and wins over a lock; the lock itself is read from the scene node,
    // not from a stored state.
    if (_isOwned) return Look::Owned;
    return _backLooked && _backLooked->ActiveSelf() ? Look::Locked : Look::ForSale;
}

void ItemUnlockUI::RefreshRequimentLevelStore(int storeLevel) {
    // Reaching the level is enough: with 5 required, 4 locks the row and 5 goes on below.
    if (storeLevel < RequiredStoreLevel()) {
        LockedLook();
        return;
    }
    // An owned row has had its button switched off, so it fails IsButtonEnabled and is not
    // announced as new.
    if (Domain::GameModel* model = Model(); model && IsFinishTut(*model, kStepNewFlags) && IsButtonEnabled())
        NewFlagRule();
    ForSaleLook();
}

// ---- new-item flags

bool ItemUnlockUI::IsNewFlagDue() const {
    Domain::GameModel* model = Model();
    // Ownership is not checked here; the lists ask this only for rows they did not find among the
    // owned ones.
    return model && IsFinishTut(*model, kStepNewFlags) && model->GameData().Level >= RequiredStoreLevel();
}

void ItemUnlockUI::NewFlagRule() {
    if (Domain::GameModel* model = Model()) {
        Domain::GameData& data = model->GameData();
        NewItemFlags::Raise(data, NewList(data), NewFlag(), FlagName(), _indicatorIcon.Get());
    }
}

void ItemUnlockUI::SeeIndicator() {
    if (Domain::GameModel* model = Model()) {
        Domain::GameData& data = model->GameData();
        NewItemFlags::See(data, NewList(data), NewFlag(), FlagName(), _indicatorIcon.Get());
    }
}

void ItemUnlockUI::RemapReferences(const engine::CloneMap& map) {
    // Rows are copied from a template, so a reference added to the class needs its own line here
    // to follow the copy.
    map.Remap(_indicatorIcon);
    map.Remap(_btnPurchase);
    for (auto* label : {&_textTitle, &_textCost, &_textRequiredStoreLevel, &_textPurchase, &_textOwned})
        map.Remap(*label);
    map.Remap(_backOnActive);
    map.Remap(_backLooked);
    map.Remap(_avatar);
}

}  // namespace Game::UI::Shop
