/*
 * Switches an item's trail on and off, empties it on enable, and fills the type-to-pool map that
 * InventoryModule searches.
 */
#include "characters/inventory/inventory_view.h"

#include "engine/scene/node.h"

namespace Game::Level::Unit {

void InventoryView::ShowTrail() {
    if (engine::TrailRenderer* trail = _trail.Get()) trail->GetNode().SetActive(true);
}

void InventoryView::HideTrail() {
    if (engine::TrailRenderer* trail = _trail.Get()) trail->GetNode().SetActive(false);
}

void InventoryView::OnEnable() {
    if (engine::TrailRenderer* trail = _trail.Get()) trail->Clear();
}

// A type left out here has no pool, so GetInventory returns null for it.
void InventoryModuleView::Awake() { InventoryMap = {{InventoryType::ToiletPaper, ToiletPaperPool}}; }

}  // namespace Game::Level::Unit
