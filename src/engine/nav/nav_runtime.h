// Engine-private: the tiled mesh, its queries and the crowd, shared by the navigation system and its agents.
#pragma once

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_sources.h"
#include "engine/nav/navigation.h"

namespace engine {

class Log;

// Polygons a tile may hold: the polygon bits of a reference.
constexpr int kNavMaxPolysPerTile = 1024;

struct NavHit {
    dtPolyRef poly = 0;
    Vec3 point{0};
};

// A source as last given to the mesh.
struct NavSourceEntry {
    NavSource* source;
    std::uint64_t transformVersion = 0;
    std::uint64_t shapeVersion = 0;
    NavShape shape;
};

struct NavBox {
    Vec3 min, max;
};

struct NavRuntime {
    NavRuntime(const NavMeshSettings& settings, Log& log);
    ~NavRuntime();

    // Nearest polygon to `point` within the box of these half extents (metres).
    std::optional<NavHit> Nearest(Vec3 point, Vec3 halfExtents) const;
    int TileOf(float coordinate) const;
    // The path an agent keeps for its last stretch, which the crowd walks by velocity and so without a path.
    dtPathCorridor& LastStretch(int slot);
    float TileWidth() const { return float(settings.tileCells) * settings.cellSize; }

    NavMeshSettings settings;
    Log& log;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    dtQueryFilter filter;

    std::vector<NavSourceEntry> sources;
    std::vector<NavMeshAgent*> agents;                           // enabled agents, on the mesh or waiting for it
    std::vector<std::unique_ptr<dtPathCorridor>> lastStretches;  // by crowd slot, made when first needed
    std::vector<NavBox> dirty;                                   // world regions changed since the last rebuild
    std::uint64_t rebuilds = 0;
    std::int64_t lastRebuildFrame = -1;
    std::int64_t frame = 0;  // the engine's frame count when last asked, for one rebuild a frame
};

// ---- shared by the agents' steps
namespace nav {

// The crowd has a settled path (reaching the target or as near as it gets).
inline bool Settled(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_VALID || state == DT_CROWDAGENT_TARGET_FAILED;
}

inline bool Planning(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

struct Corners {
    float verts[DT_CROWDAGENT_MAX_CORNERS * 3];
    unsigned char flags[DT_CROWDAGENT_MAX_CORNERS];
    dtPolyRef polys[DT_CROWDAGENT_MAX_CORNERS];
    int count = 0;
    bool EndsPath() const { return count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END); }
    // Metres from `from` through every corner.
    float Length(const float* from) const {
        float total = 0;
        for (int i = 0; i < count; ++i)
            total += dtVdist(i ? &verts[std::size_t(i - 1) * 3] : from, &verts[std::size_t(i) * 3]);
        return total;
    }
};

inline Corners FindCorners(NavRuntime& rt, dtPathCorridor& path) {
    Corners c;
    c.count = path.findCorners(c.verts, c.flags, c.polys, DT_CROWDAGENT_MAX_CORNERS, rt.query.get(), &rt.filter);
    return c;
}

// The path an agent follows now: the crowd's, or its own on the last stretch.
inline dtPathCorridor& PathOf(NavRuntime& rt, int slot, bool lastStretch) {
    return lastStretch ? rt.LastStretch(slot) : rt.crowd->getEditableAgent(slot)->corridor;
}

inline void Halt(dtCrowdAgent& agent) {
    dtVset(agent.vel, 0, 0, 0);
    dtVset(agent.dvel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
}

inline std::optional<NavHit> NearestTarget(const NavRuntime& rt, Vec3 target) {
    for (float reach : {2.f, 8.f, 32.f})
        if (auto hit = rt.Nearest(target, Vec3(reach))) return hit;
    return std::nullopt;
}

inline Vec3 PlaceReach(const NavRuntime& rt) {
    float r = rt.settings.maxAgentRadius;
    return {r * 2, r * 1.5f, r * 2};  // what the crowd itself uses to put agents on the mesh
}

}  // namespace nav

// Builds the tile at (tx, tz) from the shapes that reach it. Returns Detour tile data owned by the caller
// (free with dtFree), or none when nothing is walkable there.
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
};
std::optional<NavTileData> BuildNavTile(const NavMeshSettings& settings, int tx, int tz,
                                        const std::vector<const NavShape*>& shapes, Log& log);

// Cells of border round a tile, so that its edges match its neighbours'.
int NavTileBorderCells(const NavMeshSettings& settings);

}  // namespace engine
