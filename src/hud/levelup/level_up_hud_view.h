// The level-up popup's view: a random banner over the title "Level {0}" and one line per thing the new level
// unlocks, built from a template under a root; a close button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

// One unlock line.
class ItemLevelUp final : public engine::ComponentOf<ItemLevelUp> {
public:
    engine::Weak<engine::Label> _txtDescription;

    void Setup(const std::string& content);
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(_txtDescription); }
};

class LevelUpHudView final : public engine::ComponentOf<LevelUpHudView, BaseHud> {
public:
    engine::Weak<ItemIPointBtn> _btnClose;
    engine::Weak<engine::Image> _banner;
    std::vector<std::shared_ptr<engine::Sprite>> _banners;  // one is picked at each show
    engine::Weak<engine::Label> _txtLevelUp;
    engine::Weak<ItemLevelUp> _itemLevelUp;  // the line template, inactive
    engine::Weak<engine::Node> _root;        // the lines' parent

    ItemIPointBtn* BtnClose() const { return _btnClose.Get(); }
    engine::Label* TxtLevelUp() const { return _txtLevelUp.Get(); }
    ItemLevelUp* ItemTemplate() const { return _itemLevelUp.Get(); }

    void ClearItems();
    // A banner drawn from _banners, each equally likely (the engine's random numbers).
    void SetBanner();
    // A new line from the template under _root; none without either.
    ItemLevelUp* SpawnItem();
    // The lines now under _root, in order.
    std::vector<ItemLevelUp*> Items() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
