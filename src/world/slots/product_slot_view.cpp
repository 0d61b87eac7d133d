/*
 * Keeps slot points as weak node references, taken from child nodes or copied per product type
 * from the default list. Lookups hand out references into these lists, so rebuilding an entry can
 * invalidate one still held.
 */
#include "world/slots/product_slot_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "foundation/core/utilities/enum_utils.h"

namespace Game::Level::Entity {

const ProductSlotView::SlotList& ProductSlotView::GetSlots(Entity::ProductType productType) const {
    if (!supportMultiSlot) return slots;
    // A matching entry wins even when its list is empty.
    for (const MultipleSlotDict& entry : multipleSlotDict)
        if (entry.ProductType == productType) return entry.Slots;
    return slots;
}

void ProductSlotView::AutoGetSlot() {
    if (supportMultiSlot) return;
    // Cleared before the lookup, so a missing "Default" child leaves the list empty.
    slots.clear();
    engine::Node* defaults = GetNode().Find("Default");
    if (!defaults) return;
    for (engine::Node* child : defaults->Children()) slots.emplace_back(child);
}

void ProductSlotView::CreateSlotsForProductType(Entity::ProductType productType) {
    if (!supportMultiSlot || productType == Entity::ProductType::None || slots.empty()) return;
    const std::string name = Core::EnumUtils::GetName(productType);
    auto old = std::find_if(multipleSlotDict.begin(), multipleSlotDict.end(),
                            [&](const MultipleSlotDict& entry) { return entry.ProductType == productType; });
    if (old != multipleSlotDict.end()) {
        for (auto& point : old->Slots)
            if (engine::Node* node = point.Get()) node->Destroy();
        multipleSlotDict.erase(old);
    }
    // Must precede AddChild, or the search by name could hit the new holder.
    if (engine::Node* oldHolder = GetNode().Find(name)) oldHolder->Destroy();

    engine::Node& holder = GetNode().AddChild(name);
    MultipleSlotDict entry{productType, {}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Node* source = slots[i].Get();
        // A dead point is skipped but still counted: with point 1 of 3 gone, copies ending _0 and
        // _2 land at positions 0 and 1.
        if (!source) continue;
        engine::Node& copy = holder.AddChild(fmt::format("{}_{}", name, i));
        copy.SetPositionAndRotation(source->Position(), source->Rotation());
        entry.Slots.emplace_back(&copy);
    }
    multipleSlotDict.push_back(std::move(entry));
}

void ProductSlotView::RemapReferences(const engine::CloneMap& map) {
    // Default and per-type points both need remapping.
    for (auto& point : slots) map.Remap(point);
    for (auto& entry : multipleSlotDict)
        for (auto& point : entry.Slots) map.Remap(point);
}

}  // namespace Game::Level::Entity
