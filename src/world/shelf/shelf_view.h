// The scene side of a shelf: a movable entity with its furniture kind, its rack levels (in the order the content
// lists them, which is the order of the saved rack records), where customers stand to take products, and the
// outline the tutorial uses. Its item (the body) comes with the template tagged "Shelf" and taking long holds.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/config/catalogue_enums.h"
#include "world/entity/tutorial_object.h"
#include "world/replace/replaceable_entity_view.h"

namespace engine {
class Node;
class Outline;
}  // namespace engine

namespace Game::Level::Entity {

class ShelfRackView;

class ShelfView final : public engine::ComponentOf<ShelfView, ReplaceableEntityView>, public ITutorialObject {
public:
    ShelfView() { entityType = Entity::EntityType::Shelf; }

    // ---- authored
    Config::FurnitureType furnitureType = Config::FurnitureType::None;
    std::vector<engine::Weak<ShelfRackView>> shelfRackViews;
    engine::Weak<engine::Node> customerPosition;
    engine::Weak<engine::Node> centerPoint;       // the view's own object when unset
    engine::Weak<engine::Outline> outline;        // the plain outline
    engine::Weak<engine::Node> outlinableObject;  // an object carrying its own outline; preferred when set

    Config::FurnitureType FurnitureType() const { return furnitureType; }
    const std::vector<engine::Weak<ShelfRackView>>& ShelfRackViews() const { return shelfRackViews; }
    engine::Node* CustomerPosition() const { return customerPosition.Get(); }
    // The second rack, where the tutorial points; none when there is no second.
    ShelfRackView* GetShelfRackViewTut() const;

    engine::Node& CenterPoint() override;
    void ActiveOutLine(bool enable) override;
    void FinishTutorial(bool finish) override;

    // While the shelf moves its racks cannot be looked at or touched: their colliders go off, and come back on
    // when it stops.
    void StartReplace(bool isRepair) override;
    void StopReplace() override;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void TurnOnRackColliders(bool enable);
};

}  // namespace Game::Level::Entity
