/*
 * A tap or either setter goes through Set, and enabling the component applies the current state to
 * the check graphic again.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(checkGraphic);
}

void Toggle::OnUiEnable() {
    Selectable::OnUiEnable();
    ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the value it already has notifies nobody.
    if (on == _isOn) return;
    _isOn = on;
    ShowCheck();
    if (notify) onValueChanged(on);
}

void Toggle::ShowCheck() {
    if (Graphic* g = checkGraphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace engine
