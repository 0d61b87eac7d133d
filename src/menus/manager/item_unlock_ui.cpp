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
#include "menus/shop/shop_gates.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

constexpr int kStepNewFlags = 3;  // new items are flagged once the first order is bought
constexpr const char* kSeen = "_See";

Domain::GameModel* Model() {
    auto* hub = Managers::GameManager::Instance();
    return hub && hub->Model ? hub->Model.get() : nullptr;
}

void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void SetShown(const engine::Weak<engine::Label>& label, bool shown) {
    if (label && label->GetNode().ActiveSelf() != shown) label->GetNode().SetActive(shown);
}
void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

void ItemUnlockUI::Bind(ManagerContent& managerContent) {
    _managerContent = &managerContent;
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    if (ItemIPointBtn* button = _btnPurchase.Get()) {
        button->RemoveAllEventOnClick();
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemUnlockUI::OnClickPurchase));
    }
}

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
    if (_isOwned) return Look::Owned;
    return _backLooked && _backLooked->ActiveSelf() ? Look::Locked : Look::ForSale;
}

void ItemUnlockUI::RefreshRequimentLevelStore(int storeLevel) {
    if (storeLevel < RequiredStoreLevel()) {
        LockedLook();
        return;
    }
    if (Domain::GameModel* model = Model(); model && IsFinishTut(*model, kStepNewFlags) && IsButtonEnabled())
        NewFlagRule();
    ForSaleLook();
}

// ---- new-item flags

bool ItemUnlockUI::IsNewFlagDue() const {
    Domain::GameModel* model = Model();
    return model && IsFinishTut(*model, kStepNewFlags) && model->GameData().Level >= RequiredStoreLevel();
}

void ItemUnlockUI::NewFlagRule() {
    Domain::GameModel* model = Model();
    if (!model) return;
    Domain::GameData& data = model->GameData();
    Domain::TextList& list = NewList(data);
    if (!list) list.emplace();
    const std::string name = FlagName();
    const bool seen = Contains(*list, name + kSeen);
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->ON_CHANGED.Invoke(_indicatorIcon.Get(), !seen, !seen);
    if (!seen && !Contains(*list, name)) {
        list->push_back(name);
        if (!data.NotificationModel) data.NotificationModel = std::make_shared<Domain::NotificationModel>();
        NewFlag(*data.NotificationModel) = true;
    }
}

void ItemUnlockUI::SeeIndicator() {
    Domain::GameModel* model = Model();
    if (!model) return;
    Domain::GameData& data = model->GameData();
    if (!data.NotificationModel || !NewFlag(*data.NotificationModel)) return;
    Domain::TextList& list = NewList(data);
    if (!list) list.emplace();
    auto* dots = NotificationController::Instance();
    const std::string name = FlagName();
    if (!list->empty()) {
        auto it = std::find(list->begin(), list->end(), name);
        if (it != list->end()) *it = name + kSeen;
        if (dots && _indicatorIcon) dots->ON_CHANGED.Invoke(_indicatorIcon.Get(), false, false);
    }
    const bool allSeen = std::all_of(list->begin(), list->end(),
                                     [](const std::string& entry) { return entry.find(kSeen) != std::string::npos; });
    if (allSeen) {
        NewFlag(*data.NotificationModel) = false;
        if (dots && _indicatorIcon) dots->ON_CHANGED.Invoke(_indicatorIcon.Get(), false, true);
    }
    if (dots) dots->CheckIndicatorActives();
}

void ItemUnlockUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_indicatorIcon);
    map.Remap(_btnPurchase);
    for (auto* label : {&_textTitle, &_textCost, &_textRequiredStoreLevel, &_textPurchase, &_textOwned})
        map.Remap(*label);
    map.Remap(_backOnActive);
    map.Remap(_backLooked);
    map.Remap(_avatar);
}

}  // namespace Game::UI::Shop
