// The manager tab's three lists: licences, store sections and hiring. Each slides down into view from above its
// area and back up out of it; a list asked for the state it is already in does nothing. The licence and section
// rows are copies of a row template (the template itself is the first row); the hiring rows are authored, one per
// kind of employee.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class CloneMap;
class Node;
class RectTransform;
}  // namespace engine
namespace Game::Config {
class GameConfig;
class GrowthConfig;
class HiringConfig;
class LicenseConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Domain {
class GameData;
}

namespace Game::UI::Shop {

class ManagerContent;
class ItemGrowthUI;
class ItemHiringUI;
class ItemLicenseUI;

class ManagerSubList {
public:
    engine::Weak<engine::RectTransform> rectTransform;  // the list's scroll area
    engine::Weak<engine::Node> containerCreate;         // parent of the copied rows (none for hiring)
    std::optional<bool> IsCurrentActive;                // the last state asked for
    std::function<void()> OnCallBackActive;             // run when a slide-in ends; none by default

    void OnActive(bool isActive);
    bool IsShown() const;

protected:
    void TakeHeight();
    void Remap(const engine::CloneMap& map);

    engine::Tween SequenceOff, SequenceOn;
    float height = 0;
};

class MLicensesUI final : public ManagerSubList {
public:
    engine::Weak<ItemLicenseUI> itemLicense;  // the row template, itself the first row

    void LoadDependency(const Config::ProductConfig* products) { _productConfig = products; }
    void InitLoadProperties(ManagerContent& managerContent, const Config::LicenseConfig* licenseConfig);
    void CreateListItemLicense(const Config::LicenseConfig& config);
    ItemLicenseUI* CreateItemLicenseUI();
    void RefreshRequimentText(int storeLevel);
    void RefreshItemUIActive(const std::vector<std::string>& licenseActive);
    std::vector<ItemLicenseUI*> Rows() const;
    void RemapReferences(const engine::CloneMap& map);

private:
    std::vector<engine::Weak<ItemLicenseUI>> lstItemLicenses;
    const Config::ProductConfig* _productConfig = nullptr;
    ManagerContent* _managerContent = nullptr;  // the tab holding this list
};

class MGrowthUI final : public ManagerSubList {
public:
    engine::Weak<ItemGrowthUI> itemGrowth;

    void InitLoadProperties(ManagerContent& managerContent, const Config::GrowthConfig* growthConfig);
    void CreateListItemGrowth(const Config::GrowthConfig& config);
    ItemGrowthUI* CreateItemGrowthUI();
    void RefreshRequimentText(int storeLevel);
    void RefreshItemUIActive(const std::vector<int>& growActive);
    std::vector<ItemGrowthUI*> Rows() const;
    void RemapReferences(const engine::CloneMap& map);

private:
    std::vector<engine::Weak<ItemGrowthUI>> lstItemGrowth;
    ManagerContent* _managerContent = nullptr;
};

class MHiring final : public ManagerSubList {
public:
    std::vector<engine::Weak<ItemHiringUI>> lstItemHiring;  // authored, in the hiring table's order

    void InitLoadProperties(ManagerContent& managerContent, const Config::HiringConfig* hiringConfig,
                            const Config::GameConfig* gameConfig);
    // Entry i of the table goes to row i; entries beyond the authored rows are left out.
    void CreateListItemHiring(const Config::HiringConfig& hiringConfig, const Config::GameConfig* gameConfig);
    void RefreshItemUIActive();
    void RefreshState();
    void RefreshTicketButton();
    std::vector<ItemHiringUI*> Rows() const;
    void RemapReferences(const engine::CloneMap& map);

private:
    ManagerContent* _managerContent = nullptr;
};

}  // namespace Game::UI::Shop
