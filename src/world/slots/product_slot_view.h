// The slot points of a product holder (a rack level, the inside of a box, a desk tray, a basket), laid out by the
// content: one list in filling order, or with `supportMultiSlot` one list per product type, the default list
// serving every type without its own. Point i holds the i-th product.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/config/catalogue_enums.h"

namespace engine {
class Node;
}

namespace Game::Level::Entity {

struct MultipleSlotDict {
    Entity::ProductType ProductType = Entity::ProductType::None;
    std::vector<engine::Weak<engine::Node>> Slots;  // filling order
};

class ProductSlotView final : public engine::ComponentOf<ProductSlotView> {
public:
    using SlotList = std::vector<engine::Weak<engine::Node>>;

    // ---- authored
    bool supportMultiSlot = false;
    SlotList slots;  // the default points, filling order
    std::vector<MultipleSlotDict> multipleSlotDict;

    const SlotList& Slots() const { return slots; }
    // The list of `productType`'s own entry with per-type lists on, else the default list.
    const SlotList& GetSlots(Entity::ProductType productType) const;

    // ---- laying out (for whoever builds the holder)
    // Without per-type lists: the default list becomes the children of the child "Default", in child order.
    void AutoGetSlot();
    // With per-type lists and a default list: (re)makes `productType`'s entry as a child named after the type
    // holding a copy of each default point, named "{type}_{index}". An older entry and its child go first.
    void CreateSlotsForProductType(Entity::ProductType productType);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::Level::Entity
