/*
 * Turns the player's input into events and the model's flags into collider and outline state. A
 * change of the model arrives in OnModelChanged, where a lock beats both outline flags. While the
 * tutorial flag is set the outline is left alone, but the collider still follows the lock. Shows
 * repeats the same conditions as a test, so a change to one must be made in the other.
 */
#include "world/entity/item_view.h"

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Game::Level::Entity {

// The tutorial flag is left out, so a copy of an item the tutorial is holding starts free and
// follows its own model.
ItemView::ItemView(const ItemView& other)
    : ComponentOf(other),
      ITutorialObject(other),
      outline(other.outline),
      collider(other.collider),
      objectLock(other.objectLock),
      txtRequire(other.txtRequire),
      centerPoint(other.centerPoint),
      _type(other._type) {}

void ItemView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(outline);
    map.Remap(collider);
    map.Remap(objectLock);
    map.Remap(txtRequire);
    map.Remap(centerPoint);
}

void ItemView::Awake() {
    if (!outline) outline = GetComponent<engine::Outline>();
    SetOutlineVisible(false);
    if (!collider) collider = GetComponent<engine::Collider>();
    GetNode().SetLayer(kItemLayer);
    if (auto* sign = objectLock.Get()) sign->SetActive(false);
}

void ItemView::OnModelChanged(ItemModel& model) {
    if (model.IsLocked) {
        TurnOnCollider(false);
        if (!_isTutorial) SetOutlineVisible(false);
    } else {
        TurnOnCollider(true);
        if (!_isTutorial) SetOutlineVisible(model.IsOutline || model.IsPickable);
    }
}

bool ItemView::Shows(const ItemModel& model) const {
    const engine::Collider* c = collider.Get();
    // The collider should be on exactly when the item is unlocked, so equal values mean a
    // mismatch: a disabled collider (false) on an unlocked item (false) still needs the change.
    if (c && c->Enabled() == model.IsLocked) return false;
    if (_isTutorial) return true;
    const engine::Outline* line = outline.Get();
    return !line || line->Enabled() == (!model.IsLocked && (model.IsOutline || model.IsPickable));
}

void ItemView::SetOutlineVisible(bool visible) {
    if (auto* line = outline.Get()) line->SetVisible(visible);
}

void ItemView::TurnOnCollider(bool enable) {
    if (auto* c = collider.Get()) c->SetEnabled(enable);
}

void ItemView::SetTriggerCollide(bool isTrigger) {
    if (!collider) collider = GetComponent<engine::Collider>();
    auto* c = collider.Get();
    if (!c) return;
    if (isTrigger && !c->Enabled()) c->SetEnabled(true);
    c->SetTrigger(isTrigger);
}

void ItemView::ShowRequireUnlock(const std::string& content) {
    auto* sign = objectLock.Get();
    if (!sign) return;
    auto* label = txtRequire.Get();
    if (sign->ActiveSelf() && (!label || label->Text() == content)) return;
    sign->SetActive(true);
    if (label) label->SetText(content);
}

void ItemView::HidenRequireUnlock() {
    if (auto* sign = objectLock.Get()) sign->SetActive(false);
}

engine::Node& ItemView::CenterPoint() {
    if (auto* point = centerPoint.Get()) return *point;
    return GetNode();
}

// Passing false still claims the outline: it goes dark and stays so through model changes until
// FinishTutorial.
void ItemView::ActiveOutLine(bool enable) {
    SetOutlineVisible(enable);
    _isTutorial = true;
}

// The argument is not read; either value releases the outline.
void ItemView::FinishTutorial(bool) {
    _isTutorial = false;
    SetOutlineVisible(false);
}

}  // namespace Game::Level::Entity
