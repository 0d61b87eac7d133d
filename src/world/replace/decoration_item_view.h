// The scene side of a decoration: a movable entity that darkens while it moves (each renderer wears darkened copies
// of its materials, without glow) and gets its own materials back when the move ends.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "foundation/config/catalogue_enums.h"
#include "world/replace/replaceable_entity_view.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Game::Level::Entity {

class DecorationItemView final : public engine::ComponentOf<DecorationItemView, ReplaceableEntityView> {
public:
    DecorationItemView() { entityType = Entity::EntityType::DecorationItem; }

    // ---- authored
    Config::DecorationItemType decorationItemType = Config::DecorationItemType::None;

    Config::DecorationItemType DecorationItemType() const { return decorationItemType; }

    void StartReplace(bool isRepair) override;
    void StopReplace() override;

protected:
    // The base's creation step, then the darkened copies of every renderer's materials below it.
    void Awake() override;

private:
    struct InitMat {
        std::vector<std::shared_ptr<engine::Material>> DefaultMats, newMats;
    };
    void ResetColor();

    std::vector<engine::Weak<engine::MeshRenderer>> _childMeshRenderers;
    std::vector<InitMat> initMatColor;  // one per entry of _childMeshRenderers
};

}  // namespace Game::Level::Entity
