// The manager tab's decoration list: one row per shown decoration of the decoration table, built once from a row
// template (itself the first row). Rows the player owns are unlocked and moved to the top as they are found, so
// decorations won since the last refresh head the list; rows never lock or move back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "menus/manager/manager_lists.h"

namespace Game::Config {
class DecorationItemConfig;
}

namespace Game::UI::Shop {

class ItemDecorationUI;

class MDecoration final : public ManagerSubList {
public:
    engine::Weak<ItemDecorationUI> itemDecoration;  // the row template, itself the first row

    void InitLoadProperties(ManagerContent& managerContent, const Config::DecorationItemConfig* config);
    void CreateListItemDecoration(const Config::DecorationItemConfig& config);
    ItemDecorationUI* CreateItemDecorationUI();
    void RefreshRequimentText(int storeLevel);
    // Unlocks the owned rows, moving each newly owned one to the top, and fills in the placeable ones' counts.
    void UpdateDecorationList();
    // The buttons: usable, or in use for a style whose key is among `styleCurrentText` (floor, wall, ceiling).
    void RefreshBtnPurchase(const std::vector<std::string>& decorationActive,
                            const std::vector<std::string>& styleCurrentText);
    // The first row of the decoration `keyCode`; none without one.
    ItemDecorationUI* GetItemDecorationUI(const std::string& keyCode) const;
    // Scrolls the list so that its content sits at `target` (zero: the top).
    void SnapTo(engine::Vec3 target);
    // The rows in their order on screen.
    std::vector<ItemDecorationUI*> Rows() const;
    void RemapReferences(const engine::CloneMap& map);

private:
    std::vector<engine::Weak<ItemDecorationUI>> lstItemDecoration;
    ManagerContent* _managerContent = nullptr;
};

}  // namespace Game::UI::Shop
