/*
 * Fills the level-up popup: picks a banner picture and keeps the unlock lines, each a clone of one
 * template placed under a shared root. No separate list of lines is held; they are found again
 * from the root's children, which is why the template and lines already being destroyed are
 * filtered out there. A missing widget makes a method do nothing or return an empty result.
 */
#include "hud/levelup/level_up_hud_view.h"

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Game::UI::Hud {

void ItemLevelUp::Setup(const std::string& content) {
    if (engine::Label* label = _txtDescription.Get(); label && label->Text() != content) label->SetText(content);
}

void LevelUpHudView::ClearItems() {
    // Items() hands back its own list, so changing the nodes here does not disturb a walk over the
    // root's children.
    for (ItemLevelUp* item : Items()) {
        item->GetNode().SetActive(false);  // out of the layout at once; gone at the end of the frame
        item->GetNode().Destroy();
    }
}

std::vector<ItemLevelUp*> LevelUpHudView::Items() const {
    std::vector<ItemLevelUp*> items;
    engine::Node* root = _root.Get();
    if (!root) return items;
    for (engine::Node* child : root->Children())
        if (auto* item = child->GetComponent<ItemLevelUp>();
            item && item != _itemLevelUp.Get() && !child->IsDestroying())
            items.push_back(item);
    return items;
}

void LevelUpHudView::SetBanner() {
    engine::Image* banner = _banner.Get();
    if (!banner || _banners.empty()) return;
    const int pick = engine::Engine::Current()->GetRandom().Range(0, int(_banners.size()));
    banner->SetSprite(_banners[std::size_t(pick)]);
}

ItemLevelUp* LevelUpHudView::SpawnItem() {
    ItemLevelUp* itemTemplate = _itemLevelUp.Get();
    engine::Node* root = _root.Get();
    if (!itemTemplate || !root) return nullptr;
    engine::Node& copy = GetWorld().Instantiate(itemTemplate->GetNode(), root);
    // The template is kept inactive, so its copy has to be switched on to show.
    copy.SetActive(true);
    return copy.GetComponent<ItemLevelUp>();
}

void LevelUpHudView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_btnClose);
    map.Remap(_banner);
    map.Remap(_txtLevelUp);
    map.Remap(_itemLevelUp);
    map.Remap(_root);
}

}  // namespace Game::UI::Hud
