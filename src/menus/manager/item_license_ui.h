// One licence row of the manager tab: a tap asks the tab to buy the licence, which unlocks its products in the
// store tab.
#pragma once

#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/license_config.h"
#include "menus/manager/item_unlock_ui.h"

namespace Game::UI::Shop {

class ItemLicenseUI final : public engine::ComponentOf<ItemLicenseUI, ItemUnlockUI> {
public:
    Config::LicenseKey LicenseKey = Config::LicenseKey::None;

    // Registers the dot, keeps the tab, the licence and its product lines, binds the button and shows the licence.
    void InitLoad(ManagerContent& managerContent, Config::LicenseKey key, const Config::LicenseData& data,
                  std::vector<std::string> products);
    void LoadInfo(const Config::LicenseData& data);
    const Config::LicenseData& Data() const { return _licenseData; }
    // One line per product of this licence, as "<color=#1283EB>Tag</color> <color=#203083>Name</color>".
    const std::vector<std::string>& ContentMota() const { return _contentMota; }
    void OnClickPurchase() override;

protected:
    Domain::TextList& NewList(Domain::GameData& data) const override;
    bool Domain::NotificationModel::*NewFlag() const override { return &Domain::NotificationModel::IsNewLicenses; }
    std::string FlagName() const override;
    int RequiredStoreLevel() const override { return _licenseData.RequiredStoreLevel; }

private:
    Config::LicenseData _licenseData;
    std::vector<std::string> _contentMota;
};

}  // namespace Game::UI::Shop
