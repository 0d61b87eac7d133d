// The walkable mesh of the level and the crowd that walks on it. Walkable surfaces (NavSurface) and obstacles
// (NavObstacle) on nodes feed the mesh; NavMeshAgent components walk it and steer around each other.
//
// The mesh is cut into square tiles. Adding, removing, enabling, disabling, reshaping or moving a source marks
// the tiles under its old and new bounds; they are rebuilt together at most once per frame, in the Animate hook
// or at the first query that needs the mesh, whichever comes first. Agents whose paths cross a rebuilt tile
// re-plan at once and keep walking meanwhile. Agents move in the Animate hook, with scaled time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/loop/engine.h"

namespace engine {

class NavMeshAgent;
class NavSource;
struct NavRuntime;

struct NavMeshSettings {
    float cellSize = 0.15f;    // metres: the horizontal grid the mesh is traced on
    float cellHeight = 0.1f;   // metres: the vertical grid
    float agentRadius = 0.3f;  // metres kept clear between the mesh and walls, obstacles and edges
    float agentHeight = 1.8f;  // metres of headroom a walkable spot needs
    float agentClimb = 0.2f;   // metres of step an agent walks up
    float maxSlope = 45;       // degrees: steeper faces block
    int tileCells = 64;        // cells along a tile side (9.6 m at the default cell)
    int maxAgents = 128;       // agents walking at once; more stay off the mesh
    float maxAgentRadius = 1;  // metres: the largest avoidance radius of an agent
};

class Navigation final : public System {
public:
    explicit Navigation(Engine& engine, NavMeshSettings settings = {});
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    const NavMeshSettings& Settings() const;

    // The point of the mesh nearest to `point` within `maxDistance` metres (straight-line), or none.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

    // The corners of the shortest walk from `from` to `to` (both snapped onto the mesh within 2 m), ending at
    // the reachable point nearest `to`; empty when either end is off the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    // How many rebuilds ran (each one covers every change made since the one before).
    std::uint64_t RebuildCount() const;
    // Tiles that hold walkable polygons now.
    int TileCount() const;

    void Animate(float dt) override;

private:
    friend class NavMeshAgent;
    friend class NavSource;

    void AddSource(NavSource& source);
    void RemoveSource(NavSource& source);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    // Applies pending source changes, unless a rebuild already ran this frame.
    void Refresh();
    void RebuildTiles();
    NavRuntime& Runtime() { return *_runtime; }

    Engine& _engine;
    std::unique_ptr<NavRuntime> _runtime;
};

}  // namespace engine
