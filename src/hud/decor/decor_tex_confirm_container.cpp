/*
 * Wires the confirm box's buttons to click handlers that run whichever callback is set at that
 * moment, and do nothing when none is. The owner pairs InitLoadButton with UnInitLoadButton and
 * sets the callbacks itself; the text and the visible button groups are set separately.
 */
#include "hud/decor/decor_tex_confirm_container.h"

#include "engine/scene/node.h"
#include "foundation/config/decoration_item_config.h"

namespace Game::UI::Hud {

using Self = DecorTexConfirmContainer;

void DecorTexConfirmContainer::InitLoadButton() {
    if (ItemIPointBtn* b = _btnEquip.Get()) b->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickEquip));
    if (ItemIPointBtn* b = _btnCancel.Get()) b->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickCancel));
    if (ItemIPointBtn* b = _btnOk.Get()) b->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickOk));
}

void DecorTexConfirmContainer::UnInitLoadButton() {
    // A delegate built again from the same object and method names the handler to remove, so other
    // handlers on the button are not addressed here.
    if (ItemIPointBtn* b = _btnEquip.Get()) b->UnRegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickEquip));
    if (ItemIPointBtn* b = _btnCancel.Get()) b->UnRegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickCancel));
    if (ItemIPointBtn* b = _btnOk.Get()) b->UnRegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickOk));
}

void DecorTexConfirmContainer::OnClickEquip() {
    // The callback may close the box and clear both callbacks.
    if (auto callback = CallBackEquip) callback();
}

void DecorTexConfirmContainer::OnClickCancel() {
    // The local copy keeps the function alive while it runs, since closing the box sets the member
    // to null.
    if (auto callback = CallBackCancel) callback();
}

void DecorTexConfirmContainer::OnClickOk() { OnClickCancel(); }

void DecorTexConfirmContainer::UpdateText(const Config::DecorationItemData& item) {
    if (engine::Label* label = _textMessger.Get()) label->SetText("Use <color=#fadc2e>" + item.Name + "</color>?");
}

// The OK group takes the opposite value, so it is not left showing beside the other two.
void DecorTexConfirmContainer::RefreshBtnBuy(bool canBuy) {
    if (engine::Node* n = _parentBtnBuy.Get()) n->SetActive(canBuy);
    if (engine::Node* n = _parentBtnCancel.Get()) n->SetActive(canBuy);
    if (engine::Node* n = _parentBtnOk.Get()) n->SetActive(!canBuy);
}

void DecorTexConfirmContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_parentBtnBuy);
    map.Remap(_parentBtnCancel);
    map.Remap(_parentBtnOk);
    map.Remap(_btnEquip);
    map.Remap(_btnCancel);
    map.Remap(_btnOk);
    map.Remap(_textMessger);
}

}  // namespace Game::UI::Hud
