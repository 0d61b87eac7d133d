// One store-section row of the manager tab. Sections are bought in order: every row but the first waits for the
// section before it, and a tap on a waiting row only says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/growth_config.h"
#include "menus/manager/item_unlock_ui.h"

namespace Game::UI::Shop {

class ItemGrowthUI final : public engine::ComponentOf<ItemGrowthUI, ItemUnlockUI> {
public:
    // `requiredSection`: the key of the section that must be owned first; none for the first row.
    void InitLoad(ManagerContent& managerContent, const Config::GrowthData& data, std::optional<int> requiredSection);
    void LoadInfo(const Config::GrowthData& data);
    // Ready when no section is required, or the required one is among `sections`.
    void RefreshRequimentSection(const std::vector<int>* sections);
    int GetKeyGrowthUI() const { return _growthData.Key; }
    const Config::GrowthData& GrowthData() const { return _growthData; }
    bool IsReadyUnLock() const { return isReadyUnLock; }
    void OnClickPurchase() override;

protected:
    Domain::TextList& NewList(Domain::GameData& data) const override;
    bool Domain::NotificationModel::*NewFlag() const override { return &Domain::NotificationModel::IsNewGrowth; }
    std::string FlagName() const override { return std::to_string(_growthData.Key); }
    int RequiredStoreLevel() const override { return _growthData.RequiredStoreLevel; }

private:
    Config::GrowthData _growthData;
    std::optional<int> _requiredSection;
    bool isReadyUnLock = false;
};

}  // namespace Game::UI::Shop
