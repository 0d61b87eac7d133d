/*
 * Drives one box by joining its view, its saved model, its product slots and a state manager.
 * Create builds the controller and enters the first state; later, touches, throws and the pool
 * move it on through SwitchToState. View events come back as collision handlers, which write the
 * pose into the model or hand an empty box to the pool. A cancel source guards the one delayed
 * action, resuming collision with the player. Dispose has to run before the controller is dropped,
 * since it ends the state, the delay and the view's events.
 */
#include "world/box/product_box_controller.h"

#include <cmath>
#include <stdexcept>

#include "characters/player/first_person_controller.h"
#include "characters/player/player_view.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/save_records.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/box/product_box_ports.h"
#include "world/box/product_box_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

namespace {
// Finds the item view once and stores it in the box view for later calls. It runs while the base
// class is being constructed, so a view without one makes construction throw before any event is
// attached.
ItemView& ItemOf(ProductBoxView& view) {
    if (!view.itemView) view.itemView = view.GetNode().GetComponentInChildren<ItemView>(true);
    ItemView* item = view.itemView.Get();
    if (!item) throw std::invalid_argument("a product box view needs an item view on its object or below");
    return *item;
}
ProductSlotView& SlotsOf(ProductBoxView& view) {
    ProductSlotView* slots = view.SlotView();
    if (!slots) throw std::invalid_argument("a product box view needs its slot view");
    return *slots;
}
// NaN would fail the fall-limit comparison by itself, but an infinite height or a bad x, z or
// rotation would not, so each component is tested.
bool IsFinite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(engine::Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

std::shared_ptr<ProductBoxController> ProductBoxController::Create(ProductBoxView& view,
                                                                   std::shared_ptr<Domain::ProductBoxModel> model,
                                                                   const Injection::Context& context) {
    if (!model || model->Type != Domain::ProductBoxModel::kProductBoxType)
        throw std::invalid_argument("Invalid type for ProductBoxModel");
    auto box = EntityController::Create<ProductBoxController>(Key{}, view, std::move(model), context);
    // States inject the box by its own type, which its child container maps only from here on.
    box->SubInjector().Inject(*box->_stateManager);
    // Entered only after the state manager has been injected, because the manager in turn injects
    // each state it is given.
    box->SwitchToState(std::make_shared<ProductBoxInitializeState>());
    return box;
}

ProductBoxController::ProductBoxController(Key, ProductBoxView& view, std::shared_ptr<Domain::ProductBoxModel> model,
                                           const Injection::Context& context)
    : EntityController(Entity::EntityType::ProductBox, ItemOf(view), context),
      _view(&view),
      _stateManager(std::make_shared<Core::StateManager<ProductBoxState>>()),
      _productSlotController(std::make_unique<Entity::ProductSlotController>(SlotsOf(view), ProductType::None)),
      _model(std::move(model)) {
    // The handlers are bound to this, and the destructor is defaulted, so it is Dispose that
    // detaches them from a view which may live on.
    view.CollisionWithTrashCan.Add(this, &ProductBoxController::OnCollisionWithTrashCan);
    view.CollisionWithFloor.Add(this, &ProductBoxController::OnCollisionWithFloor);
}

ProductBoxController::~ProductBoxController() = default;

void ProductBoxController::InjectFields(Injection::Injector& inject) { inject(_goPoolModule, _levelView); }

// Reads the model at the time of the call. The answer follows the model's product type and not the
// number of products left, so an emptied product box still counts as one.
bool ProductBoxController::IsProductBox() const { return _model->ProductType != ProductType::None; }

void ProductBoxController::SwitchToState(std::shared_ptr<ProductBoxState> state) {
    if (_disposed) return;
    _stateManager->SwitchToState(std::move(state));
}

void ProductBoxController::PickUp(engine::Node& inventoryHolder) {
    ProductBoxView* view = _view.Get();
    // Only a loose box that nobody has a hand on: the restocker locks the one he lifts or carries.
    if (!view || _disposed || !IsRestockerCanHold() || ItemController()->Model().IsLocked) return;
    // Set before the preview is hidden and the state changes: OnPlayerLookAtItem ignores a held
    // box, so the information panel cannot be reopened while the box flies to the hands.
    view->IsHolding = true;
    if (engine::Rigidbody* body = view->Rigidbody()) body->SetConstraints(engine::kFreezeNone);
    if (LevelView* level = _levelView.Get()) view->ShowInfo(false, *_model, *level);
    if (auto* tutorial = Modules::TutSystemModule::Instance()) tutorial->FinishTutIfOpen(4, true);
    SwitchToState(std::make_shared<ProductBoxMoveToPlayerState>(engine::Weak<engine::Node>(&inventoryHolder)));
}

void ProductBoxController::OnPlayerTouchedItem(Entity::ItemController&) {
    LevelView* level = _levelView.Get();
    Player::PlayerView* player = level ? level->PlayerView() : nullptr;
    if (engine::Node* hands = player ? player->InventoryHolder() : nullptr) PickUp(*hands);
}

void ProductBoxController::OnPlayerLookAtItem(Entity::ItemController& item) {
    ProductBoxView* view = _view.Get();
    LevelView* level = _levelView.Get();
    if (!view || !level || view->IsHolding) return;
    view->ShowInfo(item.Model().IsBeingLookedAt, *_model, *level);
}

void ProductBoxController::OnPlayerLongHoldItem(Entity::ItemController&) {
    ProductBoxView* view = _view.Get();
    if (LevelView* level = _levelView.Get(); view && level) view->ShowInfo(false, *_model, *level);
}

void ProductBoxController::OnCollisionWithTrashCan() {
    // Only the idle state qualifies, so a box carried past the can is left alone, as is one that
    // still has content.
    if (_disposed || !dynamic_cast<ProductBoxIdleState*>(CurrentState()) || _model->ProductRemain > 0) return;
    // The pool gets a shared pointer, which also keeps this controller alive until the call
    // returns, even if the pool drops its own reference.
    auto self = std::static_pointer_cast<ProductBoxController>(shared_from_this());
    ProductBoxView* view = _view.Get();
    if (LevelView* level = _levelView.Get(); view && level) view->ShowInfo(false, *_model, *level);
    if (IProductBoxPool* pool = _goPoolModule.Get()) pool->RemoveProductBox(self);
}

void ProductBoxController::OnCollisionWithFloor() {
    if (!_disposed) WritePose();
}

// The initialize state counts as loose too, so a box can be picked up before it has become idle.
// With no current state both casts yield null and the answer is false.
bool ProductBoxController::IsRestockerCanHold() const {
    ProductBoxState* state = CurrentState();
    return dynamic_cast<ProductBoxIdleState*>(state) || dynamic_cast<ProductBoxInitializeState*>(state);
}

bool ProductBoxController::ReturnIfLost(IProductBoxPool* pool) {
    ProductBoxView* view = _view.Get();
    if (!pool) pool = _goPoolModule.Get();
    // False also comes back when there is no view or no pool, so it does not prove that the pose
    // is good.
    if (!view || !pool) return false;
    engine::Node& node = view->GetNode();
    const engine::Vec3 at = node.Position();
    // A height of exactly -20 is still accepted; -20.5 counts as lost.
    if (IsFinite(at) && IsFinite(node.Rotation()) && at.y >= kFallLimit) return false;
    // Detached first, so that no parent carries the box away from the drop point. The velocities
    // are cleared below, or the box would keep its falling speed there.
    node.SetParent(nullptr, true);
    node.SetPositionAndRotation(pool->DropPoint(), engine::Quat(1, 0, 0, 0));
    if (engine::Rigidbody* body = view->Rigidbody()) {
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    return true;
}

void ProductBoxController::WritePose() {
    ProductBoxView* view = _view.Get();
    if (!view) return;
    // Has to come before the pose is read, so that a box moved back is recorded at the drop point.
    ReturnIfLost();
    const engine::Node& node = view->GetNode();
    _model->Position = Core::MathUtil::Vector3ToString(node.Position());
    _model->Rotation = Core::MathUtil::QuaternionToString(node.Rotation());
    _model->SetChanged();
}

engine::Collider* ProductBoxController::PlayerCollider() const {
    LevelView* level = _levelView.Get();
    Player::FirstPersonController* player = level ? level->FirstPersonController() : nullptr;
    return player ? player->Controller() : nullptr;
}

void ProductBoxController::IgnorePlayer(bool ignore) {
    // Any pending resume is dropped first. Otherwise an IgnorePlayer(true) made 0.3 seconds after
    // a throw would be undone by the resume due at 0.5 seconds.
    _cts.Cancel();
    _cts = engine::CancelSource();
    ProductBoxView* view = _view.Get();
    engine::Collider* own = view ? view->Collider() : nullptr;
    // Resuming uses the remembered collider and not the level's current player, so the same pair
    // that was switched off is switched on again. With none remembered, resuming changes nothing.
    engine::Collider* player = ignore ? PlayerCollider() : _ignoredPlayer.Get();
    _ignoredPlayer = ignore ? player : nullptr;
    if (!own || !player) return;
    if (engine::Physics* physics = engine::Physics::Of(own->GetWorld()))
        physics->IgnoreCollision(*own, *player, ignore);
}

void ProductBoxController::CollideWithPlayerLater() {
    // Cancelling the earlier wait restarts the delay, so after two calls in a row only the second
    // one resumes the collision.
    _cts.Cancel();
    _cts = engine::CancelSource();
    ResumePlayerCollision(_cts.Token());
}

// The token is taken by value because the coroutine outlives the call that started it. Dispose
// cancels that token, and the flag is checked again after the wait before any member is touched.
engine::Task ProductBoxController::ResumePlayerCollision(engine::CancelToken cancel) {
    co_await engine::Delay(kIgnorePlayerTime, cancel);
    if (!_disposed) IgnorePlayer(false);
}

void ProductBoxController::Dispose() {
    if (_disposed) return;
    auto self = shared_from_this();  // a state's Dispose may drop the last other owner
    // The state is disposed while _disposed is still false, so the box's methods that test the
    // flag still work for it. From the next line on, SwitchToState ignores late requests.
    _stateManager->Dispose();
    _disposed = true;
    // A pooled view must not keep ignoring the player for its next box.
    if (_ignoredPlayer) IgnorePlayer(false);
    _cts.Cancel();
    if (ProductBoxView* view = _view.Get()) {
        if (engine::Rigidbody* body = view->Rigidbody()) {
            body->SetVelocity(engine::Vec3(0));
            body->SetAngularVelocity(engine::Vec3(0));
        }
        // The view may serve another box later, so it is handed back at rest, unrotated and
        // without this controller's handlers.
        view->GetNode().SetRotation(engine::Quat(1, 0, 0, 0));
        view->CollisionWithTrashCan.Remove(this, &ProductBoxController::OnCollisionWithTrashCan);
        view->CollisionWithFloor.Remove(this, &ProductBoxController::OnCollisionWithFloor);
    }
    EntityController::Dispose();
}

}  // namespace Game::Level::Entity
