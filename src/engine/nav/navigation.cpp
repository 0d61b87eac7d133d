/*
 * Keeps the tiled mesh in step with its sources, answers position and path queries, and walks the
 * agents once a frame. Refresh compares each source with the shape last built from it and collects
 * changed regions; RebuildTiles retraces the tiles they touch and lets the agents repair their
 * paths. Queries and Animate refresh first, so they see current ground, except that a second
 * change in a frame waits for the next one. NavRuntime holds the Detour objects and lists that
 * these steps and the agents share.
 */
#include "engine/nav/navigation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_runtime.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

constexpr int kMaxTiles = 1024;  // 10 bits of a polygon reference, 10 for the polygon, 12 of salt
// A search that runs out of nodes gives a partial path, which FindPath handles.
constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolys = 256;    // as long as the crowd's own paths
constexpr float kMaxStep = 1.f / 30;  // seconds: longer frames are walked in several steps

// Compared exactly, cheap fields first. It spares a rebuild when a version number rose but the
// shape came out the same.
bool SameShape(const NavShape& a, const NavShape& b) {
    return a.obstacle == b.obstacle && a.min == b.min && a.max == b.max && a.footprint == b.footprint &&
           a.vertices == b.vertices && a.triangles == b.triangles;
}

}  // namespace

// ---- runtime

NavRuntime::NavRuntime(const NavMeshSettings& s, Log& l)
    : settings(s),
      log(l),
      mesh(dtAllocNavMesh(), dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      crowd(dtAllocCrowd(), dtFreeCrowd) {
    // The origin stays at zero, which is what lets TileOf find a tile by plain division.
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = TileWidth();
    params.maxTiles = kMaxTiles;
    params.maxPolys = kNavMaxPolysPerTile;
    // The query and the crowd are set up on the mesh, so it must be initialised before them.
    if (!mesh || !query || !crowd || dtStatusFailed(mesh->init(&params)) ||
        dtStatusFailed(query->init(mesh.get(), kQueryNodes)) ||
        !crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh.get()))
        throw std::runtime_error("navigation: cannot set up the mesh and crowd");
    // Looking a second ahead is enough to give way to others; looking further makes agents shy of walls.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.horizTime = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

// Members go in reverse order of declaration: the crowd and the query before the mesh they point
// into.
NavRuntime::~NavRuntime() = default;

std::optional<NavHit> NavRuntime::Nearest(Vec3 point, Vec3 halfExtents) const {
    NavHit hit;
    // Detour reports success even when the box holds no polygon, so the reference is checked as
    // well.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &halfExtents.x, &filter, &hit.poly, &hit.point.x)) || !hit.poly)
        return std::nullopt;
    return hit;
}

// The slot must be below maxAgents. The table is sized once and a corridor stays with its slot, so
// a later agent there inherits the old path; PreStep resets it on entering the last stretch.
dtPathCorridor& NavRuntime::LastStretch(int slot) {
    if (lastStretches.empty()) lastStretches.resize(std::size_t(settings.maxAgents));
    auto& path = lastStretches[std::size_t(slot)];
    if (!path) {
        path = std::make_unique<dtPathCorridor>();
        if (!path->init(kMaxPathPolys)) throw std::bad_alloc();
    }
    return *path;
}

// Rounds down rather than towards zero: with 16 m tiles, -0.5 lies in tile -1, not 0.
int NavRuntime::TileOf(float coordinate) const { return int(std::floor(coordinate / TileWidth())); }

// ---- system

Navigation::Navigation(Engine& engine, NavMeshSettings settings)
    : _engine(engine), _runtime(std::make_unique<NavRuntime>(settings, engine.GetLog())) {}

// Sources and agents may still be disabled after this. A null pointer keeps a source from calling
// back, and a slot of -1 turns an agent's steps into no-ops.
Navigation::~Navigation() {
    for (NavMeshAgent* agent : _runtime->agents) agent->_navigation = nullptr, agent->_slot = -1;
    for (NavSourceEntry& entry : _runtime->sources) entry.source->_navigation = nullptr;
}

const NavMeshSettings& Navigation::Settings() const { return _runtime->settings; }

std::uint64_t Navigation::RebuildCount() const { return _runtime->rebuilds; }

int Navigation::TileCount() const {
    const dtNavMesh& mesh = *_runtime->mesh;
    int count = 0;
    // Counts slots in use; a free slot has no header.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) ++count;
    return count;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    Refresh();
    // Written this way round so that NaN is refused too.
    if (!(maxDistance >= 0)) return std::nullopt;
    auto hit = _runtime->Nearest(point, Vec3(maxDistance));
    // The search covers a box, whose corners lie beyond the distance: with a limit of 2, a hit 1.5
    // m off in both x and z is 2.12 m away and is refused.
    if (!hit || glm::distance(hit->point, point) > maxDistance) return std::nullopt;
    return hit->point;
}

// Both ends snap to the mesh within a box reaching 2 m each way; if either finds nothing, the path
// is empty. The points returned start at the snapped position, not at `from`.
std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    Refresh();
    constexpr float kSnap = 2;
    constexpr int kMaxPolys = 256;
    auto start = _runtime->Nearest(from, Vec3(kSnap));
    auto end = _runtime->Nearest(to, Vec3(kSnap));
    if (!start || !end) return {};
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    if (dtStatusFailed(_runtime->query->findPath(start->poly, end->poly, &start->point.x, &end->point.x,
                                                 &_runtime->filter, polys, &count, kMaxPolys)) ||
        count == 0)
        return {};
    // A route cut off at the polygon limit ends early as well, and is treated like a partial one
    // below.
    Vec3 goal = end->point;
    // A partial path ends on its last polygon: aim at the nearest point there.
    if (polys[count - 1] != end->poly) _runtime->query->closestPointOnPoly(polys[count - 1], &to.x, &goal.x, nullptr);
    float corners[kMaxPolys * 3];
    int cornerCount = 0;
    if (dtStatusFailed(_runtime->query->findStraightPath(&start->point.x, &goal.x, polys, count, corners, nullptr,
                                                         nullptr, &cornerCount, kMaxPolys)))
        return {};
    std::vector<Vec3> path;
    path.reserve(std::size_t(cornerCount));
    for (std::size_t i = 0; i < std::size_t(cornerCount); ++i)
        path.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    return path;
}

// Versions of 0 never match a source, whose shape version starts at 1, so the next Refresh reads
// it. Nothing is built yet, and sources added together share one rebuild.
void Navigation::AddSource(NavSource& source) { _runtime->sources.push_back({&source, 0, 0, {}}); }

void Navigation::RemoveSource(NavSource& source) {
    auto& list = _runtime->sources;
    auto it = std::find_if(list.begin(), list.end(), [&](const NavSourceEntry& e) { return e.source == &source; });
    if (it == list.end()) return;
    // Uses the shape last built, not where the node is now, since that is the ground to retrace. A
    // source that was never read leaves nothing behind.
    if (!it->shape.Empty()) _runtime->dirty.push_back({it->shape.min, it->shape.max});
    list.erase(it);
}

void Navigation::AddAgent(NavMeshAgent& agent) {
    _runtime->agents.push_back(&agent);
    // If this rebuilds, AfterRebuild already has the new agent join when it has no slot, because
    // it is in the list by now. The Join below covers the case without a rebuild.
    Refresh();
    agent.Join(*_runtime);
}

void Navigation::RemoveAgent(NavMeshAgent& agent) {
    agent.Leave(*_runtime);
    std::erase(_runtime->agents, &agent);
}

void Navigation::Refresh() {
    NavRuntime& rt = *_runtime;
    rt.frame = _engine.GetTime().frameCount;
    // One rebuild a frame at most. Later changes are not lost: the versions still differ and dirty
    // regions stay listed until the next frame.
    if (rt.lastRebuildFrame == rt.frame) return;
    for (NavSourceEntry& entry : rt.sources) {
        const Node& node = entry.source->GetNode();
        if (node.TransformVersion() == entry.transformVersion && entry.source->_shapeVersion == entry.shapeVersion)
            continue;
        entry.transformVersion = node.TransformVersion();
        entry.shapeVersion = entry.source->_shapeVersion;
        NavShape shape = entry.source->WorldShape();
        if (SameShape(shape, entry.shape)) continue;
        // Both the old and the new place are marked: a box moved from x 0 to x 10 frees ground at
        // one and blocks it at the other, and what lies between is left alone.
        if (!entry.shape.Empty()) rt.dirty.push_back({entry.shape.min, entry.shape.max});
        if (!shape.Empty()) rt.dirty.push_back({shape.min, shape.max});
        entry.shape = std::move(shape);
    }
    if (!rt.dirty.empty()) RebuildTiles();
}

void Navigation::RebuildTiles() {
    NavRuntime& rt = *_runtime;
    // A tile reads its neighbours' ground out to its border, so a change reaches that far.
    const float reach = float(NavTileBorderCells(rt.settings)) * rt.settings.cellSize;
    // A set, because changed regions often share tiles. With 16 m tiles and a reach of 1.5, a box
    // from 14.9 to 15.2 touches tiles 0 and 1.
    std::set<std::pair<int, int>> tiles;
    for (const NavBox& box : rt.dirty)
        for (int tx = rt.TileOf(box.min.x - reach); tx <= rt.TileOf(box.max.x + reach); ++tx)
            for (int tz = rt.TileOf(box.min.z - reach); tz <= rt.TileOf(box.max.z + reach); ++tz)
                tiles.insert({tx, tz});
    rt.dirty.clear();

    const float width = rt.TileWidth();
    std::vector<const NavShape*> shapes;
    for (auto [tx, tz] : tiles) {
        shapes.clear();
        for (const NavSourceEntry& entry : rt.sources) {
            const NavShape& s = entry.shape;
            // Widened by the border like the tile itself, so the builder gets each shape it would
            // trace. Empty shapes are left out because their bounds mean nothing.
            if (!s.Empty() && s.max.x >= float(tx) * width - reach && s.min.x <= float(tx + 1) * width + reach &&
                s.max.z >= float(tz) * width - reach && s.min.z <= float(tz + 1) * width + reach)
                shapes.push_back(&s);
        }
        std::optional<NavTileData> data = BuildNavTile(rt.settings, tx, tz, shapes, rt.log);
        // Detour refuses a tile where one already stands, so the old one goes first. It also goes
        // when there is no new data, or agents would keep walking on vanished ground.
        if (dtTileRef old = rt.mesh->getTileRefAt(tx, tz, 0)) rt.mesh->removeTile(old, nullptr, nullptr);
        // The flag hands the memory to the mesh, but only if the tile is accepted; otherwise it is
        // still ours to free.
        if (data && dtStatusFailed(rt.mesh->addTile(data->data, data->size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data->data);
            rt.log.Error("navigation: tile ({}, {}) does not fit the mesh", tx, tz);
        }
    }
    ++rt.rebuilds;
    // Set before the agents are told, so that a Refresh reached from them returns at once instead
    // of rebuilding again.
    rt.lastRebuildFrame = rt.frame;
    // Copy: an agent that cannot stay on the mesh leaves the crowd, not the list.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(rt.agents)) agent->AfterRebuild(rt);
}

// The refresh runs even when no time has passed or there are no agents. The loops walk the agent
// list itself, so nothing called from them may enable or disable an agent.
void Navigation::Animate(float dt) {
    Refresh();
    NavRuntime& rt = *_runtime;
    if (!(dt > 0) || rt.agents.empty()) return;
    // Picks up nodes moved from outside before the crowd steps; otherwise WriteNode would put them
    // back.
    for (NavMeshAgent* agent : rt.agents) agent->Sync(rt);
    // A frame of 0.05 s is walked as 2 steps of 0.025.
    int steps = std::max(1, int(std::ceil(dt / kMaxStep)));
    float step = dt / float(steps);
    for (int i = 0; i < steps; ++i) {
        // The crowd moves its agents together, so PreStep has to be done for the whole list before
        // the update, and PostStep waits until after it.
        for (NavMeshAgent* agent : rt.agents) agent->PreStep(rt, step);
        rt.crowd->update(step, nullptr);
        for (NavMeshAgent* agent : rt.agents) agent->PostStep(rt, step);
    }
    // Nodes are written once, after the last step, with the whole frame time so that turning
    // covers the full frame.
    for (NavMeshAgent* agent : rt.agents) agent->WriteNode(rt, dt);
}

}  // namespace engine
