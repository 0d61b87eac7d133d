/*
 * Fills one store-section row and gates its purchase on an earlier section. InitLoad stores the
 * data and the required key, and a tap either shows a notice or passes the purchase to the tab.
 */
#include "menus/manager/item_growth_ui.h"

#include <algorithm>

#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/manager_texts.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_gates.h"

namespace Game::UI::Shop {

void ItemGrowthUI::InitLoad(ManagerContent& managerContent, const Config::GrowthData& data,
                            std::optional<int> requiredSection) {
    isReadyUnLock = false;
    _growthData = data;
    _requiredSection = requiredSection;
    Bind(managerContent);
    LoadInfo(data);
}

void ItemGrowthUI::LoadInfo(const Config::GrowthData& data) {
    // With no list given, just a row without a requirement becomes ready; the others wait for a
    // later call with the owned sections.
    RefreshRequimentSection(nullptr);
    ShowInfo(data.Name, data.Cost, data.RequiredStoreLevel, data.AvatarGrowth);
}

void ItemGrowthUI::RefreshRequimentSection(const std::vector<int>* sections) {
    isReadyUnLock = !_requiredSection ||
                    (sections && std::find(sections->begin(), sections->end(), *_requiredSection) != sections->end());
}

Domain::TextList& ItemGrowthUI::NewList(Domain::GameData& data) const { return data.GrowthNewActive; }

void ItemGrowthUI::OnClickPurchase() {
    SeeIndicator();
    if (!isReadyUnLock) {
        SetShopNotification(kUnlockSectionFirst);
        return;
    }
    // The row itself checks section order alone; the price and required store level go along to
    // the tab.
    if (_managerContent)
        _managerContent->UnLockGrowth(Domain::Money::ConvertToMoney(_growthData.Cost), _growthData.Key,
                                      _growthData.RequiredStoreLevel);
    PlayShopSound();
}

}  // namespace Game::UI::Shop
