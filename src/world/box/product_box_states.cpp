#include "world/box/product_box_states.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "characters/player/player_controller.h"
#include "characters/player/states/player_holding_states.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "foundation/core/per_run.h"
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

// The boxes still in their first state, looked after by one fixed-step listener rather than one each: most lie
// asleep where they were put, and only one whose object moved since it was last found in place can be lost. A
// check moves nothing but its own box, so one listener for all does what one each did.
// The boxes still in their first state, looked after by one fixed-step listener rather than one each: most lie
// asleep where they were put, and only one whose object moved since it was last found in place can be lost. A
// check moves nothing but its own box, so one listener for all does what one each did.
class ProductBoxInitializeState::Watch final : public std::enable_shared_from_this<Watch> {
public:
    explicit Watch(const Injection::Inject<Core::Timer>& timer) : _timer(timer) {}
    ~Watch() { Listen(false); }

    // The running game's watch on `timer`, shared by the states it looks after.
    static std::shared_ptr<Watch> For(const Injection::Inject<Core::Timer>& timer) {
        std::weak_ptr<Watch>& current = Core::PerRun<Current>().watch;
        std::shared_ptr<Watch> watch = current.lock();
        if (!watch || watch->_timer.Get() != timer.Get()) {
            watch = std::make_shared<Watch>(timer);
            current = watch;
        }
        return watch;
    }

    void Add(ProductBoxInitializeState& state, engine::Node* node) {
        if (_live++ == 0) Listen(true);
        auto shared = std::static_pointer_cast<ProductBoxInitializeState>(state.shared_from_this());
        _entries.push_back({&state, shared, node, 0});
    }
    void Remove(const ProductBoxInitializeState& state) {
        for (Entry& entry : _entries)
            if (entry.raw == &state) {
                entry.raw = nullptr;
                if (--_live == 0) Listen(false);
                return;
            }
    }

private:
    struct Current {
        std::weak_ptr<Watch> watch;
    };
    struct Entry {
        const ProductBoxInitializeState* raw;  // none once it left
        std::weak_ptr<ProductBoxInitializeState> state;
        engine::Weak<engine::Node> node;  // the box's object
        std::uint64_t seen;
    };

    void Listen(bool on) {
        Core::Timer* timer = _timer.Get();
        if (!timer) return;
        const auto listener = engine::Delegate<>::Bind(this, &Watch::OnFixedTick);
        on ? timer->FIXED_TICK.Add(listener) : timer->FIXED_TICK.Remove(listener);
    }

    // In the order the boxes came; one that comes during the step is looked at from the next.
    void OnFixedTick() {
        const std::size_t n = _entries.size();
        for (std::size_t i = 0; i < n && i < _entries.size(); ++i) {
            if (!_entries[i].raw) continue;
            const engine::Node* node = _entries[i].node.Get();
            if (node && node->TransformVersion() == _entries[i].seen) continue;
            std::uint64_t seen = _entries[i].seen;
            if (auto state = _entries[i].state.lock()) {
                state->CheckLost(seen);
                if (i < _entries.size()) _entries[i].seen = seen;
            }
        }
        std::erase_if(_entries, [](const Entry& entry) { return !entry.raw; });
    }

    Injection::Inject<Core::Timer> _timer;
    std::vector<Entry> _entries;
    int _live = 0;
};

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
    _watch = Watch::For(_timer);
    _watch->Add(*this, &view->GetNode());
}

void ProductBoxInitializeState::Dispose() {
    if (!_watch) return;
    _watch->Remove(*this);
    _watch.reset();
}

void ProductBoxInitializeState::CheckLost(std::uint64_t& seen) {
    ProductBoxController& box = *_productBoxController;
    const ProductBoxView* view = box.View();
    if (!view) return;
    // The pose is a function of the transform: one unchanged since it was found in place is in place still.
    const std::uint64_t version = view->GetNode().TransformVersion();
    if (version == seen) return;
    const bool lost = box.ReturnIfLost(_goPoolModule.Get());
    if (lost) box.WritePose();
    seen = lost ? 0 : version;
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
