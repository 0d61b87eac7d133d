#include "world/box/product_box_states.h"

#include <algorithm>
#include <memory>

#include "characters/player/player_controller.h"
#include "characters/player/states/player_holding_states.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/box/product_box_ports.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"

namespace Game::Level::Entity {

namespace {
// Layers a thrown box is swept against: everything solid but items (boxes and products) and "Ignore Raycast".
constexpr unsigned kSweepLayers = ~((1u << kItemLayer) | (1u << engine::kIgnoreRaycastLayer));
constexpr float kSweepSkin = 0.01f;  // metres kept between the box and what it would hit
}  // namespace

void ProductBoxState::InjectFields(Injection::Injector& inject) { inject(_productBoxController); }

void ProductBoxState::SetLocked(bool locked) {
    ItemModel& model = _productBoxController->ItemController()->Model();
    model.IsLocked = locked;
    model.SetChanged();
}

void PlayBoxSound(Core::SoundFXID id) {
    if (Core::SoundManager* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(id);
}

// ---- initialize

void ProductBoxInitializeState::InjectFields(Injection::Injector& inject) {
    ProductBoxState::InjectFields(inject);
    inject(_goPoolModule, _timer);
}

void ProductBoxInitializeState::Initialize() {
    ProductBoxController& box = *_productBoxController;
    ProductBoxView* view = box.View();
    if (!view) return;
    if (engine::Rigidbody* body = view->Rigidbody()) body->SetKinematic(false);
    box.ReturnIfLost(_goPoolModule.Get());
    Domain::ProductBoxModel& model = box.Model();
    if (box.IsProductBox())
        for (int i = 0; i < model.ProductRemain; ++i) {
            auto product = _goPoolModule->GetProduct(model.ProductType);
            if (!product || !box.ProductSlotController().AddProduct(product, false, false, false)) break;
        }
    if (model.FurnitureType != Config::FurnitureType::None) {
        model.IsOpen = false;
        model.SetChanged();
    }
    view->PlayAnimation(model.IsOpen, true);
    _timer->FIXED_TICK.Add(engine::Delegate<>::Bind(this, &ProductBoxInitializeState::OnFixedTick));
}

void ProductBoxInitializeState::Dispose() {
    if (Core::Timer* timer = _timer.Get())
        timer->FIXED_TICK.Remove(engine::Delegate<>::Bind(this, &ProductBoxInitializeState::OnFixedTick));
}

void ProductBoxInitializeState::OnFixedTick() {
    if (_productBoxController->ReturnIfLost(_goPoolModule.Get())) _productBoxController->WritePose();
}

// ---- idle

void ProductBoxIdleState::Initialize() {
    SetLocked(false);
    _timer->FIXED_TICK.Add(engine::Delegate<>::Bind(this, &ProductBoxIdleState::OnFixedTick));
}

void ProductBoxIdleState::Dispose() {
    if (Core::Timer* timer = _timer.Get())
        timer->FIXED_TICK.Remove(engine::Delegate<>::Bind(this, &ProductBoxIdleState::OnFixedTick));
}

void ProductBoxIdleState::OnFixedTick() {
    ProductBoxController& box = *_productBoxController;
    ProductBoxView* view = box.View();
    engine::Rigidbody* body = view ? view->Rigidbody() : nullptr;
    if (!body || body->IsKinematic()) return;
    if (box.ReturnIfLost()) {
        box.WritePose();
        return;
    }
    if (glm::length(body->Velocity()) <= kMovingSpeed) return;
    engine::Engine* running = engine::Engine::Current();
    SweepAhead(running ? running->GetTime().fixedDeltaTime : 0.02f);
    box.WritePose();
}

void ProductBoxIdleState::SweepAhead(float dt) {
    ProductBoxView* view = _productBoxController->View();
    engine::Rigidbody* body = view->Rigidbody();
    engine::Collider* collider = view->Collider();
    if (!collider) return;
    engine::Physics* physics = engine::Physics::Of(view->GetWorld());
    if (!physics) return;
    const engine::Vec3 velocity = body->Velocity();
    const float speed = glm::length(velocity);
    const float travel = speed * dt;
    const engine::Bounds bounds = collider->GetBounds();
    // The smallest half size: a sphere that fits inside the box whichever way it turns.
    const float radius = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    // A box that moves less than its own half size per step cannot skip over anything.
    if (radius <= 0 || travel <= radius) return;
    auto hit = physics->SphereCast(bounds.center, radius * 0.9f, velocity, travel, kSweepLayers,
                                   engine::QueryTriggers::Ignore);
    if (!hit || hit->collider == collider) return;
    const float allowed = std::max(hit->distance - kSweepSkin, 0.f);
    body->SetVelocity(velocity * (allowed / travel));
}

// ---- move to player

void ProductBoxMoveToPlayerState::Initialize() {
    ProductBoxController& box = *_productBoxController;
    ProductBoxView* view = box.View();
    engine::Node* holder = _inventoryHolder.Get();
    if (!view || !holder) return;
    if (engine::Rigidbody* body = view->Rigidbody()) body->SetKinematic(true);
    box.IgnorePlayer(true);
    PlayBoxSound(Core::SoundFXID::SOUNDFX_Pickup_Box);
    std::weak_ptr<State> weak = weak_from_this();
    _move = engine::Move(view->GetNode(), holder->Position(), kMoveTime).SetEase(engine::Ease::InOutSine);
    _move.OnComplete([weak] {
        if (auto state = std::static_pointer_cast<ProductBoxMoveToPlayerState>(weak.lock())) state->OnArrived();
    });
}

void ProductBoxMoveToPlayerState::Dispose() {
    engine::Tween move = _move;
    _move = {};
    if (move.IsActive()) move.Kill();
}

void ProductBoxMoveToPlayerState::OnArrived() {
    ProductBoxController* box = _productBoxController.Get();
    if (!box || box->IsDisposed() || box->CurrentState() != this) return;
    ProductBoxView* view = box->View();
    engine::Node* holder = _inventoryHolder.Get();
    if (!view || !holder) return;
    engine::Node& node = view->GetNode();
    node.SetParent(holder, true);
    node.SetLocalPosition(engine::Vec3(0));
    node.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    box->SwitchToState(std::make_shared<ProductBoxOnPlayerHandState>());
    if (Managers::GameManager* hub = Managers::GameManager::Instance(); hub && hub->Player)
        hub->Player->SwitchToState<Player::PlayerHoldingProductBoxState>();
}

}  // namespace Game::Level::Entity
