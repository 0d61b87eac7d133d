/*
 * Builds and refreshes the rows behind the sub-tabs and slides each list in and out vertically.
 * Licence and section rows are copied from a template row, one for each configured entry that is
 * switched on, while hiring fills rows that are already in its list. Loading must come first,
 * since it stores the tab and creates or binds the rows. After that, a store level or a set of
 * owned keys is passed to the rows, which choose their own look.
 */
#include "menus/manager/manager_lists.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "menus/manager/item_growth_ui.h"
#include "menus/manager/item_hiring_ui.h"
#include "menus/manager/item_license_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/tabs/list_rows.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

namespace {

using Rows::CopyRow;
using Rows::Live;

constexpr float kSlide = ManagerContent::kSlideSeconds;

}  // namespace

// ---- slides

void ManagerSubList::TakeHeight() {
    // The height is the distance of the slide; without a rect transform it keeps its old value.
    if (engine::RectTransform* rect = rectTransform.Get()) height = rect->Size().y;
}

bool ManagerSubList::IsShown() const { return rectTransform && rectTransform->GetNode().ActiveSelf(); }

void ManagerSubList::OnActive(bool isActive) {
    // Repeated requests stop here, so a running slide is not restarted. The state is recorded even
    // if there is no rect transform to move.
    if (IsCurrentActive == isActive) return;
    IsCurrentActive = isActive;
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // The size may still have been 0 at load, so it is measured again before it is needed.
    if (height <= 0) TakeHeight();
    // The tween callbacks hold the rect weakly, because it can be destroyed during a slide.
    engine::Weak<engine::RectTransform> weak(rect);
    auto get = [weak] { return weak ? weak->AnchoredPosition() : engine::Vec2(0); };
    auto set = [weak](engine::Vec2 v) {
        if (auto* r = weak.Get()) r->SetAnchoredPosition(v);
    };
    if (isActive) {
        // Otherwise the end of the old slide-out would switch off the list that is being shown.
        SequenceOff.Kill();
        SequenceOff = {};
        rect->GetNode().SetActive(true);
        // The list starts one height up and comes down to 0: with a height of 600, y runs from 600
        // to 0, and hiding takes it back to 600. The x position is kept.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, height});
        // A copy, so the slide reports to the callback that was set when it started, even if the
        // member is replaced meanwhile.
        std::function<void()> done = OnCallBackActive;
        SequenceOn =
            engine::To<engine::Vec2>(*rect, get, set, {rect->AnchoredPosition().x, 0}, kSlide).OnComplete([done] {
                if (done) done();
            });
        return;
    }
    SequenceOn.Kill();
    SequenceOff = engine::To<engine::Vec2>(*rect, get, set, {rect->AnchoredPosition().x, height}, kSlide)
                      .SetEase(engine::Ease::OutSine)
                      .OnComplete([weak] {
                          // The node is switched off only here, so the list stays visible while it
                          // leaves.
                          if (engine::RectTransform* r = weak.Get()) r->GetNode().SetActive(false);
                      });
}

void ManagerSubList::Remap(const engine::CloneMap& map) {
    map.Remap(rectTransform);
    map.Remap(containerCreate);
}

// ---- licences

void MLicensesUI::InitLoadProperties(ManagerContent& managerContent, const Config::LicenseConfig* licenseConfig) {
    _managerContent = &managerContent;
    TakeHeight();
    if (licenseConfig) CreateListItemLicense(*licenseConfig);
}

ItemLicenseUI* MLicensesUI::CreateItemLicenseUI() { return CopyRow(itemLicense, containerCreate); }

void MLicensesUI::CreateListItemLicense(const Config::LicenseConfig& config) {
    if (!_managerContent) return;
    // Every row is copied from the unbound template before any is bound.
    std::vector<std::pair<ItemLicenseUI*, const Config::LicenseDataDict::Entry*>> made;
    for (const auto& entry : config.GetLicenseDataDict()) {
        // Entries that are switched off get no row and use up no template.
        if (!entry.Value.IsInit) continue;
        // The first entry shown takes the template row itself and later ones take copies. With A
        // off and B and C on, B gets the template and C a copy. A missing row ends the loop.
        ItemLicenseUI* row = lstItemLicenses.empty() ? itemLicense.Get() : CreateItemLicenseUI();
        if (!row) break;
        lstItemLicenses.emplace_back(row);
        made.emplace_back(row, &entry);
    }
    for (auto [row, entry] : made) {
        std::vector<std::string> products;
        // Gathers one line for each product tied to this licence. Without a product configuration
        // the row is still bound, with an empty list.
        if (_productConfig)
            for (const auto& product : _productConfig->GetProductDataDict())
                if (product.Value.LicenseKey == entry->Key) products.push_back(product.Value.GetInfoLicense());
        row->InitLoad(*_managerContent, entry->Key, entry->Value, std::move(products));
    }
}

void MLicensesUI::RefreshRequimentText(int storeLevel) {
    for (ItemLicenseUI* row : Rows()) row->RefreshRequimentLevelStore(storeLevel);
}

void MLicensesUI::RefreshItemUIActive(const std::vector<std::string>& licenseActive) {
    for (ItemLicenseUI* row : Rows()) {
        // Owned licences arrive as names, so the key is turned into its enum name, the same text
        // the row uses as its flag name.
        if (std::find(licenseActive.begin(), licenseActive.end(), Core::EnumUtils::GetName(row->LicenseKey)) !=
            licenseActive.end())
            row->OffButtonPurchase();
        else if (row->IsNewFlagDue())
            row->NewFlagRule();
    }
}

std::vector<ItemLicenseUI*> MLicensesUI::Rows() const { return Live(lstItemLicenses); }

void MLicensesUI::RemapReferences(const engine::CloneMap& map) {
    ManagerSubList::Remap(map);
    map.Remap(itemLicense);
    Rows::Remap(map, lstItemLicenses);
}

// ---- store sections

void MGrowthUI::InitLoadProperties(ManagerContent& managerContent, const Config::GrowthConfig* growthConfig) {
    _managerContent = &managerContent;
    TakeHeight();
    if (growthConfig) CreateListItemGrowth(*growthConfig);
}

ItemGrowthUI* MGrowthUI::CreateItemGrowthUI() { return CopyRow(itemGrowth, containerCreate); }

void MGrowthUI::CreateListItemGrowth(const Config::GrowthConfig& config) {
    if (!_managerContent) return;
    // Copied before bound, as the licence rows are.
    std::vector<std::pair<ItemGrowthUI*, const Config::GrowthData*>> made;
    for (const auto& data : config.GetGrowthDatas()) {
        if (!data.IsInit) continue;
        // As with licences, the template serves as the first row.
        ItemGrowthUI* row = lstItemGrowth.empty() ? itemGrowth.Get() : CreateItemGrowthUI();
        if (!row) break;
        lstItemGrowth.emplace_back(row);
        made.emplace_back(row, &data);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        // The row at position i (from 1 among shown rows) waits for the section whose key is i.
        const std::optional<int> required = i == 0 ? std::nullopt : std::optional<int>(int(i));
        // With three shown rows the first waits for nothing, the second for key 1 and the third
        // for key 2. Sections that are switched off were left out above and do not count as
        // positions.
        made[i].first->InitLoad(*_managerContent, *made[i].second, required);
    }
}

void MGrowthUI::RefreshRequimentText(int storeLevel) {
    for (ItemGrowthUI* row : Rows()) row->RefreshRequimentLevelStore(storeLevel);
}

void MGrowthUI::RefreshItemUIActive(const std::vector<int>& growActive) {
    const std::vector<ItemGrowthUI*> rows = Rows();
    for (ItemGrowthUI* row : rows) {
        if (std::find(growActive.begin(), growActive.end(), row->GetKeyGrowthUI()) != growActive.end())
            row->OffButtonPurchase();
        else if (row->IsNewFlagDue())
            row->NewFlagRule();
    }
    // A second pass, after each row has been checked for ownership, hands every row the full list
    // of owned keys to test its required section against.
    for (ItemGrowthUI* row : rows) row->RefreshRequimentSection(&growActive);
}

std::vector<ItemGrowthUI*> MGrowthUI::Rows() const { return Live(lstItemGrowth); }

void MGrowthUI::RemapReferences(const engine::CloneMap& map) {
    ManagerSubList::Remap(map);
    map.Remap(itemGrowth);
    Rows::Remap(map, lstItemGrowth);
}

// ---- hiring

void MHiring::InitLoadProperties(ManagerContent& managerContent, const Config::HiringConfig* hiringConfig,
                                 const Config::GameConfig* gameConfig) {
    _managerContent = &managerContent;
    TakeHeight();
    if (hiringConfig) CreateListItemHiring(*hiringConfig, gameConfig);
}

void MHiring::CreateListItemHiring(const Config::HiringConfig& hiringConfig, const Config::GameConfig* gameConfig) {
    if (!_managerContent) return;
    std::size_t i = 0;
    for (const auto& entry : hiringConfig.GetHiringDict()) {
        // No rows are created for hiring: entries beyond the rows in the list are ignored.
        if (i >= lstItemHiring.size()) return;
        // The index moves on even when a row is gone, so the later entries keep their own rows. If
        // the second of three is missing, the third entry still goes to the third row.
        if (ItemHiringUI* row = lstItemHiring[i++].Get())
            row->InitLoad(*_managerContent, entry.Key, entry.Value, gameConfig);
    }
}

void MHiring::RefreshItemUIActive() {
    auto* hub = Managers::GameManager::Instance();
    // The unlock state is worked out from the model, so without one the rows stay as they are.
    if (!hub || !hub->Model) return;
    for (ItemHiringUI* row : Rows())
        if (row->GetUnlockState(*hub->Model)) row->ShowTextRequireStoreLevel();
}

void MHiring::RefreshState() {
    for (ItemHiringUI* row : Rows()) row->RefreshStates();
}

void MHiring::RefreshTicketButton() {
    for (ItemHiringUI* row : Rows()) row->CheckAndSetTextButton();
}

std::vector<ItemHiringUI*> MHiring::Rows() const { return Live(lstItemHiring); }

void MHiring::RemapReferences(const engine::CloneMap& map) {
    ManagerSubList::Remap(map);
    Rows::Remap(map, lstItemHiring);
}

}  // namespace Game::UI::Shop
