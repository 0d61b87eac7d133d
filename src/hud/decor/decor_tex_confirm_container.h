// The small confirm box of the style preview: "Use <name>?" with Equip and Cancel (and an OK group for a style
// that cannot be bought here). The mediator sets the two callbacks; the box only forwards the clicks.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Config {
struct DecorationItemData;
}

namespace Game::UI::Hud {

class DecorTexConfirmContainer final : public engine::ComponentOf<DecorTexConfirmContainer> {
public:
    engine::Weak<engine::Node> _parentBtnBuy, _parentBtnCancel, _parentBtnOk;
    engine::Weak<ItemIPointBtn> _btnEquip, _btnCancel, _btnOk;
    engine::Weak<engine::Label> _textMessger;
    std::function<void()> CallBackEquip;
    std::function<void()> CallBackCancel;
    // Authored; when set, the mediator's show stops right after taking the box.
    bool IsShowing = false;

    // Click handlers of the three buttons, each only when the button exists.
    void InitLoadButton();
    void UnInitLoadButton();
    void OnClickEquip();
    // Cancel and OK both cancel.
    void OnClickCancel();
    void OnClickOk();
    // "Use <name>?", the name in yellow.
    void UpdateText(const Config::DecorationItemData& item);
    // The buy and cancel groups when true, the OK group when false.
    void RefreshBtnBuy(bool canBuy);
    ItemIPointBtn* GetbtnEquip() const { return _btnEquip.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
