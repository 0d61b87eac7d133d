/*
 * Shows a rack's price badge and switches its tag between the normal and the high-price material.
 * Awake starts with an empty text and the badge and warning hidden; the controller then fills the
 * text and icon and picks the look. The references are weak and checked at each use, so a missing
 * part of the rack is skipped while the rest still works.
 */
#include "world/shelf/shelf_rack_view.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "world/entity/item_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

namespace {
void SetActive(const engine::Weak<engine::Node>& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}
// The renderer is looked up through the tag's item view, so without that view the tag has no look
// to change or to report.
engine::MeshRenderer* TagRenderer(const ShelfRackView& view) {
    ItemView* tag = view.PriceTagItemView();
    return tag ? tag->GetComponent<engine::MeshRenderer>() : nullptr;
}
}  // namespace

void ShelfRackView::Awake() {
    SetPriceText("");
    GetNode().SetTag("Rack");
    // The rack and its tag both take taps and looks.
    if (!itemView) itemView = GetComponent<ItemView>();
    if (ItemView* item = itemView.Get()) item->SetType(ItemType::Touchable);
    if (ItemView* tag = priceTagItemView.Get()) tag->SetType(ItemType::Touchable);
    if (engine::Image* image = avatar.Get()) image->GetNode().SetActive(false);
    SetActive(canVas, false);
    SetActive(warning, false);
}

void ShelfRackView::SetPriceText(const std::string& text) {
    if (engine::Label* label = priceText.Get()) label->SetText(text);
}

void ShelfRackView::ShowAvatar(const std::shared_ptr<engine::Sprite>& icon) {
    engine::Image* image = avatar.Get();
    // Without an icon the old sprite stays on the image, which is merely hidden.
    if (icon && image) image->SetSprite(icon);
    if (image) image->GetNode().SetActive(icon != nullptr);
    SetActive(canVas, icon != nullptr);
}

std::shared_ptr<engine::Sprite> ShelfRackView::FindIcon(const std::string& icon) const {
    return iconOf ? iconOf(icon) : nullptr;
}

void ShelfRackView::SetColorPriceTag(bool isHighPrice) {
    engine::MeshRenderer* renderer = TagRenderer(*this);
    if (!renderer) return;
    const auto& wanted = isHighPrice ? highPriceTag : normalPriceTag;
    // Returning here leaves the warning sign alone too, so sign and material change together. A
    // missing material keeps the current look rather than clearing it.
    if (!wanted || renderer->SharedMaterial() == wanted) return;
    SetActive(warning, isHighPrice);
    renderer->SetSharedMaterial(wanted);
}

bool ShelfRackView::IsHighPriceTag() const {
    // The look is read from the renderer's material, not from a stored flag, so it must remain one
    // of the two shared materials for this and SetColorPriceTag to recognise it.
    const engine::MeshRenderer* renderer = TagRenderer(*this);
    return renderer && highPriceTag && renderer->SharedMaterial() == highPriceTag;
}

// Points a copied rack's references at its own parts. A new weak reference to a part of the rack
// belongs here as well; the two tag materials and iconOf are left as they are, common to all
// copies.
void ShelfRackView::RemapReferences(const engine::CloneMap& map) {
    EntityView::RemapReferences(map);
    map.Remap(productSlotView);
    map.Remap(priceText);
    map.Remap(priceTag);
    map.Remap(avatar);
    map.Remap(canVas);
    map.Remap(priceTagItemView);
    map.Remap(arrowContainer);
    map.Remap(warning);
}

}  // namespace Game::Level::Entity
