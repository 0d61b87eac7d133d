/*
 * Fills a licence row from its configuration and turns a tap into a purchase request to the tab,
 * which makes the checks and words the answer.
 */
#include "menus/manager/item_license_ui.h"

#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "menus/manager/manager_content.h"
#include "menus/store/store_gates.h"

namespace Game::UI::Shop {

void ItemLicenseUI::InitLoad(ManagerContent& managerContent, Config::LicenseKey key, const Config::LicenseData& data,
                             std::vector<std::string> products) {
    // The row keeps its own copy, because the tap reads cost and level from it long after loading.
    _licenseData = data;
    _contentMota = std::move(products);
    LicenseKey = key;
    Bind(managerContent);
    LoadInfo(data);
}

void ItemLicenseUI::LoadInfo(const Config::LicenseData& data) {
    ShowInfo(data.Name, data.Cost, data.RequiredStoreLevel, data.AvatarLicense);
}

Domain::TextList& ItemLicenseUI::NewList(Domain::GameData& data) const { return data.LicenseNewActive; }

std::string ItemLicenseUI::FlagName() const { return Core::EnumUtils::GetName(LicenseKey); }

void ItemLicenseUI::OnClickPurchase() {
    // A tap counts as having looked at the row, so its new mark is dealt with even if the purchase
    // is then refused.
    SeeIndicator();
    if (_managerContent)
        _managerContent->UnLockLicense(Domain::Money::ConvertToMoney(_licenseData.Cost), LicenseKey,
                                       _licenseData.RequiredStoreLevel);
    PlayShopSound();
}

}  // namespace Game::UI::Shop
