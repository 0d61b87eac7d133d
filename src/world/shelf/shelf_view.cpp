/*
 * Handles a shelf's tutorial outline and keeps its racks out of reach during a move. Starting and
 * stopping a replacement run the base step first and then switch the colliders of all rack items.
 * The outline comes either from a separate object or from a plain outline component, and the
 * object wins when both are set.
 */
#include "world/shelf/shelf_view.h"

#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "world/entity/item_view.h"
#include "world/shelf/shelf_rack_view.h"

namespace Game::Level::Entity {

ShelfRackView* ShelfView::GetShelfRackViewTut() const {
    // Racks count from 0, so index 1 is the second; a shelf with a single rack gives none.
    return shelfRackViews.size() > 1 ? shelfRackViews[1].Get() : nullptr;
}

engine::Node& ShelfView::CenterPoint() {
    if (engine::Node* point = centerPoint.Get()) return *point;
    return GetNode();
}

void ShelfView::ActiveOutLine(bool enable) {
    if (engine::Node* object = outlinableObject.Get()) {
        object->SetActive(enable);
        // The object's active state is the actual switch, so its outline is made visible in both
        // cases and shows as soon as the object is active.
        if (auto* line = object->GetComponent<engine::Outline>()) line->SetVisible(true);
    } else if (engine::Outline* line = outline.Get()) {
        line->SetVisible(enable);
    }
}

// The outline goes off whatever the argument says.
void ShelfView::FinishTutorial(bool) {
    if (engine::Node* object = outlinableObject.Get())
        object->SetActive(false);
    else if (engine::Outline* line = outline.Get())
        line->SetVisible(false);
}

void ShelfView::StartReplace(bool isRepair) {
    ReplaceableEntityView::StartReplace(isRepair);
    TurnOnRackColliders(false);
}

void ShelfView::StopReplace() {
    ReplaceableEntityView::StopReplace();
    TurnOnRackColliders(true);
}

void ShelfView::TurnOnRackColliders(bool enable) {
    for (const auto& rack : shelfRackViews)
        if (ShelfRackView* view = rack.Get())
            if (ItemView* item = view->itemView.Get()) item->TurnOnCollider(enable);
}

void ShelfView::RemapReferences(const engine::CloneMap& map) {
    ReplaceableEntityView::RemapReferences(map);
    for (auto& rack : shelfRackViews) map.Remap(rack);
    map.Remap(customerPosition);
    map.Remap(centerPoint);
    map.Remap(outline);
    map.Remap(outlinableObject);
}

}  // namespace Game::Level::Entity
