// The hired restocker's states. He pairs a rack that has room with a loose box whose products it takes, walks to
// the box, lifts it, walks to the shelf and puts products on the rack one a second until the box is empty (it goes
// into the trash can), the rack is full (another rack for the same box, or the box goes down at his drop point) or
// the hire ends (he gets rid of the box and walks out). Between jobs he waits at his wait point; his one-second
// look for work (restocker_work.h) takes him back to work from wherever he stands or walks without a box.
//
// The reservation (the box he goes for or carries, the rack he fills) lives on his EmployeeController. Every timed
// step (the lift, the pause after reaching a rack, the placing, the put-down) belongs to the state that is current
// while it runs; a state left halfway (the hire ran out, the game ends) leaves the box lying loose and touchable,
// never frozen in the air, locked or in two pairs of hands.
#pragma once

#include <memory>
#include <optional>

#include "characters/employee/employee_controller.h"
#include "engine/core/math.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/tween/tween.h"
#include "foundation/core/injection.h"

namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Entity {
class ProductBoxController;
class ShelfRackController;
}  // namespace Game::Level::Entity
namespace Game::Level::Modules {
class EmployeeModule;
class GOPoolModule;
}  // namespace Game::Level::Modules

namespace Game::Level::Unit {

// Looks for work at once; with none, walks to the wait point and stands there.
class ReStockerBaseState final : public EmployeeState {
public:
    static constexpr float _distanceToWaitPoint = 0.15f;  // metres; nearer counts as there

    // `atWaitPoint`: he has just walked there, so he stays even where the way ended short of the point.
    explicit ReStockerBaseState(bool atWaitPoint = false) : _atWaitPoint(atWaitPoint) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override {}

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Modules::EmployeeModule> _employeeModule;
    bool _atWaitPoint;
};

// Carries the reserved box to the reserved rack and fills it, a product a second. Entered with a loose box, it
// first lifts it into his hands.
class ReStockerHoldingProductBoxState final : public EmployeeState {
public:
    static constexpr float _distanceToShelfRack = 0.5f;             // metres from where he stands to fill it
    static constexpr float _durationToPlaceProductOnShelfRack = 1;  // seconds a product
    static constexpr float kLiftSeconds = 0.4f;
    static constexpr float kSettleSeconds = 0.25f;  // after reaching a rack
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kTurnDegrees = 15;  // a larger angle to the rack turns him

    // `reachedSpot`: where he stands to fill the reserved rack, when he has just walked there.
    explicit ReStockerHoldingProductBoxState(std::optional<engine::Vec3> reachedSpot = std::nullopt)
        : _reachedSpot(reachedSpot) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    void OnTick();
    bool IsLifting() const { return _lift.IsActive(); }
    bool IsPlacing() const { return _isPlacingProductOnShelfRack; }

private:
    void Lift();
    void OnLifted();
    void StartCarrying();
    engine::Task Settle(engine::CancelToken cancel);
    // True when he stands where the rack is filled from; otherwise starts the walk there (or leaves the state).
    bool CheckPlace();
    void WalkToShelfRack(engine::Vec3 spot);
    void CheckRotation();
    // One product a second while it succeeds.
    engine::Task PlaceProduct(engine::CancelToken cancel);
    // The box's next product onto the rack; false, having decided what comes next, when none went on.
    bool PlaceOne();
    // The refusing rack is replaced by the first that takes the box's next product; none: the box goes down.
    void FindAnotherShelfRack();
    // Where he stands to fill the rack now: in front of its shelf, on the walkable floor.
    engine::Vec3 SpotOf(const Entity::ShelfRackController& rack) const;
    bool IsCurrent() const;

    Injection::Inject<Managers::GameManager> _gameManager;
    std::shared_ptr<Entity::ProductBoxController> _productBoxController;
    std::shared_ptr<Entity::ShelfRackController> _shelfRackController;
    std::optional<engine::Vec3> _reachedSpot;
    bool _canPlaceProductOnShelfRack = false;
    bool _isPlacingProductOnShelfRack = false;
    bool _isSettling = false;
    bool isRotating = false;
    bool _ticking = false;
    engine::Tween _lift, _turn;
    engine::CancelSource _cts;
};

// What the two ways of getting rid of the carried box share: it flies from his hands to where it is let go, and
// he goes back to waiting, or out when the hire is over. Left before it lands, the box is put there at once.
class ReStockerPutDownState : public EmployeeState {
public:
    void Dispose() override;

protected:
    explicit ReStockerPutDownState(bool arrived) : _arrived(arrived) {}
    void PutDownAt(Entity::ProductBoxController& box, engine::Vec3 target);

    bool _arrived;

private:
    void OnLanded();

    engine::Vec3 _target{0};
    engine::Tween _putDown;
};

// Takes the empty box to the trash can and lets it fall in.
class ReStockerMoveProductBoxToTrashState final : public ReStockerPutDownState {
public:
    // `arrived`: he stands at the can and lets the box go.
    explicit ReStockerMoveProductBoxToTrashState(bool arrived = false) : ReStockerPutDownState(arrived) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;

private:
    Injection::Inject<LevelView> _levelView;
};

// Sets the box down at the drop point, for the player or a later job.
class ReStockerMoveToDropProductBoxState final : public ReStockerPutDownState {
public:
    // `arrived`: he stands at the drop point and sets the box down.
    explicit ReStockerMoveToDropProductBoxState(bool arrived = false) : ReStockerPutDownState(arrived) {}

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;

private:
    Injection::Inject<Modules::EmployeeModule> _employeeModule;
    Injection::Inject<Modules::GOPoolModule> _goPoolModule;
};

// The hire is over: a carried box is got rid of first, then he walks out through the staff door.
class ReStockerExpiredTimeState final : public EmployeeState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override {}

private:
    Injection::Inject<Modules::EmployeeModule> _employeeModule;
};

}  // namespace Game::Level::Unit
