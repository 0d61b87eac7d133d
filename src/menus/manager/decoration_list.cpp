/*
 * Builds the decoration list from the config and keeps its order and buttons in line with what the
 * player owns. InitLoadProperties has to come first, as it stores the manager and creates the rows
 * that the other methods walk. UpdateDecorationList then unlocks owned rows and moves them to the
 * front, in lstItemDecoration as well as in the scene. Rows are held by weak reference, so each
 * walk passes over those that no longer exist.
 */
#include "menus/manager/decoration_list.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/domain/game_model.h"
#include "menus/manager/item_decoration_ui.h"
#include "menus/tabs/list_rows.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

void MDecoration::InitLoadProperties(ManagerContent& managerContent, const Config::DecorationItemConfig* config) {
    // Stored before the rows are made, because CreateListItemDecoration returns without it. Only
    // the address is kept, so the manager must outlive its use here.
    _managerContent = &managerContent;
    TakeHeight();
    if (config) CreateListItemDecoration(*config);
}

ItemDecorationUI* MDecoration::CreateItemDecorationUI() { return Rows::CopyRow(itemDecoration, containerCreate); }

void MDecoration::CreateListItemDecoration(const Config::DecorationItemConfig& config) {
    if (!_managerContent) return;
    // Every row is copied from the unbound template before any is bound.
    std::vector<std::pair<ItemDecorationUI*, const Config::DecorationItemData*>> made;
    for (const auto& entry : config.GetDecorationItemDict()) {
        if (!entry.Value.IsInit) continue;
        // The template itself serves as the first row and the others are copies, so three usable
        // entries need two copies. The list isn't cleared here; a second call would add another
        // set of rows.
        ItemDecorationUI* row = lstItemDecoration.empty() ? itemDecoration.Get() : CreateItemDecorationUI();
        // Stops making rows, but those already made are still bound in the loop below.
        if (!row) break;
        lstItemDecoration.emplace_back(row);
        made.emplace_back(row, &entry.Value);
    }
    for (auto [row, data] : made) row->InitLoad(*_managerContent, *data);
}

void MDecoration::RefreshRequimentText(int storeLevel) {
    for (ItemDecorationUI* row : Rows()) row->RefreshRequimentLevelStore(storeLevel);
}

void MDecoration::UpdateDecorationList() {
    auto* hub = Managers::GameManager::Instance();
    if (!hub || !hub->Model) return;
    const Domain::GameData& data = hub->Model->GameData();
    // Taken as a copy, so the keys of counted items can be added below without changing the game
    // data.
    std::vector<std::string> owned = data.DecorationsTextureActive.value_or(std::vector<std::string>{});
    // Returns a pointer into the game data, or null when the key has no count entry; callers use
    // it at once.
    auto countOf = [&](const std::string& key) -> const Domain::DecorationItemCount* {
        if (data.DecorationsItemCount)
            for (const auto& count : *data.DecorationsItemCount)
                if (count && count->Key == key) return count.get();
        return nullptr;
    };
    if (data.DecorationsItemCount)
        for (const auto& count : *data.DecorationsItemCount)
            if (count) owned.push_back(count->Key);
    auto giveCounts = [&](ItemDecorationUI& row) {
        if (row.DecorationItemData().DecorationType != Config::DecorationType::ItemDecor) return;
        if (const Domain::DecorationItemCount* count = countOf(row.DecorationItemData().KeyCode))
            row.SetCountOwned(count->CountOwned, count->CountCurrent);
    };
    for (std::size_t i = 0; i < lstItemDecoration.size(); ++i) {
        ItemDecorationUI* row = lstItemDecoration[i].Get();
        if (!row) continue;
        if (std::find(owned.begin(), owned.end(), row->DecorationItemData().KeyCode) == owned.end()) continue;
        // A row that is already unlocked keeps its place and just gets fresh counts, so repeated
        // calls don't shuffle the list.
        if (row->IsUnlock()) {
            giveCounts(*row);
            continue;
        }
        row->UnlockItem();
        // To the front; the walk goes on at the same place, which now holds the row that was before it.
        engine::Weak<ItemDecorationUI> moved = lstItemDecoration[i];
        // No row is skipped, as only the places up to i shift. With A B C D and C and D newly
        // owned, i = 2 gives C A B D and i = 3 gives D C A B, so the row unlocked last comes
        // first.
        lstItemDecoration.erase(lstItemDecoration.begin() + std::ptrdiff_t(i));
        lstItemDecoration.insert(lstItemDecoration.begin(), moved);
        giveCounts(*row);
    }
    // Numbers just the live rows, without gaps, so the order on screen follows the list.
    int index = 0;
    for (auto& row : lstItemDecoration)
        if (ItemDecorationUI* r = row.Get()) r->GetNode().SetSiblingIndex(index++);
}

void MDecoration::RefreshBtnPurchase(const std::vector<std::string>& decorationActive,
                                     const std::vector<std::string>& styleCurrentText) {
    auto has = [](const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
    for (ItemDecorationUI* row : Rows()) {
        const Config::DecorationItemData& data = row->DecorationItemData();
        if (data.DecorationType == Config::DecorationType::TextureDecor) {
            // A texture counts as in use only when its key is active and its style is also among
            // the current ones; either one alone leaves the use button on.
            const bool inUse = has(decorationActive, data.KeyCode) && has(styleCurrentText, data.StyleTex);
            row->ActiveBtnUse(!inUse);
            row->RefreshStatusBtnEquip(!inUse);
        } else {
            row->ActiveBtnUse(true);
        }
    }
}

// Null when no live row has the key, so callers have to check the result.
ItemDecorationUI* MDecoration::GetItemDecorationUI(const std::string& keyCode) const {
    for (ItemDecorationUI* row : Rows())
        if (row->DecorationItemData().KeyCode == keyCode) return row;
    return nullptr;
}

void MDecoration::SnapTo(engine::Vec3 target) {
    engine::RectTransform* area = rectTransform.Get();
    if (!area) return;
    // Layout is brought up to date before the content is moved, so the move starts from current
    // sizes. The target is used as the anchored position as it is, without its z.
    if (auto* ui = area->GetNode().GetWorld().GetSystem<engine::UiSystem>()) ui->UpdateLayout();
    auto* scroll = area->GetNode().GetComponent<engine::ScrollView>();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (content) content->SetAnchoredPosition({target.x, target.y});
}

// Before :: the name lookup considers only namespaces and types, so Rows::Live reaches the shared
// helper and not this method of the same name.
std::vector<ItemDecorationUI*> MDecoration::Rows() const { return Rows::Live(lstItemDecoration); }

void MDecoration::RemapReferences(const engine::CloneMap& map) {
    // The base class remaps its own references first; the template and the row list are added
    // here.
    ManagerSubList::Remap(map);
    map.Remap(itemDecoration);
    Rows::Remap(map, lstItemDecoration);
}

}  // namespace Game::UI::Shop
