// The scene side of an interactable item: the player's states call it on a look, a tap or a long hold and it raises
// the matching event to its item controller; on every change of its model it switches its collider and outline.
// At creation it finds its outline and collider on its own object when they are not set, moves the object to the
// "Item" layer, switches the outline off and hides the lock sign.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/core/behaviour.h"
#include "world/entity/entity_type.h"
#include "world/entity/item_model.h"
#include "world/entity/tutorial_object.h"
#include "world/hub/event.h"

namespace engine {
class Collider;
class Label;
class Node;
class Outline;
}  // namespace engine

namespace Game::Level::Entity {

inline constexpr int kItemLayer = 6;

class ItemView final : public engine::ComponentOf<ItemView, Core::BehaviourWithModel<ItemModel>>,
                       public ITutorialObject {
public:
    ItemView() = default;
    // Copies what is authored; the copy has no listeners and its own references inside the copied object.
    ItemView(const ItemView& other);

    // ---- authored (all optional)
    engine::Weak<engine::Outline> outline;    // taken from the same object at creation when unset
    engine::Weak<engine::Collider> collider;  // likewise
    engine::Weak<engine::Node> objectLock;    // the lock sign
    engine::Weak<engine::Label> txtRequire;   // the lock sign's text
    engine::Weak<engine::Node> centerPoint;   // where the tutorial aims; the view's own object when unset

    Managers::Event<ItemView&, bool> PLAYER_LOOK_AT_ITEM;
    Managers::Event<ItemView&> PLAYER_TOUCHED_ITEM;
    Managers::Event<ItemView&> PLAYER_LONGHOLD_ITEM;

    // How the item takes the player's input; copied by its controller when the controller is made.
    Entity::ItemType Type() const { return _type; }
    void SetType(Entity::ItemType type) { _type = type; }
    // The tutorial owns the outline (between ActiveOutLine and FinishTutorial).
    bool IsTutorial() const { return _isTutorial; }

    // The player's states: the crosshair moved onto (true) or off (false) the item, a tap, a long hold.
    void PlayerLookAtItem(bool value) { PLAYER_LOOK_AT_ITEM.Invoke(*this, value); }
    void PlayerTouchedItem() { PLAYER_TOUCHED_ITEM.Invoke(*this); }
    void PlayerLongHoldItem() { PLAYER_LONGHOLD_ITEM.Invoke(*this); }

    void TurnOnCollider(bool enable);
    // Whether the collider and outline are already as a change of `model` would set them: marking it changed
    // would do nothing here.
    bool Shows(const ItemModel& model) const;
    // Takes the collider from the object when unset; enables a disabled one before making it a trigger.
    void SetTriggerCollide(bool isTrigger);
    // Shows the lock sign with `content` (untouched when it shows that text already); nothing without a sign.
    void ShowRequireUnlock(const std::string& content);
    void HidenRequireUnlock();

    engine::Node& CenterPoint() override;
    void ActiveOutLine(bool enable) override;
    void FinishTutorial(bool finish) override;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnModelChanged(ItemModel& model) override;

private:
    void SetOutlineVisible(bool visible);

    Entity::ItemType _type = Entity::ItemType::None;
    bool _isTutorial = false;
};

}  // namespace Game::Level::Entity
