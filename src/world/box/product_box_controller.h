// The controller of one delivered box: a box of one product type filled with that many product objects, or a box
// holding one piece of furniture or one decoration. It lies loose as a physics body, flies into the player's hands
// when picked up, is opened, closed and thrown there, gives its products to racks and takes them back, and goes
// away when it hits the trash can empty. Its saved record (Model) is kept in step with it: the pose while it moves,
// the lid, the count and the product type.
//
// Made by the object-pool module through Create, which enters the initialize state at once; the pool then injects
// it and registers it with the hub. Shared-owned; its states are injected from its child container.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "foundation/core/injection.h"
#include "foundation/core/state.h"
#include "world/box/product_box_state.h"
#include "world/box/product_box_view.h"
#include "world/entity/entity_controller.h"
#include "world/slots/product_slot_controller.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine
namespace Game::Domain {
struct ProductBoxModel;
}
namespace Game::Level {
class LevelView;
}

namespace Game::Level::Entity {

class IProductBoxPool;

class ProductBoxController final : public EntityController {
    struct Key {};

public:
    // Below this height (metres) a box has fallen out of the world.
    static constexpr float kFallLimit = -20;
    // Seconds after a throw before the box collides with the player again.
    static constexpr float kIgnorePlayerTime = 0.5f;

    // A box on `view` for the saved `model`, its states injected from a child of `context`, initialized.
    static std::shared_ptr<ProductBoxController> Create(ProductBoxView& view,
                                                        std::shared_ptr<Domain::ProductBoxModel> model,
                                                        const Injection::Context& context);

    ProductBoxController(Key, ProductBoxView& view, std::shared_ptr<Domain::ProductBoxModel> model,
                         const Injection::Context& context);
    ~ProductBoxController() override;

    void InjectFields(Injection::Injector& inject) override;

    // None once the view is gone.
    ProductBoxView* View() const { return _view.Get(); }
    Core::StateManager<ProductBoxState>& StateManager() const { return *_stateManager; }
    ProductBoxState* CurrentState() const { return _stateManager->Current(); }
    Entity::ProductSlotController& ProductSlotController() { return *_productSlotController; }
    Domain::ProductBoxModel& Model() const { return *_model; }
    const std::shared_ptr<Domain::ProductBoxModel>& SharedModel() const { return _model; }
    bool IsProductBox() const;
    bool IsDisposed() const { return _disposed; }

    // Injects the state from the box's child container, leaves the current one and enters it; ignored once
    // disposed (a late tween or routine).
    void SwitchToState(std::shared_ptr<ProductBoxState> state);

    // Picks the box up into `inventoryHolder` (the player's hands): it flies there and is then held. Only a loose,
    // unlocked box; nothing otherwise.
    void PickUp(engine::Node& inventoryHolder);
    // A tap on a loose box picks it up into the hands of the level's player; nothing without them.
    void OnPlayerTouchedItem(Entity::ItemController& item) override;
    // While loose, the preview panel shows the box's contents exactly while it is looked at.
    void OnPlayerLookAtItem(Entity::ItemController& item) override;
    void OnPlayerLongHoldItem(Entity::ItemController& item) override;
    // An empty box lying loose goes back to the pool; otherwise nothing.
    void OnCollisionWithTrashCan();
    // Writes the pose into the model.
    void OnCollisionWithFloor();
    // The restocker may pick it: it lies loose.
    bool IsRestockerCanHold() const;

    // ---- used by the states
    // The view's world pose into the model's texts, the model marked changed. A lost box first returns to the drop
    // point, so the record never holds a pose the box cannot be rebuilt at.
    void WritePose();
    // A pose that is not finite or below kFallLimit: the box is put back at the drop point of `pool` (none: the
    // injected one), at rest. True when it was lost.
    bool ReturnIfLost(IProductBoxPool* pool = nullptr);
    // The box's collider stops (true) or resumes colliding with the player's body; with `later`, it resumes after
    // kIgnorePlayerTime.
    void IgnorePlayer(bool ignore);
    void CollideWithPlayerLater();
    LevelView* Level() const { return _levelView.Get(); }

    // Leaves the current state, stops the body, resets the rotation and detaches from the view's events.
    void Dispose() override;

private:
    engine::Task ResumePlayerCollision(engine::CancelToken cancel);
    engine::Collider* PlayerCollider() const;

    Injection::Inject<IProductBoxPool> _goPoolModule;
    Injection::Inject<LevelView> _levelView;
    engine::Weak<ProductBoxView> _view;
    std::shared_ptr<Core::StateManager<ProductBoxState>> _stateManager;
    std::unique_ptr<Entity::ProductSlotController> _productSlotController;
    std::shared_ptr<Domain::ProductBoxModel> _model;
    engine::Weak<engine::Collider> _ignoredPlayer;  // the player's body while the box ignores it
    engine::CancelSource _cts;
    bool _disposed = false;
};

}  // namespace Game::Level::Entity
