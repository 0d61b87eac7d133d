// The agent's part of each crowd step: before it, the last stretch; after it, arrival, headway and holding.
#include <algorithm>
#include <cmath>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_runtime.h"
#include "engine/scene/node.h"

namespace engine {

using namespace nav;

namespace {

constexpr float kArriveTolerance = 0.005f;  // metres past the stop that still count as there
constexpr float kHeadwayWindow = 1;         // seconds
constexpr int kStallsToGiveUp = 2;          // windows in a row without headway
constexpr float kTurnFloor = 0.05f;         // metres per second below which the agent keeps its facing

bool ValidPoly(const NavRuntime& rt, dtPolyRef poly) { return poly && rt.query->isValidPolyRef(poly, &rt.filter); }

}  // namespace

void NavMeshAgent::Sync(NavRuntime& rt) {
    if (_slot < 0) return;
    Node& node = GetNode();
    if (node.TransformVersion() == _writtenVersion) return;
    _writtenVersion = node.TransformVersion();
    Vec3 now = node.Position();
    if (glm::distance(now, _written) <= 1e-4f) return;  // turned, not moved
    if (!Warp(now)) Leave(rt);
}

void NavMeshAgent::PreStep(NavRuntime& rt, float dt) {
    if (_slot < 0 || (_phase != Phase::Walking && _phase != Phase::Approach)) return;
    dtCrowdAgent& agent = *rt.crowd->getEditableAgent(_slot);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    // The crowd slows down inside two radii of the end whatever the settings; take over before that.
    if (_phase == Phase::Walking && Settled(agent.targetState)) {
        Corners c = FindCorners(rt, agent.corridor);
        if (c.EndsPath()) {
            float radius = std::clamp(_radius, 0.01f, rt.settings.maxAgentRadius);
            float braking = _autoBraking && _acceleration > 0 ? _speed * _speed / (2 * _acceleration) : 0;
            float straight = c.count ? dtVdist2D(agent.npos, &c.verts[std::size_t(c.count - 1) * 3]) : 0;
            if (straight <= std::max(2 * radius, braking) || c.Length(agent.npos) <= braking) {
                dtPathCorridor& own = rt.LastStretch(_slot);
                own.reset(agent.corridor.getFirstPoly(), agent.npos);
                own.setCorridor(agent.corridor.getTarget(), agent.corridor.getPath(), agent.corridor.getPathCount());
                Enter(Phase::Approach);
            }
        }
    }
    if (_phase != Phase::Approach) return;
    Corners c = FindCorners(rt, rt.LastStretch(_slot));
    if (!c.EndsPath()) {  // pushed far enough that the end is out of sight: the crowd takes over again
        rt.crowd->requestMoveTarget(_slot, dtPolyRef(_targetPoly), &_target.x);
        Enter(Phase::Walking);
        return;
    }
    float room = std::max(0.f, c.Length(agent.npos) - _stoppingDistance);
    float want = _stopped ? 0 : _speed;
    if (_autoBraking) want = std::min(want, std::sqrt(2 * _acceleration * room));
    want = std::min(want, room / dt);  // never past the stop
    Vec3 heading(0);
    if (c.count) heading = Vec3(c.verts[0] - agent.npos[0], 0, c.verts[2] - agent.npos[2]);
    if (glm::length(heading) > 1e-6f) heading = glm::normalize(heading);
    Vec3 velocity = heading * want;
    rt.crowd->requestMoveVelocity(_slot, &velocity.x);
    // Braking to the stop may be harder than the acceleration allows; turning and speeding up are not.
    float current = dtVlen(agent.vel);
    if (!_stopped && current > want) dtVscale(agent.vel, agent.vel, want / current);
}

void NavMeshAgent::PostStep(NavRuntime& rt, float dt) {
    if (_slot < 0) return;
    dtCrowdAgent& agent = *rt.crowd->getEditableAgent(_slot);
    if (agent.state == DT_CROWDAGENT_STATE_INVALID) {  // its ground went away with no mesh near
        Leave(rt);
        return;
    }
    if (_phase == Phase::Idle || _phase == Phase::Arrived) {
        // Others steer round a standing agent; pushes from the crowd's overlap resolution are undone.
        if (!dtVequal(agent.npos, &_pinned.x)) {
            dtVcopy(agent.npos, &_pinned.x);
            agent.corridor.reset(dtPolyRef(_pinnedPoly), &_pinned.x);
        }
        Halt(agent);
        return;
    }
    if (_phase == Phase::Walking && agent.targetState == DT_CROWDAGENT_TARGET_NONE) {  // the crowd dropped it
        Stop(rt, 0);
        return;
    }
    if (_phase == Phase::Approach) rt.LastStretch(_slot).movePosition(agent.npos, rt.query.get(), &rt.filter);
    bool settled = _phase == Phase::Approach || Settled(agent.targetState);
    if (settled) {
        Corners c = FindCorners(rt, PathOf(rt, _slot, _phase == Phase::Approach));
        if (c.EndsPath()) {
            float remaining = c.Length(agent.npos);
            if (remaining <= _stoppingDistance + kArriveTolerance) {
                Stop(rt, std::min(remaining, _stoppingDistance));
                return;
            }
        }
    }
    TrackHeadway(rt, settled ? dt : 0);
}

// Headway is measured along the path, so walking round something counts and jostling on the spot does not.
void NavMeshAgent::TrackHeadway(NavRuntime& rt, float dt) {
    if (_stopped || _speed <= 0 || dt <= 0) {
        _headwayStart = -1;
        return;
    }
    if (_headwayStart < 0) {
        _headwayStart = PathLength(rt);
        _headwayClock = 0;
        return;
    }
    _headwayClock += dt;
    if (_headwayClock < kHeadwayWindow) return;
    float now = PathLength(rt);
    float needed = std::min(0.1f, 0.25f * _speed * kHeadwayWindow);
    _stalls = now > _headwayStart - needed ? _stalls + 1 : 0;
    _headwayStart = now;
    _headwayClock = 0;
    if (_stalls >= kStallsToGiveUp)
        Stop(rt, 0);
    else
        FitAvoidance();
}

void NavMeshAgent::WriteNode(NavRuntime& rt, float dt) {
    if (_slot < 0) return;
    const dtCrowdAgent& agent = *rt.crowd->getAgent(_slot);
    Node& node = GetNode();
    Vec3 position(agent.npos[0], agent.npos[1], agent.npos[2]);
    if (position != _written || node.Position() != position) {
        node.SetPosition(position);
        _written = position;
    }
    Vec3 flat(agent.vel[0], 0, agent.vel[2]);
    if ((_phase == Phase::Walking || _phase == Phase::Approach) && _angularSpeed > 0 && dt > 0 &&
        glm::length(flat) > kTurnFloor) {
        Quat now = node.Rotation();
        Quat next = RotateTowards(now, LookRotation(flat), _angularSpeed * dt);
        if (next != now) node.SetRotation(next);
    }
    _writtenVersion = node.TransformVersion();
}

void NavMeshAgent::AfterRebuild(NavRuntime& rt) {
    if (_slot < 0) {
        Join(rt);
        return;
    }
    dtCrowdAgent& agent = *rt.crowd->getEditableAgent(_slot);
    bool replan = false;
    if (!ValidPoly(rt, agent.corridor.getFirstPoly())) {
        auto hit = rt.Nearest(Vec3(agent.npos[0], agent.npos[1], agent.npos[2]), PlaceReach(rt));
        if (!hit) {
            Leave(rt);
            return;
        }
        agent.corridor.reset(hit->poly, &hit->point.x);  // the path is gone with its start
        dtVcopy(agent.npos, &hit->point.x);
        agent.boundary.reset();
        replan = true;
    }
    if (_phase == Phase::Idle || _phase == Phase::Arrived) {
        Pin(rt);
        return;
    }
    if (!ValidPoly(rt, dtPolyRef(_targetPoly))) {
        auto hit = NearestTarget(rt, _destination);
        if (!hit) {
            Stop(rt, 0);
            return;
        }
        _target = hit->point;
        _targetPoly = hit->poly;
        replan = true;
    }
    const dtPathCorridor& path = PathOf(rt, _slot, _phase == Phase::Approach);
    for (int i = 0; i < path.getPathCount() && !replan; ++i) replan = !ValidPoly(rt, path.getPath()[i]);
    if (replan) {
        rt.crowd->requestMoveTarget(_slot, dtPolyRef(_targetPoly), &_target.x);
        Enter(Phase::Walking);
    }
}

}  // namespace engine
