// The three states every unit reuses: walking to a point on the navigation mesh (optionally turning to a rotation
// on arrival), standing idle, and walking to an exit where the unit reports that it may be removed.
//
// A walk always ends: the agent stops as near as it can get to a point it cannot reach, gives up when crowded out,
// and a walk that still has not arrived after a generous time counts as arrived where it stands. A unit with no
// navigation agent (a bare stand-in) is put at its destination and arrives on its first tick.
#pragma once

#include <functional>

#include "characters/unit/unit_controller.h"
#include "engine/core/math.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"

namespace Game::Level::Unit {

class UnitWalkState : public UnitState {
public:
    using Callback = std::function<void()>;

    explicit UnitWalkState(engine::Vec3 position, Callback callback = nullptr, bool haveBag = false,
                           bool isEmployee = false);
    UnitWalkState(engine::Vec3 position, bool haveBag);
    UnitWalkState(engine::Vec3 position, engine::Quat rotation, Callback callback, bool haveBag = false);

    // Runs on arrival, with the unit already idle (the base arrival) or after the subclass's own.
    Callback REACH_DISTANCE;
    float reachDistance = 0.1f;  // the agent's stopping distance, metres
    bool haveBag = false;        // walks with the basket
    bool isEmployee = false;     // walks as staff do

    void Initialize() override;
    void Dispose() override;
    void OnTick();

    // Where the walk goes: the destination moved onto the mesh when it started.
    engine::Vec3 EndPosition() const { return _endPosition; }
    bool IsNeedRotate() const { return _isNeedRotate; }
    bool FinishMoving() const { return finishMoving; }

    // Longest a walk may take before it counts as arrived where it stands: three times the straight way at the
    // walking speed, plus this margin.
    static constexpr float kWalkMarginSeconds = 10;

protected:
    // The base switches the unit to idle, then runs REACH_DISTANCE.
    virtual void OnReachDistance();
    bool ReachedDestinationOrGaveUp() const;

private:
    engine::Task RotateUnit(engine::CancelToken cancel);

    engine::Vec3 _endPosition;
    engine::Quat _rotation{1, 0, 0, 0};
    bool _isNeedRotate = false;
    bool finishMoving = false;
    bool _noAgent = false;
    float _timeLeft = 0;
    engine::CancelSource _cts;
};

// Stands where it is: the agent off, the idle pose.
class UnitIdleState final : public UnitState {
public:
    void Initialize() override;
    void Dispose() override {}
};

// Walks to the exit and reports the unit removable there (UnitController::FireUnitRemove) instead of idling.
class UnitWalkToRemoveState final : public UnitWalkState {
public:
    UnitWalkToRemoveState(engine::Vec3 position, float reachedDistance, bool haveBag = false, bool isEmployee = false);

protected:
    void OnReachDistance() override;
};

}  // namespace Game::Level::Unit
