/*
 * Tracks which pointers went down on a widget and which are over it, and derives the tint from
 * those two sets and the interactable state. Handlers change the sets, then call UpdateLook, which
 * works the look out afresh instead of storing it.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (on == _interactable) return;
    _interactable = on;
    // Forget held pointers, so a finger still down when input is allowed again does not show as a
    // press.
    if (!on) _down.clear();
    UpdateLook();
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (Node* n = &GetNode(); n; n = n->Parent())
        if (const CanvasGroup* g = n->GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
            if (!g->Interactable()) return false;
            // The group's own veto is tested first; ignoring parents only spares the widget the
            // groups further up.
            if (g->IgnoreParentGroups()) break;
        }
    return true;
}

bool Selectable::IsPressed() const {
    // A finger that slides off stays in _down, so sliding back shows the press again.
    for (std::int32_t id : _down)
        if (_inside.count(id)) return true;
    return false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    _down.insert(e.pointerId);
    _inside.insert(e.pointerId);
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    _down.erase(e.pointerId);
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    _inside.insert(e.pointerId);
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData& e) {
    _inside.erase(e.pointerId);
    UpdateLook();
}

void Selectable::OnUiEnable() {
    _down.clear();
    _inside.clear();
    UpdateLook();
}

void Selectable::OnUiDisable() {
    _down.clear();
    _inside.clear();
    UpdateLook();
}

void Selectable::UpdateLook() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    bool live = IsActiveAndEnabled();
    // A component that is off is not tinted as disabled, although IsInteractable is false for it
    // too.
    g->SetTint(live && !IsInteractable() ? tints.disabled : IsPressed() ? tints.pressed : tints.normal);
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    onClick();
}

}  // namespace engine
