// The small items the inventory flies about (one kind so far: toilet paper), and the pools they come from.
#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component.h"
#include "foundation/core/pool/component_pool_factory.h"

namespace Game::Level::Unit {

enum class InventoryType { None = 0, ToiletPaper = 1 };

// One pooled item. Its trail sits on a child node, so that hiding the trail leaves the item shown; each time the
// item comes out of its pool the trail starts empty, or it would streak from where the item last landed.
class InventoryView final : public engine::ComponentOf<InventoryView> {
public:
    engine::Weak<engine::TrailRenderer> _trail;

    void ShowTrail();
    void HideTrail();
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(_trail); }

protected:
    void OnEnable() override;
};

// The inventory module's view: one pool per item kind.
class InventoryModuleView final : public engine::ComponentOf<InventoryModuleView> {
public:
    engine::Weak<Core::ComponentPoolFactory> ToiletPaperPool;
    // Filled when the view wakes.
    std::map<InventoryType, engine::Weak<Core::ComponentPoolFactory>> InventoryMap;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(ToiletPaperPool); }

protected:
    void Awake() override;
};

}  // namespace Game::Level::Unit
