// The states of a box that is not carried: being built from its record (initialize), lying loose (idle), and
// flying into the player's hands (move to player). The carried ones are in product_box_hand_states.h.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "foundation/config/game_config.h"
#include "foundation/core/timer.h"
#include "world/box/product_box_state.h"

namespace engine {
class Node;
}

namespace Game::Level::Entity {

class IProductBoxPool;

// Fills the slots with ProductRemain products from the pool, closes a furniture box and shows the lid as saved,
// with the body falling freely. A box whose saved pose is lost starts at the drop point, and one that falls out of
// the world before anyone touches it (a record saved below the floor) is brought back there.
class ProductBoxInitializeState final : public ProductBoxState {
public:
    class Watch;

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // Brings the box back when it is lost; `seen` is the version of the object's transform last found in place
    // (0: look again), and nothing is looked at while it stands.
    void CheckLost(std::uint64_t& seen);

private:
    Injection::Inject<IProductBoxPool> _goPoolModule;
    Injection::Inject<Core::Timer> _timer;
    std::shared_ptr<Watch> _watch;
};

// Lying loose and touchable. At each physics step while it moves, the pose goes into the record; a fast box is
// swept ahead so that it cannot pass through a wall or the floor between two steps.
class ProductBoxIdleState final : public ProductBoxState {
public:
    // Metres per second above which the box counts as moving.
    static constexpr float kMovingSpeed = 0.1f;

    void InjectFields(Injection::Injector& inject) override {
        ProductBoxState::InjectFields(inject);
        inject(_timer);
    }
    void Initialize() override;
    void Dispose() override;

private:
    void OnFixedTick();
    // Shortens this step's travel to where the box would first touch something solid.
    void SweepAhead(float dt);

    Injection::Inject<Core::Timer> _timer;
};

// Flies to where the player's hands are now, kinematic and ignoring the player's body, then is held there.
class ProductBoxMoveToPlayerState final : public ProductBoxState {
public:
    static constexpr float kMoveTime = 0.4f;  // seconds

    explicit ProductBoxMoveToPlayerState(engine::Weak<engine::Node> inventoryHolder)
        : _inventoryHolder(std::move(inventoryHolder)) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnArrived();

    engine::Weak<engine::Node> _inventoryHolder;
    engine::Tween _move;
};

}  // namespace Game::Level::Entity
