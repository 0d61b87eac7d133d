/*
 * Keeps a tab pressed from its tap until its owner calls ResetClick. A tap passes from the button
 * through OnClick, which locks the tab and lights it before calling the owner's handler, and the
 * subclass's Paint then sets the colours. The button must be known before RegisterOnClick, either
 * set in the scene or found in Awake.
 */
#include "menus/tabs/item_tag.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Game::UI {

void ItemTag::Awake() {
    if (!imageBG) imageBG = GetNode().GetComponent<engine::Image>();
}

void ItemTag::OnActiveColor(bool active) {
    IsActiveColor = active;
    if (engine::Image* bg = imageBG.Get()) bg->SetEnabled(active);
}

void ItemTag::OnClick() {
    if (!IsCanClick) return;
    // Cleared before the handler runs, so a click raised from inside it is ignored unless the
    // handler has released this tab.
    IsCanClick = false;
    OnActiveColor(true);
    if (actionClick) actionClick();
    Paint(true);
}

void ItemTag::ResetClick() {
    IsCanClick = true;
    OnActiveColor(false);
    Paint(false);
}

void ItemTag::RegisterOnClick(const engine::Delegate<>& callback) {
    if (!callback || !button) return;
    actionClick = callback;
    // Registering again only swaps the handler; hooking the button twice would run OnClick twice
    // per tap.
    if (_listening) return;
    _clicks.Register(button.Get(), engine::Delegate<>::Bind(this, &ItemTag::OnClick), *this);
    _listening = true;
}

void ItemTag::UnRegisterOnClick(const engine::Delegate<>& callback) {
    // The button stays hooked, so a tap still presses the tab, just without a handler.
    if (callback && actionClick == callback) actionClick = {};
}

void ItemTag::RemoveAllEventOnClick() {
    actionClick = {};
    _clicks.RemoveAll();
    // Lets the next RegisterOnClick hook the button again.
    _listening = false;
}

void ItemTag::RemapReferences(const engine::CloneMap& map) {
    map.Remap(imageBG);
    map.Remap(rectTranformTarget);
    map.Remap(button);
}

void ItemTabBtn::Awake() {
    ItemTag::Awake();
    if (!button) button = GetNode().GetComponent<engine::Button>();
    if (!rectTranformTarget) rectTranformTarget = GetNode().GetComponent<engine::RectTransform>();
}

void ItemTabBtn::ForceClickVisual() {
    IsCanClick = false;
    OnActiveColor(true);
    Paint(true);
}

void ItemTabBtn::Paint(bool pressed) {
    engine::Image* icon = iconTab.Get();
    engine::Label* text = textTab.Get();
    if (!icon || !text) return;
    const engine::Color c = pressed ? colorIconOnActive : colorIconDefault;
    icon->SetColor(c);
    text->SetColor(c);
}

void ItemTabBtn::RemapReferences(const engine::CloneMap& map) {
    ItemTag::RemapReferences(map);
    map.Remap(iconTab);
    map.Remap(textTab);
}

void ItemTagBtn::Awake() {
    ItemTag::Awake();
    if (!button) button = GetNode().GetComponent<engine::Button>();
    // Replaces any target set in the scene, whereas ItemTabBtn looks one up only when none is set.
    rectTranformTarget = GetNode().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* rect = rectTranformTarget.Get()) {
        anchorMin = rect->AnchorMin();
        anchorMax = rect->AnchorMax();
    }
}

void ItemTagBtn::Paint(bool pressed) {
    if (engine::Label* text = tagText.Get()) text->SetColor(pressed ? colorTextOnActive : colorTextDefault);
}

void ItemTagBtn::RemapReferences(const engine::CloneMap& map) {
    ItemTag::RemapReferences(map);
    map.Remap(tagText);
}

}  // namespace Game::UI
