// One decoration row of the manager tab. Decorations are won from the mystery box, not bought: a row the player
// does not own lies under a lock whose button leads to the mystery box; an owned placeable decoration reads
// "Place(n)" with the pieces in storage and sends one piece to the store as a box per tap; an owned style reads
// "Use" and opens the style preview, or shows that it is in use. Each row keeps its red dot and its entry in the
// saved list of new decorations, keyed by the decoration's name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "foundation/config/decoration_item_config.h"

namespace engine {
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine
namespace Game::UI {
class IndicatorView;
class ItemIPointBtn;
}  // namespace Game::UI

namespace Game::UI::Shop {

class ManagerContent;

class ItemDecorationUI final : public engine::ComponentOf<ItemDecorationUI> {
public:
    // ---- set in the scene
    engine::Weak<IndicatorView> _indicatorIcon;
    engine::Weak<ItemIPointBtn> _btnPurchase;
    engine::Weak<engine::Image> _icon;
    engine::Weak<engine::Label> _textName, _textDecorationType, _textDiscription, _textBtnPurchase, _textUsed,
        _textLocked, _textCountOwned;
    engine::Weak<engine::RectTransform> _lockPanel;
    engine::Weak<ItemIPointBtn> _btnLock;
    engine::Weak<engine::Node> _backOnActive;
    // A decoration's key code to its picture; set by whoever builds the rows.
    std::function<std::shared_ptr<engine::Sprite>(const std::string& keyCode)> iconOf;

    ItemIPointBtn* GetBtnPurchase() const { return _btnPurchase.Get(); }
    const Config::DecorationItemData& DecorationItemData() const { return _decorationItemData; }
    const Config::DecorationItemData& GetDecorationItemData() const { return _decorationItemData; }
    bool IsUnlock() const { return isUnlock; }
    int CountOwned() const { return countOwned; }
    int CountCurrent() const { return countCurrent; }

    void InitLoad(ManagerContent& managerContent, const Config::DecorationItemData& data);
    void LoadInfo(const Config::DecorationItemData& data);
    void RefreshBtnPurchase();
    void RefreshStatusBtnEquip(bool isActive);
    void UnlockItem();
    void SetCountOwned(int owned, int current);
    // Usable (true) or in use (false); a locked row keeps its button hidden either way.
    void ActiveBtnUse(bool isActive);
    void RefreshRequimentLevelStore(int storeLevel);
    void SeeIndicator();
    void OnClickPurchase();
    void OnClickLock();

    // Which look shows, for tests and the drive tool.
    enum class Look { Locked, Usable, InUse };
    Look CurrentLook() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void NewFlagRule();
    bool IsButtonEnabled() const;
    void SetButtonOn(bool on);

    ManagerContent* _managerContent = nullptr;  // the tab, which outlives its rows
    Config::DecorationItemData _decorationItemData;
    bool _hasData = false;
    bool isUnlock = false;
    int countOwned = 0;
    int countCurrent = 0;
};

}  // namespace Game::UI::Shop
