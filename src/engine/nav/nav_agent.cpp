// An agent is a slot of the crowd. The crowd plans, follows and re-plans paths and steers round neighbours;
// the agent adds what the crowd lacks: the last stretch, walked under its own speed control so that it stops
// exactly at the stopping distance (with or without braking), arrival, giving up when it makes no headway,
// and holding still once done.
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/nav/nav_runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

using namespace nav;

namespace {

constexpr Vec3 kWarpReach{1, 2, 1};
constexpr int kMaxStraightPath = 32;

dtCrowdAgentParams CrowdParams(const NavRuntime& rt, float radius, float height, float acceleration, float speed,
                               bool lookAhead) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(radius, 0.01f, rt.settings.maxAgentRadius);
    p.height = std::max(height, 0.01f);
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 0.5f;  // more pushes agents apart across a whole aisle and stalls them
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Without looking ahead an agent walks straight on and is only kept from overlapping. On the last stretch
    // looking ahead sees nothing but the wall or shelf it walks up to; between two agents stuck face to face,
    // walking on lets them shoulder past each other.
    if (lookAhead) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return p;
}

// Whether the straight line from `from` to `to` stays on the mesh.
bool ClearLine(const NavRuntime& rt, dtPolyRef start, const float* from, Vec3 to) {
    float t = 0;
    float normal[3];
    dtPolyRef visited[8];
    int count = 0;
    return dtStatusSucceed(rt.query->raycast(start, from, &to.x, &rt.filter, &t, normal, visited, &count, 8)) && t >= 1;
}

}  // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : ComponentOf(other),
      _speed(other._speed),
      _angularSpeed(other._angularSpeed),
      _acceleration(other._acceleration),
      _stoppingDistance(other._stoppingDistance),
      _autoBraking(other._autoBraking),
      _radius(other._radius),
      _height(other._height),
      _stopped(other._stopped),
      _destination(other._destination) {}

NavRuntime* NavMeshAgent::Runtime() const { return _navigation ? &_navigation->Runtime() : nullptr; }

// ---- settings

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    metresPerSecond = std::max(0.f, metresPerSecond);
    if (metresPerSecond == _speed) return;
    _speed = metresPerSecond;
    if (NavRuntime* rt = Runtime()) PushParams(*rt);
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
    metresPerSecondSquared = std::max(0.f, metresPerSecondSquared);
    if (metresPerSecondSquared == _acceleration) return;
    _acceleration = metresPerSecondSquared;
    if (NavRuntime* rt = Runtime()) PushParams(*rt);
}

void NavMeshAgent::SetRadius(float metres) {
    metres = std::max(0.f, metres);
    if (metres == _radius) return;
    _radius = metres;
    if (NavRuntime* rt = Runtime()) PushParams(*rt);
}

void NavMeshAgent::SetHeight(float metres) {
    metres = std::max(0.f, metres);
    if (metres == _height) return;
    _height = metres;
    if (NavRuntime* rt = Runtime()) PushParams(*rt);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped == _stopped) return;
    _stopped = stopped;
    if (NavRuntime* rt = Runtime()) PushParams(*rt);
}

void NavMeshAgent::Enter(Phase phase) {
    _phase = phase;
    if (phase != Phase::Walking && phase != Phase::Approach) _stalls = 0;
    FitAvoidance();
}

void NavMeshAgent::FitAvoidance() {
    if (LooksAhead() == _lookingAhead) return;
    if (NavRuntime* rt = Runtime()) PushParams(*rt);
}

void NavMeshAgent::PushParams(NavRuntime& rt) {
    if (_slot < 0) return;
    _lookingAhead = LooksAhead();
    dtCrowdAgentParams p = CrowdParams(rt, _radius, _height, _acceleration, _stopped ? 0 : _speed, LooksAhead());
    rt.crowd->updateAgentParameters(_slot, &p);
}

// ---- life

void NavMeshAgent::OnEnable() {
    _navigation = GetWorld().GetSystem<Navigation>();
    if (_navigation) _navigation->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (_navigation) _navigation->RemoveAgent(*this);
    _navigation = nullptr;
    _phase = Phase::Idle;
}

void NavMeshAgent::Join(NavRuntime& rt) {
    if (_slot >= 0) return;
    auto hit = rt.Nearest(GetNode().Position(), PlaceReach(rt));
    if (!hit) return;
    _phase = Phase::Idle;
    _stalls = 0;
    _lookingAhead = true;
    dtCrowdAgentParams p = CrowdParams(rt, _radius, _height, _acceleration, _stopped ? 0 : _speed, true);
    _slot = rt.crowd->addAgent(&hit->point.x, &p);
    if (_slot < 0) {
        rt.log.Warning("navigation: the crowd is full ({} agents); {} waits off the mesh", rt.settings.maxAgents,
                       GetNode().Name());
        return;
    }
    if (rt.crowd->getAgent(_slot)->state == DT_CROWDAGENT_STATE_INVALID) {
        Leave(rt);
        return;
    }
    Pin(rt);
    WriteNode(rt, 0);
}

void NavMeshAgent::Leave(NavRuntime& rt) {
    if (_slot >= 0) rt.crowd->removeAgent(_slot);
    _slot = -1;
    _phase = Phase::Idle;
}

// ---- motion

bool NavMeshAgent::SetDestination(Vec3 target) {
    _destination = target;
    NavRuntime* rt = Runtime();
    if (!rt) return false;
    _navigation->Refresh();
    Join(*rt);
    if (_slot < 0) return false;
    auto hit = NearestTarget(*rt, target);
    if (!hit) {
        ResetPath();
        return false;
    }
    bool onTheWay = _phase == Phase::Walking || _phase == Phase::Approach;
    if (onTheWay && hit->poly == _targetPoly && hit->point == _target) return true;
    _target = hit->point;
    _targetPoly = hit->poly;
    if (!Request(*rt)) return false;
    // Already within the stopping distance in a straight line: there is nothing to walk.
    const dtCrowdAgent& agent = *rt->crowd->getAgent(_slot);
    float there = dtVdist(agent.npos, &_target.x);
    if (there <= _stoppingDistance && ClearLine(*rt, agent.corridor.getFirstPoly(), agent.npos, _target))
        Stop(*rt, there);
    return true;
}

bool NavMeshAgent::Request(NavRuntime& rt) {
    if (!rt.crowd->requestMoveTarget(_slot, dtPolyRef(_targetPoly), &_target.x)) {
        ResetPath();
        return false;
    }
    _headwayClock = 0;
    _headwayStart = -1;
    _stalls = 0;
    Enter(Phase::Walking);
    return true;
}

bool NavMeshAgent::Warp(Vec3 position) {
    NavRuntime* rt = Runtime();
    if (!rt) return false;
    _navigation->Refresh();
    auto hit = rt->Nearest(position, kWarpReach);
    if (!hit) return false;
    Leave(*rt);
    // Rejoining is the crowd's way to move an agent without walking it.
    Vec3 keep = GetNode().Position();
    GetNode().SetPosition(hit->point);
    Join(*rt);
    if (_slot < 0) {
        GetNode().SetPosition(keep);
        return false;
    }
    return true;
}

void NavMeshAgent::ResetPath() {
    Enter(Phase::Idle);
    NavRuntime* rt = Runtime();
    if (!rt || _slot < 0) return;
    rt->crowd->resetMoveTarget(_slot);
    Pin(*rt);
}

void NavMeshAgent::Stop(NavRuntime& rt, float remaining) {
    rt.crowd->resetMoveTarget(_slot);
    Enter(Phase::Arrived);
    _arrivedRemaining = remaining;
    Pin(rt);
}

void NavMeshAgent::Pin(NavRuntime& rt) {
    dtCrowdAgent& agent = *rt.crowd->getEditableAgent(_slot);
    _pinned = Vec3(agent.npos[0], agent.npos[1], agent.npos[2]);
    _pinnedPoly = agent.corridor.getFirstPoly();
    Halt(agent);
}

// ---- queries

bool NavMeshAgent::PathPending() const {
    NavRuntime* rt = Runtime();
    if (!rt || _slot < 0 || _phase != Phase::Walking) return false;
    return Planning(rt->crowd->getAgent(_slot)->targetState);
}

float NavMeshAgent::RemainingDistance() const {
    switch (_phase) {
        case Phase::Idle:
            return 0;
        case Phase::Arrived:
            return _arrivedRemaining;
        default:
            break;
    }
    if (PathPending()) return std::numeric_limits<float>::infinity();
    NavRuntime* rt = Runtime();
    return rt && _slot >= 0 ? PathLength(*rt) : 0;
}

bool NavMeshAgent::RemainingAtMost(float distance) const {
    // A path is never shorter than the straight line between its ends, which lie on its first and last polygons;
    // a millimetre is spared for rounding.
    constexpr float kRounding = 0.001f;
    NavRuntime* rt = Runtime();
    if (rt && _slot >= 0 && _phase != Phase::Idle && _phase != Phase::Arrived && !PathPending()) {
        const dtPathCorridor& corridor = PathOf(*rt, _slot, _phase == Phase::Approach);
        if (dtVdist(corridor.getPos(), corridor.getTarget()) > distance + kRounding) return false;
    }
    return RemainingDistance() <= distance;
}

float NavMeshAgent::PathLength(NavRuntime& rt) const {
    const dtPathCorridor& corridor = PathOf(rt, _slot, _phase == Phase::Approach);
    const float* from = corridor.getPos();
    const float* to = corridor.getTarget();
    float verts[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    dtPolyRef polys[kMaxStraightPath];
    int count = 0;
    if (corridor.getPathCount() > 0)
        rt.query->findStraightPath(from, to, corridor.getPath(), corridor.getPathCount(), verts, flags, polys, &count,
                                   kMaxStraightPath);
    if (count == 0) return dtVdist(from, to);
    float total = 0;
    for (int i = 0; i < count; ++i)
        total += dtVdist(i ? &verts[std::size_t(i - 1) * 3] : from, &verts[std::size_t(i) * 3]);
    // A path longer than the buffer: the rest is at least the straight line.
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) total += dtVdist(&verts[std::size_t(count - 1) * 3], to);
    return total;
}

Vec3 NavMeshAgent::Velocity() const {
    NavRuntime* rt = Runtime();
    if (!rt || _slot < 0 || (_phase != Phase::Walking && _phase != Phase::Approach)) return Vec3(0);
    const float* v = rt->crowd->getAgent(_slot)->vel;
    return {v[0], v[1], v[2]};
}

bool NavMeshAgent::Arrived() const {
    return !PathPending() && RemainingDistance() <= _stoppingDistance && (Velocity() == Vec3(0) || !HasPath());
}

}  // namespace engine
