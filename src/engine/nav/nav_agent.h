// A walker on the navigation mesh. While enabled it stands on the mesh, follows a path to its destination,
// steers round other agents, writes its node's world position every frame and turns the node toward its
// motion (about the vertical axis) at its angular speed. Disabled, it leaves the crowd and leaves its node
// alone; enabled again, it joins where its node stands, with no path. Moving the node from outside while
// enabled counts as a warp there.
//
// When an agent counts as arrived (Arrived()): PathPending() is false, RemainingDistance() is at most
// StoppingDistance(), and Velocity() is zero or HasPath() is false. An agent always gets there:
// - reaching the end of its path within the stopping distance stops it at once: velocity zero, path kept,
//   RemainingDistance() what was left (at most the stopping distance);
// - a destination already within the stopping distance in a straight line arrives in SetDestination itself;
// - an unreachable destination (walled in, or off the mesh) is replaced by the nearest point the path
//   reaches, so the agent stops as near as it can get;
// - an agent that makes no headway along its path for a second stops giving way and shoulders on; after a
//   second second without headway (crowded out, pinned by others) it gives up where it stands: its path
//   ends there and RemainingDistance() reads 0;
// - with no path (none set, dropped, warped, or SetDestination returned false) it counts as arrived too.
// An arrived agent holds its place: others steer round it but do not push it.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Navigation;
struct NavRuntime;

class NavMeshAgent final : public ComponentOf<NavMeshAgent> {
public:
    NavMeshAgent() = default;
    // Copies the settings; the copy starts with no path.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override = default;

    // ---- settings
    float Speed() const { return _speed; }  // metres per second, 0 or more
    void SetSpeed(float metresPerSecond);
    float AngularSpeed() const { return _angularSpeed; }  // degrees per second
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float Acceleration() const { return _acceleration; }  // metres per second squared
    void SetAcceleration(float metresPerSecondSquared);
    // Metres short of the path's end at which the agent stops.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float metres) { _stoppingDistance = metres < 0 ? 0 : metres; }
    // Slows down before the end of the path; without it the agent walks at full speed up to the stop.
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool brake) { _autoBraking = brake; }
    float Radius() const { return _radius; }  // metres, for avoidance
    void SetRadius(float metres);
    float Height() const { return _height; }  // metres
    void SetHeight(float metres);
    // A stopped agent keeps its path but slows to a halt.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    // ---- motion
    // Plans a path to `target` (moved to the nearest mesh point). False, with no path, when the agent is
    // disabled or off the mesh or no mesh lies within 32 m of the target. The same destination again changes
    // nothing while the agent is on its way.
    bool SetDestination(Vec3 target);
    // The destination last asked for.
    Vec3 Destination() const { return _destination; }
    // Puts the agent on the mesh at the point nearest `position` (within 1 m across, 2 m up or down) at
    // once, with no path. False, with nothing changed, when disabled or no mesh is that near.
    bool Warp(Vec3 position);
    // Drops the path; the agent stops where it is.
    void ResetPath();

    // The path is still being planned (just after SetDestination, and while re-planning over a rebuilt tile).
    bool PathPending() const;
    // A destination was set and not dropped since (arrived or not).
    bool HasPath() const { return _phase != Phase::Idle; }
    // Metres along the path to its end: infinite while pending, 0 with no path; after arrival, what was left
    // when the agent stopped.
    float RemainingDistance() const;
    // RemainingDistance() <= `distance`, without following the path while the straight line to its end is longer.
    bool RemainingAtMost(float distance) const;
    // Metres per second; zero unless walking.
    Vec3 Velocity() const;
    bool IsOnNavMesh() const { return _slot >= 0; }
    // See the top of this file.
    bool Arrived() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    enum class Phase { Idle, Walking, Approach, Arrived };

    // Called by the navigation system.
    void Join(NavRuntime& runtime);
    void Leave(NavRuntime& runtime);
    void Sync(NavRuntime& runtime);
    void PreStep(NavRuntime& runtime, float dt);
    void PostStep(NavRuntime& runtime, float dt);
    void WriteNode(NavRuntime& runtime, float dt);
    void AfterRebuild(NavRuntime& runtime);

    void PushParams(NavRuntime& runtime);
    // Changes phase; the crowd's settings follow.
    void Enter(Phase phase);
    // Looking ahead to give way is off on the last stretch and while stalled.
    bool LooksAhead() const { return _phase != Phase::Approach && _stalls == 0; }
    void FitAvoidance();
    bool Request(NavRuntime& runtime);
    void Stop(NavRuntime& runtime, float remaining);
    void Pin(NavRuntime& runtime);
    void TrackHeadway(NavRuntime& runtime, float dt);
    float PathLength(NavRuntime& runtime) const;
    NavRuntime* Runtime() const;

    // settings
    float _speed = 3.5f;
    float _angularSpeed = 120;
    float _acceleration = 8;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    float _radius = 0.3f;
    float _height = 1.8f;
    bool _stopped = false;
    Vec3 _destination{0};

    // runtime
    Navigation* _navigation = nullptr;  // while enabled; the system outlives every scene object
    int _slot = -1;                     // crowd slot, -1 off the mesh
    Phase _phase = Phase::Idle;
    Vec3 _target{0};  // the destination moved onto the mesh
    std::uint64_t _targetPoly = 0;
    Vec3 _pinned{0};  // where an idle or arrived agent holds
    std::uint64_t _pinnedPoly = 0;
    float _arrivedRemaining = 0;
    float _headwayClock = 0;    // seconds into the current headway window
    float _headwayStart = 0;    // remaining metres when the window opened; negative: not yet
    int _stalls = 0;            // windows in a row without headway
    bool _lookingAhead = true;  // as last given to the crowd
    Vec3 _written{0};           // the node position last written
    std::uint64_t _writtenVersion = 0;
};

}  // namespace engine
