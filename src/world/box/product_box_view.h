// The scene side of a product box: its body and collider, the slot points inside, the lid's clips, the icon printed
// on it, and the walls its trigger overlaps while the player holds it. It raises CollisionWithTrashCan when it hits
// the trash can and CollisionWithFloor when it hits the floor, the ground or another box. Pooled: the object-pool
// module hands the same view to one box controller after another. Its looks are built by the content.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "foundation/config/product_config.h"
#include "world/entity/entity_view.h"
#include "world/entity/tutorial_object.h"
#include "world/hub/event.h"

namespace engine {
class Animation;
class Collider;
class Node;
class Rigidbody;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Game::Domain {
struct ProductBoxModel;
}
namespace Game::Level {
class LevelView;
}

namespace Game::Level::Entity {

class ProductSlotView;

class ProductBoxView final : public engine::ComponentOf<ProductBoxView, EntityView>, public ITutorialObject {
public:
    // The printed icon fits in a square of this side, in the sprite's own units.
    static constexpr float kIconFit = 3;

    ProductBoxView() { entityType = Entity::EntityType::ProductBox; }
    ProductBoxView(const ProductBoxView& other);

    Managers::Event<> CollisionWithTrashCan;
    Managers::Event<> CollisionWithFloor;

    // ---- authored
    Config::ProductBoxType productBoxType = Config::ProductBoxType::Box;  // Rack: an open tray that never closes
    engine::Weak<engine::Rigidbody> rigidbody;
    engine::Weak<engine::Collider> collider;  // taken from the same object at creation when unset
    engine::Weak<ProductSlotView> productSlotView;
    engine::Weak<engine::Animation> animation;  // clips "Open" and "Close"; none for a tray
    engine::Weak<engine::SpriteRenderer> spriteRendererAvt;

    // The player holds it.
    bool IsHolding = false;

    Config::ProductBoxType ProductBoxType() const { return productBoxType; }
    engine::Rigidbody* Rigidbody() const { return rigidbody.Get(); }
    engine::Collider* Collider() const { return collider.Get(); }
    ProductSlotView* SlotView() const { return productSlotView.Get(); }

    // The level's box preview panel shows (or hides) what this box holds; a failure is written to the crash log.
    void ShowInfo(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView);
    void ShowInfoHold(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView);
    // Plays "Open" or "Close" when the box has clips; with `isInit` it lands on the clip's end at once. The goods
    // inside a shut carton are not drawn: they show as the lid starts to open and go once it has closed.
    void PlayAnimation(bool open, bool isInit);
    // Shows or hides the printed icon; a sprite is fitted into kIconFit × kIconFit at the icon's authored scale.
    void ActiveAvt(bool isActive, std::shared_ptr<engine::Sprite> sprite);
    // Its trigger overlaps a wall: the box may not be thrown from here.
    bool IsCollidedWithWall() const { return !_collidedWall.empty(); }
    // `size` fitted into kIconFit × kIconFit, keeping its aspect; smaller sizes stay as they are.
    static engine::Vec2 GetSize(engine::Vec2 size);

    engine::Node& CenterPoint() override;
    void ActiveOutLine(bool enable) override;
    void FinishTutorial(bool finish) override;

    void RemapReferences(const engine::CloneMap& map) override;
    void OnTriggerEnter(engine::Collider& other) override { AddWall(other); }
    void OnTriggerStay(engine::Collider& other) override { AddWall(other); }
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override;
    void OnEnable() override { _collidedWall.clear(); }

private:
    void AddWall(engine::Collider& other);
    void HideContents(bool hidden);
    engine::Task HideContentsAfter(float seconds, engine::CancelToken cancel);

    std::vector<engine::Weak<engine::Node>> _collidedWall;
    float _avtScale = 0;  // the icon's authored x scale, read on first use
    engine::CancelSource _closing;
};

}  // namespace Game::Level::Entity
