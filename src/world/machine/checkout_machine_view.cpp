/*
 * Finds the machine's item view when the scene has not set it, writes the screen text and
 * recolours the trim, doing nothing where the needed scene part is absent.
 */
#include "world/machine/checkout_machine_view.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "world/entity/item_view.h"

namespace Game::Level::Entity {

void CheckoutMachineView::Awake() {
    if (!itemView) itemView = GetNode().GetComponentInChildren<ItemView>(true);
}

void CheckoutMachineView::SetMonitorText(const std::string& text) {
    if (engine::Label* label = _monitorText.Get()) label->SetText(text);
}

void CheckoutMachineView::SetTint(bool active) {
    engine::MeshRenderer* trim = _parentMeshRender.Get();
    const std::shared_ptr<engine::Material>& tint = active ? _activeTint : _disabledTint;
    if (!trim || !tint) return;
    engine::Material& own = trim->Material();
    // Only two colours are copied, so the tint materials stay unchanged and the trim keeps its
    // other properties.
    own.SetBaseColor(tint->BaseColor());
    own.SetEmission(tint->Emission());
}

// A cloned machine must point at its own nodes; the shared tints need no remapping.
void CheckoutMachineView::RemapReferences(const engine::CloneMap& map) {
    EntityView::RemapReferences(map);
    map.Remap(_customerPosition);
    map.Remap(_productToCheckoutPosition);
    map.Remap(_monitorText);
    map.Remap(_parentMeshRender);
}

}  // namespace Game::Level::Entity
